#pragma once
// Show only the page object of the list's current entry: DisableOutsideSP for
// a drone list (the side's saved drone), DisableOutsideMS for the main-ship
// list (its PageCount's page; "MainShip" when enabled).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class PageCount;

class DisableOutsideSP : public eng::Behaviour<DisableOutsideSP> {
public:
    std::vector<eng::Handle<eng::GameObject>> SPPos;  // page objects by drone id
    int tmp = 0;
    int ID = 0;  // 0 left, 1 right

    void OnEnable() override { ResetSPPos(); }
    void ResetSPPos();
    void RemapReferences(const eng::CloneMap& map) override {
        for (auto& p : SPPos) p.Remap(map);
    }
};

class DisableOutsideMS : public eng::Behaviour<DisableOutsideMS> {
public:
    std::vector<eng::Handle<eng::GameObject>> MSPos;  // page objects by ship id
    eng::Handle<PageCount> pageCount;
    int tmp = 0;

    void OnEnable() override;
    void ResetMSPos();
    void RemapReferences(const eng::CloneMap& map) override;
};

// Only pages[shown] active; an index outside the list hides them all.
void ShowOnlyPage(const std::vector<eng::Handle<eng::GameObject>>& pages, int shown);
