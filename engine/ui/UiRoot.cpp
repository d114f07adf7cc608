/*
 * Keeps a registry of handles to enabled roots, filled and emptied by the enable and disable
 * hooks, and hands out the active ones in the order the Ui draws them, bottom first.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
std::vector<Handle<UiRoot>>& Registry() {
    static std::vector<Handle<UiRoot>> roots;
    return roots;
}
uint64_t g_serial = 0;
}  // namespace

void UiRoot::Awake() {
    transform().localScale = {kUnitsPerPixel, kUnitsPerPixel, 1};
}

void UiRoot::OnEnable() {
    // Enabling again takes a higher serial, which moves the root above others of equal sorting
    // order.
    enabledSerial_ = ++g_serial;
    Registry().push_back(Handle<UiRoot>(this));
}

void UiRoot::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<UiRoot>& h) { return !h || h.Get() == this; });
}

std::vector<UiRoot*> UiRoot::Active() {
    std::vector<UiRoot*> out;
    Active(out);
    return out;
}

void UiRoot::Active(std::vector<UiRoot*>& out) {
    auto& reg = Registry();
    // Handles whose root is gone are dropped on each call.
    std::erase_if(reg, [](const Handle<UiRoot>& h) { return !h; });
    out.clear();
    for (auto& h : reg)
        if (UiRoot* r = h.Get(); r && !r->destroyed() && r->gameObject()->activeInHierarchy())
            out.push_back(r);
    auto before = [](const UiRoot* a, const UiRoot* b) {
        // The sorting order is read afresh on each call, so it may change while the root is
        // enabled.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enabledSerial_ < b->enabledSerial_;
    };
    // A handful of roots: an insertion sort, stable and with no buffer to allocate.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

GameObject* NewUiRoot(const std::string& name, int sortingOrder) {
    GameObject* g = NewObject(name);
    g->AddComponent<UiRoot>()->sortingOrder = sortingOrder;
    return g;
}

}  // namespace eng
