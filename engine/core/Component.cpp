/*
 * Joins a component to the current world: routines, delayed calls and countdowns are passed on
 * with the component as their owner, and the world keeps them. The component itself holds only
 * flags and the heads of its lists there. Apart from the destructor and SetEnabled, the calls that
 * go to the world need a current one and do not check for it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() {
    // Freed with something still armed (only when its world goes first): unlist it.
    if (routineHead_ != 0xFFFFFFFFu || invokeHead_ != 0xFFFFFFFFu)
        if (auto* w = World::Current()) w->CancelTimed(this);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
namespace {
// A component that overrides nothing: its table holds the empty phases.
struct Plain final : Component {
    // Clone is pure in the base, so it must be given for the type to be created at all.
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};
using Phase = void (*)(Component*);
using Trigger = void (*)(Component*, Collider2D*);
// The function a virtual call on c would reach (a g++ extension).
Phase Target(Component* c, void (Component::*m)()) { return (Phase)(c->*m); }
Trigger Target(Component* c, void (Component::*m)(Collider2D*)) { return (Trigger)(c->*m); }
}  // namespace

// Compares the function each virtual call would reach with the one Plain reaches; the same address
// means the type does not override that phase. A type that overrides only Update gets 63 - 2 = 61,
// every skip bit but kSkipUpdate.
uint8_t Component::EmptyPhasesOfType() const {
    static Plain plain;
    auto* self = const_cast<Component*>(this);
    uint8_t out = 0;
    if (Target(self, &Component::Start) == Target(&plain, &Component::Start)) out |= kSkipStart;
    if (Target(self, &Component::FixedUpdate) == Target(&plain, &Component::FixedUpdate)) out |= kSkipFixedUpdate;
    if (Target(self, &Component::Update) == Target(&plain, &Component::Update)) out |= kSkipUpdate;
    if (Target(self, &Component::LateUpdate) == Target(&plain, &Component::LateUpdate)) out |= kSkipLateUpdate;
    if (Target(self, &Component::OnTriggerEnter2D) == Target(&plain, &Component::OnTriggerEnter2D))
        out |= kSkipTriggerEnter;
    if (Target(self, &Component::OnTriggerExit2D) == Target(&plain, &Component::OnTriggerExit2D))
        out |= kSkipTriggerExit;
    return out;
}
#pragma GCC diagnostic pop
#else
// Zero claims nothing as empty; here the bits are set later, when a call lands in the base's
// EmptyPhase.
uint8_t Component::EmptyPhasesOfType() const { return 0; }
#endif

void Component::SetEnabled(bool on) {
    // Setting the same value again must not tell the world of a change.
    if (enabled_ == on) return;
    enabled_ = on;
    if (auto* w = World::Current()) w->OnEnabledChanged(this);
}

// Goes by whether the enable call was made, not by the enabled_ setting, which can be true on an
// object that is not active.
bool Component::isActiveAndEnabled() const { return enableCalled_ && !destroyed_; }
bool Component::CompareTag(std::string_view t) const { return owner_->tag == t; }
const std::string& Component::tag() const { return owner_->tag; }

RoutineHandle Component::StartCoroutine(Routine r) { return World::Current()->StartRoutine(this, std::move(r)); }
void Component::StopCoroutine(RoutineHandle h) { World::Current()->StopRoutine(h); }
void Component::StopAllCoroutines() { World::Current()->StopRoutines(this); }
bool Component::IsRunning(RoutineHandle h) const { return World::Current()->IsRunning(h); }

void Component::Invoke(const std::string& name, float delay, SmallFunction fn) {
    // The -1 stands where InvokeRepeating passes its rate, and means the call runs once.
    World::Current()->Invoke(this, name, delay, -1.0f, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate, SmallFunction fn) {
    World::Current()->Invoke(this, name, delay, rate, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { World::Current()->CancelInvoke(this, &name); }
// A null name means every delayed call of this component, whatever its name; IsInvoking below uses
// it the same way.
void Component::CancelInvoke() { World::Current()->CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Current()->IsInvoking(this, &name); }
bool Component::IsInvoking() const { return World::Current()->IsInvoking(this, nullptr); }
void Component::CountDown(float seconds, SmallFunction fn) {
    World::Current()->timers_.CountDown(this, seconds, std::move(fn));
}
float Component::StopCountDown() { return World::Current()->timers_.StopCountDown(this); }

}  // namespace eng
