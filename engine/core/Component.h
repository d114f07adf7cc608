#pragma once
// Components: the game's behaviour, attached to a GameObject and called by the
// world through the lifecycle below. Derive from Behaviour<T> to get clone().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    // A copy carries the fields, not the lifecycle state or the owner.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // Lifecycle, in the order the world calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on a copy after its whole tree was copied, to point internal handles
    // at the copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool CompareTag(const std::string& tag) const;
    const std::string& tag() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Routines end when their object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine r);
    void StopCoroutine(RoutineHandle h);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle h) const;

    // Delayed calls by name, in scaled time; they go on while the component is
    // disabled and end with its destruction or its return to a pool.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Lifecycle bookkeeping, read by the world.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    uint64_t startFrame_ = 0;
    bool destroyed_ = false;
};

// CRTP base: gives every component a clone that copies its fields.
template <class T>
class Behaviour : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

protected:
    // Delayed calls of a member function.
    void Invoke(const std::string& name, float delay, void (T::*m)()) {
        T* self = static_cast<T*>(this);
        Component::Invoke(name, delay, [self, m] { (self->*m)(); });
    }
    void InvokeRepeating(const std::string& name, float delay, float rate, void (T::*m)()) {
        T* self = static_cast<T*>(this);
        Component::InvokeRepeating(name, delay, rate, [self, m] { (self->*m)(); });
    }
    using Component::Invoke;
    using Component::InvokeRepeating;
};

}  // namespace eng
