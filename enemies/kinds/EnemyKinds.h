#pragma once
// One class per enemy kind, each on its own template, each with its own
// behaviour in the headers below.
#include "enemies/Enemy.h"
#include "enemies/kinds/Enemy004.h"
#include "enemies/kinds/Enemy006.h"
#include "enemies/kinds/Enemy007.h"
#include "enemies/kinds/Enemy009.h"
#include "enemies/kinds/Enemy010.h"
#include "enemies/kinds/Enemy011.h"
#include "enemies/kinds/Enemy012.h"
#include "enemies/kinds/Gunners.h"
#include "enemies/kinds/GroupMembers.h"
#include "enemies/kinds/Kinds013to025.h"
#include "enemies/kinds/MovementVariants.h"
