/*
 * Empties a model holder and places a display copy of a drone template under it. BuildDroneModel
 * only adds a child, so a caller that replaces a model runs ClearDroneModel first.
 */
#include "meta/drone/DroneModel.h"

#include "combat/drones/SupportShip.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

void ClearDroneModel(eng::GameObject* holder) {
    if (!holder) return;
    for (eng::GameObject* child : holder->transform().children()) eng::Destroy(child);
}

eng::GameObject* BuildDroneModel(const DroneModelTemplates& t, int id, int tier, eng::GameObject* holder, bool dark) {
    const auto& list = tier >= 3 ? t.SP3 : tier == 2 ? t.SP2 : t.SP1;
    if (!holder || id < 0 || static_cast<size_t>(id) >= list.size() || !list[static_cast<size_t>(id)]) return nullptr;
    eng::GameObject* model = eng::Instantiate(list[static_cast<size_t>(id)].Get(), holder);
    if (!model) return nullptr;
    if (SupportShip* s = model->GetComponent<SupportShip>()) s->SetEnabled(false);
    // Each widget keeps its own alpha under the dark tint, so translucent parts stay translucent.
    if (dark)
        for (eng::Widget* w : model->GetComponentsInChildren<eng::Widget>(true))
            w->SetColor(eng::Color::Bytes(39, 39, 39, 255).WithAlpha(w->color.a));
    return model;
}
