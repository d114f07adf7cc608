#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {
World* g_current = nullptr;
constexpr double kEps = 1e-6;
constexpr int kMaxFixedSteps = 17;  // 1/3 s of 0.02 s steps
}  // namespace

World::World() {
    if (g_current) Log::Warning("engine: a second world replaces the current one");
    g_current = this;
}

World::~World() {
    for (auto& e : routines_)
        if (!e->finished && e->h) e->h.destroy();
    routines_.clear();
    routineById_.clear();
    invokes_.clear();
    components_.clear();
    // Children are freed with the flat list; unlink them first so no destructor
    // walks a freed parent.
    for (auto& o : objects_) {
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
    }
    objects_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- frame loop

void World::Step(double realDelta) {
    ++frame_;
    unscaledDelta_ = static_cast<float>(realDelta);
    realTime_ += realDelta;
    delta_ = std::min(static_cast<float>(realDelta), kMaxDelta) * timeScale_;
    time_ += delta_;

    for (auto* s : std::vector<EngineSystem*>(systems_)) s->FrameStart();
    RunStarts();
    FixedSteps();
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->PreUpdate();
    ForEachLive(&Component::Update);
    RunDelayedCalls();
    ResumeRoutines();
    ForEachLive(&Component::LateUpdate);
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->Render();
    for (auto& h : frameEndHooks_) h();
    FreeDestroyed();
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->FrameEnd();
    ProcessSceneLoads();
}

void World::RunStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Handle<Component>> due;
    std::vector<Handle<Component>> keep;
    for (auto& h : pendingStarts_) {
        Component* c = h.Get();
        if (!c) continue;
        if (c->startFrame_ < frame_) due.push_back(h);
        else keep.push_back(h);
    }
    pendingStarts_ = std::move(keep);
    for (auto& h : due) {
        Component* c = h.Get();
        if (!c || c->started_) continue;
        c->startQueued_ = false;
        // Disabled before its start: it starts when it is enabled again.
        if (!c->enableCalled_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::FixedSteps() {
    if (timeScale_ <= 0.0f) return;
    fixedAccumulator_ += delta_;
    int n = 0;
    while (fixedAccumulator_ + kEps >= fixedDeltaTime_ && n < kMaxFixedSteps) {
        inFixed_ = true;
        fixedTime_ += fixedDeltaTime_;
        ForEachLive(&Component::FixedUpdate);
        for (auto* s : std::vector<EngineSystem*>(systems_)) s->FixedStep(fixedDeltaTime_);
        inFixed_ = false;
        fixedAccumulator_ -= fixedDeltaTime_;
        ++n;
    }
    if (n == kMaxFixedSteps) fixedAccumulator_ = 0;
    fixedTime_ = std::max(fixedTime_, time_ - fixedDeltaTime_);
}

void World::ForEachLive(void (Component::*fn)()) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c->started_ || !c->enableCalled_ || c->destroyed_) continue;
        (c->*fn)();
    }
}

void World::Quit() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->destroyed_ && c->awoken_) c->OnApplicationQuit();
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name, GameObject* parent, bool isTemplate) {
    auto obj = std::make_unique<GameObject>(name);
    GameObject* g = obj.get();
    g->serial_ = ++nextSerial_;
    g->template_ = isTemplate || (parent && parent->template_);
    objects_.push_back(std::move(obj));
    if (parent) {
        g->transform_.parent_ = parent;
        parent->transform_.children_.push_back(g);
    }
    RefreshActive(g);
    return g;
}

GameObject* World::CloneTree(const GameObject* src, GameObject* parent, CloneMap& map,
                             std::vector<Component*>& made) {
    GameObject* g = CreateObject(src->name, parent, false);
    g->tag = src->tag;
    g->layer = src->layer;
    g->activeSelf_ = src->activeSelf_;
    g->transform_.CopyLocalFrom(src->transform_);
    map[src] = g;
    for (auto& c : src->components_) {
        if (c->destroyed_) continue;
        auto copy = c->Clone();
        copy->owner_ = g;
        Component* raw = copy.get();
        g->components_.push_back(std::move(copy));
        components_.push_back(raw);
        map[c.get()] = raw;
        made.push_back(raw);
    }
    for (GameObject* ch : std::vector<GameObject*>(src->transform_.children_))
        if (!ch->destroyed_) CloneTree(ch, g, map, made);
    return g;
}

