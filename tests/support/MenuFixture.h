#pragma once
// The menu scene in the headless world: fake services, a fake clock, the UI
// with taps by path, keys, and a platform that records quits.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/store/DateTime.h"
#include "engine/ui/Tween.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/energy/TimeManager.h"
#include "meta/map/WorldMapDetails.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/menu/GameMenuScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/QuietMenu.h"

namespace menutest {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Platform::Use(&platform);
        hw.clock().Set(*eng::DateTime::FromParts(2027, 1, 5, 9, 0, 0));
        test::QuietMenu();
        // The cap the menu applies at start (the remote default), so the
        // energy a test sets is not refilled by a cap change.
        PlayerData::MaxEnergy = 20;
    }
    void TearDown() override { eng::Platform::Use(nullptr); }

    // Builds "GameMenu" and lets its start run.
    void Build() {
        hw.BuildScene("GameMenu", scenes::BuildGameMenu);
        hw.Step(3);
    }
    ButtonManager& hub() { return *ButtonManager::Instance.Get(); }
    GameMenuController& controller() { return *GameMenuController::Instance.Get(); }
    WorldMapDetails& details() { return *hub().worldMapDetails.Get(); }
    // Shown: active and not fading out (the quest panel stays active while closed).
    bool Open(const std::string& panel) {
        eng::GameObject* g = ui.Find("Menu/" + panel);
        const eng::TweenAlpha* fade = g->GetComponent<eng::TweenAlpha>();
        return g->activeInHierarchy() && (!fade || fade->playingForward());
    }
    // Taps a widget by path and lets the press and its tweens play.
    void TapAndSettle(const std::string& path, double seconds = 0.5) {
        ASSERT_TRUE(ui.Tap(path)) << path;
        hw.StepSeconds(seconds);
    }
    void Back(int framesHeld = 1) {
        input.InjectKey(eng::Key::Escape, true);
        hw.Step(framesHeld);
        input.InjectKey(eng::Key::Escape, false);
        hw.Step(1);
    }
    // Opens the map on the highest world's details.
    void OpenDetails() {
        TapAndSettle("Menu/Carousel/Main/TitleMenu/Play");
        const int world = GameData::HighestChapter < 3 ? GameData::HighestChapter : 3;
        TapAndSettle("Menu/WorldMap/List/World" + std::to_string(world + 1));
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    test::UiHarness ui{hw};
    eng::RecordingPlatform platform;
    eng::LogCapture log;
};

}  // namespace menutest
