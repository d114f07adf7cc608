#pragma once
// The touching pairs with a trigger among them, step by step: each pair pass
// compared with the last gives the enter and exit calls, which go out after
// the step; a collider leaving sends exit to its partners at once, so the
// partner still sees a live collider, and takes back its calls not yet sent.
// Pairs are of proxy numbers, the physics system's names for its colliders.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Collider2D;

class TriggerPairs {
public:
    // The collider a proxy number stands for at the time of asking.
    using ColliderOf = Collider2D* (*)(const void* owner, uint32_t proxy);
    TriggerPairs(ColliderOf colliderOf, const void* owner) : colliderOf_(colliderOf), owner_(owner) {}

    // ---- a pair pass: Begin, Touching for each pair found (repeats allowed), End.
    void BeginPass() { newPairs_.clear(); }
    void Touching(uint32_t a, uint32_t b) { newPairs_.push_back(PairKey(a, b)); }
    // `proxyCount` bounds the proxy numbers in use.
    void EndPass(size_t proxyCount);
    // Sends the pass's calls.
    void Dispatch();

    // Who is owed an exit when a collider leaves.
    struct Exit {
        Collider2D* partner;
        bool toPartner;
        bool toSelf;
    };
    class Exits {
    public:
        void Add(Exit e) {
            if (count_ < kInline) inline_[count_++] = e;
            else more_.push_back(e);
        }
        template <class F>
        void ForEach(F&& fn) {
            for (size_t i = 0; i < count_; ++i) fn(inline_[i]);
            for (auto& e : more_) fn(e);
        }

    private:
        static constexpr size_t kInline = 64;
        Exit inline_[kInline];
        size_t count_ = 0;
        std::vector<Exit> more_;  // only for a collider touching very many
    };
    // Collider `x` of proxy `proxy` leaves: its pairs are struck out and its
    // calls not yet sent taken back; with `notify`, `out` gets the exits owed.
    // Ask before the proxy is freed, send after.
    void Leave(uint32_t proxy, Collider2D* x, bool notify, Exits& out);
    void SendExits(Collider2D* x, Exits& exits);

private:
    struct Event {
        Collider2D* a;
        Collider2D* b;
        uint32_t pa, pb;  // their proxies when the pass made it
        bool begin;
        bool sentA = false;
        bool sentB = false;
        bool voided = false;
    };
    // A proxy's run in a per-proxy list, valid for the pair pass it was made at.
    struct Span {
        uint32_t pass = 0, begin = 0, count = 0, fill = 0;
    };
    // A touching pair struck out by a removal, until the next pass drops it.
    static constexpr uint64_t kGonePair = uint64_t(1) << 63;
    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (static_cast<uint64_t>(a) << 32) | b : (static_cast<uint64_t>(b) << 32) | a;
    }
    void SortPairs(size_t proxyCount);
    template <class Ends, class Value>
    void ListPerProxy(size_t count, size_t proxyCount, std::vector<Span>& spans, std::vector<uint32_t>& of, Ends ends,
                      Value value);
    Span SpanOf(const std::vector<Span>& spans, uint32_t proxy) const {
        return proxy < spans.size() && spans[proxy].pass == pass_ ? spans[proxy] : Span{};
    }
    void Send(Collider2D* self, Collider2D* other, bool enter, int eventIndex);

    ColliderOf colliderOf_;
    const void* owner_;
    std::vector<uint64_t> pairs_;  // touching pairs (lower proxy first), sorted; struck ones flagged
    uint32_t pass_ = 0;            // pair passes made
    std::vector<Span> pairSpan_, eventSpan_;  // per proxy at the last pass: its partners, its calls
    std::vector<uint32_t> pairWith_, eventOf_;
    std::vector<uint64_t> newPairs_, pairScratch_;  // scratch of a pair pass
    std::vector<Event> events_;
};

}  // namespace eng
