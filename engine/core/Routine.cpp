#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

using P = Routine::promise_type;

void P::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine: uncaught exception: ") + e.what());
    } catch (...) {
        Log::Error("routine: uncaught exception");
    }
}

static P::Suspend Timed(P& p, WaitKind kind, float seconds) {
    World* w = World::Current();
    WaitState s;
    s.kind = kind;
    s.until = (kind == WaitKind::Scaled ? w->time() : w->unscaledTime()) + seconds;
    w->SetWait(p, std::move(s));
    return {};
}

P::Suspend P::await_transform(WaitForSeconds w) { return Timed(*this, WaitKind::Scaled, w.seconds); }
P::Suspend P::await_transform(WaitForSecondsRealtime w) { return Timed(*this, WaitKind::Realtime, w.seconds); }

P::Suspend P::await_transform(NextFrame) {
    WaitState s;
    s.kind = WaitKind::Frame;
    World::Current()->SetWait(*this, std::move(s));
    return {};
}

// The waits are taken by reference and their predicate copied: g++ 12 frees a
// by-value temporary of a co_await operand twice.
P::Suspend P::await_transform(const WaitUntil& w) {
    if (w.pred && w.pred()) return {true};
    WaitState s;
    s.kind = WaitKind::Until;
    s.pred = w.pred;
    World::Current()->SetWait(*this, std::move(s));
    return {};
}

P::Suspend P::await_transform(const WaitWhile& w) {
    if (!w.pred || !w.pred()) return {true};
    WaitState s;
    s.kind = WaitKind::While;
    s.pred = w.pred;
    World::Current()->SetWait(*this, std::move(s));
    return {};
}

P::Suspend P::await_transform(Routine&& child) {
    RoutineHandle h = World::Current()->StartRoutine(owner, std::move(child));
    return await_transform(h);
}

P::Suspend P::await_transform(RoutineHandle running) {
    World* w = World::Current();
    if (!w->IsRunning(running)) return {true};
    WaitState s;
    s.kind = WaitKind::Routine;
    s.child = running.id;
    w->SetWait(*this, std::move(s));
    return {};
}

}  // namespace eng
