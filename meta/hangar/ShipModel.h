#pragma once
// What the hangar's preview and the main page's model share: building a ship
// model from its look's template and the timed run of its animations.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "meta/hangar/MainShipTable.h"

namespace eng {
class CloneMap;
class Component;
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
// Sets "non_machanical" playing on ship `id`'s model and starts PlayAnim on
// `owner` with the waits of `rank` (the preview's or the menu model's).
void StartAnim(eng::Component& owner, eng::SkeletonAnimation& skeleton, int id, int rank, bool preview);
// Destroys the built model, if any, and forgets it.
void DropModel(eng::Handle<eng::GameObject>& model);
void RemapLooks(const eng::CloneMap& map, ModelTemplates& t1, ModelTemplates& t2, ModelTemplates& t3);

// Destroys every child of `obj` (the built model).
void DestroyChildren(eng::GameObject* obj);

}  // namespace hangar
