/*
 * Stores a callable either directly in buf_ or as a heap pointer kept there, and reaches it
 * through a table of functions made for its type. The ops_ pointer to that table is the only
 * state: null means empty, and every call, move and destruction goes through it.
 */
#pragma once
// A void() callable kept inline when it is small (a member-function thunk, a
// lambda over a few pointers), so arming a delayed call does not allocate;
// larger ones fall back to the heap.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

class SmallFunction {
public:
    static constexpr size_t kInline = 32;

    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}
    // Excludes SmallFunction itself, so that moving one picks the move constructor instead of
    // wrapping it in another.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SmallFunction> &&
                                              std::is_invocable_v<std::decay_t<F>&>>>
    SmallFunction(F&& f) {  // NOLINT: converts like std::function
        Set(std::forward<F>(f));
    }
    SmallFunction(SmallFunction&& o) noexcept { MoveFrom(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Needs a stored callable; test with operator bool first, since an empty one has no table to
    // call through.
    void operator()() { ops_->call(buf_); }

    void Reset() {
        if (ops_) ops_->destroy(buf_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        void (*call)(void*);
        void (*destroy)(void*);
        void (*move)(void* to, void* from);  // move-constructs, then destroys the source
    };
    // The move must not throw because the move constructor and assignment are noexcept. Types that
    // fail this go to the heap even when small.
    template <class F>
    static constexpr bool kFits = sizeof(F) <= kInline && alignof(F) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<F>;

    template <class F>
    void Set(F&& f) {
        using D = std::decay_t<F>;
        // A null function pointer or empty std::function leaves ops_ null, so the result tests as
        // empty rather than failing when called.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (!f) return;
        } else if constexpr (std::is_same_v<D, std::function<void()>>) {
            if (!f) return;
        }
        if constexpr (kFits<D>) {
            ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
            static constexpr Ops ops{
                [](void* p) { (*static_cast<D*>(p))(); },
                [](void* p) { static_cast<D*>(p)->~D(); },
                [](void* to, void* from) {
                    ::new (to) D(std::move(*static_cast<D*>(from)));
                    static_cast<D*>(from)->~D();
                }};
            ops_ = &ops;
        } else {
            using P = D*;
            ::new (static_cast<void*>(buf_)) P(new D(std::forward<F>(f)));
            // Only the pointer changes hands in a move, so the object stays at its address and the
            // source has nothing to destroy.
            static constexpr Ops ops{
                [](void* p) { (**static_cast<P*>(p))(); },
                [](void* p) { delete *static_cast<P*>(p); },
                [](void* to, void* from) { ::new (to) P(*static_cast<P*>(from)); }};
            ops_ = &ops;
        }
    }
    // Expects this object to be empty, which is why assignment calls Reset first; a callable still
    // in buf_ would be overwritten without its destructor. The source ends up empty.
    void MoveFrom(SmallFunction& o) {
        if (!o.ops_) return;
        o.ops_->move(buf_, o.buf_);
        ops_ = std::exchange(o.ops_, nullptr);
    }

    alignas(std::max_align_t) unsigned char buf_[kInline];
    const Ops* ops_ = nullptr;
};

}  // namespace eng
