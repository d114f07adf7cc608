/*
 * Moves the ship: each update applies thrust and then carries out a dash if one was requested
 * through allowDash. A dash changes the velocity, the joystick gate and the collider or
 * protection, and two timed calls undo it. It also picks which control set is shown, and the
 * accessors for the joystick and skill button follow that choice.
 */
#include "combat/controls/PlayerMovement.h"

#include "combat/GameController.h"
#include "combat/controls/JoystickModel.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/TestJoy.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"
#include "services/KZBridge.h"

void PlayerMovement::Awake() {
    // The first one to wake keeps the place. OnDestroy clears it only for its holder, so
    // destroying a second one leaves the first reachable.
    if (!Instance) Instance = this;
    BeforeBattle();
}

void PlayerMovement::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void PlayerMovement::BeforeBattle() {
    // With no bridge the default side is 0, which matters only while the player has not chosen a
    // side.
    const int remote = KZBridge::instance ? KZBridge::instance->LogControl() : 0;
    idToUse = ChooseControlSet(PlayerData::PlayerChangeSetting, PlayerData::PlayerControlId, remote);
    for (size_t i = 0; i < controlInfos.size(); ++i)
        if (controlInfos[i].moveOption)
            controlInfos[i].moveOption->SetActive(static_cast<int>(i) == idToUse);
}

void PlayerMovement::Start() {
    if (!tutorial) TakeShip();
    GetSpeed();
}

void PlayerMovement::GetSpeed() {
    mainShipId = RunShipId();
    // Ids 0 to 4 share one base speed; any other id keeps the speed it had. A mastery bonus of 1.7
    // and a front-line bonus of 0.1 give 18.7 * 1.1 = 20.57. The speed is rebuilt from 17, so a
    // later call drops the factor from OnThrusterHead.
    if (mainShipId >= 0 && mainShipId <= 4) {
        basicMoveSpeed = 17.0f + Masteries::GetMasteriesSpeed(17.0f);
        basicMoveSpeed *= 1.0f + frontLineUpMoveSpeedPercent;
    }
}

void PlayerMovement::OnThrusterHead() {
    // All three are raised together, so their ratios to one another stay the same.
    basicMoveSpeed *= 1.3f;
    moveSpeed *= 1.3f;
    speedIncrease *= 1.3f;
}

void PlayerMovement::Update() {
    PlayerMove();
    Dash();
}

void PlayerMovement::PlayerMove() {
    // The model is a temporary built from the fields; only moveSpeed is copied back, so it alone
    // carries over to the next update.
    ThrustModel m{basicMoveSpeed, moveSpeed, speedIncrease, speedDegrease};
    const ThrustStep s = m.Step(eng::Time::deltaTime(), allowMove, RunPaused(), allowJoystick);
    moveSpeed = m.moveSpeed;
    eng::Rigidbody2D* b = body.Get();
    if (b && player) {
        if (s.thrusting) b->AddForce(player->transform().up() * s.force);
        if (s.stop) b->SetVelocity({});
    }
    if (hyperSpeed && (s.thrusting || s.coasting)) SpeedDamage(s.thrusting);
}

void PlayerMovement::Dash() {
    if (!allowDash) return;
    // Cleared first, so one request gives one dash.
    allowDash = false;
    ActiveDashFx();
    if (dashNormal) SetShipCollider(false);
    if (piercer)
        if (Unit* u = Unit::Instance.Get()) u->Protect(kDashSeconds, false);
    allowJoystick = false;
    eng::Rigidbody2D* b = body.Get();
    // Must be saved before the dash speed replaces it, since ReturnVel needs it.
    temp = b ? b->velocity() : eng::Vector2{};
    moveSpeed = 0;
    if (b && player) b->SetVelocity(player->transform().up() * dashSpeed);
    // The burst itself lasts 0.03 seconds, while the collider or protection runs on its own
    // kDashSeconds timer.
    Invoke("ReturnVel", 0.03f, &PlayerMovement::ReturnVel);
    Invoke("ReActivePlayerCollider", kDashSeconds, &PlayerMovement::ReActivePlayerCollider);
}

void PlayerMovement::ReturnVel() {
    // Only the old speed comes back, not the old direction: a saved (3, 4) becomes 5 along the
    // ship's present heading.
    if (eng::Rigidbody2D* b = body.Get(); b && player) b->SetVelocity(player->transform().up() * temp.Magnitude());
    allowJoystick = true;
}

void PlayerMovement::ReActivePlayerCollider() {
    // A ship destroyed during the dash keeps its collider off.
    const Unit* u = Unit::Instance.Get();
    // dashNormal is tested again because a piercer dash never turned the collider off.
    if (dashNormal && !(u && u->dead())) SetShipCollider(true);
}

void PlayerMovement::SetShipCollider(bool on) {
    if (!player) return;
    if (auto* c = player->GetComponent<eng::Collider2D>()) c->SetEnabled(on);
}

TestJoy* PlayerMovement::ActiveJoystick() const {
    // The index is checked because controlInfos may hold fewer sets than the chosen side needs;
    // callers must handle null.
    if (idToUse < 0 || idToUse >= static_cast<int>(controlInfos.size())) return nullptr;
    return controlInfos[idToUse].moveJoystick.Get();
}

MoveButton* PlayerMovement::ActiveSkillButton() const {
    if (idToUse < 0 || idToUse >= static_cast<int>(controlInfos.size())) return nullptr;
    return controlInfos[idToUse].skillButton.Get();
}

void PlayerMovement::ReleaseControls() {
    if (TestJoy* j = ActiveJoystick()) j->PointerUp();
    if (MoveButton* m = ActiveSkillButton()) m->PointerUp();
}

// ---- where it reaches the rest of the run

void PlayerMovement::TakeShip() {
    // The run's own ship comes first, and the search by tag is the fallback. A body that is
    // already set is kept.
    if (GameController* g = GameController::Instance.Get(); g && g->player) player = g->player;
    if (!player) player = eng::FindWithTag(GameController::PlayerTag);
    if (player && !body) body = player->GetComponent<eng::Rigidbody2D>();
}

int PlayerMovement::RunShipId() const {
    const GameController* g = GameController::Instance.Get();
    return g ? g->mainShipId : mainShipId;
}

bool PlayerMovement::RunPaused() const {
    // Without a controller the run counts as not paused, so the ship can still move.
    const GameController* g = GameController::Instance.Get();
    return g && g->isPausing;
}

void PlayerMovement::ActiveDashFx() {
    if (PlayerController* p = PlayerController::Instance.Get()) p->ActiveDash();
}

void PlayerMovement::SpeedDamage(bool up) {
    PlayerController* p = PlayerController::Instance.Get();
    if (!p) return;
    p->ThrustDamage(moveSpeed, basicMoveSpeed, eng::Time::deltaTime(), up);
}
