/*
 * Forwards each static call to whichever store Use() installed, sharing one store pointer and one
 * warn-once flag. Calls with only a key go through Store() and leave the look-up to the store;
 * calls with a slot go through Resolve(), which first refreshes the caller's slot if its
 * generation is out of date. Without a store, reads return the caller's default, HasKey gives
 * false and writes do nothing. Nothing here locks, so calls belong on the store's own thread.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace eng {
namespace {

// Not owned: call Use() with nullptr or another store before this one is destroyed, since calls
// here go straight through the pointer.
KeyValueStore* g_store = nullptr;
bool g_warned = false;

// Warns once per stretch without a store, so a missing Use() is visible but a
// per-frame caller does not flood the log.
KeyValueStore* Store() {
    if (!g_store && !g_warned) {
        g_warned = true;
        Log::Warning("Prefs used with no store set; reads give defaults and writes are dropped");
    }
    return g_store;
}

// The current store with slot pointing into it; nullptr without a store.
KeyValueStore* Resolve(const std::string& key, PrefsSlot& slot) {
    KeyValueStore* s = Store();
    // Generations are unique across stores, so this one comparison also catches a switch made by
    // Use(). A new slot holds 0, so its first use looks the key up. The key itself is not
    // compared: a current slot passed with another key still reaches the first key's value.
    if (s && slot.generation != s->Generation()) {
        slot.slot = s->SlotOf(key);
        slot.generation = s->Generation();
    }
    return s;
}

}  // namespace

void Prefs::Use(KeyValueStore* store) {
    g_store = store;
    // Detaching with nullptr rearms the warning too, so the next use without a store logs once
    // more.
    g_warned = false;
}

KeyValueStore* Prefs::Current() { return g_store; }

int Prefs::GetInt(const std::string& key, int def) {
    auto* s = Store();
    return s ? s->GetInt(key, def) : def;
}

float Prefs::GetFloat(const std::string& key, float def) {
    auto* s = Store();
    return s ? s->GetFloat(key, def) : def;
}

std::string Prefs::GetString(const std::string& key, std::string def) {
    auto* s = Store();
    return s ? s->GetString(key, std::move(def)) : def;
}

bool Prefs::HasKey(const std::string& key) {
    auto* s = Store();
    return s && s->HasKey(key);
}

void Prefs::SetInt(const std::string& key, int value) {
    if (auto* s = Store()) s->SetInt(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    if (auto* s = Store()) s->SetFloat(key, value);
}

void Prefs::SetString(const std::string& key, std::string value) {
    if (auto* s = Store()) s->SetString(key, std::move(value));
}

void Prefs::DeleteKey(const std::string& key) {
    if (auto* s = Store()) s->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (auto* s = Store()) s->DeleteAll();
}

int Prefs::GetInt(const std::string& key, PrefsSlot& slot, int def) {
    auto* s = Resolve(key, slot);
    return s ? s->GetInt(slot.slot, def) : def;
}

float Prefs::GetFloat(const std::string& key, PrefsSlot& slot, float def) {
    auto* s = Resolve(key, slot);
    return s ? s->GetFloat(slot.slot, def) : def;
}

std::string Prefs::GetString(const std::string& key, PrefsSlot& slot, std::string def) {
    auto* s = Resolve(key, slot);
    return s ? s->GetString(slot.slot, std::move(def)) : def;
}

void Prefs::SetInt(const std::string& key, PrefsSlot& slot, int value) {
    if (auto* s = Resolve(key, slot)) s->SetInt(slot.slot, value);
}

void Prefs::SetFloat(const std::string& key, PrefsSlot& slot, float value) {
    if (auto* s = Resolve(key, slot)) s->SetFloat(slot.slot, value);
}

void Prefs::SetString(const std::string& key, PrefsSlot& slot, std::string value) {
    if (auto* s = Resolve(key, slot)) s->SetString(slot.slot, std::move(value));
}

}  // namespace eng
