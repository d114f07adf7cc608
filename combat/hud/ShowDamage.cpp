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

void ShowDamage::OnTakeDamage(float damage, eng::Vector3 worldPosition, bool isReceiveDmg, bool isCritical,
                              bool isThunderDmg, bool isThunderHeadShot, bool isPoisonDmg, bool isFireDmg) {
    const eng::Camera* cam = gameMainCamera ? gameMainCamera.Get() : eng::Camera::main();
    if (!cam) return;
    const eng::Vector2 screen = cam->WorldToScreenPoint(worldPosition);
    const eng::Vector2 at =
        hud::ScreenToReference(screen, eng::Screen::width(), eng::Screen::height(), manualWidth, manualHeight);
    Show(hud::RoundDamage(damage), at,
         {isReceiveDmg, isCritical, isThunderDmg, isThunderHeadShot, isPoisonDmg, isFireDmg});
}

void ShowDamage::Show(int damage, eng::Vector2 position, const hud::HitKind& kind) {
    const eng::GameObject* tmpl = sampleLabel.Get();
    if (!tmpl) return;
    if (!pool_.pool || pool_.pool->templateObject() != tmpl) pool_.pool = std::make_shared<eng::ObjectPool>(tmpl);
    eng::GameObject* go = pool_.pool->Take({position.x, position.y, 0}, 0, gameObject());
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
    live_.push_back({go, eng::World::Current()->time() + duration});
}

void ShowDamage::Update() {
    if (live_.empty()) return;
    const double now = eng::World::Current()->time();
    size_t keep = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (live_[i].until > now && live_[i].label) {
            // Moved, and only when a gap opened: no handle copies per label per frame.
            if (keep != i) live_[keep] = std::move(live_[i]);
            ++keep;
            continue;
        }
        if (eng::GameObject* g = live_[i].label.Get()) {
            if (!pool_.pool || !pool_.pool->Return(g)) eng::Destroy(g);
        }
    }
    live_.resize(keep);
}
