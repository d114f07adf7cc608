#pragma once
// Copies a row's view onto its widgets (either tab's rows); any widget may be
// missing, and an empty text or sprite leaves what the widget shows.
#include "meta/quest/QuestRowView.h"

namespace eng {
class Button;
class Label;
class UiSprite;
}  // namespace eng

struct QuestRowWidgets {
    eng::Label* questName = nullptr;
    eng::UiSprite* questProcess = nullptr;
    eng::Label* questProcessCount = nullptr;
    eng::Label* rewardLabel = nullptr;
    eng::Label* buttonLabel = nullptr;
    eng::Button* collectButton = nullptr;

    // A row slot's widgets: either tab's slot names them alike.
    template <class Slot>
    static QuestRowWidgets Of(const Slot& s) {
        return {s.questName.Get(),   s.questProcess.Get(), s.questProcessCount.Get(),
                s.rewardLabel.Get(), s.buttonLabel.Get(),  s.collectButton.Get()};
    }
    void Show(const QuestRowView& v) const;
};
