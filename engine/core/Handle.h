#pragma once
// Weak references to objects and components. Anything that can die is held
// through a Handle, which reads empty the moment its target is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace eng {

// Shared between an object and every handle to it; outlives the object.
// A pooled object's return bumps `gen`, which ends the handles made before it.
struct Life {
    bool alive = true;
    uint32_t gen = 0;
};

// Base of GameObject and Component: a name and a life token.
class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    // A copy is a new object: it gets a life of its own.
    Object(const Object& o) : name(o.name), life_(std::make_shared<Life>()) {}
    Object& operator=(const Object& o) {
        name = o.name;
        return *this;
    }
    virtual ~Object() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& LifeToken() const { return life_; }

    std::string name;

protected:
    friend class World;
    void Kill() { life_->alive = false; }
    // Ends every handle made so far without ending the object.
    void Renew() { ++life_->gen; }

private:
    std::shared_ptr<Life> life_;
};

// Maps originals to their copies while a tree is cloned.
using CloneMap = std::unordered_map<const Object*, Object*>;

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

    T* RawUnchecked() const { return ptr_; }
    const std::shared_ptr<Life>& LifeRef() const { return life_; }
    uint32_t Generation() const { return gen_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
    uint32_t gen_ = 0;
};

}  // namespace eng
