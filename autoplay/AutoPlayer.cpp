/*
 * Runs a prioritised list of tasks once per update and turns their gestures into injected pointer
 * and key events. Update drops held fingers when the scene changes, sits out any rest, then lets
 * the first willing task act and set the next rest. Gestures remembers the fingers that are down,
 * so a drag or release is sent only for a finger pressed before.
 */
#include "autoplay/AutoPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace autoplay {

void Gestures::TapWindow(eng::Vector2 window) {
    eng::Input* in = eng::Input::Current();
    if (!in) return;
    // Taps use finger 9 and are not entered in held_, because down and up go out together. A
    // finger held under another number stays down through a tap.
    in->InjectPointer(9, eng::PointerPhase::Down, window);
    in->InjectPointer(9, eng::PointerPhase::Up, window);
}

bool Gestures::TapWidget(const eng::GameObject& obj) {
    eng::Ui* ui = eng::Ui::Current();
    const eng::Widget* w = obj.GetComponent<eng::Widget>();
    if (!ui || !w || !w->visible()) return false;
    TapWindow(ui->WindowPointOf(*w));
    eng::Log::Debug("autoplay: tap " + PathOf(obj));
    return true;
}

std::string Gestures::PathOf(const eng::GameObject& obj) {
    std::string path = obj.name;
    for (const eng::Transform* t = obj.transform().parent(); t; t = t->parent()) {
        // Built from the leaf upwards: Button, then Panel/Button, then Root/Panel/Button, stopping
        // once the UiRoot's own name is in front.
        path = t->gameObject()->name + "/" + path;
        if (t->gameObject()->GetComponent<eng::UiRoot>()) break;
    }
    return path;
}

bool Gestures::Reachable(const eng::GameObject& obj) {
    eng::Ui* ui = eng::Ui::Current();
    const eng::Widget* w = obj.GetComponent<eng::Widget>();
    if (!ui || !w || !w->visible()) return false;
    const eng::Component* handler = ui->PressHandlerAt(ui->WindowPointOf(*w));
    if (!handler) return false;
    // The press stays in the widget's own line: its handler, one below it, or
    // one above it that it passes presses to (a scrolling strip).
    const eng::GameObject* at = handler->gameObject();
    for (const eng::Transform* t = &at->transform(); t; t = t->parent())
        if (t->gameObject() == &obj) return true;
    for (const eng::Transform* t = &obj.transform(); t; t = t->parent())
        if (t->gameObject() == at) return true;
    return false;
}

void Gestures::Press(int finger, eng::Vector2 window) {
    eng::Input* in = eng::Input::Current();
    // Ignoring a second press keeps at most one held_ entry per finger, which Release relies on
    // when it erases a single one.
    if (!in || IsDown(finger)) return;
    in->InjectPointer(finger, eng::PointerPhase::Down, window);
    held_.push_back({finger, window});
}

void Gestures::MoveTo(int finger, eng::Vector2 window) {
    eng::Input* in = eng::Input::Current();
    if (!in) return;
    for (Held& h : held_) {
        if (h.finger != finger) continue;
        in->InjectPointer(finger, eng::PointerPhase::Drag, window);
        h.at = window;
    }
}

void Gestures::Release(int finger) {
    eng::Input* in = eng::Input::Current();
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.finger == finger; });
    if (it == held_.end()) return;
    // The lift happens at the last point the finger was moved to. The entry goes even when there
    // is no input system, otherwise ReleaseAll would loop forever.
    if (in) in->InjectPointer(finger, eng::PointerPhase::Up, it->at);
    held_.erase(it);
}

void Gestures::ReleaseAll() {
    while (!held_.empty()) Release(held_.back().finger);
}

void Gestures::PressBack() {
    eng::Input* in = eng::Input::Current();
    if (!in) return;
    in->InjectKey(eng::Key::Escape, true);
    in->InjectKey(eng::Key::Escape, false);
}

bool Gestures::IsDown(int finger) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.finger == finger; });
}

bool Gestures::WorldToWindow(eng::Vector2 world, eng::Vector2& window) {
    eng::Camera* cam = eng::Camera::main();
    // On failure the window argument is left untouched, so callers must check the result before
    // using it.
    if (!cam) return false;
    window = cam->WorldToScreenPoint(world);
    return true;
}

void AutoPlayer::Update() {
    const std::string& scene = eng::World::Current()->activeScene();
    if (scene != scene_) {
        // A new scene: no finger stays on the old one's controls, no rest carries over.
        scene_ = scene;
        gestures_.ReleaseAll();
        wait_ = 0;
    }
    // A rest of 6 set by an action skips the next six updates; tasks are asked again on the
    // seventh. High-priority tasks wait too.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    for (auto& task : tasks) {
        if (!task) continue;
        if (const char* where = task->Scene(); where && scene != where) continue;
        if (!task->Act(gestures_)) continue;
        // Logged only when a different task takes over, so one that acts every frame does not
        // flood the log.
        if (lastTask_ != task->Name()) {
            lastTask_ = task->Name();
            eng::Log::Debug(std::string("autoplay: ") + lastTask_);
        }
        const int rest = task->FramesAfter();
        wait_ = rest >= 0 ? rest : framesBetweenTaps;
        return;
    }
}

AutoPlayer* Start(std::vector<std::shared_ptr<Task>> tasks) {
    eng::GameObject* g = eng::NewObject("AutoPlayer");
    eng::DontDestroyOnLoad(g);
    auto* player = g->AddComponent<AutoPlayer>();
    player->tasks = std::move(tasks);
    return player;
}

void Attach() {
    auto* player = eng::NewObject("AutoPlayer")->AddComponent<AutoPlayer>();
    player->tasks = DefaultTasks();
}

}  // namespace autoplay
