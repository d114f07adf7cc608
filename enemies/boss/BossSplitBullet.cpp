/*
 * Ends a boss round, splitting it first when its mode is SPLIT_TWO and its splitCount is still
 * zero or below.
 */
#include "enemies/boss/BossSplitBullet.h"

#include "shots/RylBulletManager.h"

void BossSplitBullet::DestroyIt() {
    if (!inFlight()) return;  // one end, one split
    if (splitInfo == SplitInfo::SPLIT_TWO && splitCount <= 0) Split(Fan::Alternate);
    BotBullet::DestroyIt();
}

void BossSplitBullet::FinishCopy(BotSplitBullet& copy) {
    copy.SetEnabled(true);
    if (RylBulletManager* registry = RylBulletManager::Instance()) registry->AddBullet(&copy);
}
