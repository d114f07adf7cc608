#pragma once
// The painters behind the sprite book's names (internal to art/).
#include <string>
#include <vector>

#include "art/Palette.h"
#include "engine/render/SpriteBook.h"

namespace art {
eng::Sprite PaintShip(Element e);
eng::Sprite PaintPlayerBullet(eng::Color glow);
eng::Sprite PaintEnemyBullet(eng::Color c);
void RegisterEnemySprites();
void RegisterEnemyKindSprites();  // the further kinds, the bosses, the portal
void RegisterItemSprites();
void RegisterUiSprites();
void RegisterSkillIconSprites();
void RegisterRunScreenSprites();
void RegisterPulseTableSprites();
void RegisterControlSprites();
void RegisterBackgroundSprites();
void RegisterDroneSprites();
void RegisterMenuSprites();
void RegisterTutorialSprites();
}  // namespace art
