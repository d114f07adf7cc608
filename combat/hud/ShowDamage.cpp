/*
 * Shows floating numbers over hits and heals as plain rows in live_, with no object per number.
 * OnTakeDamage and OnHeal go through ShowAt, which projects the world point to reference pixels,
 * and Show then fixes the row's text, look, start, end and lifetime. Nothing is animated step by
 * step: DrawTo and NumberAt work out position and colour from the row's age when they are asked.
 * Update retires finished rows by moving head_ forward, so whatever reads live_ must start at
 * head_.
 */
#include "combat/hud/ShowDamage.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiScreen.h"
#include "foundation/sound/VibrationController.h"

void ShowDamage::Awake() {
    if (!Instance) Instance = this;
}

void ShowDamage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ShowDamage::OnTakeDamage(Damage loss, eng::Vector3 worldPosition) {
    ShowAt(loss.amount, worldPosition, hud::KindOf(loss));
}

void ShowDamage::OnHeal(float amount, eng::Vector3 worldPosition) { ShowAt(amount, worldPosition, hud::HealKind()); }

void ShowDamage::ShowAt(float amount, eng::Vector3 worldPosition, const hud::HitKind& kind) {
    const eng::Camera* cam = gameMainCamera ? gameMainCamera.Get() : eng::Camera::main();
    if (!cam) return;
    const eng::Vector2 screen = cam->WorldToScreenPoint(worldPosition);
    const eng::Vector2 at =
        hud::ScreenToReference(screen, eng::Screen::width(), eng::Screen::height(), manualWidth, manualHeight);
    Show(hud::RoundDamage(amount), at, kind);
}

bool ShowDamage::ReadLook(const eng::GameObject* tmpl, Look& look) {
    const auto* label = tmpl->GetComponent<eng::Label>();
    if (!label) return false;  // nothing to show
    look.text = &label->text;
    look.fontSize = label->fontSize;
    look.bold = label->bold;
    look.alignment = label->alignment;
    // The numbers draw at the template label's depth, as its copies did.
    depth = label->depth;
    Motion& m = look.motion;
    if (const auto* move = tmpl->GetComponent<eng::TweenPosition>()) {
        m.moves = true;
        m.moveEase = move->method;
    }
    if (const auto* fade = tmpl->GetComponent<eng::TweenAlpha>()) {
        m.fades = true;
        m.fadeFrom = fade->from;
        m.fadeTo = fade->to;
        m.fadeEase = fade->method;
    }
    return true;
}

const ShowDamage::Look* ShowDamage::LookOf(const eng::GameObject* tmpl) {
    const uint64_t frame = eng::Time::frameCount() + 1;  // never 0
    if (frame != lookFrame_ || tmpl != lookOf_) {
        // ReadLook only ever switches moves and fades on, so without this reset a template lacking
        // a tween would inherit the previous one's motion. A failed read is remembered too, and is
        // not repeated within the frame.
        look_ = Look{};
        lookRead_ = ReadLook(tmpl, look_);
        lookOf_ = tmpl;
        lookFrame_ = frame;
    }
    return lookRead_ ? &look_ : nullptr;
}

void ShowDamage::Show(int damage, eng::Vector2 position, const hud::HitKind& kind) {
    const eng::GameObject* tmpl = sampleLabel.Get();
    const Look* seen = tmpl ? LookOf(tmpl) : nullptr;
    if (!seen) return;
    const Look& look = *seen;
    hud::DamageStyle s = hud::StyleDamage(damage, kind, *look.text);
    if (s.vibrate) VibrationController::Vibrate(20);
    Number& n = live_.emplace_back();
    n.text = std::move(s.text);
    n.fontSize = s.fontSize > 0 ? s.fontSize : look.fontSize;
    n.bold = look.bold;
    n.alignment = look.alignment;
    n.color = s.color;
    n.from = position;
    n.to = position;
    // With moveAmount {60, 90}, a number at {100, 200} ends at y 290 and somewhere between x 40
    // and 160.
    if (look.motion.moves)
        n.to = {position.x + eng::Random::Range(moveAmount.x, -moveAmount.x), position.y + moveAmount.y};
    n.motion = look.motion;
    n.half = duration * 0.5f;
    n.shownAt = eng::World::Current()->time();
    n.until = n.shownAt + duration;
    // Comparing with the row before is enough, because the earlier rows are sorted while ordered_
    // holds. If duration drops from 1 to 0.5, a row shown at 10.0 ends at 11.0 and one shown at
    // 10.2 ends at 10.7, so the front no longer ends first.
    if (live_.size() - head_ > 1 && n.until < live_[live_.size() - 2].until) ordered_ = false;
}

