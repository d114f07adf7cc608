#include "engine/core/World.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/LargePages.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

namespace eng {
namespace {
constexpr double kEps = 1e-6;
constexpr int kMaxFixedSteps = 17;  // 1/3 s of 0.02 s steps
}  // namespace

World::World() {
    LargePages::Start();
    if (current_) Log::Warning("engine: a second world replaces the current one");
    current_ = this;
}

World::~World() {
    timers_.Clear();
    for (PhaseList* p : {&fixedPhase_, &updatePhase_, &latePhase_}) {
        p->list.clear();
        p->holes = 0;
    }
    // Children are freed with the flat list; unlink them first so no destructor
    // walks a freed parent.
    for (auto& o : objects_) {
        if (!o) continue;
        ObjectPool::Forget(o.get());  // pools outlive the world
        o->transform_.children_.clear();
        o->transform_.LinkParent(nullptr);
    }
    objects_.clear();
    if (current_ == this) current_ = nullptr;
}

// ---------------------------------------------------------------- frame loop

void World::Step(double realDelta) {
    ++frame_;
    unscaledDelta_ = static_cast<float>(realDelta);
    realTime_ += realDelta;
    delta_ = std::min(static_cast<float>(realDelta), kMaxDelta) * timeScale_;
    time_ += delta_;

    // Systems are walked by index: one added during a phase joins it, none is copied.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameStart();
    RunStarts();
    FixedSteps();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreUpdate();
    RunPhase<&Component::Update>(updatePhase_);
    timers_.RunDelayedCalls();
    timers_.ResumeRoutines();
    RunPhase<&Component::LateUpdate>(latePhase_);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    for (auto& h : frameEndHooks_) h();
    FreeDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameEnd();
    ProcessSceneLoads();
    LargePages::Follow();
}

void World::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Those queued in earlier frames start in queue order; those queued in
    // this frame, or by these starts, wait and keep their order.
    const size_t n = pendingStarts_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStarts_[i];
        if (!c || c->startFrame_ >= frame_) continue;
        pendingStarts_[i] = nullptr;
        if (c->started_) continue;
        c->startQueued_ = false;
        // Disabled before its start: it starts when it is enabled again.
        if (!c->enableCalled_) continue;
        c->started_ = true;
        c->Start();
    }
    size_t kept = 0;
    for (size_t i = 0; i < pendingStarts_.size(); ++i)
        if (Component* c = pendingStarts_[i]) {
            if (kept != i) c->startAt_ = static_cast<uint32_t>(kept);
            pendingStarts_[kept++] = c;
        }
    pendingStarts_.resize(kept);
}

void World::Unqueue(Component* c) {
    if (c->startQueued_ && c->startAt_ < pendingStarts_.size() && pendingStarts_[c->startAt_] == c)
        pendingStarts_[c->startAt_] = nullptr;
}

void World::FixedSteps() {
    if (timeScale_ <= 0.0f) return;
    fixedAccumulator_ += delta_;
    int n = 0;
    while (fixedAccumulator_ + kEps >= fixedDeltaTime_ && n < kMaxFixedSteps) {
        inFixed_ = true;
        fixedTime_ += fixedDeltaTime_;
        RunPhase<&Component::FixedUpdate>(fixedPhase_);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(fixedDeltaTime_);
        inFixed_ = false;
        fixedAccumulator_ -= fixedDeltaTime_;
        ++n;
    }
    if (n == kMaxFixedSteps) fixedAccumulator_ = 0;
    fixedTime_ = std::max(fixedTime_, time_ - fixedDeltaTime_);
}

