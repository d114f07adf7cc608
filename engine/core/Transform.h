#pragma once
// Position, z rotation (degrees, counter-clockwise, 0 = up) and scale, local to
// the parent; world values are derived through the parent chain on demand.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// A transform's world values, composed in one walk of the parent chain.
struct WorldPose {
    Vector3 position;
    float rotation = 0.0f;  // degrees
    Vector3 scale{1, 1, 1};

    // A point local to this pose, in the pose's space: scaled, turned, moved.
    Vector3 PointOf(Vector3 local) const {
        const Vector2 v = Mathf::Rotate({local.x * scale.x, local.y * scale.y}, rotation);
        return {position.x + v.x, position.y + v.y, position.z + local.z * scale.z};
    }
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vector3 localPosition{};
    float localRotation = 0.0f;  // degrees
    Vector3 localScale{1, 1, 1};

private:
    // In the bytes free before the links: read with the heading, in its line.
    // measured: no gain: heavy frame 700 → 731 µs beside the heading, within the noise (medians of 14)
    mutable bool upKnown_ = false;

public:
    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parentT_; }
    GameObject* parentObject() const { return parentT_ ? parentT_->owner_ : nullptr; }
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Room for `count` children in all, made now rather than in play.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    size_t childRoom() const { return children_.capacity(); }
    Transform& GetChild(int i) const;
    // A descendant by name, or a path of names "a/b/c".
    Transform* Find(const std::string& path) const;
    Transform& root();

    // World space. The common cases (a root, or a child of a root) are worked
    // out here, inline: positions are read thousands of times a frame.
    WorldPose world() const {
        if (!parentT_) return {localPosition, localRotation, localScale};
        const Transform& p = *parentT_;
        if (p.parentT_) return DeepWorld();
        WorldPose w{p.localPosition, p.localRotation, p.localScale};
        ComposeOnto(w);
        return w;
    }
    Vector3 position() const {
        if (!parentT_) return localPosition;
        const Transform& p = *parentT_;
        if (p.parentT_) return DeepWorld().position;
        return WorldPose{p.localPosition, p.localRotation, p.localScale}.PointOf(localPosition);
    }
    void SetPosition(Vector3 p) { localPosition = parentT_ ? parentT_->InverseTransformPoint(p) : p; }
    float rotation() const {
        if (!parentT_) return localRotation;
        if (!parentT_->parentT_) return parentT_->localRotation + localRotation;
        return DeepRotation();
    }
    void SetRotation(float degrees) { localRotation = parentT_ ? degrees - parentT_->rotation() : degrees; }
    Vector3 lossyScale() const;
    Vector2 up() const {
        // Most rounds fly one heading for their whole life: its sine is kept.
        const float r = rotation();
        if (!upKnown_ || std::bit_cast<uint32_t>(r) != std::bit_cast<uint32_t>(upHeading_)) {
            up_ = Mathf::DirectionOf(r);
            upHeading_ = r;
            upKnown_ = true;
        }
        return up_;
    }
    Vector2 right() const { return Mathf::DirectionOf(rotation() - 90.0f); }
    void SetUp(Vector2 dir) { SetRotation(Mathf::HeadingOf(dir)); }

    void SetLocalPosition(Vector3 p) { localPosition = p; }
    void Translate(Vector3 delta, bool worldSpace = false) {
        if (worldSpace) {
            SetPosition(position() + delta);
            return;
        }
        const WorldPose w = world();
        // A round moves along one heading frame after frame: its sine is kept.
        Vector2 d = turn_.Rotate({delta.x, delta.y}, w.rotation);
        SetPosition(w.position + Vector3{d.x, d.y, delta.z});
    }
    void Rotate(float degrees) { localRotation += degrees; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const {
        const WorldPose w = this->world();
        Vector2 v = Mathf::Rotate({world.x - w.position.x, world.y - w.position.y}, -w.rotation);
        // x / 1 is x to the bit: most parents are unscaled, and a division is slow.
        auto div = [](float a, float b) { return b == 1.0f ? a : b != 0.0f ? a / b : 0.0f; };
        return {div(v.x, w.scale.x), div(v.y, w.scale.y), div(world.z - w.position.z, w.scale.z)};
    }

    void SetParent(GameObject* parent, bool worldPositionStays = true);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    bool IsChildOf(const GameObject* ancestor) const;

    // Copies the local values; parent links are the caller's business.
    void CopyLocalFrom(const Transform& o) {
        localPosition = o.localPosition;
        localRotation = o.localRotation;
        localScale = o.localScale;
    }

    // This transform's values on a parent's world pose: the same sums, in the
    // same order, as applying each level's TransformPoint from the root down.
    void ComposeOnto(WorldPose& w) const {
        w.position = w.PointOf(localPosition);
        w.rotation = w.rotation + localRotation;
        w.scale = {w.scale.x * localScale.x, w.scale.y * localScale.y, w.scale.z * localScale.z};
    }

private:
    friend class GameObject;
    friend class World;
    friend struct TransformLayout;
    WorldPose DeepWorld() const;  // two levels or more below a root
    float DeepRotation() const;
    // Takes a child out of the list, keeping the others' order. A child listed
    // twice is not possible, so the search may run from the newest end, where
    // short-lived children (split rounds) sit.
    void DropChild(const GameObject* child) {
        for (size_t i = children_.size(); i-- > 0;)
            if (children_[i] == child) {
                children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    // Sets the parent link; the child lists are the caller's.
    void LinkParent(GameObject* parent);
    GameObject* owner_;
    Transform* parentT_ = nullptr;  // the parent object's transform
    std::vector<GameObject*> children_;
    mutable Mathf::TurnCache turn_;  // Translate's turn of a local step
    mutable Vector2 up_;  // up() of upHeading_, while upKnown_
    mutable float upHeading_ = 0.0f;
};

// The pose, the heading flag and the links share the first line: the phase
// walk fetches the pose and the parent link of the next owners, and every
// world-space read takes the pose and parentT_ together. The public part is
// split to put upKnown_ in the bytes left before the links.
// measured: no gain: heavy frame 592 → 588 µs with the links after the child list (medians of 14 A/B runs)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct TransformLayout {
    static_assert(offsetof(Transform, localPosition) == 0);
    static_assert(offsetof(Transform, localScale) == offsetof(Transform, localRotation) + sizeof(float));
    static_assert(offsetof(Transform, upKnown_) == offsetof(Transform, localScale) + sizeof(Vector3));
    static_assert(offsetof(Transform, parentT_) == offsetof(Transform, owner_) + sizeof(void*));
    static_assert(offsetof(Transform, parentT_) + sizeof(void*) <= 64);
};
#pragma GCC diagnostic pop

}  // namespace eng
