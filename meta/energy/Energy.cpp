/*
 * Spawns a throwaway copy of the label template for each call, starts its rise and fade together,
 * and schedules its removal for the moment both end.
 */
#include "meta/energy/Energy.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "meta/energy/EnergyRules.h"

void Energy::Show() {
    if (!sampleLabel) return;
    eng::GameObject* go = eng::Instantiate(sampleLabel.Get(), gameObject());
    go->SetActive(true);
    if (auto* label = go->GetComponent<eng::Label>()) label->SetText(std::to_string(-energy::kRunCost));
    const eng::Vector3 start = parent ? parent->transform().localPosition : eng::Vector3{};
    go->transform().localPosition = start;
    if (auto* move = go->GetComponent<eng::TweenPosition>()) {
        move->from = start;
        move->to = start + eng::Vector3{0, moveAmount.y, 0};
        move->duration = duration;
        move->ResetToBeginning();
        move->PlayForward();
    }
    if (auto* fade = go->GetComponent<eng::TweenAlpha>()) {
        fade->duration = duration;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    // Both tweens last `duration` too, so the copy goes as they finish; overlapping calls each
    // animate their own copy.
    eng::Destroy(go, duration);
}
