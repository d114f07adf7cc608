#pragma once
// The world map's rules: which worlds are open, how a planet grows near the
// middle of the list, the best wave shown per world, and the designer's
// table of the four worlds.
#include <array>
#include <optional>
#include <string>

namespace worldmap {

constexpr int kWorldCount = 4;
constexpr float kMinScale = 0.7f;
constexpr float kMaxScale = 1.2f;
constexpr float kDeltaPos = 1.85f;  // world units either side of the middle

// "HighestChapter" reaches 4 once the last world is cleared, which indexes no
// world: the highest world to show, preselect and play is at most 3.
int OpenWorld(int highestChapter);
bool IsOpen(int world, int highestChapter);

// The target scale of a planet at horizontal position x, or none outside the
// zone (there it is 0.7 at once and cannot be pressed).
std::optional<float> ZoneScale(float x, float deltaPos = kDeltaPos);
// Pressable only inside the zone and only when open.
bool Pressable(int world, float x, int highestChapter, float deltaPos = kDeltaPos);

// The best wave of a world (0 for an index outside 0..3).
int TopStage(int world);
// "Top Stage: N/40".
std::string TopStageText(int world);

struct PlanetInfo {
    const char* planetSpriteName;
    const char* planetName;
    const char* bossName;
    const char* planetInfo;
};
extern const std::array<PlanetInfo, kWorldCount> kPlanetInfos;

}  // namespace worldmap
