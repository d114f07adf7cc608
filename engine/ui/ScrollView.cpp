/*
 * Moves a panel's content by drag, momentum and spring, with each shift going through
 * MoveRelative() so that the clip window stays still on screen. A press stops all motion, drags
 * are sampled, and a release turns the samples into a velocity or, with an enabled CenterOnChild
 * below, hands over to Recenter(). Update() then serves a spring first, momentum next and settling
 * last. Positions and velocity are in the parent's space, clip and content bounds in the panel's
 * own, so values crossing over are scaled.
 */
#include "engine/ui/ScrollView.h"

#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"

namespace eng {

namespace {
constexpr double kVelocityWindow = 0.1;  // seconds of drag that set the release speed
constexpr float kStopSpeed = 5.0f;       // pixels per second
constexpr float kArrive = 0.5f;          // pixels

// Without a world the delta is 0, and Update() returns before moving anything.
float RealDelta() { return World::Current() ? World::Current()->unscaledDeltaTime() : 0.0f; }
double RealNow() { return World::Current() ? World::Current()->unscaledTime() : 0.0; }

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Div(Vector2 a, Vector2 b) {
    // An axis scaled to 0 yields no movement instead of a division by zero.
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f};
}
Vector2 LocalScale2(const GameObject* g) { return {g->transform().localScale.x, g->transform().localScale.y}; }
}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

Vector2 ScrollView::Constrain(Vector2 d) const {
    switch (movement) {
        case Movement::Horizontal: return {d.x, 0};
        case Movement::Vertical: return {0, d.y};
        case Movement::Unrestricted: return d;
    }
    return d;
}

// Undoes the parent's rotation, then its scale: a drag of 30 under an unrotated parent scaled by 2
// moves the content 15.
Vector2 ScrollView::ToParentSpace(Vector2 canvasDelta) const {
    GameObject* parent = gameObject()->transform().parentObject();
    if (!parent) return canvasDelta;
    UiPlacement p = PlacementOf(parent);
    return Div(Turn(canvasDelta, -p.rotation), p.scale);
}

void ScrollView::MoveRelative(Vector2 delta) {
    Vector2 d = Constrain(delta);
    auto& lp = transform().localPosition;
    lp.x += d.x;
    lp.y += d.y;
    // The shift is in the parent's space and the clip offset in the panel's: moving by 20 at scale
    // 2 takes 10 off the offset.
    if (Panel* p = panel()) p->clipOffset -= Div(d, LocalScale2(gameObject()));
}

void ScrollView::ResetPosition() {
    StopMotion();
    // Moving by the clip offset itself makes MoveRelative() bring that offset to zero on the axes
    // that movement allows.
    if (Panel* p = panel()) MoveRelative(Mul(p->clipOffset, LocalScale2(gameObject())));
}

// The target is a localPosition and is not limited to the content's ends. A new spring replaces a
// running one, whose owner then gets no SpringFinished().
void ScrollView::SpringTo(Vector2 localTarget, float strength, CenterOnChild* owner) {
    springing_ = true;
    springTarget_ = localTarget;
    springStrength_ = strength;
    springOwner_ = owner;
    velocity_ = {};
}

void ScrollView::StopMotion() {
    springing_ = false;
    springOwner_ = nullptr;
    velocity_ = {};
}

bool ScrollView::ContentBounds(Vector2& min, Vector2& max) const {
    min = {FLT_MAX, FLT_MAX};
    max = {-FLT_MAX, -FLT_MAX};
    bool any = false;
    const GameObject* self = gameObject();
    // Depth-first over the active objects below the panel.
    std::vector<const GameObject*> stack(self->transform().children().begin(), self->transform().children().end());
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Children are pushed only past this test, so an inactive object hides its whole subtree,
        // while a disabled widget is left out but its children still count.
        if (!g->activeSelf() || g->destroyed()) continue;
        if (auto* w = g->GetComponent<Widget>(); w && w->enabled()) {
            UiPlacement p = PlacementIn(g, self);
            Vector2 lo = w->LocalMin(), hi = w->LocalMax();
            // All four corners are needed, because a rotated widget can reach furthest with any of
            // them.
            for (Vector2 c : {lo, hi, Vector2{lo.x, hi.y}, Vector2{hi.x, lo.y}}) {
                Vector2 q = p.position + Turn(Mul(c, p.scale), p.rotation);
                min = {std::min(min.x, q.x), std::min(min.y, q.y)};
                max = {std::max(max.x, q.x), std::max(max.y, q.y)};
            }
            any = true;
        }
        for (auto* ch : g->transform().children()) stack.push_back(ch);
    }
    return any;
}