GameObject* World::Clone(const GameObject* original, GameObject* parent, const Vector3* position,
                         float rotation) {
    CloneMap map;
    std::vector<Component*> made;
    ++suppressWake_;
    GameObject* root = CloneTree(original, parent, map, made);
    for (Component* c : made) c->RemapReferences(map);
    if (position) {
        root->transform_.SetPosition(*position);
        root->transform_.SetRotation(rotation);
    }
    --suppressWake_;
    RefreshActive(root);
    return root;
}

void World::OnComponentAdded(Component* c) {
    components_.push_back(c);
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
        c->OnEnable();
        if (!c->started_ && !c->startQueued_ && c->enableCalled_) {
            c->startQueued_ = true;
            c->startFrame_ = frame_;
            pendingStarts_.emplace_back(c);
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

void World::RefreshActive(GameObject* obj) { ApplyActive(obj); }

void World::ApplyActive(GameObject* obj) {
    if (obj->destroyed_) return;
    GameObject* parent = obj->transform_.parent_;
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
            for (auto& c : obj->components_) StopRoutines(c.get());
    }
    for (GameObject* ch : std::vector<GameObject*>(obj->transform_.children_))
        if (ch->transform_.parent_ == obj) ApplyActive(ch);
}

void World::MarkDestroyed(GameObject* obj) {
    if (obj->destroyed_) return;
    obj->destroyed_ = true;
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
        StopRoutines(c.get());
        CancelInvoke(c.get(), nullptr);
    }
    for (GameObject* ch : std::vector<GameObject*>(obj->transform_.children_)) MarkDestroyed(ch);
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->ObjectDestroyed(obj);
    for (auto& c : obj->components_) c->Kill();
    obj->activeCached_ = false;
    obj->Kill();
    needsCompaction_ = true;
}

void World::DestroyObject(GameObject* obj) {
    if (obj->destroyed_) return;
    MarkDestroyed(obj);
    // Unlink from a parent that lives on, so lookups no longer see it.
    if (GameObject* p = obj->transform_.parent_; p && !p->destroyed_) {
        std::erase(p->transform_.children_, obj);
        obj->transform_.parent_ = nullptr;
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
    StopRoutines(c);
    CancelInvoke(c, nullptr);
    c->Kill();
    needsCompaction_ = true;
}

void World::MarkPersistent(GameObject* obj) {
    GameObject* root = obj;
    while (root->transform_.parent_) root = root->transform_.parent_;
    root->persistent_ = true;
}

std::vector<GameObject*> World::Objects(bool includeInactive) const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    ForEachObject(includeInactive, [&](GameObject* g) { out.push_back(g); });
    return out;
}

void World::FreeDestroyed() {
    // Delayed destruction comes due in scaled time.
    if (!delayedDestroys_.empty()) {
        auto list = std::move(delayedDestroys_);
        delayedDestroys_.clear();
        for (auto& d : list) {
            if (!d.obj) continue;
            if (time_ + kEps >= d.due) DestroyObject(d.obj.Get());
            else delayedDestroys_.push_back(d);
        }
    }
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    for (auto& o : objects_)
        if (!o->destroyed_)
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    replaced_.clear();
}

// ---------------------------------------------------------------- routines

void World::SetWait(Routine::promise_type& p, WaitState w) {
    w.frame = frame_;
    p.wait = std::move(w);
}

RoutineHandle World::StartRoutine(Component* owner, Routine r) {
    if (!r.valid()) return {};
    if (!owner || owner->destroyed_ || !owner->owner_->activeCached_) {
        Log::Warning("routine: not started, '" + (owner ? owner->owner_->name : std::string("?")) +
                     "' is inactive");
        return {};
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = ++nextRoutineId_;
    e->owner = owner;
    e->ownerRaw = owner;
    e->h = r.Release();
    e->h.promise().owner = owner;
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    routineById_[raw->id] = raw;
    RoutineHandle handle{raw->id};
    Resume(*raw);
    return handle;
}

void World::Resume(RoutineEntry& e) {
    e.running = true;
    e.h.resume();
    e.running = false;
    if (!e.killed && !e.h.done()) return;
    bool completed = !e.killed;
    uint64_t id = e.id;
    FinishEntry(e);
    // A routine awaiting this one goes on in the same frame.
    if (!completed) return;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& p = *routines_[i];
        if (p.finished || p.running || !p.owner) continue;
        const WaitState& w = p.h.promise().wait;
        if (w.kind == WaitKind::Routine && w.child == id && w.frame < frame_) Resume(p);
    }
}

