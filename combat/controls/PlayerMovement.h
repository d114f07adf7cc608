#pragma once
// Thrust, coasting and the dash of the ship's rigid body, and the choice of
// the left- or right-handed control set.
#include <vector>

#include "combat/controls/ThrustModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody2D.h"

class TestJoy;
class MoveButton;

struct ControlInfo {
    eng::Handle<eng::GameObject> moveOption;
    eng::Handle<TestJoy> moveJoystick;
    eng::Handle<MoveButton> skillButton;
};

class PlayerMovement : public eng::Behaviour<PlayerMovement> {
public:
    static inline eng::Handle<PlayerMovement> Instance;

    int mainShipId = 0;
    eng::Handle<eng::GameObject> player;
    eng::Handle<eng::Rigidbody2D> body;
    std::vector<ControlInfo> controlInfos;  // 0 left-handed, 1 right-handed
    float basicMoveSpeed = 17;
    float moveSpeed = 0;
    float speedIncrease = 17;
    float speedDegrease = 5;
    float frontLineUpMoveSpeedPercent = 0;
    bool tutorial = false;
    bool allowJoystick = true;
    int idToUse = 0;
    bool allowMove = false;
    bool hyperSpeed = false;
    float dashSpeed = 0;
    bool allowDash = false;
    bool dashNormal = false;
    bool piercer = false;
    eng::Vector2 temp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BeforeBattle();
    void GetSpeed();
    void PlayerMove();
    void Dash();
    void OnThrusterHead();
    void OnDashEvent() { allowDash = true; }
    void ReturnVel();
    void ReActivePlayerCollider();

    // The active control set's widgets (empty handles when the set is missing).
    TestJoy* ActiveJoystick() const;
    MoveButton* ActiveSkillButton() const;
    // Lets go of the active joystick and skill button (death, level-up).
    void ReleaseControls();

    static constexpr float kDashSeconds = 1.0f;

private:
    // Where movement reaches the rest of the run.
    void TakeShip();
    int RunShipId() const;
    bool RunPaused() const;
    void ActiveDashFx();
    void SpeedDamage(bool up);
    void SetShipCollider(bool on);
};
