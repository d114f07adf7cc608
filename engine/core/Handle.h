#pragma once
// Weak references to objects and components. Anything that can die is held
// through a Handle, which reads empty the moment its target is destroyed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// Shared between an object and every handle to it; outlives the object.
// A pooled object's return bumps `gen`, which ends the handles made before it.
struct Life {
    bool alive = true;
    uint32_t gen = 0;
};

// Base of GameObject and Component: a life token. (Objects have names;
// components do without, so the fields each phase walk reads share the
// component's first line with its vtable.)
class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    // A copy is a new object: it gets a life of its own.
    Object(const Object&) : life_(std::make_shared<Life>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& LifeToken() const { return life_; }

protected:
    friend class World;
    void Kill() { life_->alive = false; }
    // Ends every handle made so far without ending the object.
    void Renew() { ++life_->gen; }
    // A destroyed object's storage made into a new object: alive again, and
    // the handles made to its old life stay empty.
    void Relive() {
        life_->alive = true;
        ++life_->gen;
    }

private:
    std::shared_ptr<Life> life_;
};

// Maps originals to their copies while a tree is cloned. A flat list rather
// than a hash map: copied trees are small and copied every frame (bullets), and
// a kept list allocates nothing once it has grown; a large one is sorted on its
// first lookup.
class CloneMap {
public:
    using value_type = std::pair<const Object*, Object*>;
    using const_iterator = const value_type*;

    // The entry of an original, made (empty) when missing.
    Object*& operator[](const Object* key) {
        if (value_type* e = Lookup(key)) return e->second;
        return Add(key, nullptr);
    }
    // A new entry; the caller knows the original is not mapped yet.
    Object*& Add(const Object* key, Object* copy) {
        if (!items_.empty() && std::less<const Object*>()(key, items_.back().first)) sorted_ = false;
        items_.emplace_back(key, copy);
        return items_.back().second;
    }
    const_iterator find(const Object* key) const {
        const value_type* e = Lookup(key);
        return e ? e : end();
    }
    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + items_.size(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        sorted_ = true;
    }

private:
    static constexpr size_t kLinear = 16;
    value_type* Lookup(const Object* key) const {
        if (items_.size() <= kLinear) {
            for (value_type& e : items_)
                if (e.first == key) return &e;
            return nullptr;
        }
        if (!sorted_) {
            std::sort(items_.begin(), items_.end(),
                      [](const value_type& a, const value_type& b) { return std::less<const Object*>()(a.first, b.first); });
            sorted_ = true;
        }
        auto it = std::lower_bound(items_.begin(), items_.end(), key,
                                   [](const value_type& e, const Object* k) { return std::less<const Object*>()(e.first, k); });
        return (it != items_.end() && it->first == key) ? &*it : nullptr;
    }
    // Sorting a large map on lookup changes no mapping.
    mutable std::vector<value_type> items_;
    mutable bool sorted_ = true;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : ptr_(o.RawUnchecked()), life_(o.LifeRef()), gen_(o.Generation()) {}

    void Reset(T* p = nullptr) {
        ptr_ = p;
        life_ = p ? static_cast<const Object*>(p)->LifeToken() : nullptr;
        gen_ = life_ ? life_->gen : 0;
    }
    Handle& operator=(T* p) {
        Reset(p);
        return *this;
    }
    Handle& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    T* Get() const { return (life_ && life_->alive && life_->gen == gen_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Points a copied handle into the copied tree when its target was copied too.
    void Remap(const CloneMap& map) {
        if (!ptr_) return;
        auto it = map.find(static_cast<const Object*>(ptr_));
        if (it != map.end()) Reset(dynamic_cast<T*>(it->second));
    }

    // Whether it was made for `p`, alive or not: for finding a handle by the
    // object it names, even while that object is being torn down.
    bool Refers(const T* p) const { return ptr_ == p; }
    // Set once, and its object gone since.
    bool Lost() const { return ptr_ && !Get(); }
    uint32_t Generation() const { return gen_; }

private:
    template <class>
    friend class Handle;
    T* RawUnchecked() const { return ptr_; }
    const std::shared_ptr<Life>& LifeRef() const { return life_; }

    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
    uint32_t gen_ = 0;
};

}  // namespace eng
