/*
 * Checks on one small tree that GetComponentInChildren finds something exactly when
 * GetComponentsInChildren returns a non-empty list, with inactive objects both left out and asked
 * for.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Part : Behaviour<Part> {};
}  // namespace

// The one and the many lookups in children agree on inactive objects and
// inactive ancestors.
TEST(ChildrenLookup, OneAndManyAgreeOnInactiveObjectsAndAncestors) {
    test::HeadlessWorld hw;
    GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *off = nullptr;
    hw.BuildScene("s", [&] {
        root = NewObject("root");
        mid = NewObject("mid", root);
        leaf = NewObject("leaf", mid);
        off = NewObject("off", root);
        leaf->AddComponent<Part>();
        off->AddComponent<Part>();
        // Two Parts in all: one two levels down under mid, one on this inactive child.
        off->SetActive(false);
    });
    struct Case {
        const char* what;
        GameObject* from;
        bool includeInactive;
        size_t many;
    };
    auto check = [&](const Case& c) {
        size_t n = c.from->GetComponentsInChildren<Part>(c.includeInactive).size();
        EXPECT_EQ(n, c.many) << c.what;
        EXPECT_EQ(c.from->GetComponentInChildren<Part>(c.includeInactive) != nullptr, n > 0) << c.what;
    };
    check({"active tree skips the inactive child", root, false, 1});
    check({"asked for inactive ones too", root, true, 2});
    // The leaf's own flag stays on; only its ancestor is off, and that alone hides its Part, even
    // when the search starts at the leaf.
    mid->SetActive(false);
    check({"under an inactive ancestor, from the leaf", leaf, false, 0});
    check({"under an inactive ancestor, asked for inactive", leaf, true, 1});
    check({"from the root past the inactive middle", root, false, 0});
}
