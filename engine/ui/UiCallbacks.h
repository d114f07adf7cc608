#pragma once
// A list of handlers (button clicks, tween ends). A handler bound to a
// component does nothing once that component is gone, and when its object tree
// is cloned it follows the copy of that component, so templates with buttons
// and tweens work after Instantiate.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ScratchList.h"

namespace eng {

class UiCallbacks {
public:
    // A free handler; a clone keeps calling the same function.
    void Add(std::function<void()> fn, bool oneShot = false) {
        entries_.push_back({Handle<Component>(), false, nullptr, std::move(fn), oneShot});
    }
    // A member function of a component.
    template <class T>
    void Add(T* target, void (T::*method)(), bool oneShot = false) {
        entries_.push_back({Handle<Component>(static_cast<Component*>(target)), true,
                            [method](Component* c) { (static_cast<T*>(c)->*method)(); }, nullptr,
                            oneShot});
    }
    // A lambda that receives the (possibly remapped) component.
    template <class T>
    void Add(T* target, std::function<void(T&)> fn, bool oneShot = false) {
        entries_.push_back({Handle<Component>(static_cast<Component*>(target)), true,
                            [fn = std::move(fn)](Component* c) { fn(*static_cast<T*>(c)); }, nullptr,
                            oneShot});
    }
    // Replaces every handler with one.
    void Set(std::function<void()> fn) {
        entries_.clear();
        Add(std::move(fn));
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Runs the handlers present when it starts; handlers may add or clear.
    void Invoke() {
        ScratchList<Entry> list;  // a handler may invoke again
        std::vector<Entry>& now = *list;
        now.assign(entries_.begin(), entries_.end());
        std::erase_if(entries_, [](const Entry& e) { return e.oneShot || (e.bound && !e.target); });
        for (auto& e : now) {
            if (e.bound) {
                if (Component* c = e.target.Get()) e.member(c);
            } else if (e.plain) {
                e.plain();
            }
        }
    }

    void Remap(const CloneMap& map) {
        for (auto& e : entries_)
            if (e.bound) e.target.Remap(map);
    }

private:
    struct Entry {
        Handle<Component> target;
        bool bound;
        std::function<void(Component*)> member;
        std::function<void()> plain;
        bool oneShot;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
