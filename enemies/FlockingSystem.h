#pragma once
// Keeps enemies of one kind from bunching: each frame the enemy's body is
// pushed away from every listed neighbour of its kind closer than
// minDistanceAllowed. The neighbours are those registered when it started.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Rigidbody2D;
}
class Bot;
class EnemyController;

enum class EnemyInfo {
    ENEMY000, ENEMY002, ENEMY003, ENEMY004, ENEMY008, ENEMY009, ENEMY010, ENEMY011,
    ENEMY012, ENEMY013, ENEMY014, ENEMY015, ENEMY016, ENEMY017, ENEMY018, ENEMY019,
    ENEMY020, ENEMY021, ENEMY022, ENEMY023, ENEMY024, ENEMY025,
};

// The behaviour class an EnemyInfo stands for ("Enemy013"); nullptr for the
// three that stand for none (016, 021, 024).
const char* KindOf(EnemyInfo info);

class FlockingSystem : public eng::Behaviour<FlockingSystem> {
public:
    EnemyInfo enemyInfo = EnemyInfo::ENEMY000;  // scene
    eng::Handle<EnemyController> enemyController;
    std::vector<eng::Handle<Bot>> botList;
    float minDistanceAllowed = 2.0f;  // scene
    eng::Handle<eng::Rigidbody2D> botRb;
    float force = 1.0f;  // scene
    eng::Vector2 newDirection;

    std::unique_ptr<eng::Component> Clone() const override;
    void Start() override;
    void Update() override { Check(); }

    void CheckEnemy();
    void Check();
    static float Distance(eng::Vector2 a, eng::Vector2 b) { return eng::Vector2::Distance(a, b); }
    eng::Vector2 NewDirection(eng::Vector2 target) const;

private:
    // The most neighbours a list has held: copies made later come with that
    // room (a pooled unit's list keeps its room from take to take), so lists
    // do not grow in play once the fights have reached their size.
    static inline size_t mostListed_ = 0;
};
