/*
 * Drives pointer and key input through a headless world and builds small collider objects for
 * physics tests. Each injected event is followed by a step, so the game meets it in a frame of its
 * own, and the events that reach the scene are collected in sceneEvents.
 */
#include "tests/support/PhysicsInputHelpers.h"

namespace test {

WithInput::WithInput(HeadlessWorld& hw) : hw_(hw), input_(hw.world()) {
    // The listener holds `this`, so the object must stay where it was built.
    input_.OnPointer.AddListener([this](const eng::PointerEvent& e) { sceneEvents.push_back(e); });
}

void WithInput::Down(int finger, eng::Vector2 p) {
    input_.InjectPointer(finger, eng::PointerPhase::Down, p);
    hw_.Step();
}
void WithInput::Move(int finger, eng::Vector2 p) {
    input_.InjectPointer(finger, eng::PointerPhase::Drag, p);
    hw_.Step();
}
void WithInput::Up(int finger, eng::Vector2 p) {
    input_.InjectPointer(finger, eng::PointerPhase::Up, p);
    hw_.Step();
}
void WithInput::Tap(eng::Vector2 p, int finger) {
    Down(finger, p);
    Up(finger, p);
}
void WithInput::Drag(int finger, eng::Vector2 from, eng::Vector2 to, int steps) {
    Down(finger, from);
    // With 4 steps from x = 0 to 8 the moves land on 2, 4, 6 and 8; with the press and release
    // that is 6 frames. Zero steps skips the loop and so the division.
    for (int i = 1; i <= steps; ++i) Move(finger, eng::Vector2::Lerp(from, to, float(i) / float(steps)));
    Up(finger, to);
}

void WithInput::PressKey(eng::Key k) {
    input_.InjectKey(k, true);
    hw_.Step();
    input_.InjectKey(k, false);
    hw_.Step();
}
void WithInput::HoldKey(eng::Key k, int frames) {
    input_.InjectKey(k, true);
    hw_.Step();
    // The first press is already done, so 3 frames means three presses, then a release in a fourth
    // frame.
    for (int i = 1; i < frames; ++i) {
        input_.InjectKey(k, true);
        hw_.Step();
    }
    input_.InjectKey(k, false);
    hw_.Step();
}

void TriggerLog::OnTriggerEnter2D(eng::Collider2D* other) {
    // Entries read like "a enter:b", with the object that owns this log first.
    if (log) log->push_back(gameObject()->name + " enter:" + other->gameObject()->name);
}
void TriggerLog::OnTriggerExit2D(eng::Collider2D* other) {
    if (log) log->push_back(gameObject()->name + " exit:" + other->gameObject()->name);
}

eng::GameObject* MakeCircle(const std::string& name, eng::Vector2 pos, float radius, bool body,
                            std::vector<std::string>* log, bool trigger) {
    eng::GameObject* g = eng::NewObject(name);
    g->transform().SetPosition(pos);
    auto* c = g->AddComponent<eng::CircleCollider2D>(radius);
    c->isTrigger = trigger;
    if (body) g->AddComponent<eng::Rigidbody2D>();
    // Without a log no listener is added, and the object is only something for others to touch.
    if (log) g->AddComponent<TriggerLog>(log);
    return g;
}

eng::GameObject* MakeBox(const std::string& name, eng::Vector2 pos, eng::Vector2 size, float rotation,
                         std::vector<std::string>* log, bool trigger) {
    eng::GameObject* g = eng::NewObject(name);
    g->transform().SetPosition(pos);
    g->transform().SetRotation(rotation);
    auto* c = g->AddComponent<eng::BoxCollider2D>(size);
    c->isTrigger = trigger;
    if (log) g->AddComponent<TriggerLog>(log);
    return g;
}

}  // namespace test
