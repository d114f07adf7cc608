#include "combat/GameController.h"

#include "combat/ship/PlayerController.h"
#include "combat/skills/SkillEffects.h"
#include "combat/skills/SkillTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/RylUtil.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/PlayerData.h"

RunState* RunState::Current() { return GameController::Instance.Get(); }

void GameController::Awake() {
    if (!Instance) Instance = this;
    // A normal run starts paused until its skill pick and pulse table are done;
    // the tutorial runs at once.
    isPausing = GameData::TutorialPlay != 1;
    const bool fresh = GameData::NewGame == 1;
    if (fresh) GameData::GameWave = 1;
    GetMainShipInfo();
    RylUtil::CalculateScreenSizeInUnits();
    // The tutorial's battle is not a run: the first run starts after it.
    if (Instance == this && GameData::TutorialPlay != 1) {
        eng::Log::Info("run: start chapter=" + std::to_string(GameData::Chapter + 1) +
                       " wave=" + std::to_string(GameData::GameWave) + " new=" + (fresh ? "1" : "0") +
                       " ship=" + std::to_string(mainShipId));
    }
}

void GameController::OnEnable() {
    if (eng::Transform* t = RylUtil::GetTransformFromTagName(PlayerTag)) player = t->gameObject();
    playerController = PlayerController::Instance;
    SetBgMusic();
    PlayerData::OnMusicChange.AddListener(this, [this] { SetBgMusic(); });
}

void GameController::Start() {
    // The ship may wake after this hub in the scene's order; by the first
    // start every object of the scene has woken.
    if (!playerController) playerController = PlayerController::Instance;
    if (!player) {
        if (eng::Transform* t = RylUtil::GetTransformFromTagName(PlayerTag)) player = t->gameObject();
    }
}

void GameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameController::OnApplicationQuit() {
    // Nodes collected during the wave are not kept in the count; the layout keeps them.
    GameData::Node = GameData::NodePreviousWave.Get();
}

void GameController::GetMainShipInfo() {
    mainShipId = MainShipData::MainShip;
    if (!MainShipData::ValidId(mainShipId)) return;
    mainShipRank = MainShipData::Rank(mainShipId);
    mainShipLevel = MainShipData::Level(mainShipId);
}

void GameController::SetBgMusic() {
    if (eng::AudioSource* music = bgMusic.Get()) music->mute = PlayerData::Music != 1;
}

void GameController::UpCritical(float criticalChanceBonus, float criticalDmgBonus) {
    baseCriticalChance += criticalChanceBonus;
    criticalChance = baseCriticalChance;
    baseCriticalDamage += criticalDmgBonus;
    criticalDamage = baseCriticalDamage;
}

// Applies one row of the skill table to the run.
void GameController::PowerUp(int id) {
    const skills::SkillInfo* s = skills::FindSkill(id);
    if (!s) return;
    for (const skills::Effect& e : s->Effects()) ApplySkillEffect(*this, e);
}

void GameController::SizeUp() { StartCoroutine(SizeUpRoutine()); }

eng::Routine GameController::SizeUpRoutine() {
    sizeUp = true;
    co_await eng::WaitForSeconds(8.0f);
    sizeUp = false;
}

