/*
 * Holds the one shared hook table; Reset replaces it with an empty one.
 */
#include "enemies/EnemyHooks.h"

namespace {
EnemyHooks hooks;
}

EnemyHooks& EnemyHooks::Get() { return hooks; }
void EnemyHooks::Reset() { hooks = EnemyHooks{}; }
