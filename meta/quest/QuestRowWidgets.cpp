#include "meta/quest/QuestRowWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"

void QuestRowWidgets::Show(const QuestRowView& v) const {
    if (questName && !v.questName.empty()) questName->SetText(v.questName);
    if (questProcess) questProcess->SetFillAmount(v.fill);
    if (questProcessCount) questProcessCount->SetText(v.count);
    if (rewardLabel) rewardLabel->SetText(v.rewardLabel);
    if (buttonLabel && !v.buttonLabel.empty()) buttonLabel->SetText(v.buttonLabel);
    if (collectButton) {
        collectButton->SetInteractable(v.buttonEnabled);
        if (auto* s = collectButton->gameObject()->GetComponent<eng::UiSprite>(); s && !v.buttonSprite.empty())
            s->SetSprite(v.buttonSprite);
    }
}
