/*
 * Tracks bullets in flight by slot index, so that each one can drop out by itself or all can be
 * recalled together. AddBullet writes the index and the registry into the bullet. Release uses
 * that index to empty the slot and hand it to the heap, and RemoveAllBullet resets list, heap and
 * counts as one.
 */
#include "shots/RylBulletManager.h"

#include "foundation/save/GameData.h"

void RylBulletManager::Start() {
    GameData::OnGameWaveChanged.AddListener(this, [this] { RemoveAllBullet(); });
}

bool RylBulletManager::IsEmpty(const Slot& s) const {
    RylBullet* b = s.bullet.Get();
    return !b || !b->inFlight() || b->flightId() != s.flight;
}

void RylBulletManager::AddBullet(RylBullet* b) {
    if (!b || !b->inFlight() || b->registrySlot_ >= 0) return;
    int index = -1;
    while (!free_.empty()) {
        int i = free_.top();
        free_.pop();
        // The heap gives the lowest index first: with slots 1 and 3 freed, the next bullet goes
        // into 1.
        if (i < static_cast<int>(bulletList.size()) && IsEmpty(bulletList[i])) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        index = static_cast<int>(bulletList.size());
        bulletList.push_back({});
    }
    bulletList[index].bullet = b;
    bulletList[index].flight = b->flightId();
    bulletList[index].playerSide = b->playerSide();
    bulletList[index].at = &b->transform();
    b->registrySlot_ = index;
    b->registry_ = this;
    (b->playerSide() ? livePlayer_ : liveEnemy_)++;
}

void RylBulletManager::Release(RylBullet* b) {
    int i = b->registrySlot_;
    if (clearing_ || i < 0 || i >= static_cast<int>(bulletList.size())) return;
    Slot& s = bulletList[i];
    // The index alone does not prove ownership: a slot now holding another bullet or a later
    // flight must stay as it is.
    if (!s.bullet.Refers(b) || s.flight != b->flightId()) return;
    s.bullet = nullptr;
    s.flight = 0;
    s.at = nullptr;
    free_.push(i);
    (b->playerSide() ? livePlayer_ : liveEnemy_)--;
}

void RylBulletManager::RemoveAllBullet() {
    // While this is set Release returns at once, so a recall cannot change the heap or the counts
    // during the walk.
    clearing_ = true;
    // Index walk: an end may register nothing, but stay safe if it does.
    for (size_t i = 0; i < bulletList.size(); ++i) {
        Slot& s = bulletList[i];
        RylBullet* b = s.bullet.Get();
        if (b && b->inFlight() && b->flightId() == s.flight) {
            b->registrySlot_ = -1;
            b->Recall();
        }
    }
    clearing_ = false;
    bulletList.clear();
    while (!free_.empty()) free_.pop();
    livePlayer_ = liveEnemy_ = 0;
}