// How far (panel space) the content must move to sit right in the panel.
bool ScrollView::RestrictOffset(Vector2& offset) const {
    offset = {};
    Panel* p = panel();
    Vector2 cmin, cmax;
    if (!p || !ContentBounds(cmin, cmax)) return false;
    Vector2 vmin = p->clipOffset - p->clipSize * 0.5f, vmax = p->clipOffset + p->clipSize * 0.5f;
    auto axis = [](float cmin_, float cmax_, float vmin_, float vmax_, bool startIsMin) {
        // Large content only has to leave no gap: with a view from -100 to 100 and content from
        // -50 to 250, the left gap of 50 gives an offset of -50.
        if (cmax_ - cmin_ >= vmax_ - vmin_) {
            if (cmin_ > vmin_) return vmin_ - cmin_;
            if (cmax_ < vmax_) return vmax_ - cmax_;
            return 0.0f;
        }
        // Content smaller than the view: keep it at the view's start (left, top).
        return startIsMin ? vmin_ - cmin_ : vmax_ - cmax_;
    };
    // The start is the minimum in x but the maximum in y, because y grows upwards.
    if (movement != Movement::Vertical) offset.x = axis(cmin.x, cmax.x, vmin.x, vmax.x, true);
    if (movement != Movement::Horizontal) offset.y = axis(cmin.y, cmax.y, vmin.y, vmax.y, false);
    return std::fabs(offset.x) > kArrive || std::fabs(offset.y) > kArrive;
}

void ScrollView::Update() {
    float dt = RealDelta();
    if (pressed_ || dt <= 0) return;
    Vector2 cur{transform().localPosition.x, transform().localPosition.y};
    if (springing_) {
        // The exponential makes the pace independent of frame rate: strength 8 over 0.1 s covers
        // about 55 percent of the remaining way, in one frame or in two.
        float t = 1.0f - std::exp(-springStrength_ * dt);
        Vector2 next = cur + (springTarget_ - cur) * t;
        bool arrived = (springTarget_ - next).Magnitude() < kArrive;
        if (arrived) next = springTarget_;
        Movement m = movement;
        movement = Movement::Unrestricted;  // the target is already on the axis
        MoveRelative(next - cur);
        movement = m;
        if (arrived) {
            // Cleared before the callback, so a spring started from SpringFinished() is not wiped
            // out.
            springing_ = false;
            CenterOnChild* owner = springOwner_.Get();
            springOwner_ = nullptr;
            if (owner) owner->SpringFinished();
        }
        return;
    }
    if (velocity_.SqrMagnitude() > 0) {
        MoveRelative(velocity_ * dt);
        velocity_ *= std::exp(-momentumDamping * dt);
        Vector2 off;
        // Momentum ends as soon as the content needs correcting, and the settling step below can
        // start the spring back in the same frame.
        bool outside = restrictWithinPanel && RestrictOffset(off);
        if (velocity_.Magnitude() < kStopSpeed || outside) velocity_ = {};
        if (velocity_.SqrMagnitude() > 0) return;
        settle_ = true;
    }
    // Once it comes to rest, bring content that was pulled past its ends back in.
    if (!settle_) return;
    settle_ = false;
    Vector2 off;
    if (restrictWithinPanel && !GetComponentInChildren<CenterOnChild>() && RestrictOffset(off)) {
        // The offset is in panel space but the spring target is a localPosition, hence the scaling
        // by the panel's own scale.
        Vector2 now{transform().localPosition.x, transform().localPosition.y};
        SpringTo(now + Mul(off, LocalScale2(gameObject())), restrictStrength);
    }
}

void ScrollView::OnDisable() {
    pressed_ = dragging_ = false;
    samples_.clear();
    StopMotion();
}

void ScrollView::OnUiPress(const UiPointer&) {
    // Update() does nothing while this is set, so caught content stays under the finger.
    pressed_ = true;
    samples_.clear();
    StopMotion();
}

void ScrollView::OnUiDrag(const UiPointer& p) {
    if (!draggable || !pressed_) return;
    dragging_ = true;
    Vector2 d = Constrain(ToParentSpace(p.delta));
    MoveRelative(d);
    double now = RealNow();
    samples_.push_back({now, d});
    // Trims the list on each drag; the tiny margin keeps a sample on the window's edge despite
    // rounding.
    std::erase_if(samples_, [now](const Sample& s) { return s.time < now - kVelocityWindow - 1e-6; });
}

