/*
 * Keeps the ordered list of sorting layer names, where a name's position is its draw index, and
 * lets each Drawable cache its own index. "Default" is in the list from the start and Define puts
 * it back, so the fallback in IndexOf has an entry to find. Changes to the list bump a generation
 * counter, which tells cached indices to resolve again.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"

namespace eng::SortingLayer {
namespace {
constexpr const char* kDefault = "Default";
std::vector<std::string>& Layers() {
    static std::vector<std::string> l = {kDefault};
    return l;
}
unsigned g_generation = 1;
}  // namespace

unsigned Generation() { return g_generation; }

void Define(const std::vector<std::string>& bottomToTop) {
    std::vector<std::string> l;
    l.reserve(bottomToTop.size() + 1);
    for (const std::string& name : bottomToTop)
        if (std::find(l.begin(), l.end(), name) == l.end()) l.push_back(name);
    if (std::find(l.begin(), l.end(), kDefault) == l.end()) l.insert(l.begin(), kDefault);
    // Defining the same list again leaves the generation alone, so no drawable has to search
    // again.
    if (l == Layers()) return;
    Layers() = std::move(l);
    ++g_generation;
}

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
    return static_cast<int>(std::find(l.begin(), l.end(), kDefault) - l.begin());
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
    // The name is compared too, because sortingLayerName can change without a new generation. An
    // unknown name caches Default's index until a later Register or Define bumps the counter.
    if (resolvedIndex_ < 0 || gen != resolvedGen_ || sortingLayerName != resolvedName_) {
        resolvedIndex_ = SortingLayer::IndexOf(sortingLayerName);
        resolvedName_ = sortingLayerName;
        resolvedGen_ = gen;
    }
    return resolvedIndex_;
}
}  // namespace eng
