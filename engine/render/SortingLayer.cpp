#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace eng::SortingLayer {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> l = {"Background", "Default", "Enemy", "Bullet", "Player",
                                         "Effect",     "Top",     "UI",    "RewardUI"};
    return l;
}
}  // namespace

int Register(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(name);
    return static_cast<int>(l.size()) - 1;
}

int IndexOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    static std::set<std::string> logged;
    if (logged.insert(name).second) Log::Warning("sorting layer '" + name + "' is not registered; drawn as Default");
    return 1;
}

bool Exists(const std::string& name) {
    auto& l = Layers();
    return std::find(l.begin(), l.end(), name) != l.end();
}

std::vector<std::string> Names() { return Layers(); }

}  // namespace eng::SortingLayer
