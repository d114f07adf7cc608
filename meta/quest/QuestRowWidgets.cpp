/*
 * Copies one QuestRowView onto the widgets, testing each pointer separately so that a null one
 * does not stop the rest. The fill, count and reward are written even when empty, and slotAlpha is
 * not applied here.
 */
#include "meta/quest/QuestRowWidgets.h"

#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"

void QuestRowWidgets::Show(const QuestRowView& v) const {
    if (questName && !v.questName.empty()) questName->SetText(v.questName);
    if (questProcess) questProcess->SetFillAmount(v.fill);
    if (questProcessCount) questProcessCount->SetText(v.count);
    if (rewardLabel) rewardLabel->SetText(v.rewardLabel);
    // The colour goes with the text: an empty buttonLabel leaves both as they were.
    if (buttonLabel && !v.buttonLabel.empty()) {
        buttonLabel->SetText(v.buttonLabel);
        // Dark on the gold of a reward waiting, light on the others.
        const bool gold = v.buttonEnabled && v.buttonSprite == quest_sprites::kReached;
        buttonLabel->SetColor(gold ? art::Palette::Darker(art::Palette::kBuy, 0.75f) : art::Palette::kText);
    }
    if (collectButton) {
        collectButton->SetInteractable(v.buttonEnabled);
        if (auto* s = collectButton->gameObject()->GetComponent<eng::UiSprite>(); s && !v.buttonSprite.empty())
            s->SetSprite(v.buttonSprite);
    }
}
