/*
 * Lays widgets out on the canvas and answers where they are, whether a point hits them and how
 * opaque they are. Anchoring writes a position into the object's transform, and the placement
 * functions later read transforms up the parent chain. Hit tests run that placement backwards.
 * Nothing here is cached except the window size of the last layout, so a parent must be laid out
 * before children anchored to it.
 */
#include "engine/ui/Widget.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScreen.h"

namespace eng {

Vector2 PivotFraction(Pivot p) {
    switch (p) {
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Left: return {0.0f, 0.5f};
        case Pivot::Right: return {1.0f, 0.5f};
        case Pivot::Top: return {0.5f, 1.0f};
        case Pivot::Bottom: return {0.5f, 0.0f};
        case Pivot::TopLeft: return {0.0f, 1.0f};
        case Pivot::TopRight: return {1.0f, 1.0f};
        case Pivot::BottomLeft: return {0.0f, 0.0f};
        case Pivot::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

bool Widget::visible() const {
    return gameObject() && gameObject()->activeInHierarchy() && enabled() && !destroyed();
}

Vector2 Widget::LocalMin() const {
    Vector2 f = PivotFraction(pivot);
    return {-f.x * size.x, -f.y * size.y};
}

// With a TopRight pivot and size 100 x 40, the corners are (-100, -40) and (0, 0).
Vector2 Widget::LocalMax() const {
    Vector2 f = PivotFraction(pivot);
    return {(1 - f.x) * size.x, (1 - f.y) * size.y};
}

void Widget::SetAnchor(Pivot where, Vector2 offset) {
    anchored_ = true;
    anchor_ = where;
    anchorOffset_ = offset;
    Reanchor();
}

void Widget::FillScreen() {
    fillScreen_ = true;
    Reanchor();
}

void Widget::Reanchor() {
    if (!gameObject()) return;
    laidOutFor_ = UiScreen::CurrentWindow();
    const Vector2 visible = UiScreen::VisibleSize(laidOutFor_);
    // Filling comes before the anchored exit, so a widget that only fills is still resized.
    if (fillScreen_) size = visible;
    if (!anchored_) return;
    Vector2 min = visible * -0.5f;
    Vector2 max = -min;
    GameObject* parent = gameObject()->transform().parentObject();
    // Under the UI root, or under a parent without a widget, the visible canvas stays the
    // reference rectangle.
    if (parent && !parent->GetComponent<UiRoot>())
        if (auto* pw = parent->GetComponent<Widget>()) {
            min = pw->LocalMin();
            max = pw->LocalMax();
        }
    Vector2 f = PivotFraction(anchor_);
    // TopRight with offset (-50, -40) on a 2400 x 1080 canvas gives (1150, 500).
    Vector2 p{min.x + (max.x - min.x) * f.x + anchorOffset_.x, min.y + (max.y - min.y) * f.y + anchorOffset_.y};
    auto& lp = gameObject()->transform().localPosition;
    lp = {p.x, p.y, lp.z};
}

Vector2 Turn(Vector2 v, float degrees) { return degrees == 0 ? v : Mathf::Rotate(v, degrees); }

UiPlacement Compose(const UiPlacement& parent, const Transform& t) {
    UiPlacement out;
    // The parent's scale applies before its rotation: under a parent at (10, 0), turned 90 degrees
    // and scaled by 2, local (5, 0) lands at (10, 10).
    Vector2 local{t.localPosition.x * parent.scale.x, t.localPosition.y * parent.scale.y};
    out.position = parent.position + Turn(local, parent.rotation);
    out.rotation = parent.rotation + t.localRotation;
    out.scale = {parent.scale.x * t.localScale.x, parent.scale.y * t.localScale.y};
    return out;
}

// Composed from the top down, a level of recursion per parent: UI trees are
// shallow, and no list of the chain is made.
UiPlacement PlacementOf(const GameObject* obj) {
    if (!obj || obj->GetComponent<UiRoot>()) return {};
    return Compose(PlacementOf(obj->transform().parentObject()), obj->transform());
}

// A UI root does not end this walk; if the ancestor is not in the chain, every transform up to the
// top is composed.
UiPlacement PlacementIn(const GameObject* obj, const GameObject* ancestor) {
    if (!obj || obj == ancestor) return {};
    return Compose(PlacementIn(obj->transform().parentObject(), ancestor), obj->transform());
}

UiPlacement Widget::Placement() const { return PlacementOf(gameObject()); }

Vector2 Widget::CanvasToLocal(Vector2 p) const {
    UiPlacement pl = Placement();
    // Undoes Compose in reverse order: position, rotation, then scale. An axis scaled to zero
    // yields 0 instead of a division by zero.
    Vector2 v = Turn(p - pl.position, -pl.rotation);
    return {pl.scale.x != 0 ? v.x / pl.scale.x : 0.0f, pl.scale.y != 0 ? v.y / pl.scale.y : 0.0f};
}

bool Widget::ContainsCanvasPoint(Vector2 p) const {
    Vector2 l = CanvasToLocal(p), lo = LocalMin(), hi = LocalMax();
    return l.x >= lo.x && l.x <= hi.x && l.y >= lo.y && l.y <= hi.y;
}

float Widget::FinalAlpha() const {
    float a = 1;
    for (const GameObject* g = gameObject(); g && !g->GetComponent<UiRoot>(); g = g->transform().parentObject()) {
        if (auto* p = g->GetComponent<Panel>()) a *= p->alpha;
        if (auto* w = g->GetComponent<Widget>()) a *= w->color.a;
    }
    return a;
}

}  // namespace eng
