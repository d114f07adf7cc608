/*
 * Turns saved progress and a planet's position into open worlds, planet sizes and wave records.
 * Pressable joins the two sides: ZoneScale must give a value and the world must be open.
 */
#include "meta/map/WorldMapRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/save/GameData.h"

namespace worldmap {

const std::array<PlanetInfo, kWorldCount> kPlanetInfos{{
    {"planet_1", "Amethyst Drift", "Boss: The Warden Hive",
     "A violet nebula at the edge of the frontier.\nScout swarms gather here before every raid."},
    {"planet_2", "Tidewell", "Boss: Coral Leviathan",
     "Teal oceans of frozen gas.\nSomething vast circles below the surface."},
    {"planet_3", "Crimson Verge", "Boss: Scarlet Sovereign",
     "A burning rim of red dwarfs.\nThe fleet's heavy guns are forged in its furnaces."},
    {"planet_4", "Ember Crown", "Boss: Auric Colossus",
     "The amber heart of the enemy empire.\nOnly the strongest pilots return."},
}};

int OpenWorld(int highestChapter) { return std::clamp(highestChapter, 0, kWorldCount - 1); }

bool IsOpen(int world, int highestChapter) { return world >= 0 && world <= OpenWorld(highestChapter); }

std::optional<float> ZoneScale(float x, float deltaPos) {
    // Both edges are excluded. A deltaPos of 0 or less leaves no x inside, so the division below
    // never has a zero divisor.
    if (!(-deltaPos < x && x < deltaPos)) return std::nullopt;
    // Falls evenly from 1.2 in the middle towards 0.7 at the edge: with deltaPos 1.85, x = 0.925
    // gives 0.5 * 0.5 + 0.7 = 0.95.
    return (deltaPos - std::fabs(x)) / deltaPos * (kMaxScale - kMinScale) + kMinScale;
}

bool Pressable(int world, float x, int highestChapter, float deltaPos) {
    return ZoneScale(x, deltaPos).has_value() && IsOpen(world, highestChapter);
}

int TopStage(int world) {
    switch (world) {
        case 0: return GameData::HighestLevelWorld1;
        case 1: return GameData::HighestLevelWorld2;
        case 2: return GameData::HighestLevelWorld3;
        case 3: return GameData::HighestLevelWorld4;
        default: return 0;
    }
}

std::string TopStageText(int world) { return "Top Stage: " + std::to_string(TopStage(world)) + "/40"; }

}  // namespace worldmap
