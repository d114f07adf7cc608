/*
 * Keeps the layer names in one table shared by the whole program and converts between names, layer
 * numbers and bit masks. Lookups scan the table from layer 0 up by exact, case-sensitive
 * comparison. The table has no lock, so naming must not overlap a lookup on another thread.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer <= 0 || layer >= kLayerCount || name.empty()) {
        Log::Error("physics: cannot name layer " + std::to_string(layer) + " '" + name + "'");
        return false;
    }
    Names()[static_cast<size_t>(layer)] = name;
    return true;
}

int LayerMask::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    auto& n = Names();
    // SetLayerName accepts a name that another layer already carries, and the lowest layer wins
    // here: with layers 3 and 7 both called "Enemy", this gives 3.
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    for (const auto& name : names) {
        int l = NameToLayer(name);
        if (l < 0) Log::Warning("physics: unknown layer '" + name + "' in a mask");
        else mask |= Of(l);
    }
    return mask;
}

void LayerMask::ResetNames() {
    auto& n = Names();
    for (auto& s : n) s.clear();
    n[0] = "Default";
}

}  // namespace eng
