#pragma once
// The units whose colliders meet a circle, each once however many colliders
// it carries, read from the physics grid into reused buffers: a chain, an
// infection or a blast asks on every hit, so nothing is allocated once the
// buffers have grown. Nested asks (a death inside a walk that asks again)
// each get their own buffer.
//
//   UnitsInReach near(at, 5.0f, mask);
//   for (Bot* b : near) ...
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class Bot;
namespace eng {
class Collider2D;
}

class UnitsInReach {
public:
    UnitsInReach(eng::Vector2 center, float radius, uint32_t layerMask);
    ~UnitsInReach();
    UnitsInReach(const UnitsInReach&) = delete;
    UnitsInReach& operator=(const UnitsInReach&) = delete;

    Bot* const* begin() const { return bots_->data(); }
    Bot* const* end() const { return bots_->data() + bots_->size(); }
    size_t size() const { return bots_->size(); }
    Bot* operator[](size_t i) const { return (*bots_)[i]; }

private:
    std::vector<Bot*>* bots_;
};
