#include "autoplay/DroneTask.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "foundation/save/DroneData.h"
#include "meta/drone/DroneHangar.h"
#include "meta/drone/DroneSides.h"
#include "meta/drone/PageCount.h"
#include "meta/drone/PageRules.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

constexpr const char* kHangar = "Menu/Carousel/DroneHangar/";
constexpr const char* kOpen = "Menu/Carousel/Main/TitleMenu/Drones";
constexpr int kHangarPage = 2;

eng::GameObject* Find(const std::string& path) {
    eng::Ui* ui = eng::Ui::Current();
    return ui ? ui->Find(path) : nullptr;
}

std::string SidePath(bool left) { return std::string(kHangar) + (left ? "Left/" : "Right/"); }

int ShownPage(bool left) {
    eng::GameObject* g = Find(SidePath(left) + "Pages");
    PageCount* c = g ? g->GetComponent<PageCount>() : nullptr;
    return c ? c->currentPage : -1;
}

// A side has a drone when its saved one is an unlocked drone.
bool HasDrone(bool left) {
    const int id = DroneSides::Read(left);
    return DroneData::ValidId(id) && DroneHangar::IsUnlocked(id);
}

// The page a list skips: the other side's drone as that list reads it.
int Skipped(bool left) {
    return left ? pages::OtherDroneForLeft(DroneSides::Read(false)) : pages::OtherDroneForRight(DroneSides::Read(true));
}

class DroneTask final : public Task {
public:
    const char* Name() const override { return "drones"; }
    const char* Scene() const override { return scenes::kGameMenu; }

    bool Act(Gestures& g) override {
        ButtonManager* bm = ButtonManager::Instance.Get();
        if (!bm) return false;
        const bool onPage = bm->page() == kHangarPage;
        if (!onPage) {
            // A visit that ended with work it could not do is not made again
            // until something changed (pieces, ranks, sides).
            if (!WorkLeft() || State() == leftWith_) return false;
            eng::GameObject* open = Find(kOpen);
            return open && Gestures::Reachable(*open) && g.TapWidget(*open);
        }
        // The carousel may still be moving: wait until the pagers take taps.
        eng::GameObject* leftNext = Find(SidePath(true) + "Next");
        if (!leftNext || !Gestures::Reachable(*leftNext)) return true;
        for (bool left : {true, false})
            if (TapCardButton(g, left)) return true;
        if (BringStepForward(g)) return true;
        if (FillEmptySides(g)) return true;
        eng::GameObject* back = Find(std::string(kHangar) + "Close");
        if (!back || !Gestures::Reachable(*back) || !g.TapWidget(*back)) return false;
        leftWith_ = WorkLeft() ? State() : std::vector<int>{};
        return true;
    }

private:
    static bool Tap(Gestures& g, const std::string& path) {
        eng::GameObject* w = Find(path);
        return w && Gestures::Reachable(*w) && g.TapWidget(*w);
    }

    // What the hangar's work depends on.
    static std::vector<int> State() {
        std::vector<int> s{DroneSides::Read(true), DroneSides::Read(false)};
        for (int id = 0; id < DroneData::kDroneCount; ++id) {
            s.push_back(DroneHangar::Pieces(id));
            s.push_back(DroneHangar::IsUnlocked(id) ? DroneHangar::ReadRank(id) : 0);
        }
        return s;
    }

    static bool WorkLeft() {
        for (int id = 0; id < DroneData::kDroneCount; ++id)
            if (DroneHangar::CanUnlock(id) || DroneHangar::CanRankUp(id)) return true;
        return FillTarget(true) >= 0 || FillTarget(false) >= 0;
    }

    // An unlocked drone for a side that has none, not the other side's.
    static int FillTarget(bool left) {
        if (HasDrone(left)) return -1;
        const int other = DroneSides::Read(!left);
        for (int id = 0; id < DroneData::kDroneCount; ++id)
            if (id != other && DroneHangar::IsUnlocked(id)) return id;
        return -1;
    }

    static bool TapCardButton(Gestures& g, bool left) {
        const int page = ShownPage(left);
        if (!DroneData::ValidId(page)) return false;
        const std::string card = SidePath(left) + "Pages/Page" + std::to_string(page) + "/Card/";
        for (const char* name : {"UnlockButton", "RankButton"}) {
            eng::GameObject* b = Find(card + name);
            eng::Button* button = b ? b->GetComponent<eng::Button>() : nullptr;
            if (button && button->interactable() && b->activeInHierarchy() && Gestures::Reachable(*b) &&
                g.TapWidget(*b))
                return true;
        }
        return false;
    }

    // Pages a list to a drone whose step is paid for. A card that already
    // shows it with its rank button off (as right after a rank-up) is paged
    // away and back, which shows the card afresh.
    bool BringStepForward(Gestures& g) {
        if (away_) {
            away_ = false;
            return Tap(g, SidePath(awayLeft_) + "Prev");
        }
        for (int id = 0; id < DroneData::kDroneCount; ++id) {
            if (!DroneHangar::CanUnlock(id) && !DroneHangar::CanRankUp(id)) continue;
            for (bool left : {true, false})
                if (ShownPage(left) == id) return AwayAndBack(g, left);
            for (bool left : {true, false})
                if (Skipped(left) != id) return Tap(g, SidePath(left) + "Next");
        }
        return false;
    }

    // One page on now and one back at the next turn: the card is shown afresh
    // and the side saved.
    bool AwayAndBack(Gestures& g, bool left) {
        away_ = true;
        awayLeft_ = left;
        return Tap(g, SidePath(left) + "Next");
    }

    bool FillEmptySides(Gestures& g) {
        for (bool left : {true, false}) {
            const int target = FillTarget(left);
            if (target < 0) continue;
            // Shown but not saved (unlocked during this visit): a pager saves it.
            if (ShownPage(left) == target) return AwayAndBack(g, left);
            // The other list may hold the page only as its default (no drone):
            // move it on first.
            if (Skipped(left) == target) {
                if (HasDrone(!left)) continue;
                return Tap(g, SidePath(!left) + "Next");
            }
            return Tap(g, SidePath(left) + "Next");
        }
        return false;
    }

    bool away_ = false;  // a list was paged one on, to come back at the next turn
    bool awayLeft_ = true;
    std::vector<int> leftWith_;  // the state a visit ended in with work undone
};

}  // namespace

std::shared_ptr<Task> MakeDroneTask() { return std::make_shared<DroneTask>(); }

}  // namespace autoplay
