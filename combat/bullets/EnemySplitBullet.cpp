/*
 * Splits once as its flight ends, if splitCount is zero or less, and halves each child's damage.
 */
#include "combat/bullets/EnemySplitBullet.h"

void EnemySplitBullet::DestroyIt() {
    if (!inFlight()) return;  // one end, one split
    if (splitCount <= 0) Split(Fan::Around);
    BotBullet::DestroyIt();
}

void EnemySplitBullet::FinishCopy(BotSplitBullet& copy) {
    const float half = currentDamage / 2;
    copy.currentDamage = half;
    copy.basicDamage = half;
}
