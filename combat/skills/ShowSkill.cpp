/*
 * Clones the sample label with the skill's or package's text once the pause ends, holds it for a
 * while, then fades and destroys it.
 */
#include "combat/skills/ShowSkill.h"

#include "combat/GameController.h"
#include "combat/skills/SkillTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

void ShowSkill::Awake() {
    if (!Instance) Instance = this;
}

void ShowSkill::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Yields the effect text, not the name: id 1 gives "Max HP increase!".
std::string ShowSkill::GetSkillName(int id) { return skills::SkillText(id); }
std::string ShowSkill::GetSkillBySupportShip(int index) { return skills::SupportPackageText(index); }

void ShowSkill::Show(int id, bool isSupportPackage) {
    StartCoroutine(ShowCoroutine(isSupportPackage ? GetSkillBySupportShip(id) : GetSkillName(id)));
}

// Taking the string by value keeps it alive in the coroutine across the waits.
eng::Routine ShowSkill::ShowCoroutine(std::string text) {
    co_await eng::WaitWhile([] {
        const GameController* g = GameController::Instance.Get();
        return g && g->isPausing;
    });
    if (!sampleLabel) co_return;
    eng::GameObject* go = eng::Instantiate(sampleLabel.Get(), gameObject());
    go->SetActive(true);
    if (auto* label = go->GetComponent<eng::Label>()) {
        label->SetFontSize(fontSize);
        label->SetText(text);
    }
    // A handle, because the label may be destroyed during the wait and go would then dangle.
    eng::Handle<eng::GameObject> shown = go;
    co_await eng::WaitForSeconds(timeToFade);
    if (!shown) co_return;
    if (auto* fade = shown->GetComponent<eng::TweenAlpha>()) {
        fade->duration = duration;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    // With the default values the fade lasts 0.5 s and the label goes 2 s after it starts.
    eng::Destroy(shown.Get(), timeToFade);
}
