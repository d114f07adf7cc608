#pragma once
// Saved values of the energy clock that no other layer declares.
#include <string>

#include "foundation/save/Saved.h"

class EnergySaved {
public:
    EnergySaved() = delete;
    // The last energy period boundary, as "MM/dd/yyyy HH:mm:ss" local time;
    // empty until the first menu start writes it.
    static inline Saved<std::string> EnergyData{"EnergyData", ""};
};
