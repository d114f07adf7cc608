#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() {
    // Freed with something still armed (only when its world goes first): unlist it.
    if (routineHead_ != 0xFFFFFFFFu || invokeHead_ != 0xFFFFFFFFu)
        if (auto* w = World::Current()) w->CancelTimed(this);
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (auto* w = World::Current()) w->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enableCalled_ && !destroyed_; }
bool Component::CompareTag(const std::string& t) const { return owner_->tag == t; }
const std::string& Component::tag() const { return owner_->tag; }

RoutineHandle Component::StartCoroutine(Routine r) { return World::Current()->StartRoutine(this, std::move(r)); }
void Component::StopCoroutine(RoutineHandle h) { World::Current()->StopRoutine(h); }
void Component::StopAllCoroutines() { World::Current()->StopRoutines(this); }
bool Component::IsRunning(RoutineHandle h) const { return World::Current()->IsRunning(h); }

void Component::Invoke(const std::string& name, float delay, SmallFunction fn) {
    World::Current()->Invoke(this, name, delay, -1.0f, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate, SmallFunction fn) {
    World::Current()->Invoke(this, name, delay, rate, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { World::Current()->CancelInvoke(this, &name); }
void Component::CancelInvoke() { World::Current()->CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Current()->IsInvoking(this, &name); }
bool Component::IsInvoking() const { return World::Current()->IsInvoking(this, nullptr); }

}  // namespace eng
