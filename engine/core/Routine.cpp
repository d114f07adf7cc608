/*
 * Supplies the memory for coroutine frames and turns each co_await operand into a wait. An
 * await_transform overload either returns a ready Suspend, so the routine runs straight on, or
 * hands a WaitState to the current world and lets the routine suspend. A current world must
 * therefore exist whenever a routine has to wait.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

using P = Routine::promise_type;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer sees every frame on its own.
void* P::operator new(std::size_t size) { return ::operator new(size); }
void P::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
namespace {
// Free lists of frame blocks by 64-byte size class; larger frames go to the heap.
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 64;
// The link lives inside the freed block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};
// One set of lists per thread, so no lock is needed; a block joins the list of the thread that
// frees it.
thread_local FreeBlock* t_free[kClasses] = {};
}  // namespace

void* P::operator new(std::size_t size) {
    // Rounds up to whole classes: 100 bytes give c = 2, so list t_free[1] and a 128-byte block
    // that fits any later frame of that class.
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c == 0 || c > kClasses) return ::operator new(size);
    if (FreeBlock* b = t_free[c - 1]) {
        t_free[c - 1] = b->next;
        return b;
    }
    return ::operator new(c * kClass);
}

void P::operator delete(void* p, std::size_t size) noexcept {
    // Must compute the class exactly as operator new does, or a block would land in a list for
    // larger frames.
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c == 0 || c > kClasses) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = t_free[c - 1];
    t_free[c - 1] = b;
}
#endif

void P::unhandled_exception() {
    // Rethrows to reach the exception's type. Nothing escapes, so the routine then counts as done,
    // like one that returned.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine: uncaught exception: ") + e.what());
    } catch (...) {
        Log::Error("routine: uncaught exception");
    }
}

P::Suspend P::Timed(WaitKind kind, float seconds) {
    World* w = World::Current();
    WaitState s;
    s.kind = kind;
    s.until = (kind == WaitKind::Scaled ? w->time() : w->unscaledTime()) + seconds;
    w->SetWait(*this, std::move(s));
    return {};
}

P::Suspend P::await_transform(WaitForSeconds w) { return Timed(WaitKind::Scaled, w.seconds); }
P::Suspend P::await_transform(WaitForSecondsRealtime w) { return Timed(WaitKind::Realtime, w.seconds); }

P::Suspend P::await_transform(NextFrame) {
    WaitState s;
    s.kind = WaitKind::Frame;
    World::Current()->SetWait(*this, std::move(s));
    return {};
}

// The waits are taken by reference and their predicate copied: g++ 12 frees a
// by-value temporary of a co_await operand twice.
P::Suspend P::await_transform(const WaitUntil& w) {
    // A condition that already holds costs no frame.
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
    // The child gets the same owner as its parent. If it has already ended when the handle is
    // checked, the parent goes on without suspending.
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
