#pragma once
// A planet of the world map's list: grows as it nears the middle, can be
// pressed only there and only when its world is open, and hides its glow
// while the list is dragged.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"

class WorldMapDetails;

class WorldMapChild : public eng::Behaviour<WorldMapChild> {
public:
    eng::Handle<WorldMapDetails> worldMapDetails;
    eng::Handle<eng::TweenAlpha> detailTweenAlpha;
    eng::Handle<eng::TweenScale> detailTweenScale;
    eng::Handle<eng::TweenAlpha> worldListTweenAlpha;
    eng::Handle<eng::TweenScale> worldListTweenScale;
    int id = 0;
    std::string planetName;  // not read
    float cellWidth = 588, downScale = 0.4f, pos = 0, dist = 0;  // not read
    eng::Handle<eng::ScrollView> uiScrollView;
    eng::Handle<eng::GameObject> planetSelectFx;
    bool isDragging = false;
    float deltaPos = 1.85f;
    float scale = 0.7f;
    eng::Vector3 temp;

    void Start() override;
    void FixedUpdate() override;
    void OnButtonSelect();

private:
    eng::Routine ActiveFx(float time, bool active);
    eng::Handle<eng::Button> button_;
};
