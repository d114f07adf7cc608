#pragma once
// The run's taken skills: their ids in pick order, mirrored to
// "/StoryInfo.txt" (emptied by a new run, replayed through PowerUp by a
// resumed one), and their icons for the HUD and pause-menu slots.
#include <vector>

#include "combat/skills/Skill.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class YourSkillSlot;

class Inventory : public eng::Behaviour<Inventory> {
public:
    static inline eng::Handle<Inventory> instance;

    eng::Event<> OnSkillChange;
    std::vector<Skill> skills;                  // icons of the taken skills, repeats included
    std::vector<Skill> listSkillScriptableObj;  // the asset of id k at k - 1
    std::vector<int> listSkill;                 // ids taken, in pick order
    std::vector<eng::Handle<YourSkillSlot>> yourSkillSlots, pauseSkillSlots;

    Inventory();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void Add(const Skill& skill);
    void WriteJson();
    void ReadData();
    void ResetInventory();
    void LoadSkillData();
    void LoadSkill();
    // The asset of a skill id; an empty asset for ids outside 1 to 30.
    Skill GetSkillUI(int id) const;

    bool replayed() const { return replayed_; }

private:
    eng::Routine ReplayAfterStart();
    bool replayed_ = false;
};

// Fills both slot rows from the inventory's icons whenever a skill is added.
class InventoryUI : public eng::Behaviour<InventoryUI> {
public:
    eng::Handle<eng::GameObject> skillParent;
    eng::Handle<Inventory> inventory;
    std::vector<eng::Handle<YourSkillSlot>> yourSkillSlots, pauseSkillSlots;

    void Start() override;
    void UpdateUI();
    void RemapReferences(const eng::CloneMap& map) override;
};

// Shows slot i of each row the i-th taken skill; skills beyond the slots are not shown.
void FillSkillSlots(const std::vector<Skill>& skills, const std::vector<eng::Handle<YourSkillSlot>>& hud,
                    const std::vector<eng::Handle<YourSkillSlot>>& pause);
