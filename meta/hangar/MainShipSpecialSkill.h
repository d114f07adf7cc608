#pragma once
// The shown ship's two passive skills in the hangar: two buttons with the
// skills' icons, locked or open, and a small popup with the skill's name, the
// ship's rank and the text of the skill at that rank.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"

class MainShipInfo;

class MainShipSpecialSkill : public eng::Behaviour<MainShipSpecialSkill> {
public:
    eng::Handle<MainShipInfo> mainShipInfo;
    int skillId = 0;
    eng::Handle<eng::UiSprite> icon;
    eng::Handle<eng::Label> skillName, rankText, skillDescription;
    eng::Handle<eng::TweenAlpha> tweenAlpha;
    eng::Handle<eng::TweenScale> tweenScale;
    bool firstSkillPressed = false, secondSkillPressed = false;
    eng::Handle<eng::Button> firstSkill, secondSkill;
    eng::Handle<eng::GameObject> lockFirstSkill, lockSecondSkill;

    void Start() override { Check(); }
    // Refreshes both buttons for the ship the panel shows now.
    void Check();
    void ShowFirstSkill();
    void ShowSecondSkill();
    void OnCloseButton();

    std::string GetSkillDescription() const;
    int GetShipState() const;

    void RemapReferences(const eng::CloneMap& map) override;

private:
    void Show(int id);
    void PlayPopup(bool forward);
    int ShipId() const;
    int ShipRank() const;
};
