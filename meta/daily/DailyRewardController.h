#pragma once
// One day slot of the daily reward panel and its three looks: a later day
// (blue, twinkling), today's day (violet, "Today") and a claimed day (checked).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Label;
}

class DailyRewardController : public eng::Behaviour<DailyRewardController> {
public:
    enum class DayInfo { Day1, Day2, Day3, Day4, Day5, Day6, Day7 };

    eng::Handle<eng::GameObject> done;  // the check mark
    DayInfo dayInfo = DayInfo::Day1;
    eng::Handle<eng::Label> dayText;
    eng::Handle<eng::GameObject> violetSlot, blueSlot;
    eng::Handle<eng::GameObject> starVioletFx, starBlueFx;

    void OnNormal();
    void OnRecent();
    void OnSelected();
    // "Day 1" to "Day 7"; empty for any other value.
    std::string GetDay() const;

    void RemapReferences(const eng::CloneMap& map) override;

private:
    void Look(bool check, bool violet, bool violetFx, bool blueFx, const std::string& text);
};
