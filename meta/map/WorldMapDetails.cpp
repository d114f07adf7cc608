/*
 * Fills the details panel for the world in idMap and starts a run from it. CheckPlanet refreshes
 * the texts and artwork and replays the entrance tweens, while OnButtonPlay charges the energy and
 * schedules the scene change. playing_ is set only once a run can be paid for and is not cleared
 * here, so it blocks a second charge and keeps the touch areas off if the panel is enabled again.
 */
#include "meta/map/WorldMapDetails.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/loading/Loading.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "meta/energy/Energy.h"
#include "meta/energy/EnergyRules.h"
#include "meta/map/PlayButton.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"
#include "services/KZBridge.h"

namespace {
// Rewinds first, so a tween that already stands at its end runs again. A null tween is skipped.
void Replay(eng::Tweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

void WorldMapDetails::OnEnable() {
    // Enabling the panel replaces the previous choice with the highest open world.
    idMap = worldmap::OpenWorld(GameData::HighestChapter);
    // The touch areas stay off once a run is starting, until the scene is left.
    if (!playing_)
        for (auto& b : buttonColliders)
            if (b) b->SetEnabled(true);
    ShowContent();
}

void WorldMapDetails::CheckPlanet() {
    // The chosen world is always one of the four.
    if (idMap < 0 || idMap >= static_cast<int>(planetInfos.size())) idMap = worldmap::OpenWorld(idMap);
    if (planetList) planetList->SetActive(true);
    // Only the animation at idMap is left active; the others are switched off in the same pass.
    for (size_t i = 0; i < planetAnim.size(); ++i)
        if (planetAnim[i]) planetAnim[i]->SetActive(static_cast<int>(i) == idMap);
    // The row count is checked again because planetInfos is a vector that can be shorter than the
    // four worlds; the name, boss and story then keep their old text.
    if (static_cast<size_t>(idMap) < planetInfos.size()) {
        const worldmap::PlanetInfo& row = planetInfos[static_cast<size_t>(idMap)];
        // Worlds count from 0 inside and from 1 on screen, so index 0 reads "1. Amethyst Drift"
        // with the default table.
        if (planetName) planetName->SetText(std::to_string(idMap + 1) + ". " + row.planetName);
        if (bossName) bossName->SetText(row.bossName);
        if (planetInfo) planetInfo->SetText(row.planetInfo);
    }
    if (topStage) topStage->SetText(worldmap::TopStageText(idMap));
    ShowContent();
}

void WorldMapDetails::ShowContent() {
    Replay(contentTweenAlpha.Get());
    Replay(topStageTweenAlpha.Get());
    Replay(planeTweenAlpha.Get());
    Replay(contentTweenPosition.Get());
    Replay(topStageTweenPosition.Get());
    if (playButton) Replay(playButton->showInfo.Get());
}

void WorldMapDetails::HidePlanetAnim() {
    if (planetList) planetList->SetActive(false);
}

void WorldMapDetails::OnButtonSelect() {
    if (planetList) planetList->SetActive(false);
    Sound::PlaySound(Sound::SoundData::Click);
    if (detailTweenAlpha) detailTweenAlpha->PlayReverse();
    if (worldListTweenAlpha) {
        worldListTweenAlpha->gameObject()->SetActive(true);
        worldListTweenAlpha->PlayForward();
    }
    if (worldList) worldList->SetActive(true);
    if (planetFx) planetFx->SetActive(true);
}

void WorldMapDetails::OnButtonPlay() {
    if (playing_) return;  // the touch areas are off; a script's direct call is refused too
    Sound::PlaySound(Sound::SoundData::Click);
    // The chosen world is always an open one.
    const int chapter = worldmap::IsOpen(idMap, GameData::HighestChapter) ? idMap
                                                                         : worldmap::OpenWorld(GameData::HighestChapter);
    GameData::Chapter = chapter;
    DailyQuestData::CampaignPlayed += 1;
    GameData::DieCounterCount = 0;
    // Energy equal to the cost is enough and leaves 0.
    if (PlayerData::Energy < energy::kRunCost) {
        eng::Log::Info("map: no energy chapter=" + std::to_string(chapter + 1) +
                       " energy=" + std::to_string(PlayerData::Energy.Get()));
        // The panel's own handle is preferred, with the global instance as the fallback. The
        // return below comes before playing_ is set, so Play works again once there is energy.
        if (ButtonManager* bm = buttonManager ? buttonManager.Get() : ButtonManager::Instance.Get())
            bm->OnButtonEnergyOn();
        return;
    }
    playing_ = true;
    for (auto& b : buttonColliders)
        if (b) b->SetEnabled(false);
    PlayerData::Energy -= energy::kRunCost;
    // The energy display is refreshed after the deduction, so it shows what is left.
    if (GameMenuController* menu = GameMenuController::Instance.Get())
        if (menu->energy) menu->energy->Show();
    GameData::PlayButtonClicked += 1;
    // Raised before the event is named, so a stored count of 4 is logged as tap_playgame_5.
    GameData::TapPlayGame += 1;
    if (KZBridge* bridge = KZBridge::instance.Get())
        bridge->LogCustomEvent("tap_playgame_" + std::to_string(GameData::TapPlayGame.Get()));
    GameData::BossKilled = 0;
    // "In one run" counts from here; its record is kept.
    DailyQuestData::DestroyBotInOneRun = 0;
    eng::Log::Info("map: play chapter=" + std::to_string(chapter + 1) +
                   " energy=" + std::to_string(PlayerData::Energy.Get()));
    if (playButton && playButton->playGame) Replay(playButton->playGame.Get());
    Invoke("LoadGameplay", 0.5f, &WorldMapDetails::LoadGameplay);
}

void WorldMapDetails::LoadGameplay() {
    if (Loading* fader = Loading::Instance()) fader->LoadScene("GamePlay");
}
