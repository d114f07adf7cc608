#pragma once
// Base of the components that exist once: the first use of Instance finds the
// scene's component of type T, or creates an object named after T carrying one.
// A T that wakes while Instance refers to another T destroys its own object.
// The stored reference is a weak handle, so after a scene change it reads empty
// and the next use resolves again in the new scene.
//
//   class RylTimer : public SingletonComponent<RylTimer> { ... };
//   float dt = RylTimer::Instance()->getDeltaTime();
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/core/TypeName.h"

template <class T>
class SingletonComponent : public eng::Behaviour<T> {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        T* found = eng::FindObjectOfType<T>();
        if (!found) found = eng::NewObject(TypeName<T>())->template AddComponent<T>();
        instance_ = found;
        return found;
    }

    // The stored reference without resolving it: empty once its object is gone.
    static T* StoredInstance() { return instance_.Get(); }

    // Derived classes that override the wake call call this first, and stop
    // when it reports that this copy is going away.
    void Awake() override { AwakeSingleton(); }

protected:
    // True when this component stays; false when it destroyed its own object.
    bool AwakeSingleton() {
        T* live = instance_.Get();
        if (live && live != static_cast<T*>(this)) {
            eng::Destroy(this->gameObject());
            return false;
        }
        return true;
    }

private:
    static inline eng::Handle<T> instance_;
};
