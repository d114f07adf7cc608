#pragma once
// The active ship skill's button: a press fires the chosen skill (one of 8)
// and starts its cool-down, drawn as a shrinking fill with the seconds left.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiCallbacks.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"

class MoveButton : public eng::Behaviour<MoveButton>, public eng::PointerTarget {
public:
    eng::Handle<eng::GameObject> bgJoy;
    eng::Handle<eng::Widget> thisImage;
    eng::Handle<eng::UiSprite> fillSkill;
    eng::Vector2 baseBgPos;
    bool pointerDown = false;
    bool allowPress = true;
    bool allowPointerDown = true;
    float coolDown = 2;
    float coolDownCount = 0;
    eng::Handle<eng::Label> coolDownText;
    eng::UiCallbacks OnPointerDownEvent;
    eng::UiCallbacks OnPointerUpEvent;
    int skillId = 0;
    bool tutorial = false;
    bool eventInvoked = false;
    bool runCoolDown = false;
    eng::Handle<eng::UiSprite> buttonSkillImage;
    std::vector<std::string> buttonSkillSprites;

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void OnUiPress(const eng::UiPointer& p) override;
    void OnUiDrag(const eng::UiPointer& p) override;
    void OnUiRelease(const eng::UiPointer& p, bool inside) override;
    void OnUiCancel() override;

    void PointerUp();
    void AllowPointerDown() { allowPointerDown = true; }
    // The active ship skills 0..7; any other id does nothing.
    void SelectSkill(int id);
    // How many skills were fired (tests and the log).
    int firedCount() const { return fired_; }

private:
    static bool ControlsOpen();
    void FireSkill(int id);
    void UpdateFiringFortress();
    int fired_ = 0;
};
