/*
 * Runs coroutine routines, delayed calls and per-component countdowns against the world's clock.
 * Each kind keeps its entries in reusable slots, linked into a list headed in the owning
 * component, while a separate order list decides who goes first in a pass. Routines run at once
 * when started, record a wait when they suspend, and are resumed by a later pass or by the end of
 * the routine they wait for. Ended entries leave holes in the order lists, closed in bulk after a
 * pass so the survivors keep their order. User code may start, stop or arm others while a pass
 * runs, so links and counters are settled before it is called wherever that matters.
 */
#include "engine/core/Timers.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Slack in seconds for summed clock error: a wait until 0.5 is over at 0.4999995, since adding
// 1e-6 passes the target.
constexpr double kEps = 1e-6;
}

Timers::~Timers() { Clear(); }

// Writes through the owner of every live entry, so those components must still exist when this is
// called. Coroutine frames are destroyed first, while the lists are still in place.
void Timers::Clear() {
    for (auto& e : routines_)
        if (e.live && e.h) e.h.destroy();
    for (auto& e : routines_)
        if (e.live && e.owner) e.owner->routineHead_ = kNone;
    for (auto& e : invokes_)
        if (e.live && e.owner) e.owner->invokeHead_ = kNone;
    routines_.clear();
    freeRoutines_.clear();
    turns_.clear();
    turnHoles_ = 0;
    liveRoutines_ = 0;
    invokes_.clear();
    freeInvokes_.clear();
    invokeOrder_.clear();
    counts_.clear();
    countHoles_ = 0;
}

// ---------------------------------------------------------------- routines

int32_t Timers::Find(uint64_t id) const {
    if (id == 0) return -1;
    uint32_t slot = SlotOf(id);
    if (slot >= routines_.size()) return -1;
    const RoutineEntry& e = routines_[slot];
    // A slot is reused under a higher generation, so a handle to an ended routine fails this test
    // instead of naming the newcomer.
    return e.live && e.gen == GenOf(id) ? static_cast<int32_t>(slot) : -1;
}

RoutineHandle Timers::Start(Component* owner, Routine r) {
    if (!r.valid()) return {};
    if (!owner || owner->destroyed_ || !owner->owner_->activeInHierarchy()) {
        Log::Warning("routine: not started, '" + (owner ? owner->owner_->name : std::string("?")) +
                     "' is inactive");
        return {};
    }
    uint32_t slot;
    if (!freeRoutines_.empty()) {
        slot = freeRoutines_.back();
        freeRoutines_.pop_back();
    } else {
        slot = static_cast<uint32_t>(routines_.size());
        routines_.emplace_back();
    }
    RoutineEntry& e = routines_[slot];
    e.live = true;
    e.running = e.killed = false;
    e.owner = owner;
    e.h = r.Release();
    // Set before the first resume, because SetWait finds the routine's entry and turn through the
    // promise when the body reaches a wait.
    e.h.promise().owner = owner;
    e.h.promise().entry = slot;
    e.waitingOn = e.waitPrev = e.waitNext = e.waiterHead = kNone;
    // Front of the owner's list.
    e.ownerPrev = kNone;
    e.ownerNext = owner->routineHead_;
    if (e.ownerNext != kNone) routines_[e.ownerNext].ownerPrev = slot;
    owner->routineHead_ = slot;
    ++liveRoutines_;
    // Taken before Resume: a body that ends without waiting bumps the generation, and the returned
    // handle must then read as finished rather than match the slot's next user.
    const uint64_t id = Id(slot, e.gen);
    e.turnAt = static_cast<uint32_t>(turns_.size());
    turns_.push_back({id});
    Resume(slot);
    return RoutineHandle{id};
}

