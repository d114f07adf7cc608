#pragma once
// What the hangar's preview and the main page's model share: building a ship
// model from its look's template and the timed run of its animations.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "meta/hangar/MainShipTable.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace hangar {

// The model templates of one look, by ship id.
using ModelTemplates = std::array<eng::Handle<eng::GameObject>, kShipCount>;

// A copy of ship `id`'s template under `parent`, its animation cleared;
// nullptr when there is no such template.
eng::GameObject* BuildModel(const ModelTemplates& look, int id, eng::GameObject* parent);
eng::SkeletonAnimation* SkeletonOf(eng::GameObject* model);

// "non_machanical" has been set playing: after its time "mechanical" once,
// after that one's time "idle" looped.
eng::Routine PlayAnim(eng::Handle<eng::SkeletonAnimation> skeleton, float nonMechanical, float mechanical);

// Destroys every child of `obj` (the built model).
void DestroyChildren(eng::GameObject* obj);

}  // namespace hangar