void ShowDamage::Update() {
    const double now = eng::World::Current()->time();
    if (ordered_) {
        while (head_ < live_.size() && !(live_[head_].until > now)) ++head_;
    } else {
        // Survivors slide down over finished rows and keep their order, which NumberAt's
        // oldest-first indexes rely on.
        size_t keep = head_;
        for (size_t i = head_; i < live_.size(); ++i) {
            if (!(live_[i].until > now)) continue;
            if (keep != i) live_[keep] = std::move(live_[i]);
            ++keep;
        }
        live_.resize(keep);
    }
    if (head_ == live_.size()) {
        live_.clear();
        head_ = 0;
        ordered_ = true;
    } else if (head_ * 2 > live_.size()) {
        // Erasing waits until more than half the rows are finished, so fewer rows are moved than
        // dropped: at 6 of 10, four move down.
        live_.erase(live_.begin(), live_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

namespace {
// A tween's eased factor `age` seconds into a play of `time` seconds.
float Factor(double age, float time, eng::TweenEase ease) {
    // A time of 0 counts as finished, which avoids a division by zero. The factor is not capped
    // here: at age 0.75 with a time of 0.5, Ease gets 1.5.
    const float t = time > 0 ? static_cast<float>(age / time) : 1.0f;
    return eng::Tweener::Ease(ease, t);
}
}  // namespace

eng::Vector2 ShowDamage::PositionAt(const Number& n, double now) {
    if (!n.motion.moves) return n.from;
    const float t = Factor(now - n.shownAt, n.half, n.motion.moveEase);
    return {n.from.x + (n.to.x - n.from.x) * t, n.from.y + (n.to.y - n.from.y) * t};
}

eng::Color ShowDamage::ColorAt(const Number& n, double now) {
    const Motion& m = n.motion;
    if (!m.fades) return n.color;
    const float t = Factor(now - n.shownAt, n.half, m.fadeEase);
    return n.color.WithAlpha(m.fadeFrom + (m.fadeTo - m.fadeFrom) * t);
}

ShowDamage::Shown ShowDamage::NumberAt(size_t i) const {
    // The index counts from head_, so it runs from 0 to liveNumbers() - 1; at() throws for one
    // past the last row.
    const Number& n = live_.at(head_ + i);
    const double now = eng::World::Current()->time();
    return {n.text, n.fontSize, ColorAt(n, now), PositionAt(n, now)};
}

void ShowDamage::DrawTo(eng::UiCanvas& canvas, const eng::UiRect& rect, float rotation, float alpha,
                        eng::Vector2 scale) {
    const double now = eng::World::Current()->time();
    // This widget has no size: its rectangle is the object's origin, where
    // each number's position starts from (y down on the canvas).
    const eng::Vector2 origin{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const eng::Vector2 scaleAbs{std::fabs(scale.x), std::fabs(scale.y)};
    eng::UiTextDraw d;
    for (size_t i = head_; i < live_.size(); ++i) {
        Number& n = live_[i];
        if (n.text.empty()) continue;
        const eng::Color c = ColorAt(n, now);
        const float a = alpha * c.a;
        if (a <= eng::kUiInvisible) continue;
        const eng::Vector2 p = PositionAt(n, now);
        // The signed scale lets a mirrored parent flip the offset, while the size uses scaleAbs so
        // that the rectangle never turns negative.
        const eng::Vector2 off = eng::Turn({p.x * scale.x, p.y * scale.y}, rotation);
        const eng::Vector2 m = n.measured.Of(canvas, n.text, n.fontSize, n.bold);
        const float w = m.x * scaleAbs.x, h = m.y * scaleAbs.y;
        d.text = n.text;
        // Number positions have y up and the canvas has y down, hence the minus: origin y 540,
        // offset 90 and height 40 put the top at 430.
        d.rect = {origin.x + off.x - w * 0.5f, origin.y - off.y - h * 0.5f, w, h};
        d.size = n.fontSize * scaleAbs.y;
        d.bold = n.bold;
        d.color = c.WithAlpha(a);
        d.align = n.alignment;
        d.wrap = false;
        canvas.DrawText(d);
    }
}
