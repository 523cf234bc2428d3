/*
 * Builds the save file name; save number 3 gives save3.dat.
 */
#include "Game/Campaign/Profile.h"

std::string Profile::getSaveFileName() const {
    return "save" + std::to_string(saveNumber) + ".dat";
}
