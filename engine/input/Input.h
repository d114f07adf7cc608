#pragma once
// Touch, mouse and keys. The platform loop (or a test) feeds raw events in;
// at the start of each frame the input system delivers pointer events first to
// the UI router (the topmost widget), and the ones it does not take to the
// scene's pointer listeners. Key state is queried per frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

union SDL_Event;

namespace eng {

enum class PointerPhase { Down, Drag, Up };

struct PointerEvent {
    int finger = 0;          // the mouse is finger 0
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;        // window pixels, origin at the top-left
    Vector2 delta;           // since the finger's previous event
};

// The UI plugs in here; returns true when a widget took the event.
class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    virtual bool RoutePointer(const PointerEvent& e) = 0;
};

enum class Key {
    Unknown, Escape, Home, Space, Enter, Backspace, Tab,
    Left, Right, Up, Down, W, A, S, D, P, M, F1, F12,
    // The device's home key (not the keyboard's Home).
    DeviceHome,
};

class Input : public EngineSystem {
public:
    explicit Input(World& world);
    ~Input() override;
    static Input* Current();

    // Raw events (platform loop or tests); delivered at the next frame start.
    void InjectPointer(int finger, PointerPhase phase, Vector2 position);
    void InjectKey(Key key, bool down);
    // Translates an SDL event (mouse, finger, key, window size); the back key
    // of a device arrives as Escape, the home key as homeKey (the keyboard's
    // Home key stays Key::Home, so a desktop key never acts as the device's).
    void HandleSdlEvent(const SDL_Event& ev);
    void SetScreenSize(int width, int height);
    Vector2 screenSize() const { return screen_; }
    Key homeKey = Key::DeviceHome;

    void SetRouter(PointerRouter* router) { router_ = router; }

    // The scene's listeners: pointer events no widget took.
    Event<const PointerEvent&> OnPointer;

    // Key state for this frame; a held key reports Down once per press.
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    // Fingers currently down, with their last position.
    const std::vector<PointerEvent>& fingers() const { return fingers_; }

    void FrameStart() override;

private:
    struct Raw {
        bool isKey;
        Key key;
        bool down;
        PointerEvent p;
    };
    World& world_;
    PointerRouter* router_ = nullptr;
    std::vector<Raw> queue_;
    std::vector<PointerEvent> fingers_;
    std::vector<Key> held_, pressed_, released_;
    Vector2 screen_{1280, 720};
    // SDL touch fingers and the ids they were given (1, 2, ...; 0 is the mouse).
    struct Touch {
        int64_t sdlFinger;
        int finger;
    };
    std::vector<Touch> touches_;
    int TouchFinger(int64_t sdlFinger, bool down);
    void Deliver(const Raw& r);
};

}  // namespace eng