void Timers::SetWait(Routine::promise_type& p, WaitState w) {
    w.frame = world_.frame_;
    const uint32_t self = p.entry;
    // A promise not yet tied to a slot has no turn to update, so the wait is only stored.
    if (self == kNone || self >= routines_.size()) {
        p.wait = std::move(w);
        return;
    }
    UnlinkWaiter(self);
    if (w.kind == WaitKind::Routine) {
        int32_t child = Find(w.child);
        if (child >= 0) {
            RoutineEntry& c = routines_[static_cast<uint32_t>(child)];
            RoutineEntry& e = routines_[self];
            e.waitingOn = static_cast<uint32_t>(child);
            e.waitPrev = kNone;
            // Joins at the front of the child's waiter list, which is therefore newest first;
            // Finish walks it backwards to wake in order.
            e.waitNext = c.waiterHead;
            if (c.waiterHead != kNone) routines_[c.waiterHead].waitPrev = self;
            c.waiterHead = self;
        } else {
            w.kind = WaitKind::None;  // already over: goes on at the next pass
        }
    }
    // The turn mirrors what a pass needs to skip a sleeping routine without touching its coroutine
    // frame. Only scaled waits count as timed, since the pass compares until with scaled time;
    // realtime waits and predicates go through WaitDone.
    Turn& t = turns_[routines_[self].turnAt];
    t.kind = w.kind == WaitKind::Scaled ? TurnKind::kTimed
             : w.kind == WaitKind::Routine ? TurnKind::kChild
                                           : TurnKind::kLook;
    t.until = w.until;
    t.frame = w.frame;
    p.wait = std::move(w);
}

void Timers::UnlinkWaiter(uint32_t slot) {
    RoutineEntry& e = routines_[slot];
    if (e.waitingOn == kNone) return;
    if (e.waitPrev != kNone) routines_[e.waitPrev].waitNext = e.waitNext;
    else routines_[e.waitingOn].waiterHead = e.waitNext;
    if (e.waitNext != kNone) routines_[e.waitNext].waitPrev = e.waitPrev;
    e.waitingOn = e.waitPrev = e.waitNext = kNone;
}

void Timers::UnlinkOwner(uint32_t slot) {
    RoutineEntry& e = routines_[slot];
    if (e.ownerPrev != kNone) routines_[e.ownerPrev].ownerNext = e.ownerNext;
    else if (e.owner) e.owner->routineHead_ = e.ownerNext;
    if (e.ownerNext != kNone) routines_[e.ownerNext].ownerPrev = e.ownerPrev;
    e.ownerPrev = e.ownerNext = kNone;
}

void Timers::Resume(uint32_t slot) {
    {
        RoutineEntry& e = routines_[slot];
        UnlinkWaiter(slot);
        e.running = true;
        e.h.resume();
    }
    RoutineEntry& e = routines_[slot];  // the deque keeps it in place
    e.running = false;
    if (!e.killed && !e.h.done()) return;
    // A routine stopped while it ran counts as not completed, even if its body reached the end in
    // that same run.
    Finish(slot, !e.killed);
}

