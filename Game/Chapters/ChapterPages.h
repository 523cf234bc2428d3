#pragma once

#include <optional>
#include <vector>

#include "Game/Chapters/ChapterPlan.h"

// The chapters of the campaign's six pages, eight to a page, in order.
std::vector<ChapterPlan> page1Chapters();
std::vector<ChapterPlan> page2Chapters();
std::vector<ChapterPlan> page3Chapters();
std::vector<ChapterPlan> page4Chapters();
std::vector<ChapterPlan> page5Chapters();
std::vector<ChapterPlan> page6Chapters();

// The start of a chapter lit from the lower left, and of one lit from the
// far lower left corner.
ChapterPlan litFromLowerLeft(int chapter, const char* backdrop, ObjectiveKind objective);
ChapterPlan litFromFarCorner(int chapter, const char* backdrop, ObjectiveKind objective);

// Rows that many chapters share.
//
// The three aces entering from three corners, each given the age when one
// is named.
std::vector<ShipRow> aceTrio(std::optional<int> ageMs = std::nullopt);
// Two assault ships entering from the upper right.
ShipRow assaultPair();
