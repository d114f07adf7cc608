/*
 * Gathers the live units that meet a circle into buffers that outlast the query. The constructor
 * claims the buffer at the current depth and the destructor gives it back, so instances must end
 * in reverse order of creation, as locals do.
 */
#include "combat/effects/UnitsInReach.h"

#include <algorithm>
#include <memory>

#include "enemies/Bot.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace {

struct Scratch {
    std::vector<eng::Collider2D*> colliders;
    std::vector<Bot*> bots;
};

// One buffer per nesting depth; main thread only.
std::vector<std::unique_ptr<Scratch>>& Stack() {
    static std::vector<std::unique_ptr<Scratch>> stack;
    return stack;
}
size_t depth = 0;

}  // namespace

UnitsInReach::UnitsInReach(eng::Vector2 center, float radius, uint32_t layerMask) {
    auto& stack = Stack();
    // The stack holds pointers, so growing it for a nested query does not move the buffer an outer
    // walk is reading.
    if (depth == stack.size()) stack.push_back(std::make_unique<Scratch>());
    Scratch& s = *stack[depth++];
    s.colliders.clear();
    s.bots.clear();
    // Set before the physics test, so that without a physics world the range is empty and can
    // still be walked.
    bots_ = &s.bots;
    eng::Physics2D* physics = eng::Physics2D::Current();
    if (!physics) return;
    physics->OverlapCircleAll(center, radius, layerMask, s.colliders);
    for (eng::Collider2D* col : s.colliders) {
        eng::GameObject* go = col ? col->gameObject() : nullptr;
        Bot* b = go ? go->GetComponentInParent<Bot>() : nullptr;
        // A handful of units: a linear look beats a set.
        if (b && !b->destroyed && std::find(s.bots.begin(), s.bots.end(), b) == s.bots.end()) s.bots.push_back(b);
    }
}

UnitsInReach::~UnitsInReach() { --depth; }
