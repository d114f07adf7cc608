#pragma once
// The world owns every object, runs the frame loop, the routines, the delayed
// calls and the scene changes. One world is current at a time.
//
// A frame: starts of components enabled in earlier frames; fixed steps (0..n of
// 0.02 s scaled time, none at time scale 0) with the systems' physics after each;
// updates; delayed calls and routine resumptions; late updates; render; end of
// frame (frame-end hooks such as the store commit, then destruction, then scene
// activation).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Timers.h"

namespace eng {

// Engine layers (physics, input, rendering) hook into the frame here.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FrameStart() {}     // before the starts: input is read here
    virtual void FixedStep(float /*dt*/) {}  // after each round of fixed updates
    virtual void PreUpdate() {}      // before the updates
    virtual void Render() {}         // after the late updates
    virtual void FrameEnd() {}       // after destruction, before a scene activates
    virtual void SceneActivated(const std::string& /*name*/) {}
    virtual void ObjectDestroyed(GameObject* /*obj*/) {}
};

// An asynchronous scene load: progress climbs to 0.9 while activation is held;
// with allowSceneActivation set, the scene activates at the end of a frame.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }

    // ---- frame loop
    // Runs one frame of realDelta seconds of real time.
    void Step(double realDelta);
    void Quit();  // application quit reaches every component
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // ---- time
    float deltaTime() const { return inFixed_ ? fixedDeltaTime_ : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return inFixed_ ? fixedTime_ : time_; }
    double unscaledTime() const { return realTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    uint64_t frameCount() const { return frame_; }
    int targetFrameRate = 60;
    static constexpr float kMaxDelta = 1.0f / 3.0f;

    // ---- scenes
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // nullptr (and a log line) for an unknown name.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Activates at the end of the current frame.
    bool LoadScene(const std::string& name);
    // Replaces the scene now (start-up and tests); false for an unknown name.
    bool ActivateSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    bool building() const { return building_; }

    // ---- systems and hooks
    void AddSystem(EngineSystem* s);
    void RemoveSystem(EngineSystem* s);
    void AddFrameEndHook(std::function<void()> fn) { frameEndHooks_.push_back(std::move(fn)); }

    // ---- objects (made and ended through the free functions of GameObject.h)
    std::vector<GameObject*> Objects(bool includeInactive) const;
    // Visits the live objects in creation order without building a list; a
    // visitor returning bool stops the walk by returning true. Objects made
    // during the walk are not visited.
    template <class F>
    void ForEachObject(bool includeInactive, F&& fn) const {
        const size_t n = objects_.size();
        for (size_t i = 0; i < n; ++i) {
            GameObject* o = objects_[i].get();
            if (!o || o->destroyed() || o->isTemplate() || (!includeInactive && !o->activeInHierarchy())) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, GameObject*>, bool>) {
                if (fn(o)) return;
            } else {
                fn(o);
            }
        }
    }
    size_t ObjectCount() const { return objects_.size() - freeSlots_; }
    size_t RoutineCount() const { return timers_.RoutineCount(); }

