/*
 * Checks that PlatformDesktop::getScreenSize reports 0 by 0 when SDL video is not running, and
 * otherwise the desktop's size, unchanged by smaller windows opened on it and read afresh when
 * video is restarted.
 */
#include "Base/Platform/PlatformDesktop.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct Size {
    // -1 marks a field the call did not write, unlike the 0 it writes without video.
    int width = -1;
    int height = -1;
};

Size desktop() {
    Size size;
    PlatformDesktop::getScreenSize(&size.width, &size.height);
    return size;
}

// The test display is larger than the small windows opened here.
TEST(PlatformDesktopTest, TheDesktopKeepsItsSizeWhileASmallerWindowIsOpenAndAfter) {
    // Shuts SDL down first, so the first read sees no video at all.
    SDL_Quit();
    const Size before = desktop();
    EXPECT_EQ(before.width, 0) << "no video, no desktop";
    EXPECT_EQ(before.height, 0);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const Size screen = desktop();
    // The desktop must exceed the windows opened below, or their sizes could not be told apart
    // from it.
    ASSERT_GT(screen.width, 320);
    ASSERT_GT(screen.height, 240);
    ASSERT_NE(SDL_SetVideoMode(320, 240, 0, SDL_SWSURFACE), nullptr) << SDL_GetError();
    const Size whileOpen = desktop();
    EXPECT_EQ(whileOpen.width, screen.width);
    EXPECT_EQ(whileOpen.height, screen.height);
    ASSERT_NE(SDL_SetVideoMode(300, 200, 0, SDL_SWSURFACE), nullptr) << SDL_GetError();
    const Size afterAnother = desktop();
    EXPECT_EQ(afterAnother.width, screen.width);
    EXPECT_EQ(afterAnother.height, screen.height);

    // Video started again reads the desktop afresh.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const Size again = desktop();
    EXPECT_EQ(again.width, screen.width);
    EXPECT_EQ(again.height, screen.height);
    SDL_Quit();
}

}  // namespace
