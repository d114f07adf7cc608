/*
 * Stretches a sprite to the main camera's view, each axis on its own, so proportions may change;
 * it runs only at start and does not follow later zoom or screen changes.
 */
#include "combat/background/BgAutoScaleFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

eng::Vector2 BgAutoScaleFit::FitScale(float h, float screenWidth, float screenHeight, eng::Vector2 size) {
    const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
    // With h = 5 at 1920x1080 the view is 17.78 by 10 units, so a 4 by 5 sprite gets scale 4.44 by
    // 2.
    return {size.x > 0 ? 2 * h * aspect / size.x : 1.0f, size.y > 0 ? 2 * h / size.y : 1.0f};
}

void BgAutoScaleFit::Start() {
    eng::Camera* cam = eng::Camera::main();
    if (!sr) sr = GetComponent<eng::SpriteRenderer>();
    if (!cam || !sr) return;
    const eng::Vector2 s = FitScale(cam->orthographicSize, static_cast<float>(eng::Screen::width()),
                                    static_cast<float>(eng::Screen::height()), sr->size());
    transform().localScale.x = s.x;
    transform().localScale.y = s.y;
}

void BgAutoScaleFit::RemapReferences(const eng::CloneMap& map) { sr.Remap(map); }
