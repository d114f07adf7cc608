#pragma once
// Typed properties over the preferences store. A property is a key and a
// default: reading it reads the store, assigning it writes the store, every
// time, with no copy kept here, so whatever reopens or edits the store is seen
// at once. What it keeps is where its key lives in the store (see PrefsSlot),
// so reads and writes on the frame path hash no key. A property may raise a
// change event after each write, or hand the write to a setter that does more
// (records, resets).
//
//   int wave = GameData::GameWave;   // the stored value, or 1 when absent
//   GameData::GameWave = 3;          // writes "GameWave", then its side effects
//   DailyQuestData::DealDamage += hit;
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/store/Prefs.h"

// Coins, gems and the run tallies. The store only keeps 32-bit floats for
// them: exact up to 2^24, rounded to float precision above.
using Amount = std::int64_t;

// Sums, differences and products of amounts stop at the ends of the range: a damaged or
// edited store can hold the largest amount, and a credit on top must not wrap.
inline Amount SaturatingAdd(Amount a, Amount b) {
    Amount r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<Amount>::max() : std::numeric_limits<Amount>::min();
}
inline Amount SaturatingSub(Amount a, Amount b) {
    Amount r = 0;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<Amount>::max() : std::numeric_limits<Amount>::min();
}
inline Amount SaturatingMul(Amount a, Amount b) {
    Amount r = 0;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) == (b < 0) ? std::numeric_limits<Amount>::max() : std::numeric_limits<Amount>::min();
}

namespace saved_detail {

template <class T>
struct Storage;

template <>
struct Storage<int> {
    static int Read(const std::string& key, eng::PrefsSlot& slot, int def) {
        return eng::Prefs::GetInt(key, slot, def);
    }
    static void Write(const std::string& key, eng::PrefsSlot& slot, int v) { eng::Prefs::SetInt(key, slot, v); }
};

template <>
struct Storage<float> {
    static float Read(const std::string& key, eng::PrefsSlot& slot, float def) {
        return eng::Prefs::GetFloat(key, slot, def);
    }
    static void Write(const std::string& key, eng::PrefsSlot& slot, float v) {
        eng::Prefs::SetFloat(key, slot, v);
    }
};

template <>
struct Storage<std::string> {
    static std::string Read(const std::string& key, eng::PrefsSlot& slot, const std::string& def) {
        return eng::Prefs::GetString(key, slot, def);
    }
    static void Write(const std::string& key, eng::PrefsSlot& slot, const std::string& v) {
        eng::Prefs::SetString(key, slot, v);
    }
};

// The nearest float on the way in; on the way out the fraction is dropped. A
// damaged row can hold NaN or a huge value, which must not become undefined
// behaviour in the cast.
inline float AmountToStored(Amount v) { return static_cast<float>(v); }
inline Amount AmountFromStored(float f) {
    constexpr float kTwo63 = 9223372036854775808.0f;
    if (std::isnan(f)) return 0;
    if (f >= kTwo63) return std::numeric_limits<Amount>::max();
    if (f < -kTwo63) return std::numeric_limits<Amount>::min();
    return static_cast<Amount>(f);
}

template <>
struct Storage<Amount> {
    static Amount Read(const std::string& key, eng::PrefsSlot& slot, Amount def) {
        return AmountFromStored(eng::Prefs::GetFloat(key, slot, AmountToStored(def)));
    }
    static void Write(const std::string& key, eng::PrefsSlot& slot, Amount v) {
        eng::Prefs::SetFloat(key, slot, AmountToStored(v));
    }
};

// Read-add-write on integers wraps around as two's-complement does instead of
// overflowing (undefined): an edited or damaged store can hold INT_MAX.
// Amounts are floats in the store, which never wrap: they stop at the ends.
template <class T>
T Plus(T a, T b) {
    if constexpr (std::is_same_v<T, Amount>) {
        return SaturatingAdd(a, b);
    } else if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
    } else {
        return static_cast<T>(a + b);
    }
}
template <class T>
T Minus(T a, T b) {
    if constexpr (std::is_same_v<T, Amount>) {
        return SaturatingSub(a, b);
    } else if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
    } else {
        return static_cast<T>(a - b);
    }
}

}  // namespace saved_detail

