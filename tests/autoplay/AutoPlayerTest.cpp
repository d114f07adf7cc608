// The one built-in player: it lives across scene changes and asks only the
// tasks of the scene that is active.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class CountingTask final : public autoplay::Task {
public:
    CountingTask(const char* name, const char* scene, bool hold = false) : name_(name), scene_(scene), hold_(hold) {}
    const char* Name() const override { return name_; }
    const char* Scene() const override { return scene_; }
    bool Act(autoplay::Gestures& g) override {
        ++acted;
        if (hold_) g.Press(0, {100, 100});
        return true;
    }
    int FramesAfter() const override { return 0; }
    int acted = 0;

private:
    const char* name_;
    const char* scene_;
    bool hold_;
};

class AutoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AttachInput(input);
        hw.world().RegisterScene("A", [] {});
        hw.world().RegisterScene("B", [] {});
    }
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
};

TEST_F(AutoPlayerTest, OnePlayerPlaysEveryScenesOwnTasks) {
    auto inA = std::make_shared<CountingTask>("in A", "A", /*hold=*/true);
    auto inB = std::make_shared<CountingTask>("in B", "B");
    autoplay::AutoPlayer* player = autoplay::Start({inA, inB});
    eng::Handle<autoplay::AutoPlayer> handle(player);
    eng::LogCapture log;

    ASSERT_TRUE(hw.world().ActivateSceneNow("A"));
    hw.Step(3);
    EXPECT_EQ(inA->acted, 3);
    EXPECT_EQ(inB->acted, 0);  // first in the list, but not its scene
    EXPECT_EQ(input.fingers().size(), 1u);

    hw.world().LoadScene("B");
    hw.Step(2);  // the scene changes at the first frame's end
    ASSERT_EQ(hw.world().activeScene(), "B");
    EXPECT_TRUE(handle);  // the same player, still alive
    EXPECT_EQ(inA->acted, 4);
    EXPECT_EQ(inB->acted, 1);
    hw.Step();
    EXPECT_TRUE(input.fingers().empty());  // the finger held on A's controls was lifted

    EXPECT_EQ(log.Count("autoplay: in A"), 1);  // once per change of task, not per frame
    EXPECT_EQ(log.Count("autoplay: in B"), 1);
}

TEST_F(AutoPlayerTest, ATaskForEverySceneActsEverywhere) {
    auto anywhere = std::make_shared<CountingTask>("anywhere", nullptr);
    autoplay::Start({anywhere});
    ASSERT_TRUE(hw.world().ActivateSceneNow("A"));
    hw.Step();
    ASSERT_TRUE(hw.world().ActivateSceneNow("B"));
    hw.Step();
    EXPECT_EQ(anywhere->acted, 2);
}

}  // namespace
