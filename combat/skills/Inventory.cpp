/*
 * Keeps the run's picks in two lists, ids for saving and icons for display, and carries them over
 * a resume. OnEnable either empties the saved list or reads it; for a resumed run, Start then
 * waits a frame before each id goes through GameController::PowerUp. Adding an icon or finishing
 * the replay raises OnSkillChange, on which InventoryUI hands the whole icon list to its slots
 * again.
 */
#include "combat/skills/Inventory.h"

#include <string>

#include "combat/GameController.h"
#include "combat/skills/RunSkillSave.h"
#include "combat/skills/SkillTable.h"
#include "combat/skills/YourSkillSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"

Inventory::Inventory() {
    listSkillScriptableObj.reserve(skills::kSkillCount);
    for (int id = skills::kFirstSkill; id <= skills::kLastSkill; ++id) listSkillScriptableObj.push_back(Skill::Of(id));
}

void Inventory::Awake() {
    if (!instance) instance = this;
}

void Inventory::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Inventory::OnEnable() {
    if (GameData::NewGame == 1)
        ResetInventory();
    else
        ReadData();
}

void Inventory::Start() {
    if (GameData::NewGame != 1) StartCoroutine(ReplayAfterStart());
}

// Every run component has started by the next frame, so the ship's life,
// weapon and movement take the replayed skills on top of their loaded state.
eng::Routine Inventory::ReplayAfterStart() {
    co_await eng::NextFrame{};
    LoadSkillData();
}

// Takes only the icon; SkillSelect::SelectSkill appends the id to listSkill and calls WriteJson
// itself.
void Inventory::Add(const Skill& skill) {
    skills.push_back(skill);
    OnSkillChange.Raise();
}

void Inventory::WriteJson() { skills::WriteRunSkills(listSkill); }

void Inventory::ReadData() { listSkill = skills::ReadRunSkills(); }

void Inventory::ResetInventory() {
    listSkill.clear();
    WriteJson();
}

Skill Inventory::GetSkillUI(int id) const {
    // Ids start at 1 and the vector at 0, so id 30 is read from index 29.
    if (id < 1 || id > static_cast<int>(listSkillScriptableObj.size())) return Skill{};
    return listSkillScriptableObj[static_cast<size_t>(id - 1)];
}

// Must run once per run: it neither clears the icons nor undoes earlier effects, so a second call
// would list and apply each skill again. listSkill is only read, so the replay does not lengthen
// the saved list.
void Inventory::LoadSkillData() {
    replayed_ = true;
    GameController* game = GameController::Instance.Get();
    for (int id : listSkill) {  // ReadData has dropped unknown ids
        // Pushed directly instead of through Add, so listeners hear one change after the loop
        // rather than one per skill.
        skills.push_back(GetSkillUI(id));
        if (game) game->PowerUp(id);
    }
    LoadSkill();
    OnSkillChange.Raise();
    std::string line = "skills: replayed " + std::to_string(listSkill.size());
    if (!listSkill.empty()) line.push_back(':');
    for (int id : listSkill) line.append(" ").append(std::to_string(id));
    eng::Log::Info(line);
}

void Inventory::LoadSkill() { FillSkillSlots(skills, yourSkillSlots, pauseSkillSlots); }

void Inventory::RemapReferences(const eng::CloneMap& map) {
    for (auto& s : yourSkillSlots) s.Remap(map);
    for (auto& s : pauseSkillSlots) s.Remap(map);
}

void FillSkillSlots(const std::vector<Skill>& skills, const std::vector<eng::Handle<YourSkillSlot>>& hud,
                    const std::vector<eng::Handle<YourSkillSlot>>& pause) {
    for (size_t i = 0; i < skills.size(); ++i) {
        // The rows may differ in length and hold empty handles. Slots past the last skill are left
        // as they are, not cleared.
        if (i < hud.size() && hud[i]) hud[i]->AddSkill(skills[i]);
        if (i < pause.size() && pause[i]) pause[i]->AddSkill(skills[i]);
    }
}

void InventoryUI::Start() {
    if (GameData::TutorialPlay == 1) return;
    if (!inventory) inventory = Inventory::instance;
    if (Inventory* inv = inventory.Get()) inv->OnSkillChange.AddListener(this, [this] { UpdateUI(); });
    if (skillParent && yourSkillSlots.empty())
        for (YourSkillSlot* s : skillParent->GetComponentsInChildren<YourSkillSlot>(true)) yourSkillSlots.push_back(s);
    // Catches up with changes raised before the listener was added.
    UpdateUI();
}

void InventoryUI::UpdateUI() {
    if (Inventory* inv = inventory.Get()) FillSkillSlots(inv->skills, yourSkillSlots, pauseSkillSlots);
}

void InventoryUI::RemapReferences(const eng::CloneMap& map) {
    skillParent.Remap(map);
    inventory.Remap(map);
    for (auto& s : yourSkillSlots) s.Remap(map);
    for (auto& s : pauseSkillSlots) s.Remap(map);
}
