#pragma once
// Builds a drone's hangar or menu model from the tier templates (one array
// per tier, indexed by drone id) under a holder, replacing what was there.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

struct DroneModelTemplates {
    std::vector<eng::Handle<eng::GameObject>> SP1, SP2, SP3;
};

// Destroys every child of holder.
void ClearDroneModel(eng::GameObject* holder);
// The tier-`tier` model of drone `id` under holder, its run component off;
// dark tints it as a locked drone. nullptr when there is no such template.
eng::GameObject* BuildDroneModel(const DroneModelTemplates& t, int id, int tier, eng::GameObject* holder, bool dark);
