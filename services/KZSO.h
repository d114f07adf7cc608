#pragma once
// The store page of the application, opened by the rating.
#include <string>

#include "engine/core/Component.h"

class KZSO : public eng::Behaviour<KZSO> {
public:
    std::string url;

    // False (logged) when the platform could not open it.
    bool OpenStorePage();
};
