#pragma once
// Components: the game's behaviour, attached to a GameObject and called by the
// world through the lifecycle below. Derive from Behaviour<T> to get clone().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SmallFunction.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    // A copy carries the fields, not the lifecycle state or the owner.
    Component(const Component& o) : Object(o), skips_(o.skips_), enabled_(o.enabled_) {}
    ~Component() override;

    // Lifecycle, in the order the world calls them. The world calls the
    // per-frame phases and the trigger calls only on components whose type
    // overrides them (with g++ it reads that from the type when the component
    // is listed; elsewhere it learns it from the first call that lands here,
    // so there an override should not call these empty ones). A component
    // with no start of its own and none of the per-frame phases counts as
    // started as soon as it is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { EmptyPhase(kSkipFixedUpdate); }
    virtual void Update() { EmptyPhase(kSkipUpdate); }
    virtual void LateUpdate() { EmptyPhase(kSkipLateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) { EmptyPhase(kSkipTriggerEnter); }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) { EmptyPhase(kSkipTriggerExit); }

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Pool takes: gives this component the fields of `src`, a component of the
    // same type, in place (no allocation for fields that fit their storage).
    // False when the type can't, and the pool puts a fresh clone in its place.
    virtual bool CopyFrom(const Component& /*src*/) { return false; }
    // Called on a copy after its whole tree was copied, to point internal handles
    // at the copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    GameObject* gameObject() const { return owner_; }
    inline Transform& transform() const;  // defined with GameObject
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool CompareTag(std::string_view tag) const;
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
    void Invoke(const std::string& name, float delay, SmallFunction fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, SmallFunction fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    // A delayed call counted down as this component's own update would count
    // a float of seconds (so it runs in the same frame), from this frame on,
    // without a call each frame: for many short lives waiting on their time.
    // One per component; cancelled with its delayed calls.
    void CountDown(float seconds, SmallFunction fn);
    // Ends it: what was left of it, or -1 when none was running.
    float StopCountDown();

    // Lifecycle bookkeeping, read by the world.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

    // Which empty phases a component was found to have (read by the world and the physics).
    static constexpr uint8_t kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4,
                             kSkipTriggerEnter = 8, kSkipTriggerExit = 16, kSkipStart = 32;
    uint8_t skippedPhases() const { return skips_; }

    // Bumped by each Destroy(Component*) and each replaced component: a cache
    // of a component on its own object stays good while this is unchanged
    // (pool restores reset every component of an object, so a cache kept in
    // one starts again there).
    static uint32_t removalEpoch() { return removalEpoch_; }

    // While idle the world skips this component's per-frame calls; it keeps its
    // place in their order. For a component whose call would do nothing (an
    // emitter with nothing live and nothing to emit); copies start awake.
    bool idle() const { return idle_; }

protected:
    void SetIdle(bool on) { idle_ = on; }
    // Memory this component's next per-frame call reads first, outside its
    // own fields (a point list, say): the phase walk fetches it a few calls
    // ahead. Only a hint: it is never read through, and may be stale.
    void SetNextRead(const void* p) { nextRead_ = p; }
    // Copies the fields, never the lifecycle state, the owner or the life.
    Component& operator=(const Component& o) {
        if (this != &o) {
            Object::operator=(o);
            enabled_ = o.enabled_;
            idle_ = false;
        }
        return *this;
    }

private:
    friend class World;
    friend class GameObject;
    friend class Timers;
    friend struct ComponentLayout;
    friend void Destroy(Component* c);
#if defined(__GNUC__) && !defined(__clang__)
    void EmptyPhase(uint8_t) {}
#else
    void EmptyPhase(uint8_t bit) { skips_ |= bit; }
#endif
    // The phases this component's type leaves empty (g++; zero elsewhere).
    uint8_t EmptyPhasesOfType() const;
    static inline uint32_t removalEpoch_ = 0;
    GameObject* owner_ = nullptr;
    const void* nextRead_ = nullptr;
    // What every phase walk reads, together in one line with the owner.
    bool destroyed_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool idle_ = false;
    uint8_t skips_ = 0;
    uint8_t phases_ = 0;  // the world's phase lists this one is in (skip bits)
    bool enabled_ = true;
    bool awoken_ = false;
    bool startQueued_ = false;
    // Heads of this component's routines and delayed calls in the world's index.
    uint32_t routineHead_ = 0xFFFFFFFFu;
    uint32_t invokeHead_ = 0xFFFFFFFFu;
    uint32_t phaseAt_[3] = {};  // its place in each list it is in (fixed, update, late)
    uint32_t startAt_ = 0;  // its place in the world's start queue while startQueued_
    uint64_t startFrame_ = 0;
};

