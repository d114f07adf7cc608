#pragma once
// Global access to the game's preferences store. The engine installs the store
// at start-up; code that runs before that (or in tools without one) sees an
// empty store rather than crashing.
#include <cstdint>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace eng {

// Where one key lives in the current store, kept by a caller that reads or
// writes that key often: the key is looked up again only when the store in
// use or its generation has changed, so the overloads below that take one do
// no string work once it is filled.
struct PrefsSlot {
    std::uint64_t generation = 0;  // no store has generation 0
    KeyValueStore::Slot slot;
};

class Prefs {
public:
    // The caller keeps ownership; nullptr detaches.
    static void Use(KeyValueStore* store);
    static KeyValueStore* Current();

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, std::string def = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // The same, for a caller that keeps the key's slot; pass the same key
    // with a slot every time.
    static int GetInt(const std::string& key, PrefsSlot& slot, int def);
    static float GetFloat(const std::string& key, PrefsSlot& slot, float def);
    static std::string GetString(const std::string& key, PrefsSlot& slot, std::string def);
    static void SetInt(const std::string& key, PrefsSlot& slot, int value);
    static void SetFloat(const std::string& key, PrefsSlot& slot, float value);
    static void SetString(const std::string& key, PrefsSlot& slot, std::string value);
};

}  // namespace eng
