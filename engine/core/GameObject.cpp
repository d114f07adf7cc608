/*
 * Carries out the object calls by handing them to the current World, which creates, clones,
 * destroys and walks the objects. SetActive and Attach change the object first and then tell the
 * world, and both still work when there is none. The free functions reach it through W(), which
 * logs and aborts without a world, but their null checks come first.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(std::string n) : transform_(this) { name = std::move(n); }
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const { return activeCached_; }
bool GameObject::isTemplate() const { return template_; }

// Changes only the object's own flag; activeInHierarchy() reads a cached value that is not updated
// here, so without a world it stays as it was.
void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    activeSelf_ = on;
    if (auto* w = World::Current()) w->ApplyActive(this);
}

// The owner is set before the world hears of the component, because Component::transform() and the
// lookups go through owner_ unchecked.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (auto* w = World::Current()) w->OnComponentAdded(raw);
}

static World& W() {
    World* w = World::Current();
    if (!w) {
        Log::Error("engine: no world");
        std::abort();
    }
    return *w;
}

GameObject* NewObject(const std::string& name, GameObject* parent) {
    return W().CreateObject(name, parent, false);
}
GameObject* NewTemplate(const std::string& name) { return W().CreateObject(name, nullptr, true); }

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->destroyed()) {
        Log::Error("instantiate: the original is missing");
        return nullptr;
    }
    return W().Clone(original, parent, nullptr, 0.0f);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation, GameObject* parent) {
    if (!original || original->destroyed()) {
        Log::Error("instantiate: the original is missing");
        return nullptr;
    }
    return W().Clone(original, parent, &position, rotation);
}

GameObject* InstantiateReused(const GameObject* original, Vector3 position, float rotation, GameObject* parent) {
    if (!original || original->destroyed()) {
        Log::Error("instantiate: the original is missing");
        return nullptr;
    }
    return W().Clone(original, parent, &position, rotation, World::Storage::kSpareAndKeep);
}

// With seconds at 0 or below, Destroy takes its immediate branch, so the returned copy is already
// marked destroyed.
GameObject* InstantiateFor(const GameObject* original, Vector3 position, float rotation, float seconds) {
    GameObject* g = InstantiateReused(original, position, rotation);
    if (g) Destroy(g, seconds);
    return g;
}

void Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (delay > 0.0f) W().DestroyObjectLater(obj, delay);
    else W().DestroyObject(obj);
}
void Destroy(Component* c) {
    if (!c) return;
    ++Component::removalEpoch_;
    W().DestroyComponent(c);
}
void DontDestroyOnLoad(GameObject* obj) {
    if (obj) W().MarkPersistent(obj);
}

GameObject* FindObjectByName(const std::string& name) {
    GameObject* found = nullptr;
    // The comma expression stores the match and yields true, which ends the walk: of several
    // objects with one name, the first visited wins.
    W().ForEachObject(false, [&](GameObject* g) { return g->name == name ? (found = g, true) : false; });
    return found;
}
GameObject* FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    W().ForEachObject(false, [&](GameObject* g) { return g->tag == tag ? (found = g, true) : false; });
    return found;
}
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    // Returns nothing, so a match does not stop the walk.
    W().ForEachObject(false, [&](GameObject* g) {
        if (g->tag == tag) out.push_back(g);
    });
    return out;
}
// A plain function pointer and context let the header's templates walk objects while World is only
// forward-declared there.
void VisitObjects(bool includeInactive, bool (*visit)(GameObject*, void*), void* ctx) {
    W().ForEachObject(includeInactive, [&](GameObject* g) { return visit(g, ctx); });
}
std::vector<GameObject*> AllObjects(bool includeInactive) { return W().Objects(includeInactive); }

}  // namespace eng
