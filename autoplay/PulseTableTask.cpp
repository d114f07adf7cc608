// The pulse-table overlay: place every spare node, then close the overlay.
// A spare node goes to the column with the fewest nodes (the leftmost of
// those), in its first empty row, so the volleys grow evenly.
#include "autoplay/AutoPlayer.h"
#include "autoplay/PulseTableTask.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotsController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"

namespace autoplay {
namespace {

class PulseTableTask : public Task {
public:
    const char* Name() const override { return "pulse table"; }

    bool Act(Gestures& g) override {
        GameUIController* ui = GameUIController::Instance.Get();
        DotsController* table = DotsController::Instance.Get();
        eng::GameObject* bg = ui ? ui->pulseTableBg.Get() : nullptr;
        if (!table || !bg || !bg->activeInHierarchy()) return false;
        // Taps land where the player sees the widgets: wait for the slide-in.
        for (auto& t : ui->pulseTableTweenPosition)
            if (t && t->isPlaying()) return true;
        const PulseTableModel& m = table->model();
        if (m.HasShownToken()) {
            if (auto slot = SlotForSpare(m)) {
                if (static_cast<size_t>(*slot) < table->dotButtons.size()) {
                    if (DotButton* b = table->dotButtons[static_cast<size_t>(*slot)].Get())
                        if (g.TapWidget(*b->gameObject())) return true;
                }
            }
        }
        eng::Transform* cont = bg->transform().Find("Panel/ContinueButton");
        return cont && g.TapWidget(*cont->gameObject());
    }
};

}  // namespace

std::optional<int> SlotForSpare(const PulseTableModel& m) {
    int best = -1, bestCount = PulseTableModel::kRows + 1;
    for (int c = 0; c < PulseTableModel::kColumns; ++c) {
        int n = 0;
        for (int r = 0; r < PulseTableModel::kRows; ++r) n += m.IsLit(PulseTableModel::Slot(r, c)) ? 1 : 0;
        if (n < bestCount) {
            best = c;
            bestCount = n;
        }
    }
    if (best < 0 || bestCount >= PulseTableModel::kRows) return std::nullopt;
    for (int r = 0; r < PulseTableModel::kRows; ++r)
        if (!m.IsLit(PulseTableModel::Slot(r, best))) return PulseTableModel::Slot(r, best);
    return std::nullopt;
}

std::shared_ptr<Task> MakePulseTableTask() { return std::make_shared<PulseTableTask>(); }

}  // namespace autoplay
