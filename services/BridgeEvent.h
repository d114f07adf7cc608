#pragma once
// The completion and failure callbacks that callers hand to the bridge: a
// parameterless event they create, with listeners bound to their components
// so a listener whose component is gone does nothing.
#include <functional>
#include <memory>

#include "engine/core/Event.h"

using BridgeEvent = std::shared_ptr<eng::Event<>>;

// An event with one listener bound to owner (or unbound when owner is null).
inline BridgeEvent MakeBridgeEvent(const eng::Component* owner, std::function<void()> fn) {
    auto e = std::make_shared<eng::Event<>>();
    if (owner)
        e->AddListener(owner, std::move(fn));
    else
        e->AddListener(std::move(fn));
    return e;
}

inline void RaiseIfAny(const BridgeEvent& e) {
    if (e) e->Raise();
}
