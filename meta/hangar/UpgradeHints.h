#pragma once
// The two menu hints that lead to the first paid level-up: "select ship"
// (pointing at the hangar button) half a second after the daily reward is
// settled, then "upgrade" (pointing at the level-up button) 0.8 s after the
// hangar opens; the first paid level-up ends both for good by writing
// "TutorialUpgradeShip" = 0. Every step does nothing once that is 0.
// Logs "hint: select-ship", "hint: upgrade" and "hint: done".
namespace hangar {

class UpgradeHints {
public:
    static constexpr float kSelectDelay = 0.5f;
    static constexpr float kUpgradeDelay = 0.8f;

    static bool Due();

    void OnSelectMainShip();
    // The hangar page opened: the select hint goes, the upgrade hint follows.
    void OnHangarOpened() {
        OnSelectMainShipButton();
        OnUpgradeShip();
    }
    void OnSelectMainShipButton();
    void OnUpgradeShip();
    // The first paid level-up.
    void OnUpgradeButton();
    // Seconds of the menu's (scaled) time.
    void Update(float dt);

    bool selectShown() const { return select_; }
    bool upgradeShown() const { return upgrade_; }
    // A hint waits out its delay.
    bool selectPending() const { return selectIn_ >= 0; }
    bool upgradePending() const { return upgradeIn_ >= 0; }

private:
    float selectIn_ = -1;
    float upgradeIn_ = -1;
    bool select_ = false;
    bool upgrade_ = false;
};

}  // namespace hangar
