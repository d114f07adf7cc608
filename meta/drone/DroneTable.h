#pragma once
// The eight support drones as the hangar shows them: name, piece counter and
// the effect text of each rank. The drone id is the page index of both lists.
#include <array>
#include <string>

#include "foundation/save/DroneData.h"
#include "foundation/save/Saved.h"

struct DroneRow {
    const char* name;
    Saved<int>* pieces;
    std::array<const char*, DroneData::kTopRank> effects;  // ranks 1 to 5
};

const std::array<DroneRow, DroneData::kDroneCount>& DroneTable();

// Checked when the game starts: every row named, with a counter and five texts.
bool CheckDroneTable(std::string* why);