// Walks the list once, calling the enabled and started components and
// dropping, in place, those disabled, destroyed or found to skip the phase.
// Components that join during the walk wait for the next one.
template <void (Component::*Fn)()>
void World::RunPhase(PhaseList& phase) {
    auto& list = phase.list;
    const uint8_t bit = phase.skipBit;
    const size_t n = list.size();
    constexpr size_t kAhead = 8, kOwnerAhead = 4;  // components are scattered on the heap: fetch ahead of the walk
    // One that leaves leaves a hole: the others keep their places (and their
    // cache lines clean) until the holes are worth closing.
    // measured: no gain: heavy frame 676 → 654 µs, combat frame 635 → 582 µs closing each hole at once
    auto leave = [&](size_t i, Component* c) {
        c->phases_ &= static_cast<uint8_t>(~bit);
        list[i] = nullptr;
        ++phase.holes;
    };
    for (size_t i = 0; i < n; ++i) {
        // The object's first four lines: its vtable, the flags read here and,
        // after them, where a kind's own fields sit; then, once the start is
        // in, the owner's transform, which most calls read first. The field
        // orders these offsets rely on are held at build time by
        // ComponentLayout and TransformLayout.
        // measured: heavy frame 574 → 677 µs without any of these fetches (medians of 14 A/B runs)
        if (i + kAhead < n)
            if (const Component* a = list[i + kAhead]) {
                const char* at = reinterpret_cast<const char*>(a);
                // measured, each fetch left out alone: the component's start and flags, bullets frame
                // 472 → 502 µs; the two lines of a kind's fields, within the noise (medians of 14)
                __builtin_prefetch(at);
                __builtin_prefetch(at + 64);
                __builtin_prefetch(at + 128);
                __builtin_prefetch(at + 192);
            }
        if (i + kOwnerAhead < n)
            if (const Component* a = list[i + kOwnerAhead]) {
                // measured, left out alone: the transform, bullets frame 360 → 389 µs; the next
                // read, within the noise (medians of 14)
                const Transform* t = &a->owner_->transform_;
                __builtin_prefetch(&t->localPosition);
                __builtin_prefetch(&t->parentT_);
                if (a->nextRead_) __builtin_prefetch(a->nextRead_);
            }
        Component* c = list[i];
        if (!c) continue;
        if (c->destroyed_ || !c->enableCalled_ || (c->skips_ & bit)) {
            leave(i, c);
            continue;
        }
        // measured: no gain: heavy frame 308 → 311 µs with idle ones parked in the lists (a mark in
        // the entry, so the walk neither reads nor fetches them; medians of 16 A/B runs of 3,000 frames)
        if (!c->started_ || c->idle_) continue;
        (c->*Fn)();
        if (c->skips_ & bit) leave(i, c);  // it reached the empty phase
    }
    if (phase.holes <= 64 || phase.holes * 4 <= list.size()) return;
    // Closed in order, so the walks keep their order.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i]) {
            if (kept != i) c->phaseAt_[phase.index] = static_cast<uint32_t>(kept);
            list[kept++] = c;
        }
    list.resize(kept);
    phase.holes = 0;
}

// Leaves the phase lists before it is freed, without a walk of them.
void World::Unlist(Component* c) {
    for (PhaseList* p : {&fixedPhase_, &updatePhase_, &latePhase_}) {
        if (!(c->phases_ & p->skipBit)) continue;
        c->phases_ &= static_cast<uint8_t>(~p->skipBit);
        const size_t i = c->phaseAt_[p->index];
        if (i < p->list.size() && p->list[i] == c) p->list[i] = nullptr;
        else std::replace(p->list.begin(), p->list.end(), c, static_cast<Component*>(nullptr));
        ++p->holes;
    }
}

// A new component joins the phases its type does not leave empty, in
// creation order (a walk drops it again while it is not enabled).
void World::Listed(Component* c) {
    c->skips_ |= c->EmptyPhasesOfType();
    JoinPhases(c);
}

// An enabled component (re)joins the phases it has not been found to skip.
void World::JoinPhases(Component* c) {
    auto join = [c](PhaseList& p) {
        if ((c->skips_ | c->phases_) & p.skipBit) return;
        c->phases_ |= p.skipBit;
        c->phaseAt_[p.index] = static_cast<uint32_t>(p.list.size());
        p.list.push_back(c);
    };
    join(fixedPhase_);
    join(updatePhase_);
    join(latePhase_);
}

void World::Quit() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->destroyed_ && c->awoken_) c->OnApplicationQuit();
        }
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name, GameObject* parent, bool isTemplate) {
    auto obj = std::make_unique<GameObject>(name);
    GameObject* g = obj.get();
    Enlist(std::move(obj), parent, isTemplate);
    ApplyActive(g);
    return g;
}

