/*
 * Checks the platform services at two levels: the URL filter and the SDL implementation directly,
 * then the static Platform calls, which go first to a recording fake and, once that is
 * uninstalled, to the default services.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

TEST(Platform, OnlyWebLinksAreHandedToTheSystem) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://example.com/app?id=1", true}, {"HTTP://example.com", true},
                 {"file:///etc/passwd", false},         {"javascript:alert(1)", false},
                 {"https://exa mple.com", false},       {"", false},
                 {"--help", false}};
    for (const Case& c : cases) EXPECT_EQ(IsWebUrl(c.url), c.ok) << c.url;
    SdlPlatform sdl;
    LogCapture log;
    EXPECT_FALSE(sdl.OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("only http and https"));
}

TEST(Platform, RecordingFakeIsInstalledAndQuitReachesTheWorld) {
    test::HeadlessWorld hw;
    RecordingPlatform fake;
    Platform::Use(&fake);
    Platform::Vibrate(20);
    EXPECT_TRUE(Platform::OpenURL("https://example.com"));
    Platform::Quit();
    // The fake lives on this stack frame, so it is uninstalled before the test ends; the calls
    // further down no longer reach it, while its recorded lists can still be read.
    Platform::Use(nullptr);
    EXPECT_EQ(fake.vibrations, (std::vector<int64_t>{20}));
    EXPECT_EQ(fake.openedUrls, (std::vector<std::string>{"https://example.com"}));
    EXPECT_EQ(fake.quits, 1);

    // The default services ask the world to quit; vibrating with no vibrator is only logged.
    EXPECT_FALSE(hw.world().quitRequested());
    Platform::Vibrate(20);
    Platform::Quit();
    EXPECT_TRUE(hw.world().quitRequested());
}
