#pragma once
// The run's registry of the bullets the shot emitters hand out, so that all of
// them can be removed at once: at every wave change and when the ship is
// destroyed. Drone bullets and mines are not registered.
//
// A slot is empty when it holds no bullet or its bullet's flight has ended;
// bullets report their end, so finding the first empty slot costs a heap pop,
// not a walk of the list, and the list grows only with the most bullets in
// flight at once.
//
// Not a pool: the bullets come from eng::Pool and go back to it; only the
// registry's own slots are reused, so registering allocates nothing.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "foundation/core/SingletonComponent.h"
#include "shots/RylBullet.h"

class RylBulletManager : public SingletonComponent<RylBulletManager> {
public:
    struct Slot {
        eng::Handle<RylBullet> bullet;
        uint64_t flight = 0;
        bool playerSide = false;  // the bullet's, kept here so a walk for one side skips the other's unread
        // Where the bullet is, while the slot is live: set when it registers and
        // cleared when it reports its end, so a walk of the live ones' places
        // reads neither handle nor component.
        const eng::Transform* at = nullptr;
    };
    std::vector<Slot> bulletList;

    void Start() override;

    // Into the first empty slot, or appended; a bullet already registered for
    // this flight, or not in flight, is ignored.
    void AddBullet(RylBullet* bullet);
    // Ends every registered bullet still in flight without its end-of-life
    // effects (no explosion, no split) and empties every slot.
    void RemoveAllBullet();

    bool IsEmpty(const Slot& s) const;
    int LiveCount() const { return livePlayer_ + liveEnemy_; }
    int LivePlayerCount() const { return livePlayer_; }
    int LiveEnemyCount() const { return liveEnemy_; }

private:
    friend class RylBullet;
    void Release(RylBullet* bullet);  // the bullet's flight ended

    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
    int livePlayer_ = 0;
    int liveEnemy_ = 0;
    bool clearing_ = false;
};
