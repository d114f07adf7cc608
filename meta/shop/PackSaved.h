#pragma once
// Whether each one-time pack can still be obtained: 1 until it is, 0 after.
// Each key is created with 1 the first time its button is shown.
#include "foundation/save/Saved.h"

class PackSaved {
public:
    static inline Saved<int> Starter{"Starter", 1};
    static inline Saved<int> Deal{"Deal", 1};
};