void World::Enlist(std::unique_ptr<GameObject> obj, GameObject* parent, bool isTemplate) {
    GameObject* g = obj.get();
    g->serial_ = ++nextSerial_;
    g->template_ = isTemplate || (parent && parent->template_);
    g->slot_ = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        g->transform_.LinkParent(parent);
        parent->transform_.children_.push_back(g);
    }
}

size_t World::ShapeOf(const GameObject* g, bool liveOnly) {
    // Keyed by each type's record, not its name: hash_code hashes the name's
    // string, and this runs for every copy made or freed. SameShape still
    // compares the types themselves, so a key that misses costs only a spare.
    size_t h = 0x9e3779b97f4a7c15ull;
    for (auto& c : g->components_) {
        if (liveOnly && c->destroyed_) continue;
        h = (h ^ reinterpret_cast<uintptr_t>(&typeid(*c))) * 0x100000001b3ull;
    }
    return h;
}

bool World::SameShape(const GameObject* spare, const GameObject* src) const {
    if (!src->transform_.children_.empty()) return false;
    size_t k = 0;
    const auto& mine = spare->components_;
    for (auto& c : src->components_) {
        if (c->destroyed_) continue;
        if (k >= mine.size() || typeid(*mine[k]) != typeid(*c)) return false;
        ++k;
    }
    return k == mine.size();
}

GameObject* World::CloneIntoSpare(const GameObject* src, GameObject* parent, CloneMap& map,
                                  std::vector<Component*>& made) {
    if (spares_.empty() || !src->transform_.children_.empty()) return nullptr;
    auto it = spares_.find(ShapeOf(src, true));
    if (it == spares_.end() || it->second.empty()) return nullptr;
    std::unique_ptr<GameObject> obj = std::move(it->second.back());
    it->second.pop_back();
    --spareCount_;
    GameObject* g = obj.get();
    if (!SameShape(g, src)) return nullptr;  // another shape of the same key: freed here
    // The fields first, as a copy's constructors would give them; a type that
    // can't be assigned in place gives up the spare before anything is listed.
    size_t k = 0;
    for (auto& sc : src->components_) {
        if (sc->destroyed_) continue;
        Component* c = g->components_[k++].get();
        if (!c->CopyFrom(*sc)) return nullptr;
        c->skips_ = sc->skips_;
    }
    g->Relive();
    g->name = src->name;
    g->tag = src->tag;
    g->layer = src->layer;
    g->activeSelf_ = true;  // as a new object's, until the copy's own below (as CloneTree does)
    g->persistent_ = false;
    g->destroyed_ = false;
    g->pool_ = nullptr;  // never a pool's: spares are copies no pool made
    g->poolMember_ = nullptr;
    g->woken_ = false;
    g->activeCached_ = false;
    g->transform_.LinkParent(nullptr);
    g->transform_.children_.clear();
    g->transform_.CopyLocalFrom(src->transform_);
    Enlist(std::move(obj), parent, false);
    ApplyActive(g);  // under the suppressed wake of the copy: caches the active state only
    g->activeSelf_ = src->activeSelf_;
    map.Add(src, g);
    k = 0;
    for (auto& sc : src->components_) {
        if (sc->destroyed_) continue;
        Component* c = g->components_[k++].get();
        c->Relive();
        c->routineHead_ = c->invokeHead_ = 0xFFFFFFFFu;  // cancelled at its destruction
        c->phases_ = 0;
        c->awoken_ = c->enableCalled_ = c->started_ = c->startQueued_ = false;
        c->startFrame_ = 0;
        c->destroyed_ = false;
        Listed(c);
        map.Add(sc.get(), c);
        made.push_back(c);
    }
    return g;
}

