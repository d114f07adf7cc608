// Tap scripts: the strict parse, and the scripted player's steps.
#include "autoplay/TapScript.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using Kind = autoplay::ScriptStep::Kind;

TEST(TapScriptParse, EveryStepWithItsValues) {
    std::string error;
    // Seven lines give five steps: the comment and the blank line yield none, and the carriage
    // return and the outer spaces are dropped.
    auto steps = autoplay::ParseTapScript(
        "# first the map\r\n  tap Menu/WorldMap/Details/Play  \n\nwait 0.5\nkey escape\n"
        "drag GamePlayUI/Strip/Reel View/Reel -600 40\ntap Reel View/Card 2",
        error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 5u);
    EXPECT_EQ((*steps)[0].kind, Kind::Tap);
    EXPECT_EQ((*steps)[0].path, "Menu/WorldMap/Details/Play");
    EXPECT_EQ((*steps)[0].line, 2);
    EXPECT_DOUBLE_EQ((*steps)[1].seconds, 0.5);
    EXPECT_EQ((*steps)[2].kind, Kind::Key);
    // Paths may hold spaces. A drag takes its last two words as numbers and the rest as the path,
    // while a tap keeps everything, so "Card 2" below stays whole.
    EXPECT_EQ((*steps)[3].path, "GamePlayUI/Strip/Reel View/Reel");
    EXPECT_FLOAT_EQ((*steps)[3].dx, -600);
    EXPECT_FLOAT_EQ((*steps)[3].dy, 40);
    EXPECT_EQ((*steps)[4].path, "Reel View/Card 2");
    // An empty script is a valid list of no steps, not a refusal.
    EXPECT_TRUE(autoplay::ParseTapScript("", error)->empty());
}

TEST(TapScriptParse, ABadLineIsRefusedByItsNumber) {
    // Among the less obvious ones, "drag 10 20" leaves no path once the numbers are taken, "wait
    // 2s" has text after its number, and "Tap A" fails because the words are case-sensitive.
    const char* bad[] = {
        "tap", "tap   ", "wait", "wait -1", "wait 1e9", "wait nan", "wait 2s", "wait 1 2", "key", "key home",
        "key escape now", "drag A 10", "drag 10 20", "drag A x 20", "drag A 10 inf", "drag A 20000 0",
        "press A", "Tap A",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(autoplay::ParseTapScript(std::string("wait 1\n") + line + "\n", error)) << line;
        // rfind with position 0 is a prefix test. The valid line put in front makes 2 the expected
        // number.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

// Records a drag from press to release.
class DragRecorder : public eng::Behaviour<DragRecorder>, public eng::PointerTarget {
public:
    bool WantsDrag() const override { return true; }
    void OnUiRelease(const eng::UiPointer& p, bool) override {
        // The whole displacement from press to release, so the number of moves in between does not
        // matter.
        moved = p.position - p.pressPosition;
        ++releases;
    }
    eng::Vector2 moved;
    int releases = 0;
};

class ScriptedPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AttachInput(input);
        input.SetScreenSize(960, 540);  // a script's steps hold at any window size
        hw.BuildScene("Menu", [this] {
            eng::GameObject* root = eng::NewUiRoot("Menu");
            eng::GameObject* play = eng::NewObject("Play", root);
            play->AddComponent<eng::Widget>()->size = {200, 100};
            play->AddComponent<eng::Button>()->onClick.Add([this] { ++plays; });
            eng::GameObject* list = eng::NewObject("List", root);
            // Set 300 away from Play so that the two do not overlap and a drag here cannot press
            // the button.
            list->transform().localPosition = {0, 300, 0};
            list->AddComponent<eng::Widget>()->size = {800, 200};
            recorder = list->AddComponent<DragRecorder>();
            eng::GameObject* hidden = eng::NewObject("Later", root);
            hidden->AddComponent<eng::Widget>()->size = {100, 100};
            hidden->AddComponent<eng::Button>();
            // The path exists but the widget is inactive, a different case from a name that
            // matches nothing.
            hidden->SetActive(false);
        });
    }
    void Play(const std::string& script) {
        std::string error;
        auto steps = autoplay::ParseTapScript(script, error);
        // A failed ASSERT returns from this helper only; the calling test carries on without a
        // player.
        ASSERT_TRUE(steps) << error;
        autoplay::Start({autoplay::MakeScriptTask(*steps)});
    }
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
    int plays = 0;
    DragRecorder* recorder = nullptr;
};

TEST_F(ScriptedPlayerTest, TapsWaitsAndDragsInOrder) {
    eng::LogCapture log;
    Play("tap Menu/Play\nwait 2\ntap Play\ndrag List -300 50\nkey escape\n");
    hw.Step(10);
    EXPECT_EQ(plays, 1);
    // The first tap fell within the ten frames before, so the wait of 2 is still running after 1.5
    // more seconds and over after 2.5.
    hw.StepSeconds(1.5);
    EXPECT_EQ(plays, 1);  // still waiting
    hw.StepSeconds(1);
    EXPECT_EQ(plays, 2);
    ASSERT_TRUE(hw.StepUntil([&] { return recorder->releases == 1; }, 120));
    EXPECT_NEAR(recorder->moved.x, -300, 1);  // layout pixels, y down
    // The script asked for +50 and the recorder sees -50: a script's y runs opposite to the
    // pointer's.
    EXPECT_NEAR(recorder->moved.y, -50, 1);
    ASSERT_TRUE(hw.StepUntil([&] { return log.Contains("autoplay: script done"); }, 60));
    // The script wrote the second tap as plain "Play", yet both are logged under the full path.
    EXPECT_EQ(log.Count("autoplay: tap Menu/Play"), 2);
    EXPECT_EQ(log.Count("autoplay: key escape"), 1);
}

TEST_F(ScriptedPlayerTest, AWidgetNeverReachableIsGivenUpAfterTenSecondsAndTheScriptGoesOn) {
    eng::LogCapture log;
    Play("tap Menu/Later\ntap Menu/NoSuchButton\ntap Play\n");
    hw.StepSeconds(9.5);
    EXPECT_FALSE(log.Contains("stuck"));
    // 9.5 and 0.6 make 10.1 seconds, just past the limit. The second step then gets ten seconds of
    // its own, and the last tap lands only after both are given up.
    hw.StepSeconds(0.6);
    EXPECT_EQ(log.Count("autoplay: stuck at Menu/Later"), 1);
    EXPECT_EQ(plays, 0);
    hw.StepSeconds(10.5);
    EXPECT_EQ(log.Count("autoplay: stuck at Menu/NoSuchButton"), 1);
    hw.Step(10);
    EXPECT_EQ(plays, 1);
}

}  // namespace
