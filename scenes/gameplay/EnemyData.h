#pragma once
// The enemies' scene data: the four chapters' wave lists, the 34 enemy and boss
// templates with their tunings, and the spawn-point groups.
#include <vector>

#include "enemies/CampaignData.h"

namespace eng {
class GameObject;
}

namespace scenes {

// Chapters 1..4, 40 waves each.
std::vector<CampaignData> CampaignLists();

// The layer every enemy and boss body is on ("Enemy", named here when missing).
int EnemyLayer();
// The ship's layer ("Player", named here when missing): the units' looks for
// the ship read it alone, and the ship's own bullets never meet it.
int PlayerLayer();

// botPrefabs: 0..25 the formation templates, 26..33 bosses 1..8. pulse is the
// node pickup template (may be null).
std::vector<eng::GameObject*> BuildEnemyTemplates(eng::GameObject* pulse);
// The later kinds' timings and parts beyond their table row (by botPrefabs index).
void TuneKinds013to025(const std::vector<eng::GameObject*>& templates);
// The movement variants' parts: the hiding body and its effects, the morph glow.
void TuneVariants(const std::vector<eng::GameObject*>& templates);

// Puts the group carriers in place of their members among the formation
// templates (1, 6, 16, 21, 24); each carrier spawns the template it replaces.
void ReplaceWithGroups(std::vector<eng::GameObject*>& formationTemplates);

// The spawn-point groups, as children of `parent`, by group index (group 7 empty).
std::vector<std::vector<eng::GameObject*>> BuildSpawnPoints(eng::GameObject* parent);

}  // namespace scenes
