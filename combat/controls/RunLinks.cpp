// Where the touch controls reach the rest of the run.
#include "combat/controls/MoveButton.h"
#include "combat/controls/TestJoy.h"

bool TestJoy::ControlsOpen() { return true; }
void TestJoy::SetAutoAim(bool /*on*/) {}
bool MoveButton::ControlsOpen() { return true; }
void MoveButton::FireSkill(int /*id*/) {}
void MoveButton::UpdateFiringFortress() {}

#include "combat/controls/PlayerMovement.h"
#include "engine/core/GameObject.h"

void PlayerMovement::TakeShip() {
    if (!player) player = eng::FindWithTag("Player");
    if (player && !body) body = player->GetComponent<eng::Rigidbody2D>();
}
int PlayerMovement::RunShipId() const { return 1; }
bool PlayerMovement::RunPaused() const { return false; }
void PlayerMovement::ActiveDashFx() {}
void PlayerMovement::SpeedDamage(bool /*up*/) {}
