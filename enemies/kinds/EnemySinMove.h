#pragma once
// Moved by its sine line; once it has been on screen, each time it leaves it
// waits timeToNextTurn and re-enters at the line's latest entry point,
// heading for the centre with a 50-degree wobble. Lost far off, it is culled.
#include "enemies/groups/SinWave.h"
#include "enemies/kinds/EnemySteps.h"

class EnemySinMove : public BotKind<EnemySinMove, EnemySteps>, public SinMover {
public:
    static constexpr const char* kKind = "EnemySinMove";
    bool sinWave = true;  // scene
    float _angle = 0.0f;
    float _waveSpeed = 0.0f;
    float _waveRangeSize = 0.0f;
    float _selfFrameCount = 0.0f;
    eng::Vector2 _newPosition, _newMovePosition;
    bool isFirst = false;
    eng::Handle<eng::GameObject> fx;  // scene: shown while it moves
    bool allowMove = false;
    bool isFirstTimeAppear = true;
    eng::Vector2 newDir;

    void OnEnable() override;
    void DestroyIt() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void SetSinMove(float speed, float angle, bool sinWave, float waveSpeed, float waveRangeSize) override;
    void UpdateSinMove() override;
    void SetFirst(bool first) override { isFirst = first; }

protected:
    void Tick(float dt) override;

private:
    SinWave* Line();
    void ShowFx(bool on);
    eng::Routine ChangeDirection();
    eng::Handle<SinWave> line_;
};