template <class T>
class Saved {
public:
    // Does the whole write: stores through self.Store and adds what it needs.
    using Setter = void (*)(const Saved& self, T value);

    Saved(std::string key, T def) : key_(std::move(key)), def_(std::move(def)) {}
    Saved(std::string key, T def, eng::Event<>& changed)
        : key_(std::move(key)), def_(std::move(def)), changed_(&changed) {}
    Saved(std::string key, T def, Setter setter)
        : key_(std::move(key)), def_(std::move(def)), setter_(setter) {}

    // Properties are places in the store, not values: no copies.
    Saved(const Saved&) = delete;
    // a = b copies the stored value, through a's setter.
    Saved& operator=(const Saved& other) { return *this = other.Get(); }

    const std::string& Key() const { return key_; }
    const T& Default() const { return def_; }

    T Get() const { return saved_detail::Storage<T>::Read(key_, slot_, def_); }
    operator T() const { return Get(); }

    Saved& operator=(T value) {
        if (setter_) {
            setter_(*this, std::move(value));
        } else {
            Store(value);
            if (changed_) changed_->Raise();
        }
        return *this;
    }

    // The bare write, without events or side effects: for setters.
    void Store(const T& value) const { saved_detail::Storage<T>::Write(key_, slot_, value); }

    // Read, add, write: the increment goes through the setter like any write.
    Saved& operator+=(T d) requires std::is_arithmetic_v<T> { return *this = saved_detail::Plus(Get(), d); }
    Saved& operator-=(T d) requires std::is_arithmetic_v<T> { return *this = saved_detail::Minus(Get(), d); }
    Saved& operator++() requires std::is_integral_v<T> { return *this += 1; }

private:
    std::string key_;
    T def_;
    eng::Event<>* changed_ = nullptr;
    Setter setter_ = nullptr;
    mutable eng::PrefsSlot slot_;  // where key_ lives; not a copy of the value
};

// One property over N keys, the key picked by a selector at each access (the
// current main ship, the current mastery). A selector outside 0..N-1 reads as
// zero and makes a write do nothing at all: no store, no event.
template <class T, std::size_t N>
class SavedSelected {
public:
    using Selector = int (*)();

    SavedSelected(std::array<std::string, N> keys, T def, Selector select, eng::Event<>* changed = nullptr)
        : keys_(std::move(keys)), def_(std::move(def)), select_(select), changed_(changed) {}

    SavedSelected(const SavedSelected&) = delete;
    SavedSelected& operator=(const SavedSelected& other) { return *this = other.Get(); }

    // The key the selector points at now; nullptr out of range.
    const std::string* CurrentKey() const {
        const std::size_t i = Selected();
        return i < N ? &keys_[i] : nullptr;
    }
    std::string Key() const {
        const std::string* k = CurrentKey();
        return k ? *k : std::string();
    }
    const std::array<std::string, N>& Keys() const { return keys_; }
    const T& Default() const { return def_; }

    T Get() const {
        const std::size_t i = Selected();
        return i < N ? saved_detail::Storage<T>::Read(keys_[i], slots_[i], def_) : T{};
    }
    operator T() const { return Get(); }

    SavedSelected& operator=(T value) {
        if (const std::size_t i = Selected(); i < N) {
            saved_detail::Storage<T>::Write(keys_[i], slots_[i], value);
            if (changed_) changed_->Raise();
        }
        return *this;
    }

    SavedSelected& operator+=(T d) requires std::is_arithmetic_v<T> { return *this = saved_detail::Plus(Get(), d); }
    SavedSelected& operator-=(T d) requires std::is_arithmetic_v<T> { return *this = saved_detail::Minus(Get(), d); }
    SavedSelected& operator++() requires std::is_integral_v<T> { return *this += 1; }

private:
    // N when the selector is out of range.
    std::size_t Selected() const {
        const int i = select_();
        return i >= 0 && static_cast<std::size_t>(i) < N ? static_cast<std::size_t>(i) : N;
    }

    std::array<std::string, N> keys_;
    T def_;
    Selector select_;
    eng::Event<>* changed_;
    mutable std::array<eng::PrefsSlot, N> slots_{};  // where each key lives
};
