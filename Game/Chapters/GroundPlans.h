#pragma once

#include "Game/Chapters/GroundPlan.h"

// The surfaces of the ground chapters.
const GroundPlan& chapter13Ground();
const GroundPlan& chapter22Ground();
const GroundPlan& chapter29Ground();
const GroundPlan& chapter30Ground();
const GroundPlan& chapter47Ground();
