#pragma once
// The run's experience bar: fills with the stars' experience towards the
// level's requirement, raises the in-run level (to 11) with a pause and a
// skill pick, and carries ordinary waves on once every star is collected.
#include "combat/level/ExperienceBar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class Label;
class UiSprite;
}  // namespace eng
class GameUIController;
class EnemyController;
class TestJoy;
class MoveButton;

class LevelUI : public eng::Behaviour<LevelUI> {
public:
    static inline eng::Handle<LevelUI> Instance;

    eng::Handle<GameUIController> gameUiController;
    eng::Handle<EnemyController> enemyController;  // taken when it starts
    eng::Handle<eng::UiSprite> fillImage;
    float fillExpSpeed = 0;  // not read
    eng::Handle<eng::Label> lvText;
    eng::Handle<TestJoy> moveJoystick;
    eng::Handle<MoveButton> skillButton;
    float currentExp = 0;
    float residualExp = 0;  // the saved experience a resumed run starts with
    bool isLoadExpData = false;  // not read
    int gameWave = 1;
    float chapterPercent = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateMaxExp();
    // The requirement of a level (1 to 10, also saved as "MaxExp"); 0 for any other.
    float GetMaxExp(int playerLevel);
    void AddExp(float exp);
    void UpdateText();
    void AddTempExp();

    float targetExp() const { return bar_.targetExp; }
    float tempExp() const { return bar_.tempExp; }
    float fill() const { return bar_.fill; }

private:
    eng::Routine LevelUp();
    void TakeControls();
    void ShowFill();
    // The wave may advance: the ship is alive and the run goes on.
    bool RunGoesOn() const;

    level::ExperienceBar bar_;
    bool advanceReady_ = false;  // the last frame's advance condition, for its edge
};
