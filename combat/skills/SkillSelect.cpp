/*
 * Handles a tap on a skill card: it records the pick, applies its power, then either spins the
 * reels again or closes the panel and resumes play. Which of the two follows depends on
 * allowSelectSkillCount, the number of picks still allowed.
 */
#include "combat/skills/SkillSelect.h"

#include <string>

#include "combat/GameController.h"
#include "combat/level/ExperienceTable.h"
#include "combat/level/LevelUI.h"
#include "combat/skills/Inventory.h"
#include "combat/skills/SelectSkillController.h"
#include "combat/skills/ShowSkill.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"

void SkillSelect::SelectSkill() {
    GameUIController* ui = GameUIController::Instance.Get();
    GameController* game = GameController::Instance.Get();
    // One pick per opening: a landed card in another column (or a second
    // tap) is not a second skill.
    if (!ui || !game || !ui->isSelectKillPanel) return;
    for (auto& column : game->selectSkillControllers)
        if (column) column->DisableLanded();

    if (Inventory* inv = Inventory::instance.Get()) {
        // A card whose skill asset was never filled has id 0 there, so the icon is built from the
        // card's own id instead.
        inv->Add(skill.id ? skill : Skill::Of(id));
        // Appended before WriteJson so that the saved run includes this pick.
        inv->listSkill.push_back(id);
        inv->WriteJson();
    }
    if (GameData::SkillPicksOwed > 0) GameData::SkillPicksOwed -= 1;
    eng::Log::Info("skill: " + std::to_string(id) + " picked");
    game->PowerUp(id);

    // Tested before the count is lowered, so 1 means this is the last pick. With 2 left, both
    // branches are skipped and the game stays paused for the second pick.
    if (ui->startNewLevel && game->allowSelectSkillCount <= 1)
        ui->PulseTable();
    else if (game->allowSelectSkillCount <= 1)
        game->isPausing = false;
    game->allowSelectSkillCount -= 1;

    // A count that was 2 is now 1 and the reels spin again; one that was 1 is now 0 and the panel
    // closes.
    if (game->allowSelectSkillCount == 1) {
        for (auto& column : game->selectSkillControllers)
            if (column) column->StartReroll();
    } else {
        ui->MainVertical();
        if (ShowSkill* s = ShowSkill::Instance.Get()) s->Show(id, false);
        ui->allowCheckWave = true;
        ui->isLevelUp = false;
        if (LevelUI* bar = LevelUI::Instance.Get()) bar->AddTempExp();
        if (GameData::PlayerLevel >= level::kLevelCap) ui->isLevelMax = true;
        ui->OfferOwedPick();
    }
    ui->isSelectKillPanel = false;
    ui->allowResetGenerateSelectSkill = true;
    DailyQuestData::UseAbilities += 1;
}
