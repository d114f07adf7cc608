#include "engine/physics/TriggerPairs.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CountingPass.h"

namespace eng {

// The touching pairs now, against the last pass's: the new ones enter, the
// gone ones exit.
void TriggerPairs::EndPass(size_t proxyCount) {
    SortPairs(proxyCount);
    newPairs_.erase(std::unique(newPairs_.begin(), newPairs_.end()), newPairs_.end());

    size_t i = 0, j = 0;
    auto event = [&](uint64_t k, bool begin) {
        const uint32_t a = static_cast<uint32_t>(k >> 32), b = static_cast<uint32_t>(k & 0xFFFFFFFFu);
        events_.push_back(Event{colliderOf_(owner_, a), colliderOf_(owner_, b), a, b, begin});
    };
    while (i < pairs_.size() || j < newPairs_.size()) {
        if (i < pairs_.size() && (pairs_[i] & kGonePair)) ++i;  // its exit went out at the removal
        else if (j == newPairs_.size() || (i < pairs_.size() && pairs_[i] < newPairs_[j])) event(pairs_[i++], false);
        else if (i == pairs_.size() || newPairs_[j] < pairs_[i]) event(newPairs_[j++], true);
        else ++i, ++j;
    }
    pairs_.swap(newPairs_);
    // Each proxy's partners and calls, for a removal to find without a walk.
    ++pass_;
    ListPerProxy(
        pairs_.size(), proxyCount, pairSpan_, pairWith_,
        [this](size_t k) { return std::pair(static_cast<uint32_t>(pairs_[k] >> 32), static_cast<uint32_t>(pairs_[k])); },
        [](size_t, uint32_t other) { return other; });
    ListPerProxy(
        events_.size(), proxyCount, eventSpan_, eventOf_,
        [this](size_t k) { return std::pair(events_[k].pa, events_[k].pb); },
        [](size_t k, uint32_t) { return static_cast<uint32_t>(k); });
}

// The pass's pairs in key order. Both halves of a key are proxy numbers, so
// a radix sort over their bytes in use beats comparing once there are many.
void TriggerPairs::SortPairs(size_t proxyCount) {
    const size_t n = newPairs_.size();
    if (n < 256) {
        std::sort(newPairs_.begin(), newPairs_.end());
        return;
    }
    int bytes = 1;  // of a proxy number
    while (bytes < 4 && (proxyCount >> (8 * bytes)) != 0) ++bytes;
    pairScratch_.resize(n);
    std::vector<uint64_t>* from = &newPairs_;
    std::vector<uint64_t>* into = &pairScratch_;
    for (int half = 0; half < 2; ++half)
        for (int b = 0; b < bytes; ++b) {
            const int shift = 32 * half + 8 * b;
            uint32_t start[257];
            CountingPass(from->data(), n, into->data(), start, 256,
                         [shift](uint64_t k) { return (k >> shift) & 0xFFu; });
            std::swap(from, into);
        }
    if (from != &newPairs_) newPairs_.swap(pairScratch_);
}

// Lists, under each of the two proxies of every item, what `value` gives for
// it, in item order; only the proxies named are touched.
template <class Ends, class Value>
void TriggerPairs::ListPerProxy(size_t count, size_t proxyCount, std::vector<Span>& spans, std::vector<uint32_t>& of,
                                Ends ends, Value value) {
    constexpr uint32_t kUnplaced = 0xFFFFFFFFu;
    if (spans.size() < proxyCount) spans.resize(proxyCount);
    for (size_t k = 0; k < count; ++k) {
        const auto [a, b] = ends(k);
        for (uint32_t p : {a, b}) {
            Span& sp = spans[p];
            if (sp.pass != pass_) sp = {pass_, 0, 0, kUnplaced};
            ++sp.count;
        }
    }
    of.resize(2 * count);
    uint32_t next = 0;
    for (size_t k = 0; k < count; ++k) {
        const auto [a, b] = ends(k);
        for (auto [p, other] : {std::pair(a, b), std::pair(b, a)}) {
            Span& sp = spans[p];
            if (sp.fill == kUnplaced) {
                sp.begin = sp.fill = next;
                next += sp.count;
            }
            of[sp.fill++] = value(k, other);
        }
    }
}

void TriggerPairs::Leave(uint32_t pi, Collider2D* x, bool notify, Exits& exits) {
    // Who is owed an exit: partners touching now, and pairs whose calls of the
    // last step are still going out.
    // Its touching pairs, found through the partners listed at the last pair
    // pass and struck out where they stand (the next pass drops them), in key order.
    // Room on the stack for a collider in a storm: the ship leaving with
    // dozens of rounds on it must not allocate.
    constexpr size_t kInline = 64;
    uint64_t gone[kInline];
    size_t goneCount = 0;
    std::vector<uint64_t> moreGone;
    const Span pairs = SpanOf(pairSpan_, pi);
    for (uint32_t k = pairs.begin; k < pairs.begin + pairs.count; ++k) {
        const uint64_t key = PairKey(pi, pairWith_[k]);
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                   [](uint64_t a, uint64_t b) { return (a & ~kGonePair) < b; });
        if (it == pairs_.end() || *it != key) continue;  // gone already
        *it |= kGonePair;
        if (goneCount < kInline) gone[goneCount++] = key;
        else moreGone.push_back(key);
    }
    if (notify) {
        uint64_t* first = gone;
        size_t count = goneCount;
        if (!moreGone.empty()) {  // only for a collider touching very many
            moreGone.insert(moreGone.end(), gone, gone + goneCount);
            first = moreGone.data();
            count = moreGone.size();
        }
        std::sort(first, first + count);
        for (size_t k = 0; k < count; ++k) {
            const uint32_t a = static_cast<uint32_t>(first[k] >> 32), b = static_cast<uint32_t>(first[k]);
            exits.Add({colliderOf_(owner_, a == pi ? b : a), true, true});
        }
    }
    // The calls of this step's pass still going out, through the ones listed
    // under its proxy (one it left earlier in the step had them voided then).
    const Span calls = events_.empty() ? Span{} : SpanOf(eventSpan_, pi);
    for (uint32_t k = calls.begin; k < calls.begin + calls.count; ++k) {
        Event& e = events_[eventOf_[k]];
        if (e.voided || (e.a != x && e.b != x)) continue;
        e.voided = true;
        if (!notify) continue;
        const bool xIsA = e.a == x;
        Collider2D* p = xIsA ? e.b : e.a;
        const bool sentX = xIsA ? e.sentA : e.sentB;
        const bool sentP = xIsA ? e.sentB : e.sentA;
        if (e.begin) {
            // Only the sides that already heard the enter hear the exit.
            exits.ForEach([&](Exit& ex) {
                if (ex.partner == p) {
                    ex.toPartner = sentP;
                    ex.toSelf = sentX;
                }
            });
        } else {
            exits.Add({p, !sentP, !sentX});
        }
    }
}

