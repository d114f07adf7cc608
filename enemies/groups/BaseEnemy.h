#pragma once
// The base of the formation groups: an invisible carrier that spawns its
// members when it starts, parents them to itself and moves them as a body.
// A carrier has no Bot, so the registry never lists it and it never holds a
// wave open; its members are listed like any enemy and leave, like any enemy,
// through the registry. A group whose members are all gone goes away, however
// they went (a death, a cull, a boss's death clearing the field).
//
// Nothing asks for the shared instance, so it stays empty and any number of
// groups live at once.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/core/SingletonComponent.h"

namespace eng {
class GameObject;
}
class Bot;

// A member's place in its group, local to the carrier.
struct GroupPoint {
    eng::Vector3 localPosition;
    float localRotation = 0.0f;  // degrees
};

class BaseEnemy : public SingletonComponent<BaseEnemy> {
public:
    eng::Handle<eng::GameObject> enemyPrefab;  // scene: the member template
    int enemyNum = 0;                          // scene: members to spawn
    float enemySpeed = 0.0f;                   // scene
    bool moving = false;
    bool tutorial = false;  // scene
    int listCount = 0;      // live members; members lower it as they die
    eng::Handle<eng::GameObject> player;  // the ship
    float screenWidth = 0.0f, screenHeight = 0.0f;  // half the screen, world units
    eng::Handle<eng::GameObject> enemyGo;  // the member spawned last

    // Common start: the ship and the half screen size.
    void Start() override;

    // A member from the template: registered through the registry, or in a
    // tutorial group taken from the pool unlisted. nullptr without one.
    eng::GameObject* GetEnemy(const eng::GameObject* tmpl, eng::Vector3 position, float rotation);
    // Hands the sine parameters to a sine-wave member; anything else is skipped.
    void MoveEnemy(Bot* member, float speed, float angle, bool wave, float waveSpeed, float waveRangeSize);
    // Sums the frame timer's deltas while the run is not paused.
    eng::Routine WaitForSeconds(float waitTime);

    // Members still there (alive and not yet destroyed).
    int LiveMembers() const;
    // The members in spawn order (each group's own list: the sine line, the
    // ring, the block); gone ones read empty.
    const std::vector<eng::Handle<Bot>>& members() const { return members_; }

protected:
    bool Paused() const;
    // Spawns one member at a local place of the carrier, parents it, and hands
    // it the group's shot timings when `timings` is set; `alwaysListed` lists
    // it with the registry even in a tutorial group. nullptr without one.
    Bot* SpawnMember(GroupPoint at, bool timings = false, float timeToShot = 0, float timeToNextTurn = 0,
                     bool alwaysListed = false);
    // Every present member glides from where it stands to its place of a
    // layout (member i to place i) on its own position tween.
    void Regroup(const std::vector<eng::Vector3>& places);
    // Brings listCount down to the members still there (those that left
    // without a death of their own), and ends the group once it has spawned
    // and has none left (true then: the carrier is going).
    bool SettleMembers();
    // The group's end: back to its pool, or destroyed.
    void End();
    // Set once the group has spawned all its members.
    bool spawned_ = false;
    std::vector<eng::Handle<Bot>> members_;
};

// Gives each group kind its own copy (the carrier templates are cloned).
template <class T>
class GroupKind : public BaseEnemy {
public:
    // With room for its members, so a copy's first spawn does not grow the list.
    std::unique_ptr<eng::Component> Clone() const override {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        copy->members_.reserve(static_cast<size_t>(std::max(enemyNum, 0)));
        return copy;
    }
};
