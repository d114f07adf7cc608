#pragma once
// Global access to the game's preferences store. The engine installs the store
// at start-up; code that runs before that (or in tools without one) sees an
// empty store rather than crashing.
#include <string>

namespace eng {

class KeyValueStore;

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
};

}  // namespace eng
