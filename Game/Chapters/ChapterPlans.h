#pragma once

#include "Game/Chapters/ChapterPlan.h"

// The plan of a chapter of the campaign (1 to 48), or null for any other
// number.
const ChapterPlan* findChapterPlan(int chapter);
