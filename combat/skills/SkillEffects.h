#pragma once
// One effect of a skill table row, applied to the run. The rows are data
// (combat/skills/SkillTable.cpp); this only knows which field or call each
// target names. A missing ship part (a scene without the scanner, say) skips
// that call and keeps the modifiers.
#include "combat/skills/SkillTable.h"

class GameController;

void ApplySkillEffect(GameController& g, const skills::Effect& e);
