#pragma once
// One class per enemy kind, each on its own template. The kinds with their own
// behaviour have their own headers; the rest play the base one of Enemy.
#include "enemies/Enemy.h"
#include "enemies/kinds/Enemy004.h"
#include "enemies/kinds/Enemy006.h"
#include "enemies/kinds/Enemy007.h"
#include "enemies/kinds/Enemy009.h"
#include "enemies/kinds/Enemy010.h"
#include "enemies/kinds/Enemy011.h"
#include "enemies/kinds/Enemy012.h"
#include "enemies/kinds/Gunners.h"
#include "enemies/kinds/Kinds013to025.h"
#include "enemies/kinds/MovementVariants.h"

#define PULSEWING_ENEMY_KIND(Name)                               \
    class Name : public BotKind<Name, Enemy> {                   \
    public:                                                      \
        static constexpr const char* kKind = #Name;              \
    };

PULSEWING_ENEMY_KIND(EnemySinMove)
PULSEWING_ENEMY_KIND(EnemyRotate)

#undef PULSEWING_ENEMY_KIND
