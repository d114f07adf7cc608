/*
 * Checks how ParseOptions reads the tool flags: a start time, offset and jumps for the clock, a
 * dump path and a tap script. The script is read from disk during parsing, so both tests write
 * real files first, and a broken script is refused like any other bad value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/support/HeadlessWorld.h"

namespace {

std::optional<app::Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = app::ParseOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(ToolFlagsTest, GoodFlagsParse) {
    test::TempDir dir;
    const std::string script = (dir.path() / "taps.txt").string();
    // The comment and the blank line yield no step, so these five lines make the three steps
    // expected below.
    std::ofstream(script) << "# the map\ntap Menu/WorldMap/Details/Play\n\nwait 1.5\nkey escape\n";
    // A jump is written frame=seconds, and the seconds may carry either sign. Jumps keep the order
    // given: frame 5 stays third although it comes first in time.
    auto o = Parse({"--clock", "01/05/2027 09:00:00", "--clock-offset", "-315360000", "--clock-jump", "600=3600",
                    "--clock-jump", "1200=-86400", "--clock-jump", "5=+60", "--dump-saved", "/tmp/x.json", "--tap-script", script});
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->tools.clock.start);
    EXPECT_EQ(eng::FormatDateTime(*o->tools.clock.start), "01/05/2027 09:00:00");
    EXPECT_EQ(o->tools.clock.offsetSeconds, -315360000);
    ASSERT_EQ(o->tools.clock.jumps.size(), 3u);
    EXPECT_EQ(o->tools.clock.jumps[2].seconds, 60);
    EXPECT_EQ(o->tools.clock.jumps[1].frame, 1200u);
    EXPECT_EQ(o->tools.clock.jumps[1].seconds, -86400);
    EXPECT_EQ(o->tools.dumpSaved, "/tmp/x.json");
    ASSERT_EQ(o->tools.script.size(), 3u);
    EXPECT_EQ(o->tools.script[0].path, "Menu/WorldMap/Details/Play");
}

TEST(ToolFlagsTest, BadValuesAreRefused) {
    test::TempDir dir;
    const std::string badScript = (dir.path() / "bad.txt").string();
    std::ofstream(badScript) << "tap A\npress B\n";
    // Dates need two-digit months and days and must exist, so 02/30 fails. Jumps need a frame of
    // at least 1 and a single sign. A script path that is missing or is a folder is refused as
    // well.
    const std::vector<std::vector<std::string>> bad = {
        {"--clock", "1/5/2027 09:00:00"}, {"--clock", "02/30/2027 09:00:00"}, {"--clock", "01/05/2027"},
        {"--clock"}, {"--clock-offset", "1.5"}, {"--clock-offset", "ten"}, {"--clock-offset", "999999999999999"},
        {"--clock-jump", "0=60"}, {"--clock-jump", "60"}, {"--clock-jump", "=60"}, {"--clock-jump", "60=+-5"},
        {"--clock-jump", "-1=5"}, {"--dump-saved", ""}, {"--tap-script", (dir.path() / "none.txt").string()},
        {"--tap-script", dir.path().string()}, {"--tap-script", badScript},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    Parse({"--tap-script", badScript}, &error);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
