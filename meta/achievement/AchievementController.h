#pragma once
// The achievements tab: gives each row its gem reward, and shows the tiers
// collected toward the achievement box (every five open one; more carry over).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "meta/achievement/AchievementTable.h"

namespace eng {
class Grid;
class Label;
class UiSprite;
}  // namespace eng

class AchievementSlot;

class AchievementController : public eng::Behaviour<AchievementController> {
public:
    std::vector<AchievementInfo> achievementInfos;  // row index = slot index
    std::vector<eng::Handle<AchievementSlot>> achievementSlots;
    eng::Handle<eng::Grid> uiGrid;
    eng::Handle<eng::GameObject> gridParent;
    eng::Handle<eng::GameObject> openBoxButton;
    eng::Handle<eng::Label> boxProcessLabel;
    eng::Handle<eng::GameObject> infoLabel;  // the hint shown until the box is ready
    eng::Handle<eng::UiSprite> boxProcessFill;

    void Awake() override;
    void Start() override;

    void Setup();
    void CheckBox();
    void CheckQuestComplete();
    void OnButtonOpenQuestBox();

    void RemapReferences(const eng::CloneMap& map) override;
};