void TriggerPairs::SendExits(Collider2D* x, Exits& exits) {
    exits.ForEach([&](Exit& ex) {
        if (ex.toPartner) Send(ex.partner, x, false, -1);
        if (ex.toSelf) Send(x, ex.partner, false, -1);
    });
}

void TriggerPairs::Dispatch() {
    if (events_.empty()) return;
    for (size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].voided) continue;
        events_[i].sentA = true;
        Send(events_[i].a, events_[i].b, events_[i].begin, static_cast<int>(i));
        if (events_[i].voided) continue;
        events_[i].sentB = true;
        Send(events_[i].b, events_[i].a, events_[i].begin, static_cast<int>(i));
    }
    events_.clear();
}

void TriggerPairs::Send(Collider2D* self, Collider2D* other, bool enter, int eventIndex) {
    GameObject* g = self->gameObject();
    if (!g || g->destroyed() || !g->activeInHierarchy()) return;
    const uint8_t skip = enter ? Component::kSkipTriggerEnter : Component::kSkipTriggerExit;
    const auto& comps = g->components();
    for (size_t k = 0; k < comps.size(); ++k) {
        Component* c = comps[k].get();
        if (c->destroyed() || (c->skippedPhases() & skip)) continue;
        if (enter) c->OnTriggerEnter2D(other);
        else c->OnTriggerExit2D(other);
        if (g->destroyed() || !g->activeInHierarchy()) return;
        // The enter was taken back by a removal that already sent the exit.
        if (enter && eventIndex >= 0 && events_[static_cast<size_t>(eventIndex)].voided) return;
    }
}

}  // namespace eng
