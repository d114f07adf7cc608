#pragma once
// The world map's details panel: the chosen world's name, boss, story and
// best wave, and Play, which pays 5 energy and starts a run of that world.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "meta/map/WorldMapRules.h"

class ButtonManager;
class PlayButton;
class WorldMapList;

class WorldMapDetails : public eng::Behaviour<WorldMapDetails> {
public:
    eng::Handle<eng::TweenAlpha> detailTweenAlpha;
    eng::Handle<eng::TweenScale> detailTweenScale;
    eng::Handle<eng::TweenAlpha> worldListTweenAlpha;
    eng::Handle<eng::TweenScale> worldListTweenScale;
    eng::Handle<eng::GameObject> planetFx;
    int idMap = 0;
    std::vector<worldmap::PlanetInfo> planetInfos{worldmap::kPlanetInfos.begin(), worldmap::kPlanetInfos.end()};
    eng::Handle<eng::Label> planetName, bossName, planetInfo, topStage;
    eng::Handle<eng::GameObject> planetList;
    std::vector<eng::Handle<eng::GameObject>> planetAnim;
    eng::Handle<eng::GameObject> worldList;
    eng::Handle<WorldMapList> worldMapList;
    eng::Handle<ButtonManager> buttonManager;
    eng::Handle<eng::TweenAlpha> contentTweenAlpha, topStageTweenAlpha, planeTweenAlpha;
    eng::Handle<PlayButton> playButton;
    eng::Handle<eng::TweenPosition> contentTweenPosition, topStageTweenPosition;
    // The touch areas of the panel's buttons: off from a successful Play on.
    std::vector<eng::Handle<eng::Button>> buttonColliders;

    void OnEnable() override;

    void CheckPlanet();
    void ShowContent();
    int GetTopStage() const { return worldmap::TopStage(idMap); }
    void HidePlanetAnim();
    void OnButtonSelect();  // back from the details to the list
    void OnButtonPlay();
    void LoadGameplay();

    // Play started a run this visit.
    bool playing() const { return playing_; }

private:
    bool playing_ = false;
};
