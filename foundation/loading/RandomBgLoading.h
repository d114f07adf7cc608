#pragma once
// A loading background that shows one of its pictures, picked at random each
// time it is shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiSprite.h"

class RandomBgLoading : public eng::Behaviour<RandomBgLoading> {
public:
    eng::Handle<eng::UiSprite> bgUI;
    std::vector<std::string> bg;  // sprite names

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override { bgUI.Remap(map); }
};
