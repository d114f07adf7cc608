#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerFree.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

// A press leaves pointer-free subtrees out of its walk; what it finds must be
// what the whole walk finds, and the widgets in them are still there for
// everything else.
TEST(PointerFree, APressFindsWhatTheWholeWalkWouldFind) {
    struct Case {
        const char* name;
        bool underTheButton;  // the free subtree hangs below the button (a handler above it),
                              // its number beside the button's sprite
    };
    for (const Case c : {Case{"a sibling drawn over the button", false}, Case{"a child of the button", true}}) {
        SCOPED_TRACE(c.name);
        test::HeadlessWorld hw;
        Input input(hw.world());
        input.SetScreenSize(1280, 720);
        Ui ui(hw.world());
        ui.AttachInput(input);
        int clicks = 0;
        Button* button = nullptr;
        Label* number = nullptr;
        hw.BuildScene("s", [&] {
            GameObject* root = NewUiRoot();
            GameObject* b = NewObject("Pause", root);
            b->transform().localPosition = {480, 270, 0};  // the window's top-right quarter centre
            b->AddComponent<UiSprite>("pause", Vector2{200, 200});
            button = b->AddComponent<Button>();
            button->onClick.Add([&] { ++clicks; });
            GameObject* host = NewObject("Numbers", c.underTheButton ? b : root);
            host->AddComponent<PointerFree>();
            GameObject* n = NewObject("Number", host);
            n->transform().localPosition = c.underTheButton ? Vector3{0, -200, 0} : Vector3{480, 270, 0};
            number = n->AddComponent<Label>("120", 34);
            number->size = {120, 60};
            number->depth = 10;  // on top of the button
        });
        hw.Step();

        const Vector2 at = ui.WindowPointOf(*number);
        EXPECT_EQ(ui.PressHandlerAt(at), button);
        EXPECT_EQ(ui.WidgetAt(at), number);
        input.InjectPointer(0, PointerPhase::Down, at);
        input.InjectPointer(0, PointerPhase::Up, at);
        hw.Step();
        EXPECT_EQ(clicks, 1);
    }
}
