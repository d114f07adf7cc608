#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// The children a copy may gain in play (a unit's shot warning and its three
// status effects: fire, poison, frost): room made with a prewarmed copy.
constexpr size_t kGainedChildren = 4;
// Each node of a copy with its place in the template's tree (preorder); the
// nodes a copy has gained are not visited. Stops where the copy's tree no
// longer follows the template's.
template <class Fn>
bool ForEachNode(const GameObject* t, GameObject* g, size_t& node, Fn&& fn) {
    fn(node++, g);
    const auto& gch = g->transform().children();
    size_t i = 0;
    for (const GameObject* c : t->transform().children()) {
        if (c->destroyed()) continue;
        if (i >= gch.size() || !ForEachNode(c, gch[i++], node, fn)) return false;
    }
    return true;
}
size_t LiveComponents(const GameObject* g) {
    size_t n = 0;
    for (auto& c : g->components())
        if (!c->destroyed()) ++n;
    return n;
}
}  // namespace

ObjectPool::ObjectPool(const GameObject* tmpl) : tmpl_(const_cast<GameObject*>(tmpl)) {}
ObjectPool::~ObjectPool() {
    for (auto& [k, m] : members_)
        if (!m->gone && m->raw->pool_ == this) Unlink(m->raw);
}

void ObjectPool::Link(GameObject* g, Member* m) {
    g->pool_ = this;
    g->poolMember_ = m;
}

void ObjectPool::Unlink(GameObject* g) {
    g->pool_ = nullptr;
    g->poolMember_ = nullptr;
    g->poolOut_ = false;
}

void ObjectPool::Forget(GameObject* obj) {
    if (!obj->poolMember_) return;
    obj->poolMember_->gone = true;
    Unlink(obj);
}

bool ObjectPool::Owns(const GameObject* obj) const { return MakerOf(obj) == this; }

size_t ObjectPool::size() const {
    size_t n = 0;
    for (auto& [k, m] : members_)
        if (!m->gone) ++n;
    return n;
}

size_t ObjectPool::available() const {
    size_t n = 0;
    for (Member* m : free_)
        if (!m->gone) ++n;
    return n;
}

void ObjectPool::Drop(Member* m) {
    if (!m->gone && m->raw->poolMember_ == m) Unlink(m->raw);
    const GameObject* key = m->raw;  // erasing frees m
    std::erase(free_, m);
    members_.erase(key);
}

void ObjectPool::Sweep() {
    std::erase_if(free_, [](Member* m) { return m->gone; });
    std::erase_if(members_, [](const auto& kv) { return kv.second->gone; });
}

// Same shape: the same children, and the same component types in order.
bool ObjectPool::Matches(const GameObject* t, const GameObject* g) const {
    if (g->destroyed() || LiveComponents(t) != g->components().size()) return false;
    size_t k = 0;
    for (auto& tc : t->components()) {
        if (tc->destroyed()) continue;
        const Component* gc = g->components()[k++].get();
        if (gc->destroyed() || typeid(*gc) != typeid(*tc)) return false;
    }
    const auto& tch = t->transform().children();
    const auto& gch = g->transform().children();
    size_t live = 0;
    for (const GameObject* c : tch)
        if (!c->destroyed()) ++live;
    if (live != gch.size()) return false;
    size_t i = 0;
    for (const GameObject* c : tch) {
        if (c->destroyed()) continue;
        if (!Matches(c, gch[i++])) return false;
    }
    return true;
}

void ObjectPool::Restore(const GameObject* t, GameObject* g, bool root) {
    World& w = *World::Current();
    g->name = t->name;
    g->tag = t->tag;
    g->layer = t->layer;
    g->transform().CopyLocalFrom(t->transform());
    if (!root) g->SetActive(t->activeSelf());  // under an inactive root: no calls yet
    map_.Add(t, g);
    size_t k = 0;
    for (auto& tc : t->components()) {
        if (tc->destroyed()) continue;
        // In place where the type allows it; a fresh clone otherwise.
        Component* c = g->components()[k].get();
        if (!w.ResetComponent(g, k, *tc)) c = w.ReplaceComponent(g, k, tc->Clone());
        ++k;
        if (!c) continue;  // Matches() rules this out
        map_.Add(tc.get(), c);
        fresh_.push_back(c);
    }
    size_t i = 0;
    const auto& gch = g->transform().children();
    for (const GameObject* c : t->transform().children()) {
        if (c->destroyed()) continue;
        Restore(c, gch[i++], false);
    }
}