GameObject* World::CloneTree(const GameObject* src, GameObject* parent, CloneMap& map,
                             std::vector<Component*>& made) {
    GameObject* g = CreateObject(src->name, parent, false);
    g->tag = src->tag;
    g->layer = src->layer;
    g->activeSelf_ = src->activeSelf_;
    g->transform_.CopyLocalFrom(src->transform_);
    map.Add(src, g);
    for (auto& c : src->components_) {
        if (c->destroyed_) continue;
        auto copy = c->Clone();
        copy->owner_ = g;
        Component* raw = copy.get();
        g->components_.push_back(std::move(copy));
        Listed(raw);
        map.Add(c.get(), raw);
        made.push_back(raw);
    }
    // The children as they are now, on the shared scratch stack rather than a copy.
    const auto& children = src->transform_.children_;
    if (children.empty()) return g;
    const size_t first = walk_.size();
    const size_t count = children.size();
    walk_.insert(walk_.end(), children.begin(), children.end());
    for (size_t i = 0; i < count; ++i)
        if (GameObject* ch = walk_[first + i]; !ch->destroyed_) CloneTree(ch, g, map, made);
    walk_.resize(first);
    return g;
}

GameObject* World::Clone(const GameObject* original, GameObject* parent, const Vector3* position,
                         float rotation, Storage storage, bool asleep) {
    // Scratch kept between copies (bullets are copied every frame); done with
    // before the wake calls below, which may copy objects of their own.
    static thread_local CloneMap map;
    static thread_local std::vector<Component*> made;
    map.clear();
    made.clear();
    ++suppressWake_;
    GameObject* root = storage != Storage::kFresh ? CloneIntoSpare(original, parent, map, made) : nullptr;
    if (!root) root = CloneTree(original, parent, map, made);
    root->reused_ = storage == Storage::kSpareAndKeep;
    if (asleep) root->activeSelf_ = false;
    for (Component* c : made) c->RemapReferences(map);
    if (position) {
        root->transform_.SetPosition(*position);
        root->transform_.SetRotation(rotation);
    }
    --suppressWake_;
    ApplyActive(root);
    return root;
}

void World::OnComponentAdded(Component* c) {
    Listed(c);
    GameObject* g = c->owner_;
    if (!g->woken_ || !g->activeCached_) return;  // wakes with its object
    c->awoken_ = true;
    c->Awake();
    OnEnabledChanged(c);
}

void World::OnEnabledChanged(Component* c) {
    if (c->destroyed_ || !c->awoken_) return;
    bool want = c->owner_->activeCached_ && c->enabled_;
    if (want && !c->enableCalled_) {
        c->enableCalled_ = true;
        JoinPhases(c);
        c->OnEnable();
        if (!c->started_ && !c->startQueued_ && c->enableCalled_) {
            // Nothing to start and no phase to wait for: started at once,
            // with no place in the start queue.
            constexpr uint8_t kNothingToWaitFor = Component::kSkipStart | Component::kSkipFixedUpdate |
                                                  Component::kSkipUpdate | Component::kSkipLateUpdate;
            if ((c->skips_ & kNothingToWaitFor) == kNothingToWaitFor) {
                c->started_ = true;
                return;
            }
            c->startQueued_ = true;
            c->startFrame_ = frame_;
            c->startAt_ = static_cast<uint32_t>(pendingStarts_.size());
            pendingStarts_.push_back(c);
        }
    } else if (!want && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void World::Wake(GameObject* obj) {
    obj->woken_ = true;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->destroyed_ || c->awoken_) continue;
        c->awoken_ = true;
        c->Awake();
        if (obj->destroyed_) return;
        OnEnabledChanged(c);
    }
}

void World::ApplyActive(GameObject* obj) {
    if (obj->destroyed_) return;
    GameObject* parent = obj->transform_.parentObject();
    bool was = obj->activeCached_;
    bool now = !obj->template_ && obj->activeSelf_ && (!parent || parent->activeCached_);
    obj->activeCached_ = now;
    if (now && !obj->woken_) {
        if (building_ || suppressWake_ > 0) {
            if (building_ && suppressWake_ == 0) built_.push_back(obj);
        } else {
            Wake(obj);
        }
    } else if (now != was && obj->woken_) {
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (c->destroyed_) continue;
            if (now && !c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            OnEnabledChanged(c);
            if (obj->destroyed_) return;
        }
        if (!now)
            for (auto& c : obj->components_) timers_.StopAll(c.get());
    }
    // The children as they are now, on a shared scratch stack rather than a copy.
    const auto& children = obj->transform_.children_;
    if (children.empty()) return;
    const size_t first = walk_.size();
    const size_t count = children.size();
    walk_.insert(walk_.end(), children.begin(), children.end());
    for (size_t i = 0; i < count; ++i) {
        GameObject* ch = walk_[first + i];
        if (ch->transform_.parentObject() == obj) ApplyActive(ch);
    }
    walk_.resize(first);
}

