/*
 * Passes spawn requests on to the engine's pool, answering a missing template with nullptr before
 * the pool is reached.
 */
#include "foundation/core/RylObjectPool.h"

#include "engine/pool/ObjectPool.h"

eng::GameObject* RylObjectPool::GetObjectPoolGo(const eng::GameObject* tmpl, eng::Vector3 position,
                                                float rotation) {
    if (!tmpl) return nullptr;
    return eng::Pool::Spawn(tmpl, position, rotation);
}
