/*
 * Draws one day slot. The three public looks are fixed sets of switches passed to Look, which sets
 * each part on or off, so a slot can go from one look to another without a reset.
 */
#include "meta/daily/DailyRewardController.h"

#include "engine/ui/Label.h"
#include "meta/daily/DailyCycle.h"

namespace {
void Show(const eng::Handle<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.Get()) o->SetActive(on);
}
}  // namespace

std::string DailyRewardController::GetDay() const { return daily::GetDay(static_cast<int>(dayInfo)); }

void DailyRewardController::Look(bool check, bool violet, bool violetFx, bool blueFx, const std::string& text) {
    Show(done, check);
    Show(violetSlot, violet);
    // Always the opposite of the violet one, so the two backgrounds never show together.
    Show(blueSlot, !violet);
    // A shown effect plays from its object's own tween; a hidden one stops with it.
    Show(starVioletFx, violetFx);
    Show(starBlueFx, blueFx);
    if (eng::Label* l = dayText.Get()) l->SetText(text);
}

void DailyRewardController::OnNormal() { Look(false, false, false, true, GetDay()); }
void DailyRewardController::OnRecent() { Look(false, true, true, false, "Today"); }
void DailyRewardController::OnSelected() { Look(true, false, false, false, GetDay()); }

// Lists the slot's handles one by one; a handle added to the class needs its own line here.
void DailyRewardController::RemapReferences(const eng::CloneMap& map) {
    done.Remap(map);
    dayText.Remap(map);
    violetSlot.Remap(map);
    blueSlot.Remap(map);
    starVioletFx.Remap(map);
    starBlueFx.Remap(map);
}
