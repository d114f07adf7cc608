#pragma once
// The menu's two upgrade hints (rules in UpgradeHints.h): selectShip points at
// the hangar button, upgradeShip at the level-up button. The hint objects are
// shown and hidden to follow the rules.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "meta/hangar/UpgradeHints.h"

class TutorialUpgradeShip : public eng::Behaviour<TutorialUpgradeShip> {
public:
    static inline eng::Handle<TutorialUpgradeShip> instance;

    eng::Handle<eng::GameObject> selectShip;
    eng::Handle<eng::GameObject> upgradeShip;
    // Show the select hint when the menu starts, for a menu whose daily reward
    // does not call OnSelectMainShip itself.
    bool selectAtStart = false;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    // The daily reward is settled: the select hint half a second later.
    void OnSelectMainShip() { hints_.OnSelectMainShip(); }
    // The hangar page opened: the select hint goes, the upgrade hint comes.
    void OnSelectMainShipButton() {
        hints_.OnSelectMainShipButton();
        Mirror();
    }
    void OnUpgradeShip() { hints_.OnUpgradeShip(); }
    // The first paid level-up: both hints go for good.
    void OnUpgradeButton() { hints_.OnUpgradeButton(); Mirror(); }

    const hangar::UpgradeHints& hints() const { return hints_; }

private:
    void Mirror();
    hangar::UpgradeHints hints_;
};
