/*
 * Holds the screen size and the list of enabled cameras, and maps between world and screen through
 * CameraView. Cameras join and leave the list as they are enabled and disabled, and main()
 * searches it. Each mapping call builds a fresh view, so a resize or a moved camera shows at once.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace eng {

namespace Screen {
namespace {
int gWidth = 1280, gHeight = 720;
}
int width() { return gWidth; }
int height() { return gHeight; }
void SetSize(int w, int h) {
    // A size of zero or less leaves that dimension as it was, which keeps aspect() from dividing
    // by zero.
    if (w > 0) gWidth = w;
    if (h > 0) gHeight = h;
}
}  // namespace Screen

namespace {
// The enabled cameras, so that main() need not walk the whole scene.
std::vector<Handle<Camera>>& Enabled() {
    static std::vector<Handle<Camera>> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    auto& cams = Enabled();
    // Removing itself first avoids a duplicate and puts a camera enabled again at the end of the
    // order.
    std::erase_if(cams, [this](const Handle<Camera>& h) { return !h || h.Get() == this; });
    cams.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Handle<Camera>& h) { return !h || h.Get() == this; });
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (const Handle<Camera>& h : Enabled()) {
        Camera* c = h.Get();
        if (!c || c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        // Only a fallback: a tagged camera later in the list still wins.
        if (!first) first = c;
    }
    return first;
}

Vector2 Camera::center() const { return transform().position(); }
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
float Camera::PixelsPerUnit() const { return CameraView::Of(this).PixelsPerUnit(); }
Bounds Camera::ViewBounds() const { return CameraView::Of(this).View(); }
Vector2 Camera::WorldToScreenPoint(Vector2 w) const { return CameraView::Of(this).WorldToScreen(w); }
Vector2 Camera::ScreenToWorldPoint(Vector2 s) const { return CameraView::Of(this).ScreenToWorld(s); }

CameraView CameraView::Of(const Camera* cam) {
    CameraView v;
    v.width = Screen::width();
    v.height = Screen::height();
    if (cam) {
        v.center = cam->center();
        // The floor keeps the scale finite; at size 5 and height 720 a unit is 72 pixels.
        v.size = cam->orthographicSize > 1e-4f ? cam->orthographicSize : 1e-4f;
    }
    return v;
}

}  // namespace eng