// Ends a routine and releases its waiters. All links, counters and the generation are settled
// before the frame is destroyed or a waiter resumed, since both run user code that may come back
// into this class, even to reuse the slot just freed.
void Timers::Finish(uint32_t slot, bool completed) {
    RoutineEntry& e = routines_[slot];
    if (!e.live) return;
    if (e.running) {  // stopped from inside itself: ends at its next wait
        e.killed = true;
        return;
    }
    UnlinkWaiter(slot);
    // Must come before owner is cleared below: when this entry heads the list, the new head is
    // written through owner.
    UnlinkOwner(slot);
    turns_[e.turnAt].kind = TurnKind::kEnded;
    ++turnHoles_;
    e.turnAt = kNone;
    e.live = false;
    ++e.gen;
    --liveRoutines_;
    auto h = std::exchange(e.h, {});
    e.owner = nullptr;
    // Its waiters go on: at once when it completed, else at the next pass.
    const size_t first = wake_.size();
    for (uint32_t w = e.waiterHead; w != kNone;) {
        RoutineEntry& we = routines_[w];
        const uint32_t next = we.waitNext;
        we.waitingOn = we.waitPrev = we.waitNext = kNone;
        we.h.promise().wait.kind = WaitKind::None;
        turns_[we.turnAt].kind = TurnKind::kLook;
        // Kept as ids, not slots: a waiter resumed earlier may stop a later one, and Find then
        // rejects it. The list works as a stack for nested calls, each using the part from its own
        // first onwards and cutting it back at the end.
        wake_.push_back(Id(w, we.gen));
        w = next;
    }
    e.waiterHead = kNone;
    freeRoutines_.push_back(slot);
    if (h) h.destroy();
    if (completed) {
        // Oldest waiter first, as they were started; the list holds them newest first.
        for (size_t i = wake_.size(); i > first; --i) {
            int32_t w = Find(wake_[i - 1]);
            if (w < 0) continue;
            RoutineEntry& we = routines_[static_cast<uint32_t>(w)];
            if (we.running || we.killed) continue;
            const WaitState& ws = we.h.promise().wait;
            // A waiter whose wait was set in this very frame is not resumed here; its turn now
            // says look, so a later pass picks it up.
            if (ws.kind == WaitKind::None && ws.frame < world_.frame_) Resume(static_cast<uint32_t>(w));
        }
    }
    wake_.resize(first);
}

void Timers::Stop(RoutineHandle h) {
    int32_t slot = Find(h.id);
    if (slot >= 0) Finish(static_cast<uint32_t>(slot), false);
}

void Timers::StopAll(const Component* owner) {
    if (!owner) return;
    for (uint32_t s = owner->routineHead_; s != kNone;) {
        // Read first, because Finish clears the entry's links. A routine that stops its own
        // owner's routines is only marked, and ends at its next wait.
        const uint32_t next = routines_[s].ownerNext;
        Finish(s, false);
        s = next;
    }
}

bool Timers::IsRunning(RoutineHandle h) const {
    int32_t slot = Find(h.id);
    // A routine stopped from inside itself is still executing but already reads as finished.
    return slot >= 0 && !routines_[static_cast<uint32_t>(slot)].killed;
}

bool Timers::WaitDone(const RoutineEntry& e) const {
    const WaitState& w = e.h.promise().wait;
    // Every wait lasts into a later frame, even one of zero seconds: set in frame 10, it can end
    // in frame 11 at the earliest.
    if (world_.frame_ <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::Scaled: return world_.time_ + kEps >= w.until;
        case WaitKind::Realtime: return world_.realTime_ + kEps >= w.until;
        case WaitKind::Frame: return true;
        // An empty predicate ends the wait instead of holding the routine forever.
        case WaitKind::Until: return !w.pred || w.pred();
        case WaitKind::While: return !w.pred || !w.pred();
        case WaitKind::Routine: return false;  // woken from the child's waiter list
        case WaitKind::None: return true;
    }
    return true;
}

// Routines started during the pass wait for the next one.
void Timers::ResumeRoutines() {
    const size_t n = turns_.size();
    const double now = world_.time_;
    const uint64_t frame = world_.frame_;
    for (size_t i = 0; i < n; ++i) {
        const Turn& t = turns_[i];  // read before any resume, which may grow the list
        switch (t.kind) {
            case TurnKind::kEnded:
            case TurnKind::kChild: continue;
            case TurnKind::kTimed:
                // The same test WaitDone makes for scaled waits, done on the turn alone so
                // sleeping routines stay cheap.
                if (frame <= t.frame || now + kEps < t.until) continue;
                break;
            case TurnKind::kLook: break;
        }
        const uint32_t slot = SlotOf(t.id);
        RoutineEntry& e = routines_[slot];
        if (e.running) continue;
        if (e.killed) {
            Finish(slot, false);
            continue;
        }
        if (WaitDone(e)) Resume(slot);
    }
    // Compacts only with more than 64 holes making up over a quarter of the list: 100 holes in 300
    // turns are closed, 100 in 500 are left. It comes after the loop because it shifts indices.
    if (turnHoles_ <= 64 || turnHoles_ * 4 <= turns_.size()) return;
    // Closed in order, so they keep their turns.
    size_t kept = 0;
    for (const Turn& t : turns_) {
        if (t.kind == TurnKind::kEnded) continue;
        // SetWait and Finish reach the turn through this index, so it must follow every move.
        routines_[SlotOf(t.id)].turnAt = static_cast<uint32_t>(kept);
        turns_[kept++] = t;
    }
    turns_.resize(kept);
    turnHoles_ = 0;
}

