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

Vector3 Transform::position() const {
    return parent_ ? parent_->transform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 p) {
    localPosition = parent_ ? parent_->transform().InverseTransformPoint(p) : p;
}

float Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float degrees) {
    localRotation = parent_ ? degrees - parent_->transform().rotation() : degrees;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    Vector3 p = parent_->transform().lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
        return;
    }
    Vector2 d = Mathf::Rotate({delta.x, delta.y}, rotation());
    SetPosition(position() + Vector3{d.x, d.y, delta.z});
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = position();
    Vector3 s = lossyScale();
    Vector2 v = Mathf::Rotate({local.x * s.x, local.y * s.y}, rotation());
    return {p.x + v.x, p.y + v.y, p.z + local.z * s.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = position();
    Vector3 s = lossyScale();
    Vector2 v = Mathf::Rotate({world.x - p.x, world.y - p.y}, -rotation());
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(world.z - p.z, s.z)};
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
