#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component; it is
// started with Component::StartCoroutine, runs at once up to its first wait and
// is resumed by the world after the frame's updates.
//
//   eng::Routine Blink() {
//       co_await eng::WaitForSeconds(0.5f);
//       co_await eng::NextFrame{};
//       co_await eng::WaitUntil([this] { return ready; });
//       co_await OtherRoutine();        // runs it and waits for its end
//   }
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

// Seconds of scaled game time; stands still at time scale 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
// Seconds of real time; goes on at time scale 0.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
// Resumes on the next frame.
struct NextFrame {};
// g++ 12 destroys a temporary closure in a co_await operand twice, so a
// predicate written in place may capture only trivially destructible values
// (this, pointers, numbers); anything else goes in a named variable first.
template <class F>
concept SafeAwaitPredicate =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

struct WaitUntil {
    template <class F>
        requires SafeAwaitPredicate<F>
    explicit WaitUntil(F&& f) : pred(std::forward<F>(f)) {}
    std::function<bool()> pred;
};
struct WaitWhile {
    template <class F>
        requires SafeAwaitPredicate<F>
    explicit WaitWhile(F&& f) : pred(std::forward<F>(f)) {}
    std::function<bool()> pred;
};

// Names a running routine; reads as finished once it ended or was stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Component;

enum class WaitKind { None, Scaled, Realtime, Frame, Until, While, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;  // target time for the timed waits
    uint64_t frame = 0;  // the frame the wait was set in
    std::function<bool()> pred;
    uint64_t child = 0;  // routine id for WaitKind::Routine
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitState wait;
        Component* owner = nullptr;  // set when started; valid while the routine runs
        uint32_t entry = 0xFFFFFFFFu;  // the world's slot for it, once started

        // Routine frames come from recycled blocks, so a routine per pooled
        // object costs no allocation once the blocks exist.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Suspend {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForSecondsRealtime w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(const WaitUntil& w);
        Suspend await_transform(const WaitWhile& w);
        Suspend await_transform(Routine&& child);
        Suspend await_transform(RoutineHandle running);

    private:
        Suspend Timed(WaitKind kind, float seconds);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

}  // namespace eng
