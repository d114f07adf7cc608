#pragma once
// The run scene's registry of live enemies. Enemies enter only through
// GetEnemy and leave only through Remove, which every exit reaches (a death, a
// unit that removes itself, a cull, a destroyed object), so no stale entry can
// hold a wave open. Each frame the end-of-wave test decides whether the wave is
// over, whether the next formation comes at once, and whether the portal opens.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/core/SingletonComponent.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class Bot;
class EnemySpawner;
class BossHp;

// A named set of move points (the bosses use set 1).
struct Point {
    std::string name;
    std::vector<eng::Handle<eng::GameObject>> movePoint;
};

class EnemyController : public SingletonComponent<EnemyController> {
public:
    bool tutorial = false;  // scene
    eng::Handle<EnemySpawner> enemySpawner;  // scene
    eng::Handle<BossHp> bossHp;              // scene: the boss health bar
    bool isAllEnemyDead = false;
    int listEnemyCount = 0;
    std::vector<Point> movePointList;  // scene
    std::vector<eng::Handle<Bot>> listEnemies;
    bool endWave = false;
    int expCount = 0;
    int tutorialSpawnCount = 0;
    eng::Event<> OnTutorialPlay;  // scene

    // The registry of the scene, without creating one.
    static EnemyController* Find();

    void Update() override;

    // Takes a copy of the template from the pool and lists its Bot (a group's
    // carrier has none). nullptr for a missing template.
    eng::GameObject* GetEnemy(const eng::GameObject* tmpl, eng::Vector3 position, float rotation);
    // The one way out: drops the entry; unless the unit was a child it also
    // raises the signal the end-of-wave test waits for. Harmless twice.
    void Remove(Bot* bot);
    void IsAllEnemyDead() { isAllEnemyDead = true; }
    // The listed enemy nearest the ship among those 1 unit inside the screen.
    eng::Transform* GetClosestEnemy();
    eng::Routine SuperNova(float time);
    void Reflector(float damage);
    // Every listed enemy's object destroyed (a boss's death).
    void DestroyBotChild();
    // The end-of-wave test.
    void Check();

    int LiveCount() const { return static_cast<int>(listEnemies.size()); }
};
