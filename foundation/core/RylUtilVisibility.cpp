// The visibility tests: collider bounds against the main camera's view.
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "foundation/core/RylUtil.h"

namespace {
// Many bullets ask every frame: say each absence once until it is mended.
bool g_warnedNoCamera = false;
bool g_warnedNoCollider = false;

bool InView(const eng::GameObject* obj, const eng::Collider2D* col) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) {
        if (!g_warnedNoCamera) eng::Log::Error("RylUtil: no main camera for the visibility test");
        g_warnedNoCamera = true;
        return false;
    }
    g_warnedNoCamera = false;
    if (!col) {
        if (!g_warnedNoCollider)
            eng::Log::Error("RylUtil: '" + (obj ? obj->name : std::string("?")) +
                            "' has no 2D collider for the visibility test");
        g_warnedNoCollider = true;
        return false;
    }
    g_warnedNoCollider = false;
    return cam->IsVisible(col->bounds());
}
}  // namespace

bool RylUtil::IsObjectVisible(const eng::GameObject* obj) {
    return InView(obj, obj ? obj->GetComponentInParent<eng::Collider2D>() : nullptr);
}

bool RylUtil::DestroyBackground(const eng::GameObject* obj) {
    return InView(obj, obj ? obj->GetComponentInChildren<eng::Collider2D>() : nullptr);
}