// The phase walk (World::RunPhase) fetches a component's first 256 bytes:
// its vtable and flags (packed right after the owner, within the first 64
// bytes) and a kind's own first fields after the base, which ends before byte
// 128, so a field added here that breaks either fails to build.
// (offsetof on a class with virtual functions: g++ and clang give the layout.)
// measured: no gain: heavy frame 563 → 552 µs with the flags after the indexes (medians of 14 A/B runs)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct ComponentLayout {
    static_assert(offsetof(Component, nextRead_) == offsetof(Component, owner_) + sizeof(void*));
    static_assert(offsetof(Component, destroyed_) == offsetof(Component, nextRead_) + sizeof(void*));
    static_assert(offsetof(Component, startQueued_) - offsetof(Component, owner_) < 32);
    static_assert(offsetof(Component, startQueued_) < 64);
    static_assert(sizeof(Component) <= 128);
};
#pragma GCC diagnostic pop

// For a component that writes its own Clone (one not made through Behaviour):
// its CopyFrom in one line, so pool takes copy it in place instead of
// replacing it with a fresh clone. Only the most derived type T copies whole.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
template <class T>
bool CopyInPlace(T& self, const Component& src) {
    if (typeid(self) != typeid(T) || typeid(src) != typeid(T)) return false;
    self = static_cast<const T&>(src);
    return true;
}
#pragma GCC diagnostic pop

// CRTP base: gives every component a clone that copies its fields. Base is
// Component, or an abstract component the game declares (what one side of the
// game calls on a component the other side gives).
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // The source is a template that never ran, so its fields are those a copy
    // would start with; assignment is used even where only the copy
    // constructor is written out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
    bool CopyFrom(const Component& src) override {
        if constexpr (std::is_copy_assignable_v<T>) {
            // Only the most derived type copies whole; anything else is cloned.
            if (typeid(*this) != typeid(T) || typeid(src) != typeid(T)) return false;
            static_cast<T&>(*this) = static_cast<const T&>(src);
            return true;
        } else {
            return false;
        }
    }
#pragma GCC diagnostic pop

protected:
    // Delayed calls of a member function.
    void Invoke(const std::string& name, float delay, void (T::*m)()) {
        T* self = static_cast<T*>(this);
        Base::Invoke(name, delay, [self, m] { (self->*m)(); });
    }
    void InvokeRepeating(const std::string& name, float delay, float rate, void (T::*m)()) {
        T* self = static_cast<T*>(this);
        Base::InvokeRepeating(name, delay, rate, [self, m] { (self->*m)(); });
    }
    using Base::Invoke;
    using Base::InvokeRepeating;
};

// dynamic_cast of a component to T, remembering each concrete type's answer:
// a concrete type always holds its T at the same offset (or never), so after
// the first cast of a type the answer costs a type lookup instead of a walk
// of the class hierarchy with name compares.
namespace detail {
struct CastEntry {
    const std::type_info* type = nullptr;
    int32_t offset = 0;
    bool is = false;
};
constexpr size_t kCastSlots = 64, kCastProbes = 4;
// A type not in its own slot: the few slots after it, then a cast into the
// first empty one (or into its own when they are all taken). The type records
// lie close together, and with one slot per index the many unit kinds a
// blast meets, or a number template's tweens, evicted each other on every
// call. A type is never past an empty slot: slots are never emptied.
template <class T>
[[gnu::noinline]] const CastEntry& CastSlot(CastEntry* cache, size_t home, Component* c, const std::type_info* ti) {
    CastEntry* slot = &cache[home];  // its own when empty, or when the probed ones are all taken
    if (slot->type)
        for (size_t i = 1; i < kCastProbes; ++i) {
            CastEntry& e = cache[(home + i) % kCastSlots];
            if (e.type == ti) return e;
            if (!e.type) {
                slot = &e;
                break;
            }
        }
    T* t = dynamic_cast<T*>(c);
    slot->type = ti;
    slot->is = t != nullptr;
    slot->offset = t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : 0;
    return *slot;
}
}  // namespace detail

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    static thread_local detail::CastEntry cache[detail::kCastSlots];
    const std::type_info* ti = &typeid(*c);
    const size_t home = (reinterpret_cast<std::uintptr_t>(ti) >> 4) % detail::kCastSlots;
    const detail::CastEntry& e = cache[home].type == ti ? cache[home] : detail::CastSlot<T>(cache, home, c, ti);
    return e.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace eng
