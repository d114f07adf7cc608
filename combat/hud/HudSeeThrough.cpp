/*
 * Compares the ship's point with a HUD piece's rectangle, both brought into canvas coordinates,
 * and moves the panel's alpha a step towards the see-through or the full value each frame.
 */
#include "combat/hud/HudSeeThrough.h"

#include <algorithm>
#include <cmath>

#include "combat/ship/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"

// Edges count as covered: a width of 200 with a margin of 30 reaches 130 either side of the
// centre.
bool HudSeeThrough::Covers(eng::Vector2 centre, eng::Vector2 size, float margin, eng::Vector2 point) {
    return std::fabs(point.x - centre.x) <= size.x * 0.5f + margin &&
           std::fabs(point.y - centre.y) <= size.y * 0.5f + margin;
}

void HudSeeThrough::Update() {
    eng::Panel* panel = fade.Get();
    const eng::Widget* w = area.Get();
    const eng::Ui* ui = eng::Ui::Current();
    if (!panel || !w || !ui) return;
    bool under = false;
    const eng::Camera* cam = camera ? camera.Get() : eng::Camera::main();
    const PlayerController* ship = PlayerController::Instance.Get();
    // With no camera or active ship, under stays false and the piece returns to full alpha.
    if (cam && ship && ship->gameObject()->activeInHierarchy()) {
        const eng::Vector3 s = ship->transform().position();
        const eng::Vector2 shipAt = ui->WindowToCanvas(cam->WorldToScreenPoint({s.x, s.y}));
        // UI objects' world positions are in UI-camera units (UiRoot).
        const eng::Vector3 at = w->transform().position() * (1.0f / eng::UiRoot::kUnitsPerPixel);
        const eng::Vector3 k = w->transform().lossyScale() * (1.0f / eng::UiRoot::kUnitsPerPixel);
        // A mirrored piece has a negative scale; its size must stay positive, while the centre
        // offset below keeps the sign.
        const eng::Vector2 size{w->size.x * std::fabs(k.x), w->size.y * std::fabs(k.y)};
        const eng::Vector2 centre = eng::Vector2{at.x, at.y} + eng::Vector2{w->LocalCenter().x * k.x, w->LocalCenter().y * k.y};
        under = Covers(centre, size, margin, shipAt);
    }
    const float target = under ? seeThroughAlpha : 1.0f;
    const float step = fadePerSecond * eng::Time::unscaledDeltaTime();
    // The clamp prevents overshoot: at the defaults, going from 1 to 0.3 takes 0.7 / 5 = 0.14 s.
    panel->alpha = panel->alpha < target ? std::min(target, panel->alpha + step) : std::max(target, panel->alpha - step);
}

void HudSeeThrough::RemapReferences(const eng::CloneMap& map) {
    area.Remap(map);
    fade.Remap(map);
    camera.Remap(map);
}
