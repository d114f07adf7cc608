/*
 * Drives the tutorial as a chain of small steps, where a scene button, a timed Invoke or another
 * object's call moves it forward. Control hints lead to the pulse table, guided taps build the
 * combos while time is frozen, and tap-to-continue starts time and the scanner again. The wrap
 * lesson then hands over to a short fight, whose end Update detects before the reward opens.
 * eventCount is the shared state of the combo part: its value alone identifies both the open turn
 * and the tap expected next.
 */
#include "combat/tutorial/TutorialPlay.h"

#include <algorithm>
#include <cmath>

#include "combat/GameController.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/tutorial/BotTutorial.h"
#include "enemies/Bot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "foundation/core/RylObjectPool.h"
#include "foundation/core/RylUtil.h"
#include "foundation/loading/Loading.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"

namespace {

// The count ranges of the turns must not overlap, since ShowTurn and GuidedTap recognise a turn by
// eventCount alone. The count jumps at a turn's end: turn 0 uses 10 to 13 for its four taps, then
// goes straight to 20.
struct Turn {
    int start;                // eventCount of its first tap
    std::vector<int> slots;   // dot buttons in tap order
    int next;                 // eventCount after its last tap
    const char* caption;      // the node-choice caption ("" keeps the last)
    const char* description;  // the table's description ("" keeps the last)
};

const std::array<Turn, 4>& Turns() {
    static const std::array<Turn, 4> turns{{
        {10, {2, 11, 20, 29}, 20, "", ""},
        {20, {10, 19, 28, 5}, 30, "Cool? Let's make double-node combo",
         "Nodes can be combine many ways to create more skills"},
        {30, {5, 29, 18, 27, 4}, 40, "Tap node to un-assign and make  triple-node combo", ""},
        {40, {11, 19, 27, 26, 12}, 45, "Tap node to un-assign and make  quad-node combo", ""},
    }};
    return turns;
}

constexpr int kCollectCoins = 500;
constexpr int kCollectGems = 10;
// The pause after each arrow, then after a full sweep. Three arrows on each side would give a
// cycle of 6 x 0.25 + 1 = 2.5 seconds.
constexpr float kArrowStep = 0.25f;
constexpr float kArrowRest = 1.0f;

// An empty handle is skipped, so a scene may leave a hint unassigned without stopping the step
// that shows it.
void Show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (eng::GameObject* g = h.Get()) g->SetActive(on);
}

// The rewind lets a tween that has already finished play again, which the looping arrows depend
// on.
template <class T>
void Forward(const eng::Handle<T>& h) {
    if (T* t = h.Get()) {
        t->gameObject()->SetActive(true);
        t->ResetToBeginning();
        t->PlayForward();
    }
}

}  // namespace

void TutorialPlay::Awake() {
    if (!Instance) Instance = this;
    // The table stays locked until PulseTableSelect, so the player cannot open it ahead of its
    // step.
    if (eng::Button* b = pulseTableButton.Get()) b->SetInteractable(false);
}

void TutorialPlay::OnDestroy() {
    // A later instance that never became Instance must not clear the first one's handle.
    if (Instance == this) Instance = nullptr;
}

void TutorialPlay::AddTutorialEnemy(Bot* bot) { botEndTutList.emplace_back(bot); }

void TutorialPlay::Start() {
    // Any nonzero side counts as 1, which keeps the index inside the two-element hint arrays.
    const auto s = static_cast<size_t>(side != 0 ? 1 : 0);
    Show(moveLabel[s], true);
    Show(moveLabel[1 - s], false);
}

void TutorialPlay::Update() {
    // An empty list means victory, so this gate must stay closed until the spawned enemies have
    // had time to join it.
    if (!allowCheckEnd) return;
    // Enemies destroyed without leaving the list are dropped here.
    std::erase_if(botEndTutList, [](const eng::Handle<Bot>& h) { return !h; });
    if (!botEndTutList.empty()) return;
    eng::Log::Info("End Tutorial");
    // Closing the gate here makes the win text and the delayed reward happen once, not on every
    // following frame.
    allowCheckEnd = false;
    Show(winText, true);
    Invoke("ShowReward", 3.0f, &TutorialPlay::ShowReward);
}

// ---- steering and the skill button

void TutorialPlay::HideRotateLabel() { Show(moveLabel[static_cast<size_t>(side != 0)], false); }

void TutorialPlay::HideMoveLabel() { Show(useSkillLabel[static_cast<size_t>(side != 0)], false); }

void TutorialPlay::OnRotateJoystickDone() {
    const auto s = static_cast<size_t>(side != 0);
    Show(useSkillLabel[s], true);
    Show(useSkillButton[s], true);
    Show(useSkillButton[1 - s], false);
}

void TutorialPlay::OnMoveButtonDone() {
    if (onMoveButtonDone) return;
    onMoveButtonDone = true;
    StartCoroutine(ShowPulse());
}

