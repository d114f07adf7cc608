/*
 * Drives the ship hangar as a small state machine that Act steps with at most one tap a call. Due
 * upgrade hints take priority over ordinary upgrades. Without them, Act opens the page if an
 * upgrade is worthwhile, upgrades until no button takes a tap, then closes it. The state in done_
 * and waited_ belongs to one menu visit and starts afresh when the MainShipInfo object changes.
 */
#include "autoplay/HangarTask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerData.h"
#include "meta/hangar/MainShipHangar.h"
#include "meta/hangar/MainShipInfo.h"
#include "meta/hangar/SkinController.h"
#include "meta/hangar/StayOnTarget.h"
#include "meta/hangar/TutorialUpgradeShip.h"
#include "meta/hangar/UpgradeHints.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

constexpr const char* kClosePath = "Menu/Carousel/ShipHangar/Close";
constexpr int kHangarPage = 0;

bool On(const eng::Handle<eng::Button>& h) {
    const eng::Button* b = h.Get();
    return b && b->gameObject()->activeInHierarchy() && b->interactable() && Gestures::Reachable(*b->gameObject());
}

// An empty handle fails On, so callers may pass one without checking, as happens when NextButton
// finds nothing.
bool Tap(Gestures& g, const eng::Handle<eng::Button>& h) { return On(h) && g.TapWidget(*h->gameObject()); }

class HangarTask final : public Task {
public:
    const char* Name() const override { return "hangar"; }
    const char* Scene() const override { return scenes::kGameMenu; }

    bool Act(Gestures& g) override {
        MainShipInfo* info = MainShipInfo::instance.Get();
        TutorialUpgradeShip* hints = TutorialUpgradeShip::instance.Get();
        ButtonManager* bm = ButtonManager::Instance.Get();
        if (!info || !hints || !bm) return false;
        // visit_ is compared by object, so another MainShipInfo restarts the work and the patience
        // count.
        if (visit_.Get() != info) {  // a new menu visit
            visit_ = info;
            done_ = false;
            waited_ = 0;
        }
        const bool pageOpen = bm->page() == kHangarPage;
        // Hints are checked before done_, so they are still followed after the ordinary work of
        // this visit has ended.
        if (hangar::UpgradeHints::Due()) return FollowHints(g, *info, *hints, pageOpen);
        if (done_) return false;
        if (!pageOpen) {
            // With nothing to do the visit is marked done, so the ship's buttons and price are not
            // worked out again on later frames.
            if (!Worthwhile()) {
                done_ = true;
                return false;
            }
            return TapShipButton(g, *hints);
        }
        return Upgrade(g, *info);
    }

private:
    // Something to do for the equipped ship: a rank-up or a level-up it can pay.
    static bool Worthwhile() {
        const int id = hangar::EquippedShip();
        const hangar::Buttons b = hangar::ButtonsOf(id);
        // A rank-up counts without a look at the coins, while a level-up needs its price: at a
        // price of 500, 500 coins are enough and 499 are not.
        return b.rankUp || (b.levelUp && PlayerData::Coin >= hangar::ReadStats(id).price);
    }

    static bool TapShipButton(Gestures& g, const TutorialUpgradeShip& hints) {
        // The select hint stays on the main page's hangar button.
        const eng::GameObject* hint = hints.selectShip.Get();
        // The button is taken from the target the hint follows, so no widget path is needed here.
        // Without a hint or a target there is no tap and the result is false.
        const StayOnTarget* on = hint ? hint->GetComponent<StayOnTarget>() : nullptr;
        eng::GameObject* button = on ? on->target.Get() : nullptr;
        return button && Gestures::Reachable(*button) && g.TapWidget(*button);
    }

    bool FollowHints(Gestures& g, MainShipInfo& info, const TutorialUpgradeShip& hints, bool pageOpen) {
        if (!pageOpen) {
            if (hints.hints().selectPending()) return true;  // it shows half a second after it was asked for
            return hints.hints().selectShown() && TapShipButton(g, hints);
        }
        // The upgrade hint comes 0.8 s after the page opened; a person would not wait for ever.
        if (!hints.hints().upgradeShown() && ++waited_ < kHintPatience) return true;
        // The "|| true" holds the frame even when the button cannot be tapped yet, so the step is
        // tried again next turn. The equipped ship must be showing first, because the price and
        // the button below come from info.
        if (ShowingOther(info)) return Tap(g, NextButton(info)) || true;
        // Coins that fall short would leave the level-up waiting in the page, so it is closed
        // instead.
        if (PlayerData::Coin < hangar::ReadStats(info.shipId).price) return Leave(g);
        return Tap(g, info.upLevelButton) || true;
    }

    // One tap a turn, in a fixed order: page to the equipped ship, rank up, then level up by
    // upLevelButton or, failing that, freeUpgradeButton. The level buttons are tried only when the
    // coins cover coinToUpgrade. When no button takes a tap, the visit is done and the page is
    // closed.
    bool Upgrade(Gestures& g, MainShipInfo& info) {
        if (ShowingOther(info)) return Tap(g, NextButton(info)) || true;
        if (Tap(g, info.upRankButton)) return true;
        if (PlayerData::Coin >= static_cast<Amount>(info.coinToUpgrade)) {
            if (Tap(g, info.upLevelButton) || Tap(g, info.freeUpgradeButton)) return true;
        }
        done_ = true;
        return Leave(g);
    }

    // The carousel shows another ship than the equipped one.
    static bool ShowingOther(const MainShipInfo& info) {
        const SkinController* skins = info.skinController.Get();
        return skins && skins->currentSkinId != hangar::EquippedShip();
    }

    static eng::Handle<eng::Button> NextButton(const MainShipInfo& info) {
        const SkinController* skins = info.skinController.Get();
        if (!skins) return {};
        // The button is looked up by name among the direct children of the skin controller, so
        // renaming or nesting it would stop the paging.
        for (const eng::GameObject* child : skins->transform().children())
            if (child->name == "ButtonNext") return eng::Handle<eng::Button>(child->GetComponent<eng::Button>());
        return {};
    }

    static bool Leave(Gestures& g) {
        eng::Ui* ui = eng::Ui::Current();
        eng::GameObject* close = ui ? ui->Find(kClosePath) : nullptr;
        return close && Gestures::Reachable(*close) && g.TapWidget(*close);
    }

    // The count goes up before it is compared: 179 calls without the hint wait, and the 180th goes
    // on without it. It is not reset between page openings within a visit.
    static constexpr int kHintPatience = 180;  // frames
    eng::Handle<MainShipInfo> visit_;
    bool done_ = false;
    int waited_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeHangarTask() { return std::make_shared<HangarTask>(); }

}  // namespace autoplay
