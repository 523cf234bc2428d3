/*
 * Looks chapters up by number in one list joined from the six pages, in page order.
 */
#include "Game/Chapters/ChapterPlans.h"

#include <algorithm>
#include <vector>

#include "Game/Chapters/ChapterPages.h"

namespace {

const std::vector<ChapterPlan>& campaignPlans() {
    // The list is built on the first call only, so each page function runs once and the pointers
    // handed out stay valid for the rest of the program.
    static const std::vector<ChapterPlan> plans = [] {
        std::vector<ChapterPlan> all;
        for (auto page : {page1Chapters, page2Chapters, page3Chapters, page4Chapters, page5Chapters,
                          page6Chapters}) {
            std::vector<ChapterPlan> chapters = page();
            all.insert(all.end(), chapters.begin(), chapters.end());
        }
        return all;
    }();
    return plans;
}

}  // namespace

const ChapterPlan* findChapterPlan(int chapter) {
    const std::vector<ChapterPlan>& plans = campaignPlans();
    const auto found = std::find_if(plans.begin(), plans.end(), [chapter](const ChapterPlan& plan) {
        return plan.chapter == chapter;
    });
    // If a chapter number appears twice, the first plan in page order wins.
    return found == plans.end() ? nullptr : &*found;
}
