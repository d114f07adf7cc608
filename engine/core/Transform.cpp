#include "engine/core/Transform.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

Transform& Transform::GetChild(int i) const { return children_.at(static_cast<size_t>(i))->transform(); }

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
    while (t->parent_) t = &t->parent_->transform();
    return *t;
}

namespace {
// Child values on a parent's world pose: the same sums, in the same order, as
// applying each level's TransformPoint from the root down.
void Compose(WorldPose& w, const Transform& t) {
    const Vector3 l = t.localPosition;
    const Vector2 v = Mathf::Rotate({l.x * w.scale.x, l.y * w.scale.y}, w.rotation);
    w.position = {w.position.x + v.x, w.position.y + v.y, w.position.z + l.z * w.scale.z};
    w.rotation = w.rotation + t.localRotation;
    w.scale = {w.scale.x * t.localScale.x, w.scale.y * t.localScale.y, w.scale.z * t.localScale.z};
}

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
    WorldPose w = top->parent() ? PoseOf(*top) : WorldPose{top->localPosition, top->localRotation, top->localScale};
    while (n > 0) Compose(w, *chain[--n]);
    return w;
}
}  // namespace

WorldPose Transform::world() const {
    if (!parent_) return {localPosition, localRotation, localScale};
    const Transform& p = parent_->transform();
    if (p.parent_) return PoseOf(*this);
    WorldPose w{p.localPosition, p.localRotation, p.localScale};
    Compose(w, *this);
    return w;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    const Transform& p = parent_->transform();
    if (p.parent_) return PoseOf(*this).position;
    // Under a root: the common case, without the chain walk.
    const Vector3 s = p.localScale;
    const Vector2 v = Mathf::Rotate({localPosition.x * s.x, localPosition.y * s.y}, p.localRotation);
    return {p.localPosition.x + v.x, p.localPosition.y + v.y, p.localPosition.z + localPosition.z * s.z};
}

void Transform::SetPosition(Vector3 p) {
    localPosition = parent_ ? parent_->transform().InverseTransformPoint(p) : p;
}

float Transform::rotation() const {
    if (!parent_) return localRotation;
    // Summed from the root down, as the nested form adds them.
    const Transform* chain[kMaxDepth];
    int n;
    const Transform* top = Chain(*this, chain, n);
    float r = top->parent() ? top->rotation() : top->localRotation;
    while (n > 0) r = r + chain[--n]->localRotation;
    return r;
}

void Transform::SetRotation(float degrees) {
    localRotation = parent_ ? degrees - parent_->transform().rotation() : degrees;
}

Vector3 Transform::lossyScale() const { return parent_ ? PoseOf(*this).scale : localScale; }

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
        return;
    }
    const WorldPose w = world();
    Vector2 d = Mathf::Rotate({delta.x, delta.y}, w.rotation);
    SetPosition(w.position + Vector3{d.x, d.y, delta.z});
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPose w = world();
    Vector2 v = Mathf::Rotate({local.x * w.scale.x, local.y * w.scale.y}, w.rotation);
    return {w.position.x + v.x, w.position.y + v.y, w.position.z + local.z * w.scale.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldPose w = this->world();
    Vector2 v = Mathf::Rotate({world.x - w.position.x, world.y - w.position.y}, -w.rotation);
    // x / 1 is x to the bit: most parents are unscaled, and a division is slow.
    auto div = [](float a, float b) { return b == 1.0f ? a : b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, w.scale.x), div(v.y, w.scale.y), div(world.z - w.position.z, w.scale.z)};
}

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->transform().parent_)
        if (p == owner_) {
            Log::Error("transform: cannot parent '" + owner_->name + "' under its own descendant");
            return;
        }
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) std::erase(parent_->transform().children_, owner_);
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(owner_);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->transform().lossyScale() : Vector3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    if (auto* w = World::Current()) w->ApplyActive(owner_);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->transform().children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), owner_) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& sib = parent_->transform().children_;
    std::erase(sib, owner_);
    i = std::clamp(i, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + i, owner_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = owner_; g; g = g->transform().parent_)
        if (g == ancestor) return true;
    return false;
}

}  // namespace eng
