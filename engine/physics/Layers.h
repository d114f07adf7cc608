#pragma once
// The 32 named layers. Layer 0 is "Default"; the game names the others at
// start-up. A layer mask has bit n set for layer n.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace eng {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

    // False (and a log line) for a layer out of range, layer 0 or an empty name.
    static bool SetLayerName(int layer, const std::string& name);
    // -1 for a name no layer carries.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing (and are logged).
    static uint32_t GetMask(std::initializer_list<std::string> names);
    static constexpr uint32_t Of(int layer) {
        return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
    }
    // Forgets every name but "Default" (tests).
    static void ResetNames();
};

}  // namespace eng
