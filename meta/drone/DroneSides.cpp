/*
 * Reads and writes the saved drone id of one side, with the left flag choosing the entry. Ids are
 * stored without a range check, so callers validate what they read.
 */
#include "meta/drone/DroneSides.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DroneData.h"

int DroneSides::Read(bool left) {
    Saved<int>& side = left ? DroneData::SPLeft : DroneData::SPRight;
    if (!eng::Prefs::HasKey(side.Key())) side = -1;
    return side;
}

void DroneSides::Write(bool left, int id) {
    Saved<int>& side = left ? DroneData::SPLeft : DroneData::SPRight;
    // Compared before the assignment overwrites the old value; a missing key counts as a change.
    const bool changed = !eng::Prefs::HasKey(side.Key()) || side.Get() != id;
    side = id;
    if (changed) eng::Log::Info(std::string("drone: side ") + (left ? "left" : "right") + " id=" + std::to_string(id));
}
