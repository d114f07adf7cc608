#pragma once
// Physics, pointer and key helpers for the headless test world. Declare them
// after the HeadlessWorld they attach to, so they go before it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

// A physics system on the world (zero gravity, every layer pair on).
class WithPhysics {
public:
    explicit WithPhysics(HeadlessWorld& hw) : physics_(hw.world()) {}
    eng::Physics2D& physics() { return physics_; }
    eng::Physics2D* operator->() { return &physics_; }

private:
    eng::Physics2D physics_;
};

// An input system on the world, with a record of what reached the scene.
class WithInput {
public:
    explicit WithInput(HeadlessWorld& hw);
    eng::Input& input() { return input_; }

    // Each injects one event and steps a frame, so it is delivered.
    void Down(int finger, eng::Vector2 p);
    void Move(int finger, eng::Vector2 p);
    void Up(int finger, eng::Vector2 p);
    void Tap(eng::Vector2 p, int finger = 0);
    // Down at `from`, `steps` drags to `to`, up there: one frame each.
    void Drag(int finger, eng::Vector2 from, eng::Vector2 to, int steps = 4);

    // Down for one frame, up the next.
    void PressKey(eng::Key k);
    // Down, then a repeated down every frame for `frames` frames, then up.
    void HoldKey(eng::Key k, int frames);

    // The pointer events that reached the scene's listeners, in order.
    std::vector<eng::PointerEvent> sceneEvents;

private:
    HeadlessWorld& hw_;
    eng::Input input_;
};

// Logs "enter:<other>" and "exit:<other>" (the other collider's object name)
// prefixed with its own object's name, into a shared list.
struct TriggerLog : eng::Behaviour<TriggerLog> {
    std::vector<std::string>* log = nullptr;
    explicit TriggerLog(std::vector<std::string>* l = nullptr) : log(l) {}
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
};

// An object at `pos` with a circle collider (trigger by default); with
// `body` it also carries a dynamic rigid body.
eng::GameObject* MakeCircle(const std::string& name, eng::Vector2 pos, float radius, bool body,
                            std::vector<std::string>* log = nullptr, bool trigger = true);
eng::GameObject* MakeBox(const std::string& name, eng::Vector2 pos, eng::Vector2 size, float rotation,
                         std::vector<std::string>* log = nullptr, bool trigger = true);

}  // namespace test
