/*
 * Works out world poses by climbing the parent links and composing back down from the root, and
 * edits the hierarchy those walks depend on. Each link is held twice, as the child's parent
 * pointer and as an entry in the parent's child list, so a change of parent must update both.
 * Sibling order is simply the order of that list.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Transform& Transform::GetChild(int i) const { return children_.at(static_cast<size_t>(i))->transform(); }

// Each part of the path is matched against direct children only, and the first live match is taken
// without backtracking. An empty path returns this transform.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        const Transform* next = nullptr;
        for (auto* ch : cur->children_)
            if (!ch->destroyed() && ch->name == part) {
                next = &ch->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentT_) t = t->parentT_;
    return *t;
}

namespace {
// The chain above t, nearest first, up to kMaxDepth levels; returns the
// topmost transform reached. Chains are shallow: a deeper one is walked again
// from the top kept.
constexpr int kMaxDepth = 16;
const Transform* Chain(const Transform& t, const Transform* (&chain)[kMaxDepth], int& n) {
    n = 0;
    const Transform* top = &t;
    while (n < kMaxDepth && top->parent()) {
        chain[n++] = top;
        top = top->parent();
    }
    return top;
}

WorldPose PoseOf(const Transform& t) {
    const Transform* chain[kMaxDepth];
    int n;
    const Transform* top = Chain(t, chain, n);
    // With 20 ancestors, the chain holds this transform and 15 of them; the sixteenth becomes top
    // and still has a parent, so the recursion covers the remaining four.
    WorldPose w = top->parent() ? PoseOf(*top) : WorldPose{top->localPosition, top->localRotation, top->localScale};
    while (n > 0) chain[--n]->ComposeOnto(w);
    return w;
}
}  // namespace

WorldPose Transform::DeepWorld() const { return PoseOf(*this); }

void Transform::LinkParent(GameObject* parent) {
    parentT_ = parent ? &parent->transform() : nullptr;
}

float Transform::DeepRotation() const {
    // Summed from the root down, as the nested form adds them.
    const Transform* chain[kMaxDepth];
    int n;
    const Transform* top = Chain(*this, chain, n);
    float r = top->parent() ? top->rotation() : top->localRotation;
    while (n > 0) r = r + chain[--n]->localRotation;
    return r;
}

Vector3 Transform::lossyScale() const { return parentT_ ? PoseOf(*this).scale : localScale; }

Vector3 Transform::TransformPoint(Vector3 local) const { return world().PointOf(local); }

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parentObject()) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too; a
    // cycle would make every upward walk endless.
    for (GameObject* p = parent; p; p = p->transform().parentObject())
        if (p == owner_) {
            Log::Error("transform: cannot parent '" + owner_->name + "' under its own descendant");
            return;
        }
    // Read before relinking, since these values come through the old parent chain.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    if (parentT_) parentT_->DropChild(owner_);
    LinkParent(parent);
    if (parentT_) parentT_->children_.push_back(owner_);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parentT_ ? parentT_->lossyScale() : Vector3{1, 1, 1};
        // World scale 2 under a parent of scale 4 gives local 0.5; on an axis where the parent's
        // scale is 0, the world value is kept.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Active state depends on the parent. This can run component callbacks, so it comes after
    // links and pose are settled.
    if (auto* w = World::Current()) w->ApplyActive(owner_);
}

int Transform::GetSiblingIndex() const {
    if (!parentT_) return 0;
    auto& sib = parentT_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), owner_) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parentT_) return;
    auto& sib = parentT_->children_;
    // Removed before clamping, so the index counts only the others: of three siblings, index 5
    // becomes 2, the end.
    std::erase(sib, owner_);
    i = std::clamp(i, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + i, owner_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const GameObject* ancestor) const {
    // Starts at the owner, so an object counts as a child of itself.
    for (const GameObject* g = owner_; g; g = g->transform().parentObject())
        if (g == ancestor) return true;
    return false;
}

}  // namespace eng