GameObject* ObjectPool::Take(Vector3 position, float rotation, GameObject* parent) {
    const GameObject* t = tmpl_.Get();
    if (!t) {
        Log::Error("pool: the template of a pool is gone");
        return nullptr;
    }
    while (!free_.empty()) {
        Member* m = free_.back();
        free_.pop_back();
        if (m->gone) {
            members_.erase(m->raw);
            continue;
        }
        GameObject* g = m->raw;
        if (g->activeSelf()) g->SetActive(false);  // turned back on while it waited
        // measured: no gain: heavy frame 291.5 → 289 µs with no shape check at all (medians of 6
        // A/B runs), so a shape stamp to skip it is not worth bumping in every shape change
        if (!Matches(t, g)) {
            Log::Debug("pool: '" + g->name + "' no longer matches its template; made anew");
            Unlink(g);
            members_.erase(m->raw);
            Destroy(g);
            continue;
        }
        fresh_.clear();
        map_.clear();
        Restore(t, g, true);
        for (Component* c : fresh_) c->RemapReferences(map_);
        fresh_.clear();
        if (m->retired) {
            World::Current()->RelistTree(g);
            m->retired = false;
        }
        if (g->transform().parentObject() != parent) g->transform().SetParent(parent, false);
        g->transform().SetPosition(position);
        g->transform().SetRotation(rotation);
        g->poolOut_ = true;
        g->SetActive(t->activeSelf());
        return g;
    }
    // Sweeping walks every member: only as often as the pool doubles, not per take.
    if (members_.size() >= sweepAt_) {
        Sweep();
        sweepAt_ = std::max<size_t>(64, members_.size() * 2);
    }
    // In the storage of an ended copy of the same shape when there is one.
    GameObject* g = World::Current()->Clone(t, parent, &position, rotation, World::Storage::kSpare);
    if (!g) return nullptr;
    // A dead member not yet swept may have had this address.
    if (auto old = members_.find(g); old != members_.end()) Drop(old->second.get());
    auto m = std::make_unique<Member>();
    m->raw = g;
    MakeRoom(g, 0);
    Link(g, m.get());
    g->poolOut_ = true;
    members_[g] = std::move(m);
    RoomToReturn();
    return g;
}

void ObjectPool::RoomToReturn() {
    // Every member fits in the free list, so a return never grows it; in
    // doubling steps, as the pool grows.
    if (free_.capacity() < members_.size()) free_.reserve(2 * members_.size());
}

void ObjectPool::MakeRoom(GameObject* g, size_t extra) const {
    const GameObject* t = tmpl_.Get();
    if (!t) return;
    size_t node = 0;
    ForEachNode(t, g, node, [&](size_t at, GameObject* n) {
        Transform& tr = n->transform();
        const size_t room = at < childRoom_.size() ? childRoom_[at] : 0;
        tr.ReserveChildren(std::max(tr.children().size() + (at == 0 ? extra : 0), room));
    });
}

void ObjectPool::NoteRoom(GameObject* g) {
    // A root that never had a child has no other node, nor room to note (most
    // copies: the bullets).
    if (g->transform().childRoom() == 0) return;
    const GameObject* t = tmpl_.Get();
    if (!t) return;
    size_t node = 0;
    ForEachNode(t, g, node, [&](size_t at, GameObject* n) {
        if (at >= childRoom_.size()) childRoom_.resize(at + 1);
        childRoom_[at] = std::max(childRoom_[at], n->transform().childRoom());
    });
}

bool ObjectPool::Return(GameObject* obj) {
    if (!Owns(obj)) return false;
    if (!obj->poolOut_) return true;  // already back
    obj->poolOut_ = false;
    Member* m = obj->poolMember_;
    NoteRoom(obj);
    obj->SetActive(false);
    // After the disable calls, so nothing they started outlives the return.
    World& w = *World::Current();
    w.CancelTimed(obj);
    if (obj->destroyed()) {  // by its own disable call, which unlinked it
        Drop(m);
        return true;
    }
    free_.push_back(m);
    return true;
}

// Beyond the template's tree: components and children are appended, so the
// copy's first ones are the template's. A gained child some pool handed out
// (a unit's flame) retires to its own pool instead.
void ObjectPool::DestroyAdded(const GameObject* t, GameObject* g) {
    const size_t live = LiveComponents(t);
    const auto& comps = g->components();
    for (size_t k = comps.size(); k-- > live;) Destroy(comps[k].get());
    const auto& kids = g->transform().children();
    size_t i = 0;
    for (const GameObject* c : t->transform().children()) {
        if (c->destroyed()) continue;
        if (i >= kids.size()) return;
        DestroyAdded(c, kids[i++]);
    }
    for (size_t k = kids.size(); k-- > i;)
        if (!Pool::Retire(kids[k])) Destroy(kids[k]);
}

