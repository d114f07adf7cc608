#pragma once
// The world's routines and delayed calls, indexed by their component: each
// component heads a list of what it owns, so stopping or cancelling costs what
// that one component has, and a routine waiting on another sits in the child's
// own waiter list instead of being looked for. Entries live in reused slots,
// so starting and ending them allocates nothing once the slots exist.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SmallFunction.h"

namespace eng {

class Component;
class World;

class Timers {
public:
    explicit Timers(World& world) : world_(world) {}
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // ---- routines
    RoutineHandle Start(Component* owner, Routine r);
    void Stop(RoutineHandle h);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle h) const;
    size_t RoutineCount() const { return liveRoutines_; }
    // Called by a routine's promise when it suspends.
    void SetWait(Routine::promise_type& p, WaitState w);
    void ResumeRoutines();

    // ---- delayed calls (rate < 0: once)
    void Invoke(Component* owner, const std::string& name, float delay, float rate, SmallFunction fn);
    void Cancel(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string* name) const;
    void RunDelayedCalls();

    // ---- countdowns: seconds of scaled time lowered in a float by each
    // frame's delta, from the frame they are armed in, before the delayed
    // calls; fn runs once at zero. That is the float a component's own update
    // would count down, so it ends in the same frame, but one compact pass
    // lowers them all instead of a call each. They are the owner's delayed
    // calls (an empty name), cancelled with them; one per owner.
    void CountDown(Component* owner, float seconds, SmallFunction fn);
    // Ends the owner's countdown; what was left of it, or -1 when none ran.
    float StopCountDown(const Component* owner);

    // Both of the above for one component.
    void CancelAll(const Component* owner) {
        StopAll(owner);
        Cancel(owner, nullptr);
    }
    void Clear();

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    struct RoutineEntry {
        uint32_t gen = 1;
        bool live = false;
        bool running = false;
        bool killed = false;
        Component* owner = nullptr;
        Routine::Handle h;
        uint32_t turnAt = kNone;  // its place in turns_
        uint32_t ownerPrev = kNone, ownerNext = kNone;
        // The child whose waiter list this one is in, and its neighbours there.
        uint32_t waitingOn = kNone, waitPrev = kNone, waitNext = kNone;
        uint32_t waiterHead = kNone;
    };
    struct InvokeEntry {
        uint32_t gen = 1;
        bool live = false;       // armed and not yet cancelled
        bool inOrder = false;    // listed in invokeOrder_
        Component* owner = nullptr;
        std::string name;
        double due = 0;
        float rate = -1;
        uint64_t frame = 0;
        int32_t countAt = -1;  // its place in counts_ when it is a countdown
        SmallFunction fn;
        uint32_t ownerPrev = kNone, ownerNext = kNone;
    };

    // A routine's place in the start order, with enough of its wait that the
    // pass goes by one not due without reading the routine or its frame.
    enum class TurnKind : uint8_t {
        kLook,   // its wait is read from its frame
        kTimed,  // waits for scaled time `until`
        kChild,  // waits on a routine; woken from that one's waiter list
        kEnded,  // a hole, until the holes are worth closing
    };
    struct Turn {
        uint64_t id;
        double until = 0;
        uint64_t frame = 0;  // the frame its wait was set in
        TurnKind kind = TurnKind::kLook;
    };

    static uint64_t Id(uint32_t slot, uint32_t gen) { return (static_cast<uint64_t>(gen) << 32) | (slot + 1); }
    static uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id & 0xFFFFFFFFu) - 1; }
    static uint32_t GenOf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }
    int32_t Find(uint64_t id) const;  // the live slot of an id, or -1

    void Resume(uint32_t slot);
    void Finish(uint32_t slot, bool completed);
    bool WaitDone(const RoutineEntry& e) const;
    void UnlinkWaiter(uint32_t slot);
    void UnlinkOwner(uint32_t slot);
    uint32_t Arm(Component* owner, const std::string& name, SmallFunction fn);
    void UnlinkInvoke(uint32_t slot);
    void TickCountDowns();

    World& world_;
    std::deque<RoutineEntry> routines_;  // a deque: entries stay put while routines start routines
    std::vector<uint32_t> freeRoutines_;
    std::vector<Turn> turns_;  // in start order
    size_t turnHoles_ = 0;
    std::vector<uint64_t> wake_;          // scratch: waiters of a routine that ended
    size_t liveRoutines_ = 0;

    std::deque<InvokeEntry> invokes_;
    std::vector<uint32_t> freeInvokes_;
    std::vector<uint32_t> invokeOrder_;  // slots in arming order; freed at the end of a pass
    bool inDelayedPass_ = false;

    // Countdowns in arming order; an ended one leaves a hole (kNone) until
    // the holes are worth closing, so the others keep their places.
    struct Count {
        float left;
        uint32_t slot;
    };
    std::vector<Count> counts_;
    size_t countHoles_ = 0;
};

}  // namespace eng
