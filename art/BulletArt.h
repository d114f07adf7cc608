#pragma once
// The player's bullet sprites: a white core in the shape of the bullet's kind
// with the ship's element as its glow, so they read apart from the enemies'
// pink and orange rounds. Names: "pbullet_<shape>_<element>", e.g.
// "pbullet_orb_fire". Every sprite points up at rotation 0.
#include <string>
#include <vector>

#include "art/Palette.h"

namespace art {

enum class BulletShape { Bolt, Orb, Shard, Seeker, Mine, Beam, Spark };
constexpr int kBulletShapeCount = 7;

std::string PlayerBulletSprite(BulletShape shape, Element e);
void RegisterBulletSprites();
const std::vector<std::string>& BulletSpriteNames();

}  // namespace art
