#pragma once
// One class per enemy kind, each on its own template. Until a kind is given its
// own behaviour it plays the base one of Enemy.
#include "enemies/Enemy.h"
#include "enemies/kinds/Kinds013to025.h"

#define PULSEWING_ENEMY_KIND(Name)                               \
    class Name : public BotKind<Name, Enemy> {                   \
    public:                                                      \
        static constexpr const char* kKind = #Name;              \
    };

PULSEWING_ENEMY_KIND(Enemy000)
PULSEWING_ENEMY_KIND(Enemy002)
PULSEWING_ENEMY_KIND(Enemy003)
PULSEWING_ENEMY_KIND(Enemy004)
PULSEWING_ENEMY_KIND(Enemy006)
PULSEWING_ENEMY_KIND(Enemy007)
PULSEWING_ENEMY_KIND(Enemy008)
PULSEWING_ENEMY_KIND(Enemy009)
PULSEWING_ENEMY_KIND(Enemy010)
PULSEWING_ENEMY_KIND(Enemy011)
PULSEWING_ENEMY_KIND(Enemy012)
PULSEWING_ENEMY_KIND(EnemySinMove)
PULSEWING_ENEMY_KIND(EnemyRotate)
PULSEWING_ENEMY_KIND(EnemyRandomHide)
PULSEWING_ENEMY_KIND(EnemyTransfigure)

#undef PULSEWING_ENEMY_KIND
