/*
 * Rearranges the pulse table through its own widgets: Act opens the overlay when a move is left,
 * taps one slot a turn, and presses Continue when no slot can be tapped. The model is read again
 * each turn, so NextSlotToTap plans from the current table and no list of moves is kept.
 * WantedLayout gives the goal, and both the opening test and the slot taps rest on it.
 */
#include "autoplay/PulseTableTask.h"

#include "autoplay/AutoPlayer.h"
#include "combat/GameController.h"
#include "combat/life/Unit.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotsController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

using Model = PulseTableModel;

// True when no move is left, which is weaker than having the wanted layout. A table that differs
// but cannot be improved also matches, and so is not opened for nothing.
bool Matches(const Model& m) { return !NextSlotToTap(m); }

class PulseTableTask : public Task {
public:
    const char* Name() const override { return "pulse table"; }
    const char* Scene() const override { return scenes::kGamePlay; }

    bool Act(Gestures& g) override {
        GameUIController* ui = GameUIController::Instance.Get();
        DotsController* table = DotsController::Instance.Get();
        eng::GameObject* bg = ui ? ui->pulseTableBg.Get() : nullptr;
        if (!table || !bg) return false;
        if (!bg->activeInHierarchy()) {
            // The count runs only while the overlay is closed. The call that brings it to 0 may
            // already open the table.
            if (openIn_ > 0) --openIn_;
            return openIn_ == 0 && MaybeOpen(g, *ui, *table);
        }
        // Taps land where the player sees the widgets: wait for the slide-in.
        for (auto& t : ui->pulseTableTweenPosition)
            if (t && t->isPlaying()) return true;
        if (auto slot = NextSlotToTap(table->model())) {
            if (static_cast<size_t>(*slot) < table->dotButtons.size())
                if (DotButton* b = table->dotButtons[static_cast<size_t>(*slot)].Get())
                    if (g.TapWidget(*b->gameObject())) return true;
        }
        // Reached when no move is left, and also when the chosen slot has no button or its tap
        // fails, so a stuck move ends in closing the overlay.
        eng::Transform* cont = bg->transform().Find("Panel/ContinueButton");
        if (!cont || !g.TapWidget(*cont->gameObject())) return false;
        // Set at each close, whether or not the layout was reached: 179 closed calls pass and the
        // 180th may open it again.
        openIn_ = kFramesBeforeReopening;
        return true;
    }

private:
    // A node pickup lights the lowest free slot, the top row first: open the
    // table in the run's calm and move it where it fires more.
    static bool MaybeOpen(Gestures& g, GameUIController& ui, DotsController& table) {
        const GameController* game = GameController::Instance.Get();
        const Unit* unit = Unit::Instance.Get();
        eng::Button* button = ui.pulseTableButton.Get();
        // A dead unit blocks the opening, but an absent one does not.
        if (!game || game->isPausing || !ui.allowMoveControl || ui.runEnd().ended() || ui.isLevelUp ||
            (unit && unit->dead()) || !button || !button->interactable())
            return false;
        if (Matches(table.model()) || !Gestures::Reachable(*button->gameObject())) return false;
        return g.TapWidget(*button->gameObject());
    }

    // A table the taps could not set right is not reopened at once.
    static constexpr int kFramesBeforeReopening = 180;
    int openIn_ = 0;
};

}  // namespace

// Fills from the bottom row up, from column 0. With kColumns + 2 nodes, the bottom row is full and
// the row above has its first two slots. Zero nodes give an empty layout.
Model::Layout WantedLayout(int nodes) {
    Model::Layout want{};
    int left = nodes;
    for (int row = Model::kRows - 1; row >= Model::kRows - 2; --row)
        for (int c = 0; c < Model::kColumns && left > 0; ++c, --left) want[static_cast<size_t>(Model::Slot(row, c))] = true;
    return want;
}

// Both searches take the lowest slot number that fits. A shown token with no dark wanted slot left
// does not end the search: the second step may still take a node off an unwanted slot.
std::optional<int> NextSlotToTap(const Model& m) {
    const Model::Layout want = WantedLayout(m.OwnedNodes());
    if (m.HasShownToken())
        for (int s = 0; s < Model::kSlots; ++s)
            if (want[static_cast<size_t>(s)] && !m.IsLit(s)) return s;
    if (m.FirstHiddenToken() >= 0)
        for (int s = 0; s < Model::kSlots; ++s)
            if (!want[static_cast<size_t>(s)] && m.IsLit(s)) return s;
    return std::nullopt;
}

std::shared_ptr<Task> MakePulseTableTask() { return std::make_shared<PulseTableTask>(); }

}  // namespace autoplay
