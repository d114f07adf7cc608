#pragma once
// The "GameMenu" scene built headless with a UI harness, for the screens'
// wiring: open a page or panel by its main-page button, tap, read back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/QuietMenu.h"

namespace menutest {

class MenuScreenTest : public ::testing::Test {
protected:
    // Saved values go in first, as --set does; then the menu starts.
    void StartMenu() {
        test::QuietMenu();
        hw.BuildScene("GameMenu", scenes::BuildGameMenu);
        hw.StepSeconds(0.5);
    }
    // A main-page button, then time for the carousel or the panel to settle.
    void Open(const std::string& button) {
        ASSERT_TRUE(ui.Tap("Menu/Carousel/Main/TitleMenu/" + button));
        hw.StepSeconds(1.5);
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(ui.Tap(path)) << path;
        hw.Step(2);
    }

    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    eng::LogCapture log;
};

}  // namespace menutest
