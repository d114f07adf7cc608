#include "combat/level/LevelUI.h"

#include <string>

#include "combat/GameController.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/TestJoy.h"
#include "combat/level/ExperienceTable.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/Sound.h"

void LevelUI::Awake() {
    if (!Instance) Instance = this;
}

void LevelUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelUI::Start() {
    chapterPercent = level::ChapterFactor(GameData::Chapter);
    GameData::OnPlayerLevelInGameChanged.AddListener(this, [this] { UpdateMaxExp(); });
    if (!gameUiController) gameUiController = GameUIController::Instance.Get();
    if (!enemyController) enemyController = EnemyController::Find();
    const int lv = GameData::PlayerLevel;
    if (lvText) lvText->SetText("Lv. " + std::to_string(lv));
    // The requirement has to be known before the saved experience is added below, because the bar
    // ignores experience while its target is 0.
    UpdateMaxExp();
    // A run resumed at the cap has nothing more to fill.
    if (lv >= level::kLevelCap && gameUiController) gameUiController->isLevelMax = true;
    bar_.fill = 0;
    // Only a resumed run past its first wave restores experience. It goes through AddExp, so a
    // saved amount that fills the bar starts a level-up at once.
    if (GameData::NewGame != 1 && GameData::GameWave >= 2) {
        residualExp = GameData::CurrentExp;
        AddExp(residualExp);
    }
    ShowFill();
}

float LevelUI::GetMaxExp(int playerLevel) {
    const float need = level::RequiredExp(playerLevel, GameData::Chapter);
    // Returning before the write keeps the last real requirement saved when the level is at the
    // cap.
    if (need <= 0) return 0;
    GameData::MaxExp = need;
    return GameData::MaxExp;
}

void LevelUI::UpdateMaxExp() {
    bar_.targetExp = GetMaxExp(GameData::PlayerLevel);
    if (Unit* u = Unit::Instance.Get()) u->maxExp = bar_.targetExp;
}

void LevelUI::ShowFill() {
    if (fillImage) fillImage->SetFillAmount(bar_.fill);
}

void LevelUI::AddExp(float exp) {
    GameUIController* ui = gameUiController.Get();
    if (!ui) return;
    switch (bar_.Add(exp, ui->isLevelUp, ui->isLevelMax)) {
        case level::ExperienceBar::Result::Banked:
            break;
        case level::ExperienceBar::Result::LevelUp:
            // Set before the coroutine starts, so that experience arriving from now on is banked
            // instead of starting a second level-up.
            ui->isLevelUp = true;
            StartCoroutine(LevelUp());
            break;
        case level::ExperienceBar::Result::Taken:
            ui->allowCheckWave = true;
            break;
    }
    ShowFill();
}

void LevelUI::UpdateText() {
    const int lv = GameData::PlayerLevel;
    if (lv >= level::kLevelCap) {
        if (lvText) lvText->SetText("Level Max");
        return;
    }
    if (Unit* u = Unit::Instance.Get()) u->level += 1;
    GameData::PlayerLevel = lv + 1;  // its event sets the next requirement and the shield
    // Saved with the level, in the same frame: a quit before the pick leaves it owed.
    GameData::SkillPicksOwed += 1;
    // The requirement of the level just completed, without touching the saved "MaxExp"
    // that the event has just set for the new level.
    GameData::CurrentExp = GameData::CurrentExp - level::RequiredExp(lv, GameData::Chapter);
    if (lvText) lvText->SetText("Level " + std::to_string(lv + 1));
    eng::Log::Info("level: " + std::to_string(lv + 1));
}

void LevelUI::TakeControls() {
    Unit* u = Unit::Instance.Get();
    if (!u) return;
    if (!moveJoystick) moveJoystick = u->moveJoystick;
    if (!skillButton) skillButton = u->skillButton;
}

eng::Routine LevelUI::LevelUp() {
    Sound::PlaySound(Sound::SoundData::LevelUp);
    TakeControls();
    // The controls are released before the pause, so that a held touch does not stay pressed
    // behind the skill table.
    if (moveJoystick) moveJoystick->PointerUp();
    if (skillButton) skillButton->PointerUp();
    GameController* game = GameController::Instance.Get();
    if (game && game->mainShipId == 0)
        if (Unit* u = Unit::Instance.Get()) u->Metallicize();
    bar_.ResetFill();
    ShowFill();
    if (PlayerController* p = PlayerController::Instance.Get()) p->LevelUp();
    UpdateText();
    co_await eng::WaitForSeconds(1.0f);
    // The interface and the game controller are looked up again after the wait, since either may
    // have gone during that second.
    if (GameUIController* ui = gameUiController.Get()) ui->SelectSkillTable();
    if (GameController* g = GameController::Instance.Get()) g->isPausing = true;
}

void LevelUI::AddTempExp() {
    bar_.AddBanked();
    ShowFill();
}

bool LevelUI::RunGoesOn() const {
    const Unit* u = Unit::Instance.Get();
    // A missing Unit does not stop the run, but a missing interface does, as the end of the run
    // cannot be ruled out without it.
    if (u && u->dead()) return false;
    const GameUIController* ui = gameUiController.Get();
    return ui && !ui->runEnd().ended();
}

void LevelUI::Update() {
    if (!moveJoystick || !skillButton) TakeControls();
    gameWave = GameData::GameWave;
    // Unit's maxExp replaces the bar's target every frame, which is why UpdateMaxExp writes both.
    if (const Unit* u = Unit::Instance.Get()) bar_.targetExp = u->maxExp;
    GameUIController* ui = gameUiController.Get();
    EnemyController* reg = enemyController.Get();
    if (!ui || !reg) return;
    if (ui->isLevelMax) {
        bar_.fill = 1;
        ShowFill();
        if (lvText && lvText->text != "Level Max") lvText->SetText("Level Max");
    }

    // A wave whose enemies all left without a kill has no star to switch
    // allowCheckWave on; with nothing left to collect it goes on all the same.
    const bool ready = reg->endWave && !ui->isLevelUp && (ui->allowCheckWave || reg->expCount <= 0);
    // The edge is true only in the first frame in which the wave is ready. It is stored before
    // RunGoesOn is asked, so an edge that comes while the ship is dead is used up and does not
    // lift the pause later.
    const bool edge = ready && !advanceReady_;
    advanceReady_ = ready;
    if (!ready || !RunGoesOn()) return;
    // Once, on the way in: a later pause (a death, the run's end) is not undone.
    if (edge)
        if (GameController* g = GameController::Instance.Get()) g->isPausing = false;
    if (!level::IsAdvancedByBar(gameWave)) return;
    // The first star already sets allowCheckWave; with three stars out, the wave still waits here
    // until the other two are collected.
    if (reg->expCount > 0) return;
    // The wave number and the flags are settled before CheckWave runs, so the spawner sees the new
    // wave and one wave end advances the run only once.
    GameData::GameWave = gameWave + 1;
    ui->allowCheckWave = false;
    reg->endWave = false;
    advanceReady_ = false;
    if (EnemySpawner* s = reg->enemySpawner.Get()) s->CheckWave();
}
