/*
 * Recomputes the horizontal scale every frame from the one captured in Awake, so updates never
 * compound.
 */
#include "engine/ui/KeepAspect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiScreen.h"

namespace eng {

void KeepAspect::Awake() { restScaleX_ = transform().localScale.x; }

void KeepAspect::Update() {
    const Ui* ui = Ui::Current();
    const Vector2 screen = ui ? ui->screenSize() : Vector2{UiScreen::kReferenceWidth, UiScreen::kReferenceHeight};
    if (screen.x <= 0 || screen.y <= 0) return;
    const float reference = UiScreen::kReferenceWidth / UiScreen::kReferenceHeight;
    // With a 16:9 reference, a 2:1 window gives about 0.89 of the rest scale.
    transform().localScale.x = restScaleX_ * reference * screen.y / screen.x;
}

}  // namespace eng