void World::MarkDestroyed(GameObject* obj) {
    if (obj->destroyed_) return;
    obj->destroyed_ = true;
    ObjectPool::Forget(obj);
    for (auto& c : obj->components_) {
        if (c->destroyed_) continue;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : obj->components_) {
        if (c->destroyed_) continue;
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        timers_.CancelAll(c.get());
    }
    doomed_.push_back(obj);
    if (!obj->transform_.children_.empty()) {
        const size_t first = walk_.size();
        walk_.insert(walk_.end(), obj->transform_.children_.begin(), obj->transform_.children_.end());
        const size_t end = walk_.size();
        for (size_t i = first; i < end; ++i) MarkDestroyed(walk_[i]);
        walk_.resize(first);
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectDestroyed(obj);
    for (auto& c : obj->components_) {
        Unqueue(c.get());
        c->Kill();
    }
    obj->activeCached_ = false;
    obj->Kill();
    needsCompaction_ = true;
}

void World::DestroyObject(GameObject* obj) {
    if (obj->destroyed_) return;
    MarkDestroyed(obj);
    // Unlink from a parent that lives on, so lookups no longer see it.
    if (GameObject* p = obj->transform_.parentObject(); p && !p->destroyed_) {
        p->transform_.DropChild(obj);
        obj->transform_.LinkParent(nullptr);
    }
}

void World::DestroyObjectLater(GameObject* obj, float delay) {
    delayedDestroys_.push_back({Handle<GameObject>(obj), time_ + delay});
}

void World::DestroyComponent(Component* c) {
    if (c->destroyed_) return;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    timers_.CancelAll(c);
    Unqueue(c);
    c->Kill();
    lostComponents_.push_back(c->owner_);
    needsCompaction_ = true;
}

void World::MarkPersistent(GameObject* obj) {
    GameObject* root = obj;
    while (root->transform_.parentObject()) root = root->transform_.parentObject();
    root->persistent_ = true;
}

std::vector<GameObject*> World::Objects(bool includeInactive) const {
    std::vector<GameObject*> out;
    out.reserve(ObjectCount());
    ForEachObject(includeInactive, [&](GameObject* g) { out.push_back(g); });
    return out;
}

void World::FreeDestroyed() {
    // Delayed destruction comes due in scaled time.
    // The two lists trade places, so neither gives up its storage.
    if (!delayedDestroys_.empty()) {
        std::swap(delayedDestroys_, delaysDue_);
        for (auto& d : delaysDue_) {
            if (!d.obj) continue;
            if (time_ + kEps >= d.due) DestroyObject(d.obj.Get());
            else delayedDestroys_.push_back(d);
        }
        delaysDue_.clear();
    }
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // Only what was destroyed is walked, never every object or list.
    for (auto& c : replaced_) Unlist(c.get());
    for (GameObject* o : lostComponents_)
        if (!o->destroyed_)
            std::erase_if(o->components_, [this](const std::unique_ptr<Component>& c) {
                if (!c->destroyed_) return false;
                Unlist(c.get());
                return true;
            });
    lostComponents_.clear();
    for (GameObject* o : doomed_) {
        for (auto& c : o->components_) Unlist(c.get());
        // A reused copy's storage waits for the next copy of its shape.
        if (o->reused_ && o->transform_.children_.empty() && spareCount_ < kMaxSpares) {
            spares_[ShapeOf(o, false)].push_back(std::move(objects_[o->slot_]));
            ++spareCount_;
        }
        objects_[o->slot_].reset();
        ++freeSlots_;
    }
    doomed_.clear();
    replaced_.clear();
    // Closing the gaps walks the list: only once they are a quarter of it.
    if (freeSlots_ > 64 && freeSlots_ * 4 > objects_.size()) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
        freeSlots_ = 0;
    }
}

