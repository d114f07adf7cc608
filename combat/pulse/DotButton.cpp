/*
 * Passes a tap on an editor slot to DotsController and draws the state sent back through
 * ActiveDotOnly; the button itself does not change the layout.
 */
#include "combat/pulse/DotButton.h"

#include "combat/pulse/Dot.h"
#include "combat/pulse/DotsController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "foundation/sound/Sound.h"

void DotButton::Update() {
    const DotsController* table = DotsController::Instance.Get();
    // Refreshed each frame, so a tap sends the availability seen at the last update, and false
    // without a table.
    allowGetDot = table && table->model().HasShownToken();
}

void DotButton::DotSelect() {
    Sound::PlaySound(Sound::SoundData::SetPulse);
    if (DotsController* table = DotsController::Instance.Get()) table->Select(id, allowGetDot, tutorial);
}

void DotButton::ActiveDotOnly(bool lit) {
    isActive = enableNewUi = lit;
    if (editorSprite) editorSprite->SetSprite(lit ? dotNormal : dotUnActive);
    if (dotPulseTableSprite) dotPulseTableSprite->SetSprite(lit ? dotNormal : dotUnActiveInGame);
}

Dot* DotButton::dot() const {
    eng::UiSprite* s = dotPulseTableSprite.Get();
    return s ? s->gameObject()->GetComponent<Dot>() : nullptr;
}
