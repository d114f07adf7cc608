/*
 * Feeds hand-made pointer, touch, mouse and key events into the input layer and checks what the
 * scene, a router and per-frame code see of them. The pointer tests compare a text trace of the
 * logged events, so order, finger id, x and movement are checked together. The key tests count
 * from inside an update, so a world step has to follow the events before the counters can change.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {

// Takes the events of the right half of the screen, as a widget there would.
struct RightHalfRouter : PointerRouter {
    std::vector<PointerEvent> taken;
    bool RoutePointer(const PointerEvent& e) override {
        // A finger belongs to whoever took its Down: drags and ups are judged by the set, not by
        // where they are. A finger pressed at x 1000 and dragged to 300 stays here, while one
        // pressed at 100 is refused even after it crosses 640.
        if (e.phase == PointerPhase::Down ? e.position.x < 640 : (down.count(e.finger) == 0)) return false;
        if (e.phase == PointerPhase::Down) down.insert(e.finger);
        if (e.phase == PointerPhase::Up) down.erase(e.finger);
        taken.push_back(e);
        return true;
    }
    std::set<int> down;
};

// Writes id, phase, x and x movement, with floats cut to whole numbers. The y is left out, so a
// test that cares about it must check it separately. A move from 100 to 130 gives "1drag(130,30)
// ".
std::string Trace(const std::vector<PointerEvent>& es) {
    std::string s;
    for (auto& e : es) {
        const char* ph = e.phase == PointerPhase::Down ? "down" : e.phase == PointerPhase::Drag ? "drag" : "up";
        s += std::to_string(e.finger) + ph + "(" + std::to_string(int(e.position.x)) + "," +
             std::to_string(int(e.delta.x)) + ") ";
    }
    return s;
}

TEST(Pointer, TwoFingersDraggingAtOnceReachTheirListenersInOrder) {
    test::HeadlessWorld hw;
    test::WithInput in(hw);
    RightHalfRouter router;
    in.input().SetRouter(&router);
    hw.BuildScene("s", [] {});
    // The joystick finger on the left, the skill-button finger on the right.
    in.input().InjectPointer(1, PointerPhase::Down, {100, 500});
    in.input().InjectPointer(2, PointerPhase::Down, {1000, 500});
    hw.Step();
    in.Move(1, {130, 500});
    in.input().InjectPointer(2, PointerPhase::Drag, {1010, 500});
    in.input().InjectPointer(1, PointerPhase::Drag, {170, 500});
    hw.Step();
    // An Up carries movement too: finger 2 lifts where it last was and gives 0, finger 1 lifts at
    // 205 after 200 and gives 5.
    in.Up(2, {1010, 500});
    in.Move(1, {200, 500});
    in.Up(1, {205, 500});
    EXPECT_EQ(Trace(in.sceneEvents), "1down(100,0) 1drag(130,30) 1drag(170,40) 1drag(200,30) 1up(205,5) ");
    EXPECT_EQ(Trace(router.taken), "2down(1000,0) 2drag(1010,10) 2up(1010,0) ");
    EXPECT_TRUE(in.input().fingers().empty());
}

TEST(Pointer, MovesAndUpsOfAFingerThatIsNotDownAreDropped) {
    test::HeadlessWorld hw;
    test::WithInput in(hw);
    in.Move(0, {5, 5});
    in.Up(0, {5, 5});
    EXPECT_TRUE(in.sceneEvents.empty());
    in.Drag(0, {0, 0}, {40, 0}, 4);
    EXPECT_EQ(Trace(in.sceneEvents), "0down(0,0) 0drag(10,10) 0drag(20,10) 0drag(30,10) 0drag(40,10) 0up(40,0) ");
}

// SDL gives touch positions as fractions from 0 to 1, so x 0.5 on a screen 1000 wide becomes 500.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}
SDL_Event KeyEv(Uint32 type, SDL_Keycode k, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

TEST(Pointer, SdlFingersGetTheirOwnIdsAndScreenPositionsBesideTheMouse) {
    test::HeadlessWorld hw;
    test::WithInput in(hw);
    Input& input = in.input();
    input.SetScreenSize(1000, 500);
    // The mouse holds id 0, so touches 77 and 12345 become 1 and 2, whatever their SDL ids.
    input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 12345, 0.1f, 0.2f));
    input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID));  // the touch's mouse copy
    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f));
    input.HandleSdlEvent(Finger(SDL_FINGERUP, 77, 0.6f, 0.5f));
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f));  // takes the freed id 1
    input.HandleSdlEvent(Mouse(SDL_MOUSEMOTION, 15, 20));
    input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 15, 20));
    hw.Step();
    EXPECT_EQ(Trace(in.sceneEvents),
              "0down(10,0) 1down(500,0) 2down(100,0) 1drag(600,100) 1up(600,0) 1down(900,0) 0drag(15,5) 0up(15,0) ");
    EXPECT_FLOAT_EQ(in.sceneEvents[2].position.y, 100.0f);
    // Still down are touch 12345 as finger 2 and touch 5 as finger 1; the mouse and touch 77 were
    // lifted.
    EXPECT_EQ(input.fingers().size(), 2u);
}

// Counts, from the per-frame update, the frames in which a key went down.
struct KeyWatcher : Behaviour<KeyWatcher> {
    Key key = Key::Escape;
    int downs = 0, heldFrames = 0, ups = 0;
    // The bools add as 0 or 1, so a counter grows by at most one per update, however many events
    // came before it.
    void Update() override {
        downs += Input::GetKeyDown(key);
        heldFrames += Input::GetKey(key);
        ups += Input::GetKeyUp(key);
    }
};

TEST(Keys, HeldBackKeyActsOncePerPress) {
    test::HeadlessWorld hw;
    test::WithInput in(hw);
    KeyWatcher* w = nullptr;
    hw.BuildScene("s", [&] { w = NewObject("w")->AddComponent<KeyWatcher>(); });
    hw.Step();
    in.input().HandleSdlEvent(KeyEv(SDL_KEYDOWN, SDLK_AC_BACK));
    hw.Step();
    for (int i = 0; i < 20; ++i) {
        in.input().HandleSdlEvent(KeyEv(SDL_KEYDOWN, SDLK_AC_BACK, 1));  // auto-repeat
        hw.Step();
    }
    in.input().HandleSdlEvent(KeyEv(SDL_KEYUP, SDLK_AC_BACK));
    hw.Step(3);
    EXPECT_EQ(w->downs, 1);
    // One frame for the press and one for each of the 20 repeats; the frame that sees the release
    // is not held.
    EXPECT_EQ(w->heldFrames, 21);
    EXPECT_EQ(w->ups, 1);
    // Injected repeats (without the repeat flag) count once too; a second press counts again.
    in.HoldKey(Key::Escape, 10);
    in.PressKey(Key::Escape);
    EXPECT_EQ(w->downs, 3);
}

TEST(Keys, EscapeAndTheHomeKeyMapping) {
    test::HeadlessWorld hw;
    test::WithInput in(hw);
    KeyWatcher* w = nullptr;
    hw.BuildScene("s", [&] { w = NewObject("w")->AddComponent<KeyWatcher>(); });
    hw.Step();
    in.input().HandleSdlEvent(KeyEv(SDL_KEYDOWN, SDLK_ESCAPE));
    in.input().HandleSdlEvent(KeyEv(SDL_KEYUP, SDLK_ESCAPE));  // down and up between two frames
    hw.Step();
    EXPECT_EQ(w->downs, 1);
    // The held state follows the last event, here the release, while the press before it was still
    // reported to the update once.
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    w->key = Key::P;
    // The Android home key is reported as the key set here, and then not as Key::Home.
    in.input().homeKey = Key::P;
    in.input().HandleSdlEvent(KeyEv(SDL_KEYDOWN, SDLK_AC_HOME));
    hw.Step();
    EXPECT_EQ(w->downs, 2);
    EXPECT_TRUE(Input::GetKey(Key::P));
    EXPECT_FALSE(Input::GetKey(Key::Home));
}

}  // namespace
