#pragma once
// A list of handlers (button clicks, tween ends). A handler bound to a
// component does nothing once that component is gone, and when its object tree
// is cloned it follows the copy of that component, so templates with buttons
// and tweens work after Instantiate.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ScratchList.h"

namespace eng {

class UiCallbacks {
public:
    // A free handler; a clone keeps calling the same function.
    void Add(std::function<void()> fn, bool oneShot = false) {
        entries_.push_back(
            {Handle<Component>(), false, oneShot, std::make_shared<const Call>(Call{nullptr, std::move(fn)})});
    }
    // A member function of a component.
    template <class T>
    void Add(T* target, void (T::*method)(), bool oneShot = false) {
        AddBound(target, [method](Component* c) { (static_cast<T*>(c)->*method)(); }, oneShot);
    }
    // A lambda that receives the (possibly remapped) component.
    template <class T>
    void Add(T* target, std::function<void(T&)> fn, bool oneShot = false) {
        AddBound(target, [fn = std::move(fn)](Component* c) { fn(*static_cast<T*>(c)); }, oneShot);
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
        if (entries_.empty()) return;  // most tweens end with none
        ScratchList<Entry> list;  // a handler may invoke again
        std::vector<Entry>& now = *list;
        now.assign(entries_.begin(), entries_.end());
        std::erase_if(entries_, [](const Entry& e) { return e.oneShot || (e.bound && !e.target); });
        for (auto& e : now) {
            if (e.bound) {
                if (Component* c = e.target.Get()) e.call->member(c);
            } else if (e.call->plain) {
                e.call->plain();
            }
        }
    }

    void Remap(const CloneMap& map) {
        for (auto& e : entries_)
            if (e.bound) e.target.Remap(map);
    }

private:
    struct Call {
        std::function<void(Component*)> member;
        std::function<void()> plain;
    };
    // The function is shared by the entry's copies (a clone's list, an
    // invoke's round): copying one copies no captures.
    struct Entry {
        Handle<Component> target;
        bool bound;
        bool oneShot;
        std::shared_ptr<const Call> call;
    };
    void AddBound(Component* target, std::function<void(Component*)> member, bool oneShot) {
        entries_.push_back(
            {Handle<Component>(target), true, oneShot, std::make_shared<const Call>(Call{std::move(member), nullptr})});
    }
    std::vector<Entry> entries_;
};

}  // namespace eng