bool ObjectPool::Retire(GameObject* obj) {
    const GameObject* t = tmpl_.Get();
    if (!Owns(obj) || !t) return false;
    DestroyAdded(t, obj);
    if (!Return(obj)) return false;
    if (!obj->IsAlive()) return true;  // destroyed by its own disable call
    obj->poolMember_->retired = true;
    World::Current()->EndComponentHandles(obj);
    if (obj->transform().parentObject()) obj->transform().SetParent(nullptr, false);
    return true;
}

void ObjectPool::Prewarm(size_t count) {
    const GameObject* t = tmpl_.Get();
    if (!t) return;
    // Below the copies waiting now: those, grown in play, are taken first.
    // They get the room later copies come with.
    const size_t waiting = free_.size();
    for (Member* w : free_)
        if (!w->gone) MakeRoom(w->raw, 0);
    for (size_t have = size(); have < count; ++have) {
        GameObject* g = World::Current()->Clone(t, nullptr, nullptr, 0.0f, World::Storage::kFresh, true);
        if (!g) return;
        if (auto old = members_.find(g); old != members_.end()) Drop(old->second.get());
        auto m = std::make_unique<Member>();
        m->raw = g;
        m->retired = true;  // its first take relists it where a fresh copy would be
        MakeRoom(g, kGainedChildren);
        Link(g, m.get());
        free_.push_back(m.get());
        members_[g] = std::move(m);
    }
    std::rotate(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(waiting), free_.end());
    RoomToReturn();
}

// ---------------------------------------------------------------- the registry

namespace {
struct Registry {
    struct Entry {
        Handle<GameObject> tmpl;
        std::unique_ptr<ObjectPool> pool;
    };
    std::unordered_map<const GameObject*, Entry> pools;
    // Pools whose template went; kept while their copies may come back.
    std::vector<std::unique_ptr<ObjectPool>> retired;

    ObjectPool* Of(const GameObject* tmpl) {
        Entry& e = pools[tmpl];
        if (!e.pool || e.tmpl.Get() != tmpl) {
            if (e.pool) retired.push_back(std::move(e.pool));
            e.tmpl = const_cast<GameObject*>(tmpl);
            e.pool = std::make_unique<ObjectPool>(tmpl);
        }
        return e.pool.get();
    }
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

namespace Pool {

ObjectPool* Of(const GameObject* tmpl) {
    if (!tmpl || tmpl->destroyed()) return nullptr;
    return R().Of(tmpl);
}

GameObject* Spawn(const GameObject* tmpl, Vector3 position, float rotation, GameObject* parent) {
    if (!tmpl || tmpl->destroyed()) {
        Log::Error("pool: spawn of a missing template");
        return nullptr;
    }
    return R().Of(tmpl)->Take(position, rotation, parent);
}

void Return(GameObject* obj) {
    if (!obj || obj->destroyed()) return;
    if (ObjectPool* pool = ObjectPool::MakerOf(obj); pool && pool->Return(obj)) return;
    // Split children end this way by design: quietly.
    if (Log::Wants(LogLevel::Debug)) Log::Debug("pool: '" + obj->name + "' was not taken from a pool; destroyed");
    Destroy(obj);
}

void Prewarm(const GameObject* tmpl, size_t count) {
    if (ObjectPool* pool = Of(tmpl)) pool->Prewarm(count);
}

void PrewarmAll(float factor) {
    std::vector<std::pair<const GameObject*, size_t>> fills;
    for (auto& [tmpl, e] : R().pools)
        if (e.pool && e.tmpl.Get() == tmpl)
            fills.emplace_back(tmpl, static_cast<size_t>(static_cast<float>(e.pool->size()) * factor));
    for (auto& [tmpl, count] : fills) Prewarm(tmpl, count);
}

bool Owns(const GameObject* obj) { return ObjectPool::MakerOf(obj) != nullptr; }

bool Retire(GameObject* obj) {
    ObjectPool* pool = ObjectPool::MakerOf(obj);
    return pool && pool->Retire(obj);
}

void Clear() {
    R().pools.clear();
    R().retired.clear();
}

size_t PoolCount() { return R().pools.size(); }

size_t CopyCount() {
    size_t n = 0;
    for (auto& [tmpl, e] : R().pools)
        if (e.pool) n += e.pool->size();
    return n;
}

}  // namespace Pool
}  // namespace eng
