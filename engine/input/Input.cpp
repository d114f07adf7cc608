/*
 * Turns SDL mouse, touch, key and window events into the engine's own queue and works that queue
 * off once per frame. HandleSdlEvent translates and injects; nothing reaches a listener until
 * FrameStart drains the queue in arrival order. Pointer events then update the list of fingers
 * that are down and go to the router, or failing that to OnPointer. Key events change the held,
 * pressed and released lists, which the static queries read through the current Input.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
Input* g_current = nullptr;

bool Contains(const std::vector<Key>& v, Key k) { return std::find(v.begin(), v.end(), k) != v.end(); }

// Keys with no entry here become Key::Unknown, which InjectKey drops. Setting homeKey to
// Key::Unknown therefore swallows the device's home key.
Key MapKey(SDL_Keycode code, Key homeKey) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_AC_HOME: return homeKey;
        case SDLK_HOME: return Key::Home;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_p: return Key::P;
        case SDLK_m: return Key::M;
        case SDLK_F1: return Key::F1;
        case SDLK_F12: return Key::F12;
        default: return Key::Unknown;
    }
}
}  // namespace

// The newest Input becomes the one the static queries read.
Input::Input(World& world) : world_(world) {
    if (g_current) Log::Warning("input: a second input system replaces the current one");
    g_current = this;
    world_.AddSystem(this);
}

// world_ is called only while it is still the current world, and g_current is cleared only if it
// points here, so destroying a replaced Input leaves its successor in place.
Input::~Input() {
    if (World::Current() == &world_) world_.RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

Input* Input::Current() { return g_current; }

// ---------------------------------------------------------------- raw events

void Input::InjectPointer(int finger, PointerPhase phase, Vector2 position) {
    Raw r{};
    r.isKey = false;
    r.p.finger = finger;
    r.p.phase = phase;
    r.p.position = position;
    queue_.push_back(r);
}

void Input::InjectKey(Key key, bool down) {
    if (key == Key::Unknown) return;
    Raw r{};
    r.isKey = true;
    r.key = key;
    r.down = down;
    queue_.push_back(r);
}

// Sizes that are not positive are ignored and the last good one stays, because touch positions are
// scaled by it.
void Input::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) screen_ = {static_cast<float>(width), static_cast<float>(height)};
}

// Gives the id of an SDL finger, assigning one only on a down; a move or lift of an unknown finger
// yields -1.
int Input::TouchFinger(int64_t sdlFinger, bool down) {
    for (auto& t : touches_)
        if (t.sdlFinger == sdlFinger) return t.finger;
    if (!down) return -1;
    // The lowest free id from 1 up is taken: with 1 and 2 down, lifting 1 makes the next touch 1
    // again. Id 0 is left to the mouse.
    int id = 1;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.finger == id; })) ++id;
    touches_.push_back({sdlFinger, id});
    return id;
}

void Input::HandleSdlEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies are dropped.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            InjectPointer(0, ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                          {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // The state mask holds the buttons pressed during the motion, so hovering without the
            // left button queues nothing.
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK)) break;
            InjectPointer(0, PointerPhase::Drag, {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = TouchFinger(static_cast<int64_t>(ev.tfinger.fingerId), ev.type == SDL_FINGERDOWN);
            if (id < 0) break;
            PointerPhase phase = ev.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                 : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                           : PointerPhase::Drag;
            // SDL gives touch positions as fractions of the window, hence the scaling: x 0.5 on a
            // 1280 wide screen is pixel 640.
            InjectPointer(id, phase, {ev.tfinger.x * screen_.x, ev.tfinger.y * screen_.y});
            // The id is freed only after the Up is queued. A new touch may reuse it within the
            // same frame, and queue order still puts the old Up before the new Down.
            if (phase == PointerPhase::Up)
                std::erase_if(touches_, [&](const Touch& t) { return t.finger == id; });
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (ev.type == SDL_KEYDOWN && ev.key.repeat) break;
            InjectKey(MapKey(ev.key.keysym.sym, homeKey), ev.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED)
                SetScreenSize(ev.window.data1, ev.window.data2);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the frame

void Input::FrameStart() {
    // Presses and releases last one frame, so both lists are emptied even when no event is
    // waiting.
    pressed_.clear();
    released_.clear();
    if (queue_.empty()) return;
    // Listeners may inject more; those wait for the next frame.
    std::vector<Raw> batch;
    // Taking the whole queue first also keeps the loop valid, since an injection from a listener
    // grows queue_ and not the vector being walked.
    batch.swap(queue_);
    for (const Raw& r : batch) {
        if (!r.isKey) {
            Deliver(r);
            continue;
        }
        if (r.down) {
            // A held key repeats: only its first down counts.
            if (Contains(held_, r.key)) continue;
            // A key pressed and released within one batch ends up in both pressed_ and released_
            // but not in held_, so GetKey can miss a tap that GetKeyDown reports.
            held_.push_back(r.key);
            pressed_.push_back(r.key);
        } else {
            if (!Contains(held_, r.key)) continue;
            std::erase(held_, r.key);
            released_.push_back(r.key);
        }
    }
    // The emptied batch is handed back only if no listener injected anything; otherwise the swap
    // would discard the events waiting for the next frame.
    if (queue_.empty()) {
        batch.clear();
        queue_.swap(batch);  // keeps the capacity
    }
}

// Works on a copy of the event, as the delta is filled in here: a Down at (10, 10) and a Drag to
// (15, 12) give (5, 2).
void Input::Deliver(const Raw& r) {
    PointerEvent e = r.p;
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const PointerEvent& f) { return f.finger == e.finger; });
    switch (e.phase) {
        case PointerPhase::Down:
            // A second Down of a finger already down overwrites its entry, so each finger is
            // listed at most once.
            if (it != fingers_.end()) *it = e;
            else fingers_.push_back(e);
            break;
        case PointerPhase::Drag:
            if (it == fingers_.end()) return;  // moves of a finger that is not down
            e.delta = e.position - it->position;
            it->position = e.position;
            it->delta = e.delta;
            it->phase = PointerPhase::Drag;
            break;
        case PointerPhase::Up:
            if (it == fingers_.end()) return;
            e.delta = e.position - it->position;
            // The finger leaves the list before the event is passed on, so listeners handling an
            // Up no longer find it in fingers().
            fingers_.erase(it);
            break;
    }
    if (router_ && router_->RoutePointer(e)) return;
    OnPointer.Raise(e);
}

// All three queries answer false while no Input exists.
bool Input::GetKey(Key k) {
    Input* in = Current();
    return in && Contains(in->held_, k);
}
bool Input::GetKeyDown(Key k) {
    Input* in = Current();
    return in && Contains(in->pressed_, k);
}
bool Input::GetKeyUp(Key k) {
    Input* in = Current();
    return in && Contains(in->released_, k);
}

}  // namespace eng
