#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

// The whole path: raw pointer events into the input layer, widgets first,
// the rest to the scene's listeners, on a 1280 x 720 window.
TEST(UiInput, TapsReachWidgetsAndTheRestGoToTheScene) {
    test::HeadlessWorld hw;
    Input input(hw.world());
    input.SetScreenSize(1280, 720);
    Ui ui(hw.world());
    ui.AttachInput(input);
    int clicks = 0;
    std::vector<PointerPhase> scene;
    input.OnPointer.AddListener([&](const PointerEvent& e) { scene.push_back(e.phase); });
    hw.BuildScene("s", [&] {
        GameObject* b = NewObject("Pause", NewUiRoot());
        b->transform().localPosition = {480, 270, 0};  // the window's top-right quarter centre
        b->AddComponent<UiSprite>("pause", Vector2{200, 200});
        b->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    });
    hw.Step();

    input.InjectPointer(0, PointerPhase::Down, {960, 180});
    input.InjectPointer(0, PointerPhase::Up, {965, 182});
    hw.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scene.empty());

    input.InjectPointer(0, PointerPhase::Down, {300, 500});
    hw.Step();
    input.InjectPointer(0, PointerPhase::Drag, {960, 180});  // onto the button: still the scene's
    input.InjectPointer(0, PointerPhase::Up, {960, 180});
    hw.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Drag, PointerPhase::Up}));
}