// ---------------------------------------------------------------- delayed calls

// A live entry of the owner's, at the front of its list, in a reused slot.
uint32_t Timers::Arm(Component* owner, const std::string& name, SmallFunction fn) {
    uint32_t slot;
    if (!freeInvokes_.empty()) {
        slot = freeInvokes_.back();
        freeInvokes_.pop_back();
    } else {
        slot = static_cast<uint32_t>(invokes_.size());
        invokes_.emplace_back();
    }
    InvokeEntry& e = invokes_[slot];
    e.live = true;
    e.owner = owner;
    e.name = name;
    // The pass skips an entry in the frame that armed it, so a zero delay still waits for a later
    // frame.
    e.frame = world_.frame_;
    e.fn = std::move(fn);
    e.ownerPrev = kNone;
    e.ownerNext = owner->invokeHead_;
    if (e.ownerNext != kNone) invokes_[e.ownerNext].ownerPrev = slot;
    owner->invokeHead_ = slot;
    return slot;
}

// Unlike Start, this accepts an inactive owner. The same name may be armed several times; each is
// a call of its own, and Cancel by name removes them all.
void Timers::Invoke(Component* owner, const std::string& name, float delay, float rate, SmallFunction fn) {
    if (!owner || owner->destroyed_) return;
    const uint32_t slot = Arm(owner, name, std::move(fn));
    InvokeEntry& e = invokes_[slot];
    e.inOrder = true;
    e.due = world_.time_ + delay;
    e.rate = rate;
    invokeOrder_.push_back(slot);
}

// Cancelled entries leave their owner's list at once; their slots are freed at
// the end of the next pass, so a call that cancels itself is never overwritten
// while it runs.
void Timers::UnlinkInvoke(uint32_t slot) {
    InvokeEntry& e = invokes_[slot];
    if (!e.live) return;
    e.live = false;
    if (e.ownerPrev != kNone) invokes_[e.ownerPrev].ownerNext = e.ownerNext;
    else if (e.owner) e.owner->invokeHead_ = e.ownerNext;
    if (e.ownerNext != kNone) invokes_[e.ownerNext].ownerPrev = e.ownerPrev;
    e.ownerPrev = e.ownerNext = kNone;
    // An ordinary call stops here: its slot is still listed in invokeOrder_, and the sweep in
    // RunDelayedCalls frees it.
    if (e.countAt < 0) return;
    // A countdown is in no pass's order: its slot is free at once (a firing
    // one has its function moved out before this).
    counts_[static_cast<size_t>(e.countAt)].slot = kNone;
    ++countHoles_;
    e.countAt = -1;
    e.owner = nullptr;
    e.fn.Reset();
    ++e.gen;
    freeInvokes_.push_back(slot);
}

void Timers::Cancel(const Component* owner, const std::string* name) {
    if (!owner) return;
    for (uint32_t s = owner->invokeHead_; s != kNone;) {
        const uint32_t next = invokes_[s].ownerNext;
        // Without a name everything the owner has armed goes, its countdown included, as both
        // kinds share one list.
        if (!name || invokes_[s].name == *name) UnlinkInvoke(s);
        s = next;
    }
}

