#pragma once
// The base of everything drawn in the UI: a rectangle of a size about the
// object's transform, with a colour (alpha included), a depth inside its panel
// and a pivot. Positions, rotation and scale come from the object's Transform,
// local to the parent, in reference pixels (see UiScreen.h). A widget's alpha
// multiplies the alpha of the widgets below it in the tree, as a panel's does.
//
// A plain Widget draws nothing: it is an invisible area (a touch area, a
// layout box).
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

class GameObject;
class Transform;

// Points of a rectangle, for pivots and anchors.
enum class Pivot { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The point as fractions of the size, y up: (0, 0) is the bottom-left corner.
Vector2 PivotFraction(Pivot p);

// Where a widget is drawn this frame, in canvas space (centre origin, y up).
struct UiPlacement {
    Vector2 position;        // of the object's origin
    float rotation = 0;      // degrees, counter-clockwise
    Vector2 scale{1, 1};
};

// Rotates counter-clockwise; no trigonometry for the common unrotated case.
Vector2 Turn(Vector2 v, float degrees);
// A child's placement from its parent's and its local transform.
UiPlacement Compose(const UiPlacement& parent, const Transform& local);
// Canvas-space placement of any object below a UI root (the root itself is the identity).
UiPlacement PlacementOf(const GameObject* obj);
// Placement of `obj` in the space of its ancestor `ancestor` (identity there).
UiPlacement PlacementIn(const GameObject* obj, const GameObject* ancestor);

class Widget : public Component {
public:
    Vector2 size{100, 100};  // reference pixels, before scale
    Color color;             // tint and alpha
    int depth = 0;           // order inside the panel; higher draws later, on top
    Pivot pivot = Pivot::Center;
    // An area that swallows pointer events that land on it even without a
    // handler (a modal background), so they reach neither lower widgets nor the scene.
    bool blocksPointer = false;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Widget>(*this); }

    float width() const { return size.x; }
    float height() const { return size.y; }
    void SetWidth(float w) { size.x = w; }
    void SetHeight(float h) { size.y = h; }
    void SetSize(Vector2 s) { size = s; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetColor(Color c) { color = c; }

    // Active in the hierarchy and enabled: it is drawn and can be hit.
    bool visible() const;

    // Local rectangle about the object's origin, y up.
    Vector2 LocalMin() const;
    Vector2 LocalMax() const;
    Vector2 LocalCenter() const { return (LocalMin() + LocalMax()) * 0.5f; }

    // Places the object at a point of its parent widget's rectangle (or of the
    // visible screen, for a widget whose parent is no widget) plus an offset:
    // how HUD pieces hold to the window's edges and corners (UiScreen.h).
    void SetAnchor(Pivot where, Vector2 offset = {});
    // Sizes the widget to the visible screen (UiScreen::VisibleSize), now and
    // whenever the window's size changes: dims, touch areas, full-screen
    // panels that edge-anchored children hang on.
    void FillScreen();
    // Recomputes the anchored position and the filled size, after the
    // parent's size or the window's changed.
    void Reanchor();
    bool anchored() const { return anchored_; }
    bool fillsScreen() const { return fillScreen_; }
    // Whether the window has changed size since the last Reanchor.
    bool LayoutStale(Vector2 window) const { return (anchored_ || fillScreen_) && window != laidOutFor_; }

    // Canvas-space placement walked up to the UI root (not cached).
    UiPlacement Placement() const;
    // A canvas point (a UiPointer's position) in this widget's local space.
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    // Alpha as drawn: own alpha times that of the widgets and panels above.
    float FinalAlpha() const;

    // The size it is drawn at: `size`, unless it sizes itself to its content.
    virtual Vector2 DrawSize(UiCanvas& /*canvas*/) const { return size; }
    // Draws itself; `rect` is the axis-aligned reference rectangle of the
    // widget, `alpha` its final alpha. The base draws nothing.
    virtual void DrawTo(UiCanvas& /*canvas*/, const UiRect& /*rect*/, float /*rotation*/,
                        float /*alpha*/, Vector2 /*scale*/) {}

private:
    bool anchored_ = false;
    bool fillScreen_ = false;
    Vector2 laidOutFor_;  // the window size of the last Reanchor
    Pivot anchor_ = Pivot::Center;
    Vector2 anchorOffset_;
};

// CRTP helper: a widget kind with its own clone.
template <class T, class Base = Widget>
class UiBehaviour : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // Pool takes copy in place where the kind allows it.
    bool CopyFrom(const Component& src) override {
        if constexpr (std::is_copy_assignable_v<T>) return CopyInPlace(static_cast<T&>(*this), src);
        else return false;
    }
};

// A pointer as the UI sees it: canvas space, reference pixels.
struct UiPointer {
    int finger = 0;
    Vector2 position;       // now
    Vector2 delta;          // since the previous event of this finger
    Vector2 pressPosition;  // where the finger went down
};

// Components that take pointer events from the widget on their object or
// from any widget below it in the tree (events bubble up to the first
// handler that accepts them).
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    // Whether it takes a new press now (a disabled button does not).
    virtual bool AcceptsPointer() const { return true; }
    // Drag handlers (scroll views) take over a press from a handler below
    // them once the finger moves far enough.
    virtual bool WantsDrag() const { return false; }
    virtual void OnUiPress(const UiPointer& /*p*/) {}
    virtual void OnUiDrag(const UiPointer& /*p*/) {}
    // `inside`: the finger is still over the widget that was pressed.
    virtual void OnUiRelease(const UiPointer& /*p*/, bool /*inside*/) {}
    // The press was taken over by a drag handler, or its object went away.
    virtual void OnUiCancel() {}
};

}  // namespace eng