// ---------------------------------------------------------------- pool support

void World::CancelTimed(GameObject* root) {
    for (auto& c : root->components_) timers_.CancelAll(c.get());
    for (GameObject* ch : root->transform_.children_) CancelTimed(ch);
}

void World::RelistTree(GameObject* root) {
    if (!root || root->destroyed_ || root->activeCached_) return;
    for (auto& c : root->components_) {
        Unlist(c.get());
        JoinPhases(c.get());
    }
    for (GameObject* ch : root->transform_.children_) RelistTree(ch);
}

void World::EndComponentHandles(GameObject* root) {
    for (auto& c : root->components_) {
        Unqueue(c.get());
        c->Renew();
    }
    for (GameObject* ch : root->transform_.children_) EndComponentHandles(ch);
}

bool World::ResetComponent(GameObject* obj, size_t index, const Component& src) {
    if (!obj || obj->destroyed_ || obj->activeCached_ || index >= obj->components_.size()) return false;
    Component* c = obj->components_[index].get();
    if (c->destroyed_ || !c->CopyFrom(src)) return false;
    timers_.CancelAll(c);
    // A new life: handles to the old one end, and it wakes, is enabled and
    // starts again as a fresh copy would.
    Unqueue(c);
    c->Renew();
    c->awoken_ = false;
    c->enableCalled_ = false;
    c->started_ = false;
    c->startQueued_ = false;
    return true;
}

Component* World::ReplaceComponent(GameObject* obj, size_t index, std::unique_ptr<Component> fresh) {
    if (!obj || !fresh || obj->destroyed_ || obj->activeCached_ || index >= obj->components_.size())
        return nullptr;
    std::unique_ptr<Component>& slot = obj->components_[index];
    Component* old = slot.get();
    timers_.CancelAll(old);
    ++Component::removalEpoch_;  // a cached pointer to it (a tween's target) must look again
    // Still in the phase lists until the compaction drops it.
    old->destroyed_ = true;
    Unqueue(old);
    old->Kill();
    replaced_.push_back(std::move(slot));
    fresh->owner_ = obj;
    Component* raw = fresh.get();
    slot = std::move(fresh);
    Listed(raw);
    needsCompaction_ = true;
    return raw;
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }
bool World::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene: unknown scene '" + name + "', nothing loaded");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    loads_.push_back(load);
    return load;
}

bool World::LoadScene(const std::string& name) {
    auto load = LoadSceneAsync(name);
    if (!load) return false;
    load->progress = 0.9f;
    return true;
}

bool World::ActivateSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene: unknown scene '" + name + "', nothing loaded");
        return false;
    }
    ActivateScene(name);
    return true;
}

void World::ProcessSceneLoads() {
    while (!loads_.empty()) {
        auto load = loads_.front();
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + 0.3f);
            return;
        }
        if (!load->allowSceneActivation) return;
        loads_.erase(loads_.begin());
        ActivateScene(load->name);
        load->progress = 1.0f;
        load->isDone = true;
        return;  // one activation per frame
    }
}

void World::ActivateScene(const std::string& name) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->destroyed_ && !o->transform_.parentObject() && !o->persistent_) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyObject(r);
    FreeDestroyed();
    spares_.clear();  // the old scene's shapes
    spareCount_ = 0;
    activeScene_ = name;
    Log::Info("scene: " + name);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneActivated(name);
    building_ = true;
    built_.clear();
    scenes_[name]();
    building_ = false;
    auto built = std::move(built_);
    built_.clear();
    for (GameObject* g : built)
        if (!g->destroyed_ && g->activeCached_ && !g->woken_) Wake(g);
}

// ---------------------------------------------------------------- systems

void World::AddSystem(EngineSystem* s) {
    if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}
void World::RemoveSystem(EngineSystem* s) { std::erase(systems_, s); }

}  // namespace eng