void World::FinishEntry(RoutineEntry& e) {
    if (e.finished) return;
    if (e.running) {  // stopped from inside itself: ends at its next wait
        e.killed = true;
        return;
    }
    e.finished = true;
    routineById_.erase(e.id);
    auto h = std::exchange(e.h, {});
    if (h) h.destroy();
}

void World::StopRoutine(RoutineHandle h) {
    auto it = routineById_.find(h.id);
    if (it != routineById_.end()) FinishEntry(*it->second);
}

void World::StopRoutines(const Component* owner) {
    for (auto& e : routines_)
        if (!e->finished && e->ownerRaw == owner) FinishEntry(*e);
}

bool World::IsRunning(RoutineHandle h) const {
    auto it = routineById_.find(h.id);
    return it != routineById_.end() && !it->second->killed;
}

size_t World::RoutineCount() const { return routineById_.size(); }

bool World::WaitDone(const RoutineEntry& e) const {
    const WaitState& w = e.h.promise().wait;
    if (frame_ <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::Scaled: return time_ + kEps >= w.until;
        case WaitKind::Realtime: return realTime_ + kEps >= w.until;
        case WaitKind::Frame: return true;
        case WaitKind::Until: return !w.pred || w.pred();
        case WaitKind::While: return !w.pred || !w.pred();
        case WaitKind::Routine: return !IsRunning(RoutineHandle{w.child});
        case WaitKind::None: return true;
    }
    return true;
}

void World::ResumeRoutines() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished) continue;
        if (!e.owner) {
            FinishEntry(e);
            continue;
        }
        if (WaitDone(e)) Resume(e);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
}

// ---------------------------------------------------------------- delayed calls

void World::Invoke(Component* owner, const std::string& name, float delay, float rate,
                   std::function<void()> fn) {
    if (!owner || owner->destroyed_) return;
    invokes_.push_back(InvokeEntry{Handle<Component>(owner), owner, name, time_ + delay, rate, frame_,
                                   std::move(fn)});
}

void World::CancelInvoke(const Component* owner, const std::string* name) {
    for (auto& e : invokes_)
        if (e.ownerRaw == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool World::IsInvoking(const Component* owner, const std::string* name) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.ownerRaw == owner && e.owner && (!name || e.name == *name)) return true;
    return false;
}

void World::RunDelayedCalls() {
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled) continue;
        if (!invokes_[i].owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (frame_ <= invokes_[i].frame || time_ + kEps < invokes_[i].due) continue;
        std::function<void()> fn = invokes_[i].fn;  // the list may grow while it runs
        if (invokes_[i].rate > 0.0f) invokes_[i].due += invokes_[i].rate;
        else invokes_[i].cancelled = true;
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void World::CancelTimed(GameObject* root) {
    for (auto& c : root->components_) {
        StopRoutines(c.get());
        CancelInvoke(c.get(), nullptr);
    }
    for (GameObject* ch : root->transform_.children_) CancelTimed(ch);
}

Component* World::ReplaceComponent(GameObject* obj, size_t index, std::unique_ptr<Component> fresh) {
    if (!obj || !fresh || obj->destroyed_ || obj->activeCached_ || index >= obj->components_.size())
        return nullptr;
    std::unique_ptr<Component>& slot = obj->components_[index];
    Component* old = slot.get();
    StopRoutines(old);
    CancelInvoke(old, nullptr);
    // Still listed in components_ until the compaction drops it.
    old->destroyed_ = true;
    old->Kill();
    replaced_.push_back(std::move(slot));
    fresh->owner_ = obj;
    Component* raw = fresh.get();
    slot = std::move(fresh);
    components_.push_back(raw);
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
        if (!o->destroyed_ && !o->transform_.parent_ && !o->persistent_) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyObject(r);
    FreeDestroyed();
    activeScene_ = name;
    Log::Info("scene: " + name);
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->SceneActivated(name);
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