eng::Routine TutorialPlay::ShowPulse() {
    Show(pulseTable, true);
    // Starts from wherever the group stands now and brings it to its parent's origin, so it does
    // not jump when the move begins.
    if (eng::TweenPosition* t = botParent.Get()) BotMove(t->transform().localPosition, eng::Vector3{});
    co_await eng::WaitForSeconds(2.0f);
    Show(pulseParent, true);
    Show(handPulseText, true);
}

void TutorialPlay::BotMove(eng::Vector3 from, eng::Vector3 to) {
    if (eng::TweenPosition* t = botParent.Get()) {
        // Both ends are set before the rewind so that the replay begins at the new start position.
        t->from = from;
        t->to = to;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

// ---- the guided combos

void TutorialPlay::PulseTableSelect() {
    if (showPulseTableSelect) return;
    showPulseTableSelect = true;
    if (eng::Button* b = pulseTableButton.Get()) b->SetInteractable(true);
    Invoke("ShowPulseTableSelect", 1.0f, &TutorialPlay::ShowPulseTableSelect);
}

void TutorialPlay::ShowPulseTableSelect() {
    Show(selectPulseTable, true);
    // Time stays at zero through all the guided taps, which advance on button calls and use no
    // timer. OnTapToContinueButton sets it back to 1.
    eng::Time::SetTimeScale(0);
}

void TutorialPlay::OnPulseTableButton() {
    if (pulseTablePressed) return;
    pulseTablePressed = true;
    if (eng::Button* b = pulseTableButton.Get()) b->SetInteractable(false);
    Show(selectPulseTable, false);
    ShowTurn();
}

// Opens the turn whose start equals eventCount. At 20 it shows the first pointer of handInfos[1],
// enables slot 10 and sets both texts. A count that starts no turn, such as 45, changes nothing.
void TutorialPlay::ShowTurn() {
    const auto& turns = Turns();
    for (size_t k = 0; k < turns.size(); ++k) {
        const Turn& t = turns[k];
        if (eventCount != t.start) continue;
        if (k < handInfos.size() && !handInfos[k].hand.empty()) Show(handInfos[k].hand[0], true);
        SetDotButton(t.slots[0], true);
        if (*t.caption)
            if (eng::Label* l = chuThichChonPulse.Get()) l->SetText(t.caption);
        if (*t.description)
            if (eng::Label* l = pulseTableDescriptionLabel.Get()) l->SetText(t.description);
        return;
    }
}

void TutorialPlay::SetDotButton(int slot, bool on) {
    // A slot outside the scene's button list is ignored, negative numbers included.
    if (slot < 0 || slot >= static_cast<int>(dotButtons.size())) return;
    if (eng::Button* b = dotButtons[static_cast<size_t>(slot)].Get()) b->SetInteractable(on);
}

void TutorialPlay::ActiveDotButton(int oldId, int newId) {
    SetDotButton(oldId, false);
    SetDotButton(newId, true);
}

// Handles one tap of turn k. The offset from the turn's start picks the slot and the pointer: at
// eventCount 22 in turn 1, i is 2, so slot 28 is switched off, slot 5 is switched on and the count
// becomes 23.
void TutorialPlay::GuidedTap(int k) {
    if (k > turn) return;  // the turns `turn` leaves out never run
    const Turn& t = Turns()[static_cast<size_t>(k)];
    const int i = eventCount - t.start;
    const int n = static_cast<int>(t.slots.size());
    if (i < 0 || i >= n) return;  // not this turn's tap
    const std::vector<eng::Handle<eng::GameObject>>* hands =
        static_cast<size_t>(k) < handInfos.size() ? &handInfos[static_cast<size_t>(k)].hand : nullptr;
    // Yields an empty handle when the scene has fewer pointers than taps; Show ignores it and the
    // turn still advances.
    auto hand = [hands](int j) -> eng::Handle<eng::GameObject> {
        return hands && j >= 0 && j < static_cast<int>(hands->size()) ? (*hands)[static_cast<size_t>(j)]
                                                                      : eng::Handle<eng::GameObject>{};
    };
    Show(hand(i), false);
    if (i < n - 1) {
        Show(hand(i + 1), true);
        ActiveDotButton(t.slots[static_cast<size_t>(i)], t.slots[static_cast<size_t>(i + 1)]);
        eventCount += 1;
        return;
    }
    // Must come before ShowTurn: slot 5 ends turn 1 and also begins turn 2, so disabling it
    // afterwards would leave the next turn without a usable button.
    SetDotButton(t.slots[static_cast<size_t>(i)], false);
    // ShowTurn looks the next turn up by this count, so it is set first. After the final turn it
    // matches no tap, and further taps do nothing.
    eventCount = t.next;
    // With turn at 2, finishing turn 1 opens turn 2, and finishing turn 2 falls through to the
    // continue prompt. The size test caps larger values of turn at the last table entry.
    if (k < turn && k + 1 < static_cast<int>(Turns().size())) {
        ShowTurn();
        return;
    }
    Show(tapToContinueButton, true);
    Show(handTapToContinue, true);
}

// Each handler is tied to its own turn; called while another turn is open, it finds eventCount
// outside its range and returns.
void TutorialPlay::OnDotSelectButton() { GuidedTap(0); }
void TutorialPlay::OnDotSelectButtonTurn2() { GuidedTap(1); }
void TutorialPlay::OnDotSelectButtonTurn3() { GuidedTap(2); }
void TutorialPlay::OnDotSelectButtonTurn4() { GuidedTap(3); }

void TutorialPlay::OnTapToContinueButton() {
    if (tapPressed) return;
    tapPressed = true;
    Show(handTapToContinue, false);
    eng::Time::SetTimeScale(1);
    Show(pulseTableDescription, true);
    RunScanner(true);
}

void TutorialPlay::RunScanner(bool on) {
    if (DotScanRun* scan = dotScanRun.Get()) {
        scan->allowRun = on;
        // Starting the scanner also takes it out of its tutorial mode; stopping it leaves that
        // flag alone.
        if (on) scan->tutorial = false;
    }
}

// ---- the screen's wrap

void TutorialPlay::ThroughScreenTutorial() {
    allowCheckThroughScreen = true;
    Show(getThereText, true);
    StartCoroutine(ThroughScreenCoroutine());
}

eng::Routine TutorialPlay::ThroughScreenCoroutine() {
    for (;;) {
        for (auto& t : left) {
            Forward(t);
            co_await eng::WaitForSeconds(kArrowStep);
        }
        for (auto& t : right) {
            Forward(t);
            co_await eng::WaitForSeconds(kArrowStep);
        }
        // This wait also makes the endless loop yield when both arrow lists are empty.
        co_await eng::WaitForSeconds(kArrowRest);
    }
}

void TutorialPlay::ActiveYouHereText() {
    Show(youHereText, true);
    Invoke("HideYouHere", 1.0f, &TutorialPlay::HideYouHere);
}

void TutorialPlay::HideYouHere() { Show(youHereText, false); }

void TutorialPlay::HideThroughScreenTutorial() {
    Show(throughScreenTut, false);
    SpawnEnemy();
    RunScanner(true);
}

// ---- the fight and the reward

void TutorialPlay::SpawnEnemy() {
    if (const eng::GameObject* t = botPrefab.Get()) RylObjectPool::Instance()->GetObjectPoolGo(t, spawnPos, 0.0f);
    Show(battleText, true);
    // The two seconds give the spawned enemies time to register through AddTutorialEnemy before an
    // empty list counts as a win.
    Invoke("AllowCheckEnd", 2.0f, &TutorialPlay::AllowCheckEnd);
}

void TutorialPlay::AllowCheckEnd() { allowCheckEnd = true; }

void TutorialPlay::ShowReward() {
    Show(winText, false);
    RunScanner(false);
    Forward(bgEndTweenAlpha);
    Forward(bgEndTweenScale);
    Show(coin, true);
    Show(gem, true);
}

void TutorialPlay::OnCollectButton() {
    // Once: a second tap while the menu loads must not pay again.
    if (collected_) return;
    collected_ = true;
    // GameUIController treats 1 as the tutorial, so 0 sends its next Start down the new-run or
    // resume path.
    GameData::TutorialPlay = 0;
    PlayerData::Coin += kCollectCoins;
    PlayerData::Gem += kCollectGems;
    if (Loading* fader = Loading::Instance())
        fader->LoadScene("GameMenu");
    else
        eng::Log::Warning("tutorial: no scene fader, staying");
}

// Returns a borrowed pointer to the nearest on-screen dummy's transform, or null when there is no
// ship or no dummy qualifies. A destroyed entry ends the search with null, even if an earlier
// dummy had qualified.
eng::Transform* TutorialPlay::GetClosestEnemy() const {
    if (botList.empty()) return nullptr;
    const GameController* gc = GameController::Instance.Get();
    const eng::GameObject* ship = gc && gc->player ? gc->player.Get() : eng::FindWithTag("Player");
    if (!ship) return nullptr;
    const eng::Vector3 from = ship->transform().position();
    eng::Transform* best = nullptr;
    float bestSq = 0;
    for (const auto& h : botList) {
        BotTutorial* b = h.Get();
        if (!b) return nullptr;  // the walk stops at a destroyed dummy
        if (!RylUtil::IsEnemyInsideScreen(b->transform(), 2.0f)) continue;
        // Squared distance in x and y is enough for comparing and needs no root: an offset of (3,
        // 4) counts as 25. On a tie the earlier dummy in the list stays.
        const float d = (eng::Vector2(b->transform().position()) - eng::Vector2(from)).SqrMagnitude();
        if (!best || d < bestSq) {
            best = &b->transform();
            bestSq = d;
        }
    }
    return best;
}
