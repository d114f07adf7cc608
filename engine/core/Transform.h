#pragma once
// Position, z rotation (degrees, counter-clockwise, 0 = up) and scale, local to
// the parent; world values are derived through the parent chain on demand.
#include <bit>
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
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vector3 localPosition{};
    float localRotation = 0.0f;  // degrees
    Vector3 localScale{1, 1, 1};

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    GameObject* parentObject() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int i) const;
    // A descendant by name, or a path of names "a/b/c".
    Transform* Find(const std::string& path) const;
    Transform& root();

    // World space.
    WorldPose world() const;
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;
    void SetRotation(float degrees);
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
    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(float degrees) { localRotation += degrees; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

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

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    mutable Vector2 up_;  // up() of upHeading_, while upKnown_
    mutable float upHeading_ = 0.0f;
    mutable bool upKnown_ = false;
};

}  // namespace eng
