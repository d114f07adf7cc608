#pragma once
// Static change events. Listeners run in the order added; a listener bound to a
// component does nothing once that component is gone and is then dropped.
// Adding or removing during a raise is safe: a listener added during a raise
// first runs at the next one.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy (a cloned component's event) starts with no listeners: they were
    // added for the original.
    Event(const Event&) {}
    Event& operator=(const Event& o) {
        if (this != &o) Clear();
        return *this;
    }

    uint64_t AddListener(Fn fn) { return Add(std::move(fn), nullptr, false); }
    uint64_t AddListener(const Component* owner, Fn fn) { return Add(std::move(fn), owner, true); }

    void RemoveListener(uint64_t id) {
        for (auto& l : listeners_)
            if (l.id == id) l.removed = true;
        Compact();
    }
    void RemoveListeners(const Component* owner) {
        for (auto& l : listeners_)
            if (l.bound && l.owner.Refers(owner)) l.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& l : listeners_) l.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        ++depth_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].removed) continue;
            if (listeners_[i].bound && !listeners_[i].owner) {
                listeners_[i].removed = true;
                continue;
            }
            Fn fn = listeners_[i].fn;  // the vector may grow while it runs
            fn(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (!l.removed && (!l.bound || l.owner)) ++n;
        return n;
    }

private:
    struct Listener {
        uint64_t id;
        Fn fn;
        Handle<const Component> owner;
        bool bound;
        bool removed = false;
    };
    uint64_t Add(Fn fn, const Component* owner, bool bound) {
        uint64_t id = ++nextId_;
        listeners_.push_back(Listener{id, std::move(fn), Handle<const Component>(owner), bound});
        return id;
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    }

    std::vector<Listener> listeners_;
    uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace eng
