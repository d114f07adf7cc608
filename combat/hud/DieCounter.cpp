/*
 * Runs the continue panel by feeding three inputs, the frame clock, the buttons and the video
 * callbacks, into offer_, which decides the outcome. The outcomes go through Act, which either
 * revives the ship or ends the run, and both paths finish in Close. OnEnable prepares the panel,
 * but the clock stands still until Start sets allowCount.
 */
#include "combat/hud/DieCounter.h"

#include <cmath>
#include <string>

#include "combat/GameController.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "services/KZBridge.h"

using Outcome = hud::ContinueOffer::Outcome;

void DieCounter::OnEnable() {
    if (bg) bg->SetActive(true);
    timeCount = offer_.timeLeft();
    if (circleCounter) circleCounter->SetFillAmount(1);
    if (panelTweenAlpha) panelTweenAlpha->PlayForward();
    if (panelTweenScale) panelTweenScale->PlayForward();
    ShowTime();
}

void DieCounter::Start() {
    allowCount = true;
    if (PlayerController* p = PlayerController::Instance.Get()) player = p->body;
}

void DieCounter::OnDisable() {
    if (circleCounter) circleCounter->SetFillAmount(1);
    if (noTksButton) noTksButton->SetActive(false);
}

void DieCounter::ShowTime() {
    // The label rounds to the nearest second while the circle uses the exact time: with 3.6 s left
    // of 10 the text reads 4 and the fill is 0.36.
    if (dieCounterText) dieCounterText->SetText(std::to_string(std::lround(timeCount)));
    if (circleCounter) circleCounter->SetFillAmount(timeCount / hud::ContinueOffer::kSeconds);
}

void DieCounter::Update() {
    if (allowCount) Act(offer_.Tick(eng::Time::deltaTime()));
    timeCount = offer_.timeLeft();
    ShowTime();
    // Update keeps running during the closing delay, so resolved() is tested to stop the decline
    // object from appearing on a panel that is already going away.
    if (noTksButton && offer_.declineVisible() && !offer_.resolved()) noTksButton->SetActive(true);
}

void DieCounter::Act(Outcome o) {
    // Act may be called with whatever the offer returns, each frame's tick included; None means
    // undecided and must leave the clock and the buttons alone.
    if (o == Outcome::None) return;
    allowCount = false;
    for (auto* b : {coinButton.Get(), watchButton.Get(), noThanksButton.Get()})
        if (b) b->SetInteractable(false);
    if (o == Outcome::Revive)
        Revival();
    else
        EndRun();
}

void DieCounter::OnButtonNoThanks() { Act(offer_.Decline()); }

void DieCounter::OnButtonCoin() {
    const Amount gems = PlayerData::Gem;
    // The balance is read once, so the price is taken from the same amount that Pay judged. When
    // Pay answers None nothing is deducted or counted.
    const Outcome o = offer_.Pay(gems);
    if (o == Outcome::None) return;
    PlayerData::Gem = gems - hud::ContinueOffer::kPrice;
    DailyQuestData::CrystalSpend += static_cast<int>(hud::ContinueOffer::kPrice);
    Act(o);
}

void DieCounter::OnButtonWatch() {
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge || !offer_.CanWatch()) return;
    auto done = MakeBridgeEvent(this, [this] {
        const Outcome o = offer_.VideoCompleted();
        if (o == Outcome::None) return;
        Act(o);
        if (KZBridge* b = KZBridge::instance.Get()) b->LogCustomEvent("watch_rewardedvideo_respawn");
    });
    auto failed = MakeBridgeEvent(this, [this] { Act(offer_.VideoFailed()); });
    // The countdown stops only if the bridge reports that the video was shown; otherwise the offer
    // goes on ticking and the other buttons stay usable.
    if (bridge->ShowRewarded(done, failed)) {
        offer_.VideoShown();
        allowCount = false;
    }
}

void DieCounter::Revival() {
    if (player) player->SetActive(true);
    if (Unit* u = Unit::Instance.Get()) {
        u->Revival();
        if (auto* c = u->GetComponent<eng::Collider2D>()) c->SetEnabled(true);
    }
    if (GameController* g = GameController::Instance.Get()) g->isPausing = false;
    GameData::DieCounterCount += 1;
    DailyQuestData::Revive += 1;
    Close();
}

// Every outcome other than None and Revive ends here, and the run is reported as Declined.
void DieCounter::EndRun() {
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->LevelComplete(RunResult::Declined);
    Close();
}

void DieCounter::Close() {
    if (panelTweenAlpha) panelTweenAlpha->PlayReverse();
    if (panelTweenScale) panelTweenScale->PlayReverse();
    // Destruction waits 0.3 s, which leaves the reversed tweens time to play.
    eng::Destroy(gameObject(), kCloseDelay);
}

// Each Handle field of the class is listed here; a new one needs its own line, or a clone's handle
// is not remapped.
void DieCounter::RemapReferences(const eng::CloneMap& map) {
    dieCounterText.Remap(map);
    circleCounter.Remap(map);
    noTksButton.Remap(map);
    player.Remap(map);
    bg.Remap(map);
    panelTweenAlpha.Remap(map);
    panelTweenScale.Remap(map);
    coinButton.Remap(map);
    watchButton.Remap(map);
    noThanksButton.Remap(map);
}
