#pragma once
// The painters behind the sprite book's names (internal to art/).
#include <string>
#include <vector>

#include "art/Palette.h"
#include "engine/render/SpriteBook.h"

namespace art {
// Tier 1 flies in the run; tiers 2 and 3 add fins and stripes.
eng::Sprite PaintShip(Element e, int tier = 1, int size = 192);
eng::Sprite PaintPlayerBullet(eng::Color glow);
eng::Sprite PaintEnemyBullet(eng::Color c);
void RegisterEnemySprites();
void RegisterEnemyKindSprites();  // the further kinds, the bosses, the portal
void RegisterItemSprites();
void RegisterUiSprites();
// The menu's pill button in a colour (nine-sliced).
eng::Sprite PaintButton(eng::Color base);
void RegisterQuestSprites();
void RegisterSkillIconSprites();
void RegisterRunScreenSprites();
void RegisterPulseTableSprites();
void RegisterControlSprites();
void RegisterBackgroundSprites();
void RegisterDroneSprites();
void RegisterChestSprites();
void RegisterMenuSprites();
void RegisterHangarSprites();
}  // namespace art