bool Timers::IsInvoking(const Component* owner, const std::string* name) const {
    if (!owner) return false;
    for (uint32_t s = owner->invokeHead_; s != kNone; s = invokes_[s].ownerNext)
        if (!name || invokes_[s].name == *name) return true;
    return false;
}

void Timers::RunDelayedCalls() {
    TickCountDowns();
    const size_t n = invokeOrder_.size();
    const double now = world_.time_;
    const uint64_t frame = world_.frame_;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = invokeOrder_[i];
        InvokeEntry& e = invokes_[slot];
        if (!e.live || frame <= e.frame || now + kEps < e.due) continue;
        // Settled before the call, so the function may cancel or re-arm itself. A repeating call
        // fires at most once a pass and keeps its schedule: due at 1.0 with rate 0.5, a pass at
        // 2.2 fires it once and sets 1.5, and following frames catch up.
        if (e.rate > 0.0f) e.due += e.rate;
        else UnlinkInvoke(slot);
        e.fn();
    }
    // The one place where ordinary calls give up their slot, after all functions of the pass have
    // returned.
    std::erase_if(invokeOrder_, [this](uint32_t slot) {
        InvokeEntry& e = invokes_[slot];
        if (e.live) return false;
        e.inOrder = false;
        e.owner = nullptr;
        e.fn.Reset();
        ++e.gen;
        freeInvokes_.push_back(slot);
        return true;
    });
}

// ---------------------------------------------------------------- countdowns

void Timers::CountDown(Component* owner, float seconds, SmallFunction fn) {
    if (!owner || owner->destroyed_) return;
    // An owner has at most one countdown: arming a new one drops the old without calling it.
    StopCountDown(owner);
    static const std::string kNoName;
    const uint32_t slot = Arm(owner, kNoName, std::move(fn));
    InvokeEntry& e = invokes_[slot];
    e.inOrder = false;
    e.rate = -1;
    e.countAt = static_cast<int32_t>(counts_.size());
    counts_.push_back({seconds, slot});
}

float Timers::StopCountDown(const Component* owner) {
    if (!owner) return -1;
    for (uint32_t s = owner->invokeHead_; s != kNone; s = invokes_[s].ownerNext) {
        const int32_t at = invokes_[s].countAt;
        if (at < 0) continue;
        // Read before unlinking, which turns the count into a hole. The result is the seconds
        // left, or -1 when the owner has no countdown.
        const float left = counts_[static_cast<size_t>(at)].left;
        UnlinkInvoke(s);
        return left;
    }
    return -1;
}

void Timers::TickCountDowns() {
    const float dt = world_.delta_;
    const size_t n = counts_.size();  // those armed by a firing one wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Count& c = counts_[i];
        if (c.slot == kNone) continue;
        // Time is taken off frame by frame, with no slack: 0.5 s at steps of 0.2 leaves 0.3, 0.1,
        // then -0.1 and fires on the third tick.
        c.left -= dt;
        if (c.left > 0) continue;
        const uint32_t slot = c.slot;
        // Moved out and the slot freed before the call, so the function can arm its owner's next
        // countdown, even in the same slot. The reference c is not used afterwards, as arming may
        // grow counts_.
        SmallFunction fn = std::move(invokes_[slot].fn);
        UnlinkInvoke(slot);
        fn();
    }
    if (countHoles_ <= 64 || countHoles_ * 4 <= counts_.size()) return;
    // Closed in order, so they keep firing in arming order.
    size_t kept = 0;
    for (const Count& c : counts_) {
        if (c.slot == kNone) continue;
        // StopCountDown and UnlinkInvoke index counts_ through this, so it is rewritten for each
        // count that moves.
        invokes_[c.slot].countAt = static_cast<int32_t>(kept);
        counts_[kept++] = c;
    }
    counts_.resize(kept);
    countHoles_ = 0;
}

}  // namespace eng
