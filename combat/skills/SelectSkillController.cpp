/*
 * Runs one roulette column through a repeating cycle. CreateListSkill gathers the templates of
 * skills still on offer, Update deals them onto the reel, and StartScroll waits for the panel to
 * open, glides to the last card and enables its button. ResetGenerate then waits for the pick,
 * clears the reel and starts the cycle again. The columns share two GameUIController flags,
 * isSelectKillPanel and allowResetGenerateSelectSkill, which SkillSelect changes on a pick.
 */
#include "combat/skills/SelectSkillController.h"

#include "combat/GameController.h"
#include "combat/skills/Inventory.h"
#include "combat/skills/SkillOffer.h"
#include "combat/skills/SkillSelect.h"
#include "combat/skills/SkillTable.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "foundation/sound/Sound.h"

namespace {
constexpr float kHoldStrength = 100;

eng::Button* CardButton(eng::GameObject* card) { return card ? card->GetComponentInChildren<eng::Button>(true) : nullptr; }
}  // namespace

std::string SelectSkillController::GetSkillName(int id) { return skills::SkillName(id); }

void SelectSkillController::Start() {
    CreateListSkill();
    StartCoroutine(StartScroll());
}

void SelectSkillController::CreateListSkill() {
    // Read again for each refill, so a skill that may be taken only once leaves the reel after its
    // pick.
    skillData = Inventory::instance ? Inventory::instance->listSkill : std::vector<int>{};
    // The reel's cards are cloned from these templates, so a card cannot be tapped until
    // StartScroll enables the one landed on.
    for (auto& t : skillPrefab)
        if (eng::Button* b = CardButton(t.Get())) b->SetInteractable(false);
    // From empty: what an unfinished fill left must not come back twice.
    listSkillPrefab.clear();
    for (int id : skills::OfferableSkills(skillData)) {
        const size_t i = static_cast<size_t>(id - 1);
        if (i < skillPrefab.size() && skillPrefab[i]) listSkillPrefab.push_back(skillPrefab[i]);
    }
}

void SelectSkillController::GenerateSkill() {
    eng::GameObject* reel = uiGrid ? uiGrid->gameObject() : gameObject();
    // About half of what is left each frame, so the reel fills over a few frames.
    for (size_t pass = 0; pass < listSkillPrefab.size(); ++pass) {
        // The list shrinks while pass grows, so the loop stops near the middle: 29 templates give
        // 15 cards in the first frame, then 7, 4, 2 and 1. Erasing each pick keeps a template from
        // being dealt twice.
        const int pick = eng::Random::Range(0, static_cast<int>(listSkillPrefab.size()));
        eng::GameObject* card = eng::Instantiate(listSkillPrefab[static_cast<size_t>(pick)].Get(), reel);
        card->SetActive(true);
        listSkill.push_back(card);
        skill = card;
        listSkillPrefab.erase(listSkillPrefab.begin() + pick);
    }
    if (uiCenterOnChild && !listSkill.empty() && listSkill.front()) {
        // The higher strength is set only around this call; the glide at opening uses
        // basicSpringStrength.
        uiCenterOnChild->springStrength = kHoldStrength;
        uiCenterOnChild->CenterOn(listSkill.front().Get());
        uiCenterOnChild->springStrength = basicSpringStrength;
    }
}

void SelectSkillController::Update() {
    if (allowGenerate) GenerateSkill();
    if (uiGrid) uiGrid->repositionNow = true;
}

eng::Routine SelectSkillController::StartScroll() {
    co_await eng::WaitUntil([] {
        const GameUIController* ui = GameUIController::Instance.Get();
        return ui && ui->isSelectKillPanel;
    });
    co_await eng::WaitForSeconds(timeToScroll);
    // Filling has to stop here, or Update could still add cards behind the one taken as last.
    allowGenerate = false;
    if (uiGrid) uiGrid->Reposition();
    // With no cards on the reel last is null: nothing is centred, no button is enabled and the
    // name is blank.
    eng::GameObject* last = listSkill.empty() ? nullptr : listSkill.back().Get();
    if (uiCenterOnChild && last) {
        uiCenterOnChild->springStrength = basicSpringStrength;
        uiCenterOnChild->CenterOn(last);
    }
    if (uiScrollView) uiScrollView->draggable = false;
    landed_ = last;
    if (eng::Button* b = CardButton(last)) b->SetInteractable(true);
    Sound::PlaySound(Sound::SoundData::Spin);
    if (skillTs) {
        skillTs->ResetToBeginning();
        skillTs->PlayForward();
    }
    const SkillSelect* card = last ? last->GetComponentInChildren<SkillSelect>(true) : nullptr;
    if (skillNameText) skillNameText->SetText(card ? GetSkillName(card->id) : "");
    StartCoroutine(ResetGenerate());
}

eng::Routine SelectSkillController::ResetGenerate() {
    co_await eng::WaitUntil([] {
        const GameUIController* ui = GameUIController::Instance.Get();
        return ui && ui->allowResetGenerateSelectSkill;
    });
    landed_ = nullptr;
    for (auto& c : listSkill)
        if (c) eng::Destroy(c.Get());
    listSkill.clear();
    // All columns wait on the same flag, so it stays set for half a second to let each of them see
    // it before it is cleared.
    co_await eng::WaitForSeconds(0.5f);
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->allowResetGenerateSelectSkill = false;
    CreateListSkill();
    StartCoroutine(StartScroll());
    allowGenerate = true;
    if (uiScrollView) {
        uiScrollView->draggable = true;
        uiScrollView->ResetPosition();
    }
    if (uiGrid) uiGrid->Reposition();
    if (skillNameText) skillNameText->SetText("");
}

void SelectSkillController::StartReroll() { StartCoroutine(RerollCoroutine()); }

eng::Routine SelectSkillController::RerollCoroutine() {
    // Longer than the half second ResetGenerate waits, so the old cards are gone and the refill
    // can begin before the panel reopens.
    co_await eng::WaitForSeconds(1.0f);
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->isSelectKillPanel = true;
}

eng::GameObject* SelectSkillController::landedCard() const {
    eng::GameObject* c = landed_.Get();
    const eng::Button* b = CardButton(c);
    // The button's state decides: after DisableLanded, landed_ still refers to the card but this
    // returns nullptr.
    return b && b->interactable() ? c : nullptr;
}

void SelectSkillController::DisableLanded() {
    if (eng::Button* b = CardButton(landed_.Get())) b->SetInteractable(false);
}

void SelectSkillController::RemapReferences(const eng::CloneMap& map) {
    uiCenterOnChild.Remap(map);
    uiGrid.Remap(map);
    uiScrollView.Remap(map);
    skillTs.Remap(map);
    skillNameText.Remap(map);
    skill.Remap(map);
    landed_.Remap(map);
    for (auto& c : listSkill) c.Remap(map);
}