private:
    static inline World* current_ = nullptr;
    // The engine's own callers: objects, components, routines and the pool.
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Timers;
    friend class ObjectPool;
    friend struct Routine::promise_type;
    friend GameObject* NewObject(const std::string&, GameObject*);
    friend GameObject* NewTemplate(const std::string&);
    friend GameObject* Instantiate(const GameObject*, GameObject*);
    friend GameObject* Instantiate(const GameObject*, Vector3, float, GameObject*);
    friend GameObject* InstantiateReused(const GameObject*, Vector3, float, GameObject*);
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    GameObject* CreateObject(const std::string& name, GameObject* parent, bool isTemplate);
    // Fresh storage; a kept one of the shape when there is one (pool growth);
    // that, and the copy's own storage kept at its end (InstantiateReused).
    enum class Storage { kFresh, kSpare, kSpareAndKeep };
    GameObject* Clone(const GameObject* original, GameObject* parent, const Vector3* position,
                      float rotation, Storage storage = Storage::kFresh, bool asleep = false);
    // asleep: the copy waits inactive and unwoken (a pool's copy made ahead
    // of use) and wakes when first activated, as a fresh copy wakes when made.
    void DestroyObject(GameObject* obj);
    void DestroyObjectLater(GameObject* obj, float delay);
    void DestroyComponent(Component* c);
    void MarkPersistent(GameObject* obj);

    // Called by GameObject and Component when state changes.
    void OnComponentAdded(Component* c);
    // Brings the cached active state of obj's tree up to date, with the calls that go with it.
    void ApplyActive(GameObject* obj);
    void OnEnabledChanged(Component* c);

    // ---- routines and delayed calls, kept by the timer index
    RoutineHandle StartRoutine(Component* owner, Routine r) { return timers_.Start(owner, std::move(r)); }
    void StopRoutine(RoutineHandle h) { timers_.Stop(h); }
    void StopRoutines(const Component* owner) { timers_.StopAll(owner); }
    bool IsRunning(RoutineHandle h) const { return timers_.IsRunning(h); }
    void SetWait(Routine::promise_type& p, WaitState w) { timers_.SetWait(p, std::move(w)); }
    void Invoke(Component* owner, const std::string& name, float delay, float rate, SmallFunction fn) {
        timers_.Invoke(owner, name, delay, rate, std::move(fn));
    }
    void CancelInvoke(const Component* owner, const std::string* name) { timers_.Cancel(owner, name); }
    bool IsInvoking(const Component* owner, const std::string* name) const {
        return timers_.IsInvoking(owner, name);
    }
    void CancelTimed(const Component* c) { timers_.CancelAll(c); }
    // Cancels everything time-driven on an object tree (pool returns).
    void CancelTimed(GameObject* root);

    // ---- pool support
    // Puts a fresh component in place of the one at `index` of an inactive
    // object. The old one is dropped without calls (handles to it read empty)
    // and freed at the end of the frame; the new one wakes when the object is
    // next activated. nullptr when the object is active or destroyed or the
    // index is out of range.
    Component* ReplaceComponent(GameObject* obj, size_t index, std::unique_ptr<Component> fresh);
    // Gives the component at `index` of an inactive object the template's
    // fields in place, to wake, be enabled and start again when the object is
    // next activated. False when the type can't be copied in place.
    bool ResetComponent(GameObject* obj, size_t index, const Component& src);
    // Moves an inactive tree's components to the end of the phase lists in
    // tree order, where a fresh copy's would join at its creation (its wake
    // calls may enable them in another order). Nothing for an active tree.
    void RelistTree(GameObject* root);
    // Ends every handle to the components of a tree, as a destruction would,
    // while the objects live on (a pooled unit's end).
    void EndComponentHandles(GameObject* root);

    struct DelayedDestroy {
        Handle<GameObject> obj;
        double due;
    };
    // The components that run a per-frame phase. A component joins when it is
    // made (so first lives run in creation order) and again at each enable
    // call after it left; it leaves at the first walk that finds it disabled,
    // destroyed or with an empty phase, so pooled objects waiting inactive
    // cost the walks nothing.
    // A component that leaves (or is freed) leaves a null hole; the holes are
    // closed, in order, once they are a quarter of the list.
    struct PhaseList {
        std::vector<Component*> list;
        uint8_t skipBit;
        int index;  // of the component's place in phaseAt_
        size_t holes = 0;
    };

    void RunStarts();
    void FixedSteps();
    // The phase's call is a template argument: a plain virtual call per
    // component, not a call through a member pointer.
    template <void (Component::*Fn)()>
    void RunPhase(PhaseList& phase);
    void Listed(Component* c);
    void JoinPhases(Component* c);
    void FreeDestroyed();
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    void Wake(GameObject* obj);
    void MarkDestroyed(GameObject* obj);
    GameObject* CloneTree(const GameObject* src, GameObject* parent, CloneMap& map,
                          std::vector<Component*>& made);
    // The slot bookkeeping of a new object (fresh or reused) under a parent.
    void Enlist(std::unique_ptr<GameObject> obj, GameObject* parent, bool isTemplate);
    // A copy of a childless original in a kept storage of its shape; nullptr
    // when none is kept (or it can't be assigned in place).
    GameObject* CloneIntoSpare(const GameObject* src, GameObject* parent, CloneMap& map,
                               std::vector<Component*>& made);
    // The component types of an object in order (only the live ones of an original).
    static size_t ShapeOf(const GameObject* g, bool liveOnly);
    bool SameShape(const GameObject* spare, const GameObject* src) const;
    int suppressWake_ = 0;

    // In creation order; a freed object leaves an empty slot until enough of
    // them make a compaction worth its walk.
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t freeSlots_ = 0;
    std::vector<GameObject*> doomed_;  // destroyed, freed at the end of the frame
    std::vector<GameObject*> lostComponents_;  // live objects with a component gone
    PhaseList fixedPhase_{{}, Component::kSkipFixedUpdate, 0, 0};
    PhaseList updatePhase_{{}, Component::kSkipUpdate, 1, 0};
    PhaseList latePhase_{{}, Component::kSkipLateUpdate, 2, 0};
    void Unlist(Component* c);
    // Components waiting for their start, in the order they were queued. An
    // entry is emptied where a handle to its component would read empty (its
    // destruction, a new life), found through the component's startAt_, so
    // the queue holds plain pointers: no count kept per entry in the
    // component's life token.
    std::vector<Component*> pendingStarts_;
    void Unqueue(Component* c);
    std::vector<GameObject*> walk_;  // scratch stack of tree walks
    std::vector<std::unique_ptr<Component>> replaced_;  // freed after the next compaction
    bool needsCompaction_ = false;
    uint64_t nextSerial_ = 0;
    // Storage of destroyed InstantiateReused copies by shape, for the next ones.
    std::unordered_map<size_t, std::vector<std::unique_ptr<GameObject>>> spares_;
    size_t spareCount_ = 0;
    static constexpr size_t kMaxSpares = 8192;

    Timers timers_{*this};
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<DelayedDestroy> delaysDue_;  // scratch of FreeDestroyed

    std::map<std::string, SceneBuilder> scenes_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::string activeScene_;
    bool building_ = false;
    std::vector<GameObject*> built_;

    std::vector<EngineSystem*> systems_;
    std::vector<std::function<void()>> frameEndHooks_;

    float delta_ = 0, unscaledDelta_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    double time_ = 0, realTime_ = 0, fixedTime_ = 0, fixedAccumulator_ = 0;
    bool inFixed_ = false;
    uint64_t frame_ = 0;
    bool quitRequested_ = false;
};

// Shorthands over the current world.
namespace Time {
inline float deltaTime() { return World::Current()->deltaTime(); }
inline float unscaledDeltaTime() { return World::Current()->unscaledDeltaTime(); }
inline float time() { return static_cast<float>(World::Current()->time()); }
inline float realtimeSinceStartup() { return static_cast<float>(World::Current()->unscaledTime()); }
inline float fixedDeltaTime() { return World::Current()->fixedDeltaTime(); }
inline float timeScale() { return World::Current()->timeScale(); }
inline void SetTimeScale(float s) { World::Current()->SetTimeScale(s); }
inline uint64_t frameCount() { return World::Current()->frameCount(); }
}  // namespace Time

namespace SceneManager {
inline std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& n) {
    return World::Current()->LoadSceneAsync(n);
}
inline bool LoadScene(const std::string& n) { return World::Current()->LoadScene(n); }
inline const std::string& ActiveSceneName() { return World::Current()->activeScene(); }
}  // namespace SceneManager

namespace Application {
inline void Quit() { World::Current()->RequestQuit(); }
}  // namespace Application

}  // namespace eng
