/*
 * Keeps an append-only list of layer names in which a name's position is its draw index. Since
 * nothing is removed or reordered, an index once given to a registered name stays valid. Drawables
 * cache their index and look it up again when the generation or their layer name changes.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"

namespace eng::SortingLayer {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> l = {"Background", "Default", "Enemy", "Bullet", "Player",
                                         "Effect",     "Top",     "UI",    "RewardUI"};
    return l;
}
unsigned g_generation = 1;
}  // namespace

unsigned Generation() { return g_generation; }

int Register(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(name);
    ++g_generation;
    return static_cast<int>(l.size()) - 1;
}

int IndexOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    static std::set<std::string> logged;
    if (logged.insert(name).second) Log::Warning("sorting layer '" + name + "' is not registered; drawn as Default");
    // Index 1 is "Default" in the built-in list, so that entry must stay second.
    return 1;
}

bool Exists(const std::string& name) {
    auto& l = Layers();
    return std::find(l.begin(), l.end(), name) != l.end();
}

std::vector<std::string> Names() { return Layers(); }

}  // namespace eng::SortingLayer

namespace eng {
int Drawable::sortingLayerIndex() const {
    const unsigned gen = SortingLayer::Generation();
    // The generation check matters for a name that fell back to Default: once it is registered,
    // the next call finds its real index.
    if (resolvedIndex_ < 0 || gen != resolvedGen_ || sortingLayerName != resolvedName_) {
        resolvedIndex_ = SortingLayer::IndexOf(sortingLayerName);
        resolvedName_ = sortingLayerName;
        resolvedGen_ = gen;
    }
    return resolvedIndex_;
}
}  // namespace eng