void ScrollView::OnUiRelease(const UiPointer& p, bool) {
    Vector2 total = Constrain(ToParentSpace(p.position - p.pressPosition));
    bool wasDragging = dragging_;
    pressed_ = dragging_ = false;
    Vector2 sum;
    double now = RealNow();
    // Filtered again by the time of release: after holding still for longer than the window, no
    // movement is left and the content is not thrown.
    for (auto& s : samples_)
        if (s.time >= now - kVelocityWindow - 1e-6) sum += s.delta;
    samples_.clear();
    // Divides by the full window, not by the time the samples span: 30 units within the last 0.1 s
    // give 300 per second.
    velocity_ = wasDragging ? sum / static_cast<float>(kVelocityWindow) : Vector2{};
    settle_ = true;
    if (auto* center = GetComponentInChildren<CenterOnChild>(); center && center->enabled()) {
        // Cleared here as well as in SpringTo(), since Recenter() starts no spring when it finds
        // no active child.
        velocity_ = {};
        center->Recenter(total);
    }
}

void ScrollView::OnUiCancel() {
    pressed_ = dragging_ = false;
    // A cancelled drag gets no momentum from its samples, but content left past its end must still
    // be brought back.
    settle_ = true;
    samples_.clear();
}

// ---- CenterOnChild

ScrollView* CenterOnChild::scrollView() const { return GetComponentInParent<ScrollView>(); }

// Measured in the scroll view's own space, where the clip offset is the middle of the visible
// area; without a panel the origin stands in for it.
Vector2 CenterOnChild::OffsetFromCenter(const GameObject* child) const {
    ScrollView* sv = scrollView();
    if (!sv || !child) return {};
    Panel* p = sv->panel();
    UiPlacement pl = PlacementIn(child, sv->gameObject());
    Vector2 center = p ? p->clipOffset : Vector2{};
    return pl.position - center;
}

void CenterOnChild::CenterOn(Transform& child) { CenterOn(child.gameObject()); }

void CenterOnChild::CenterOn(GameObject* child) {
    ScrollView* sv = scrollView();
    if (!sv || !child) return;
    // Remembered so that Recenter() can tell whether the nearest child is the one already chosen.
    centered_ = child;
    Vector2 off = OffsetFromCenter(child);
    // The other axis is zeroed here because Update() runs springs with movement unrestricted.
    if (sv->movement == ScrollView::Movement::Horizontal) off.y = 0;
    if (sv->movement == ScrollView::Movement::Vertical) off.x = 0;
    Vector3 s = sv->transform().localScale;
    Vector2 cur{sv->transform().localPosition.x, sv->transform().localPosition.y};
    // Content moves against the child's offset: a child 100 to the right of the middle at scale 1
    // needs the view's position lowered by 100.
    sv->SpringTo(cur - Vector2{off.x * s.x, off.y * s.y}, springStrength, this);
}

void CenterOnChild::Recenter(Vector2 dragDelta) {
    ScrollView* sv = scrollView();
    if (!sv) return;
    auto along = [sv](Vector2 v) {
        switch (sv->movement) {
            case ScrollView::Movement::Horizontal: return v.x;
            case ScrollView::Movement::Vertical: return v.y;
            case ScrollView::Movement::Unrestricted: return v.Magnitude();
        }
        return v.x;
    };
    GameObject* best = nullptr;
    float bestDist = FLT_MAX;
    for (GameObject* ch : transform().children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        float d = std::fabs(along(OffsetFromCenter(ch)));
        if (d < bestDist) bestDist = d, best = ch;
    }
    if (!best) return;
    float drag = along(dragDelta);
    // A short swipe that leaves the chosen child nearest still turns the page once it passes the
    // threshold. Unrestricted movement is excluded because its length has no sign to give a
    // direction.
    if (nextPageThreshold > 0 && best == centered_.Get() && std::fabs(drag) > nextPageThreshold &&
        sv->movement != ScrollView::Movement::Unrestricted) {
        // Dragging the content one way brings the next child from the other side.
        GameObject* next = nullptr;
        float nextDist = FLT_MAX;
        for (GameObject* ch : transform().children()) {
            if (!ch->activeSelf() || ch->destroyed() || ch == best) continue;
            float o = along(OffsetFromCenter(ch));
            // With children 300 apart and a drag of -60, the neighbours lie at 240 and -360; only
            // 240 has the opposite sign, so that one is taken.
            if (o * drag < 0 && std::fabs(o) < nextDist) nextDist = std::fabs(o), next = ch;
        }
        // At the last child on that side nothing qualifies, and the view springs back to the one
        // it had.
        if (next) best = next;
    }
    CenterOn(best);
}

}  // namespace eng
