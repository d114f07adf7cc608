#pragma once
// Drags the content of a clipping panel (the Panel on the same object).
// Dragging moves the panel's object along `movement` and shifts its clip
// offset back, so the visible area stays put (see Panel.h). On release the
// content glides on with its momentum and, with `restrictWithinPanel`,
// springs back inside the panel; a CenterOnChild below it takes over the
// release instead and springs the nearest child into the middle.
// All motion runs on real time: lists in a paused game still scroll.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UiCallbacks.h"
#include "engine/ui/Widget.h"

namespace eng {

class Panel;
class CenterOnChild;

class ScrollView : public Behaviour<ScrollView>, public PointerTarget {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Horizontal;
    float momentumDamping = 6;   // 1/s: how fast a released glide slows down
    bool restrictWithinPanel = true;
    float restrictStrength = 13;
    // Whether drags move it at all (a reel that is spinning by itself turns this off).
    bool draggable = true;

    bool isDragging() const { return dragging_; }
    bool isMoving() const { return dragging_ || springing_ || velocity_.SqrMagnitude() > 0; }
    Vector2 velocity() const { return velocity_; }

    Panel* panel() const;
    // Moves the content by a delta in the panel's parent space (along `movement`).
    void MoveRelative(Vector2 delta);
    // Puts the content back where it started (clip offset zero).
    void ResetPosition();
    // Springs the panel's object to a local position; `owner` is told when it arrives.
    void SpringTo(Vector2 localTarget, float strength, CenterOnChild* owner = nullptr);
    void StopMotion();
    bool springing() const { return springing_; }
    // The widgets below it, as a box in the panel's space; false when there are none.
    bool ContentBounds(Vector2& min, Vector2& max) const;

    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { springOwner_.Remap(map); }

    bool AcceptsPointer() const override { return draggable; }
    bool WantsDrag() const override { return true; }
    void OnUiPress(const UiPointer& p) override;
    void OnUiDrag(const UiPointer& p) override;
    void OnUiRelease(const UiPointer& p, bool inside) override;
    void OnUiCancel() override;

private:
    Vector2 Constrain(Vector2 d) const;
    Vector2 ToParentSpace(Vector2 canvasDelta) const;
    bool RestrictOffset(Vector2& offset) const;

    bool pressed_ = false;
    bool dragging_ = false;
    bool springing_ = false;
    bool settle_ = false;  // check the restriction once it comes to rest
    Vector2 springTarget_;
    float springStrength_ = 8;
    Handle<CenterOnChild> springOwner_;
    Vector2 velocity_;  // parent-space pixels per second
    struct Sample {
        double time;
        Vector2 delta;
    };
    std::vector<Sample> samples_;
};

// Centres the scroll view above it on one of this object's children with a
// spring: on CenterOn, and whenever a drag of the list ends (the child
// nearest the middle).
class CenterOnChild : public Behaviour<CenterOnChild> {
public:
    float springStrength = 8;
    // With a threshold, a drag longer than it moves on to the next child in
    // the drag's direction even when the old one is still the nearest.
    float nextPageThreshold = 0;
    UiCallbacks onFinished;  // the spring arrived

    GameObject* centeredObject() const { return centered_.Get(); }
    ScrollView* scrollView() const;

    void CenterOn(GameObject* child);
    void CenterOn(Transform& child);
    // Centres on the child nearest the middle of the visible area.
    void Recenter(Vector2 dragDelta = {});
    // Where a child sits relative to the middle of the visible area (panel space).
    Vector2 OffsetFromCenter(const GameObject* child) const;

    void RemapReferences(const CloneMap& map) override {
        centered_.Remap(map);
        onFinished.Remap(map);
    }

private:
    friend class ScrollView;
    void SpringFinished() { onFinished.Invoke(); }
    Handle<GameObject> centered_;
};

}  // namespace eng
