// The run screen at the landscape shapes phones have: the HUD holds to the
// window's edges and corners, round pieces stay round, no neighbouring panel
// looks in, the joystick's ring stays on screen, the backdrop reaches the
// window's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiScreen.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/Shots.h"
#include "tests/support/RunScene.h"

namespace {

using eng::UiRect;
using eng::Vector2;

struct Shape {
    int w, h;
};
const Shape kShapes[] = {{2400, 1080}, {1920, 1080}, {1280, 720}, {1024, 768}};

class RunLayoutScene : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;  // a resumed run: straight into the wave
        GameData::GameWave = 2;
        PlayerData::PlayerHpData = 750;
    }
    void TearDown() override {
        test::ResetRunInstances();
        eng::Screen::SetSize(1280, 720);
    }

    // The run at a window size (the camera reads the drawable size, the UI its own).
    void Build(eng::Ui& ui, Shape s) {
        eng::Screen::SetSize(s.w, s.h);
        ui.SetScreenSize({static_cast<float>(s.w), static_cast<float>(s.h)});
        test::BuildWholeRunScene(hw);
        ASSERT_TRUE(hw.StepUntil([] {
            const GameUIController* gui = GameUIController::Instance.Get();
            return gui && gui->allowMoveControl;
        }, 600));
    }

    // Where a widget is drawn this frame, in window pixels.
    static UiRect WindowRect(const eng::Ui& ui, const eng::GameObject* obj) {
        for (const auto& e : ui.Collect())
            if (e.object == obj && e.widget) return eng::UiScreen::ReferenceToWindow(e.rect, ui.screenSize());
        ADD_FAILURE() << obj->name << " is not drawn";
        return {};
    }
    static void ExpectInside(const UiRect& r, Shape s, const std::string& what) {
        EXPECT_GE(r.x, -0.5f) << what;
        EXPECT_GE(r.y, -0.5f) << what;
        EXPECT_LE(r.x + r.w, s.w + 0.5f) << what;
        EXPECT_LE(r.y + r.h, s.h + 0.5f) << what;
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
};

TEST_F(RunLayoutScene, HudHoldsToTheWindowsEdgesAtEveryShape) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        eng::Ui ui(hw.world());
        Build(ui, s);
        const float k = eng::UiScreen::Scale({static_cast<float>(s.w), static_cast<float>(s.h)});

        const UiRect pause = WindowRect(ui, ui.Find("MainVertical/PauseButton"));
        EXPECT_NEAR(pause.w, pause.h, 0.5f);  // round, not an oval
        EXPECT_NEAR(pause.x + pause.w * 0.5f, s.w - 90 * k, 1.0f);
        EXPECT_NEAR(pause.y + pause.h * 0.5f, 90 * k, 1.0f);
        const UiRect coins = WindowRect(ui, ui.Find("MainVertical/CoinBox"));
        EXPECT_NEAR(coins.x, (190 - 150) * k, 1.0f);
        const UiRect table = WindowRect(ui, ui.Find("PulseTable"));
        EXPECT_NEAR(table.x + table.w * 0.5f, s.w * 0.5f, 1.0f);
        EXPECT_NEAR(s.h - (table.y + table.h), 18 * k, 1.0f);  // on the bottom edge
        for (const char* piece : {"MainVertical/PauseButton", "MainVertical/CoinBox", "PulseTable", "LevelUI",
                                  "HealthBar"})
            ExpectInside(WindowRect(ui, ui.Find(piece)), s, piece);

        // Only the HUD's own panel shows: the strip's others stand beyond the widest window.
        for (const auto& e : ui.Collect()) {
            if (!e.widget) continue;
            const UiRect r = eng::UiScreen::ReferenceToWindow(e.rect, ui.screenSize());
            const bool onScreen = r.x < s.w && r.x + r.w > 0 && r.y < s.h && r.y + r.h > 0;
            for (const eng::GameObject* g = e.object; g; g = g->transform().parentObject()) {
                if (g->name == "SelectSkill" || g->name == "LevelComplete") {
                    EXPECT_FALSE(onScreen && e.alpha > 0.01f) << e.object->name << " of " << g->name;
                }
            }
        }
    }
}

TEST_F(RunLayoutScene, JoystickRingStaysWholeOnScreen) {
    for (Shape s : {kShapes[0], kShapes[3]}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        eng::Ui ui(hw.world());
        Build(ui, s);
        TestJoy* joy = PlayerMovement::Instance->ActiveJoystick();
        ASSERT_NE(joy, nullptr);
        const UiRect area = WindowRect(ui, joy->gameObject());
        // Presses at the area's outer corner and on its two screen edges.
        const bool right = area.x > s.w * 0.5f;
        const float edgeX = right ? s.w - 2.0f : 2.0f;
        const Vector2 presses[] = {{edgeX, s.h - 2.0f}, {edgeX, area.y + area.h * 0.5f},
                                   {area.x + area.w * 0.5f, s.h - 2.0f}};
        for (Vector2 at : presses) {
            ASSERT_TRUE(ui.RoutePointer({3, eng::PointerPhase::Down, at, {}}));
            ASSERT_TRUE(joy->pointerDown);
            const UiRect ring = WindowRect(ui, joy->bgJoy.Get());
            ExpectInside(ring, s, "the ring");
            EXPECT_NEAR(ring.w, ring.h, 0.5f);
            ui.RoutePointer({3, eng::PointerPhase::Up, at, {}});
            EXPECT_FALSE(joy->pointerDown);
        }
    }
}

// The backdrop reaches both sides of a 20:9 phone: the edge columns are
// background, as bright as the view just inside them, with no seam.
TEST_F(RunLayoutScene, BackdropCoversAWidePhonesEdges) {
    test::ShotRig rig(hw, 2400, 1080);
    Build(rig.ui, {2400, 1080});
    rig.renderer.DrawFrame();
    eng::Image img;
    ASSERT_TRUE(rig.renderer.ReadPixels(img));
    // The rows between the top and the bottom HUD pieces.
    auto column = [&](int x) {
        float sum = 0;
        int n = 0;
        for (int y = 250; y < 650; y += 4, ++n) {
            const eng::Color c = img.At(x, y);
            sum += c.r + c.g + c.b;
        }
        return sum / static_cast<float>(n);
    };
    for (auto [edge, inside] : {std::pair{0, 300}, std::pair{2399, 2099}}) {
        SCOPED_TRACE(edge);
        EXPECT_GT(column(edge), 0.06f);  // not black
        EXPECT_NEAR(column(edge), column(inside), 0.3f * column(inside));
    }
}

}  // namespace
