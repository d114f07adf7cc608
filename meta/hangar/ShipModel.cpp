/*
 * Creates, animates and destroys ship models for their owners. BuildModel returns a copy with
 * cleared tracks, then StartAnim plays the first animation and leaves the other two to a coroutine
 * on the owner, which can stop it.
 */
#include "meta/hangar/ShipModel.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "meta/hangar/ShipModelTiming.h"

namespace hangar {

eng::GameObject* BuildModel(const ModelTemplates& look, int id, eng::GameObject* parent) {
    if (id < 0 || id >= kShipCount) return nullptr;
    eng::GameObject* tmpl = look[static_cast<size_t>(id)].Get();
    if (!tmpl) return nullptr;
    eng::GameObject* model = eng::Instantiate(tmpl, parent);
    if (eng::SkeletonAnimation* s = SkeletonOf(model)) s->ClearTracks();
    return model;
}

eng::SkeletonAnimation* SkeletonOf(eng::GameObject* model) {
    return model ? model->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

// Takes a handle, not a pointer, and resolves it again after each wait, since the model may be
// destroyed meanwhile. A time of 0 skips its wait.
eng::Routine PlayAnim(eng::Handle<eng::SkeletonAnimation> skeleton, float nonMechanical, float mechanical) {
    if (nonMechanical > 0) co_await eng::WaitForSeconds(nonMechanical);
    if (eng::SkeletonAnimation* s = skeleton.Get()) s->SetAnimation(0, "mechanical", false);
    if (mechanical > 0) co_await eng::WaitForSeconds(mechanical);
    if (eng::SkeletonAnimation* s = skeleton.Get()) s->SetAnimation(0, "idle", true);
}

void StartAnim(eng::Component& owner, eng::SkeletonAnimation& skeleton, int id, int rank, bool preview) {
    skeleton.SetAnimation(0, "non_machanical", false);
    owner.StartCoroutine(PlayAnim(eng::Handle<eng::SkeletonAnimation>(&skeleton), NonMechanicalTime(id, rank),
                                  MechanicalTime(id, rank, preview)));
}

void DropModel(eng::Handle<eng::GameObject>& model) {
    if (eng::GameObject* g = model.Get()) eng::Destroy(g);
    model = nullptr;
}

void RemapLooks(const eng::CloneMap& map, ModelTemplates& t1, ModelTemplates& t2, ModelTemplates& t3) {
    for (auto* look : {&t1, &t2, &t3})
        for (auto& h : *look) h.Remap(map);
}

void DestroyChildren(eng::GameObject* obj) {
    if (!obj) return;
    // Works on a copy of the list, so destroying a child can't disturb the loop.
    const std::vector<eng::GameObject*> children = obj->transform().children();
    for (eng::GameObject* c : children) eng::Destroy(c);
}

}  // namespace hangar
