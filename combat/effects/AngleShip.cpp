/*
 * Opens the support-package panel when a collider tagged as the player touches the carrier, then
 * takes the carrier off the field.
 */
#include "combat/effects/AngleShip.h"

#include "combat/GameController.h"
#include "combat/reward/RewardPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Tween.h"

void AngleShip::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag(PlayerTag)) return;
    PackageSupportController* panel = packageSupportController.Get();
    if (!panel) panel = PackageSupportController::Instance.Get();
    eng::Log::Debug("package: the support ship is reached");
    // The panel stops the ship and takes the controls until a package is taken.
    if (panel) panel->ShowPanel();
    if (GameController* g = GameController::Instance.Get())
        if (eng::TweenPosition* tw = g->angleShipTweenPosition.Get()) {
            // The tween's own object is hidden, rewound so that its next flight starts from the
            // beginning. Without a run controller or a tween, the line at the end hides this
            // object instead.
            tw->ResetToBeginning();
            tw->gameObject()->SetActive(false);
            return;
        }
    gameObject()->SetActive(false);
}
