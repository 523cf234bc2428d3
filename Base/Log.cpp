/*
 * Defines the process-wide log stream that every LOG line is written to.
 */
#include "Base/Log.h"

std::ofstream logStream;
