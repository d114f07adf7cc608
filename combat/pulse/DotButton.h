#pragma once
// One slot of the layout editor: a tap moves a node between the slot and the
// spare pile. Its widgets show the slot lit or unlit, in the editor and in
// the in-game table (whose Dot carries the slot's state for the patterns).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class UiSprite;
}  // namespace eng
class Dot;

class DotButton : public eng::Behaviour<DotButton> {
public:
    bool tutorial = false;  // the tutorial's buttons: nothing is written to the layout
    eng::Handle<eng::Button> dotButton;
    int id = 0;  // its slot
    eng::Handle<eng::UiSprite> dotPulseTableSprite;  // the in-game slot, carrying its Dot
    eng::Handle<eng::UiSprite> editorSprite;         // this slot's sprite in the editor
    std::string dotUnActiveInGame = "dot_off_ingame";
    std::string dotUnActive = "dot_off";
    std::string dotNormal = "dot_on";
    bool enableNewUi = false;
    bool isActive = false;
    bool allowGetDot = false;  // a spare node is available

    void Update() override;
    void DotSelect();
    // Lights the slot's widgets (and clears them for false) without sound or pile.
    void ActiveDotOnly(bool lit = true);
    Dot* dot() const;
};
