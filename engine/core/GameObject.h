#pragma once
// A named object in the scene with a tag, a layer, an active flag, a transform
// and components. Create them with NewObject / NewTemplate / Instantiate.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;
class ObjectPool;
struct PoolMember;

class GameObject : public Object {
public:
    explicit GameObject(std::string n);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    // A view, so a literal tag costs no string.
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool isTemplate() const;
    bool persistent() const { return persistent_; }
    bool destroyed() const { return destroyed_; }

    // Adds a component; on an active object its wake and enable run at once,
    // unless a scene is being built (then they run when the build ends).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : transform_.children())
            if (includeInactive || ch->activeSelf())
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // As GetComponentInChildren: nothing under an inactive object, or an
    // active one with an inactive ancestor, unless inactive ones are asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (!includeInactive && !activeInHierarchy() && !isTemplate()) return out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parentObject())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class ObjectPool;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto* ch : transform_.children())
            if (includeInactive || ch->activeSelf()) ch->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool template_ = false;
    bool persistent_ = false;
    bool destroyed_ = false;
    bool woken_ = false;  // wake has run for this object's components
    bool activeCached_ = false;  // active in hierarchy, kept by the world
    uint64_t serial_ = 0;  // creation order
    size_t slot_ = 0;  // index in the world's object list
    bool reused_ = false;  // made by InstantiateReused: its storage is kept at its end
    // The pool that made it and its entry there, while that pool keeps it:
    // a take or return finds its pool without a search.
    ObjectPool* pool_ = nullptr;
    PoolMember* poolMember_ = nullptr;
    bool poolOut_ = false;  // handed out by that pool and not back yet
};

// Creates an active object in the current scene.
GameObject* NewObject(const std::string& name, GameObject* parent = nullptr);
// Creates a template: never active, never updated, skipped by lookups;
// Instantiate gives live copies of it.
GameObject* NewTemplate(const std::string& name);
// Copies an object (a template or a live one, with its components' current
// fields) with its children; handles inside the tree point into the copy.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation,
                        GameObject* parent = nullptr);
// Instantiate for short-lived copies made by the thousand (bullets that split):
// the same copy, made in the storage of an earlier such copy of the same shape
// destroyed since, so that it allocates nothing once enough have lived. The
// copy is a new object in every way (handles to the old one stay empty); only
// objects without children are made so, others are plain copies.
GameObject* InstantiateReused(const GameObject* original, Vector3 position, float rotation,
                              GameObject* parent = nullptr);
// A short-lived effect: a copy made as InstantiateReused makes one, destroyed
// `seconds` later. nullptr (and a log line) for a missing original.
GameObject* InstantiateFor(const GameObject* original, Vector3 position, float rotation, float seconds);
// Marks at once; freed at the end of the frame; a second call is harmless.
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c);
// Keeps a root object (and its children) across scene changes.
void DontDestroyOnLoad(GameObject* obj);

// Lookups over the live, active objects of the world.
GameObject* FindObjectByName(const std::string& name);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
std::vector<GameObject*> AllObjects(bool includeInactive = false);

// Walks the live objects without building a list; the visitor returns true to stop.
void VisitObjects(bool includeInactive, bool (*visit)(GameObject*, void*), void* ctx);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitObjects(includeInactive, [](GameObject* g, void* ctx) {
        return (*static_cast<T**>(ctx) = g->GetComponent<T>()) != nullptr;
    }, &found);
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitObjects(includeInactive, [](GameObject* g, void* ctx) {
        for (T* t : g->GetComponents<T>()) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return false;
    }, &out);
    return out;
}

// Component forwarding, defined here where GameObject is complete.
inline Transform& Component::transform() const { return owner_->transform(); }
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return owner_->GetComponentInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace eng
