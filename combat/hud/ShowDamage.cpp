#include "combat/hud/ShowDamage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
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

void ShowDamage::Show(int damage, eng::Vector2 position, const hud::HitKind& kind) {
    const eng::GameObject* tmpl = sampleLabel.Get();
    if (!tmpl) return;
    eng::GameObject* go = eng::Pool::Spawn(tmpl, {position.x, position.y, 0}, 0, gameObject());
    if (!go) return;
    go->transform().localPosition = {position.x, position.y, 0};
    auto* label = go->GetComponent<eng::Label>();
    const auto* sample = tmpl->GetComponent<eng::Label>();
    if (label) {
        const hud::DamageStyle s = hud::StyleDamage(damage, kind, sample ? sample->text : "");
        label->SetText(s.text);
        if (s.fontSize > 0) label->SetFontSize(s.fontSize);
        label->color = s.color;
        if (s.vibrate) VibrationController::Vibrate(20);
    }
    const float half = duration * 0.5f;
    if (auto* move = go->GetComponent<eng::TweenPosition>()) {
        move->from = {position.x, position.y, 0};
        move->to = {position.x + eng::Random::Range(moveAmount.x, -moveAmount.x), position.y + moveAmount.y, 0};
        move->duration = half;
        move->ResetToBeginning();
        move->PlayForward();
    }
    if (auto* fade = go->GetComponent<eng::TweenAlpha>()) {
        fade->duration = half;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    const double until = eng::World::Current()->time() + duration;
    if (head_ < live_.size() && until < live_.back().until) ordered_ = false;
    live_.push_back({go, until});
}

void ShowDamage::Expire(Live& n) {
    if (eng::GameObject* g = n.label.Get()) eng::Pool::Return(g);
    n.label = nullptr;
}

void ShowDamage::Update() {
    const double now = eng::World::Current()->time();
    if (ordered_) {
        // Indices, not references: a return to the pool may show another number.
        while (head_ < live_.size() && !(live_[head_].until > now)) Expire(live_[head_++]);
    } else {
        size_t keep = head_;
        for (size_t i = head_; i < live_.size(); ++i) {
            if (live_[i].until > now) {
                if (keep != i) live_[keep] = std::move(live_[i]);
                ++keep;
                continue;
            }
            Expire(live_[i]);
        }
        live_.resize(keep);
    }
    if (head_ == live_.size()) {
        live_.clear();
        head_ = 0;
        ordered_ = true;
    } else if (head_ * 2 > live_.size()) {
        live_.erase(live_.begin(), live_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}
