#pragma once
// The run harness flags (--chapter, --wave, --autoplay, --invincible, --set):
// parsed with the other flags, applied to the saved values before the first
// scene.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class KeyType { Int, Float, Amount, String };

// One --set KEY=VALUE, already converted to the key's type.
struct SavedSet {
    std::string key;
    KeyType type = KeyType::Int;
    long long number = 0;  // Int and Amount
    float real = 0.0f;     // Float
    std::string text;      // String
};

struct RunFlags {
    int chapter = 0;  // 1..4; 0 when not given
    int wave = 0;     // 1..40; 0 when not given
    bool autoplay = false;
    bool invincible = false;
    std::vector<SavedSet> sets;
};

// The type of one of the game's saved keys; nullopt for a key the game does not save.
std::optional<KeyType> SavedKeyType(const std::string& key);
// "KEY=VALUE" into a typed write; false (and error) for an unknown key or a
// value that does not convert.
bool ParseSet(const std::string& keyValue, SavedSet& out, std::string& error);

// The value after the flag at args[i]: moves i onto it, or sets error when the
// flag is the last argument.
bool TakeFlagValue(const std::vector<std::string>& args, size_t& i, std::string& out, std::string& error);

// Takes args[i] (and its value) when it is a run flag. Returns false when it is
// not one; sets error when it is one with a bad value.
bool ParseRunFlag(const std::vector<std::string>& args, size_t& i, RunFlags& flags, std::string& error);
std::string RunFlagsUsage();

// Writes what the flags ask into the store; the first scene is `scene`
// (empty for the boot scene).
void ApplyRunFlags(const RunFlags& flags, const std::string& scene);

}  // namespace app
