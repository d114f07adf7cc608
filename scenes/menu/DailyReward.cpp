// The daily login reward (seven day slots, Claim and the doubled claim by
// video) and the daily video rewards (coins and gems, five a day each).
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Panel.h"
#include "meta/daily/DailyCycle.h"
#include "meta/daily/DailyRewardController.h"
#include "meta/daily/DailyRewardSetup.h"
#include "meta/daily/DayManager.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using eng::Color;
using eng::GameObject;
using eng::Vector2;

// Seven slots of 196 at a step of 212 leave gaps of 16 and span 6 * 212 + 196 = 1468, which fits
// the 1600 wide daily panel. Widening either value has to keep that sum under the panel's width.
constexpr Vector2 kSlotSize{196, 330};
constexpr float kSlotStep = 212;

// Fire pieces borrow the fire ship's sprite, and the golden chest uses chest look 3, the same look
// as the "Vesel" timed chest on the main page.
std::string IconOf(daily::RewardKind kind) {
    switch (kind) {
        case daily::RewardKind::Coin: return "icon_coin";
        case daily::RewardKind::Gem: return "icon_gem";
        case daily::RewardKind::FirePieces: return art::ShipSprite(art::Element::Fire);
        case daily::RewardKind::GoldenChest: return art::ChestSprite(3);
    }
    // Reached only by a kind that has no case above. With no default label, a compiler that checks
    // enum switches can point out a newly added kind.
    return "";
}

// Coins are grouped in thousands, gems are the bare number, and a golden chest ignores its amount.
// The cast to float is exact up to 16,777,216, far above a label of this size.
std::string AmountText(const daily::DayReward& r) {
    switch (r.kind) {
        case daily::RewardKind::Coin: return eng::FormatNumber(static_cast<float>(r.amount), "#,0");
        case daily::RewardKind::Gem: return std::to_string(r.amount);
        case daily::RewardKind::FirePieces: return std::to_string(r.amount) + " Fire";
        case daily::RewardKind::GoldenChest: return "Golden";
    }
    return "";
}

// A slow twinkle that plays while its object is shown.
GameObject* Twinkle(const std::string& name, GameObject* parent, Vector2 at, Color tint) {
    eng::UiSprite* s = Sprite(name, parent, at, "fx_spark", {64, 64});
    s->color = tint;
    // Depth 4 puts the spark over the slot's frames (2) and its icon (3), but under the check mark
    // (5).
    s->depth = 4;
    auto* t = s->gameObject()->AddComponent<eng::TweenAlpha>();
    t->from = 0.25f;
    t->to = 1.0f;
    t->duration = 0.9f;
    // Ping-pong runs the fade back as well, so one full twinkle takes 2 * 0.9 = 1.8 seconds. It
    // ignores the time scale, so a paused or slowed game doesn't freeze it.
    t->style = eng::TweenStyle::PingPong;
    t->ignoreTimeScale = true;
    return s->gameObject();
}

// Builds one day's slot and hands its parts to the slot's controller. The index counts from zero
// and must lie inside the daily cycle, since it picks the reward directly; the object's name
// counts from one, so index 0 becomes "Day1".
DailyRewardController* Slot(GameObject* row, int index) {
    const daily::DayReward& r = daily::DailyCycle()[static_cast<size_t>(index)];
    // Subtracting 3 centres a row of seven: index 0 lies at -636, index 3 at 0 and index 6 at 636.
    // A cycle of another length would need another middle.
    GameObject* g = Node("Day" + std::to_string(index + 1), row,
                         {(static_cast<float>(index) - 3.0f) * kSlotStep, 0});
    auto* slot = g->AddComponent<DailyRewardController>();
    // The cast relies on DayInfo listing the days in cycle order from zero. It is set before
    // GetDay() and OnNormal() are called on the slot below.
    slot->dayInfo = static_cast<DailyRewardController::DayInfo>(index);
    // The blue and violet frames share place, size and depth, so they are alternatives: the
    // controller gets both objects and only one is meant to be seen at a time.
    eng::UiFrame* blue = Frame("BlueSlot", g, {}, kSlotSize, Color::Hex(0x1A2B6E), Color::Hex(0x4F74E8));
    blue->depth = 2;
    slot->blueSlot = blue->gameObject();
    eng::UiFrame* violet = Frame("VioletSlot", g, {}, kSlotSize, Color::Hex(0x5A2AA8), Color::Hex(0xE0C4FF));
    violet->depth = 2;
    violet->rimWidth = 5;
    slot->violetSlot = violet->gameObject();
    slot->dayText = Text("DayText", g, {0, 122}, slot->GetDay(), 34);
    slot->dayText->depth = 3;
    const bool chest = r.kind == daily::RewardKind::GoldenChest;
    eng::UiSprite* icon = Sprite("Icon", g, {0, 18}, IconOf(r.kind), chest ? Vector2{140, 140} : Vector2{104, 104});
    icon->depth = 3;
    // Coins and gems get the colours their video cards also use; the other kinds fall through to
    // the plain text colour.
    Text("Amount", g, {0, -88}, AmountText(r), 34, r.kind == daily::RewardKind::Coin ? art::Palette::kCoin
                                                 : r.kind == daily::RewardKind::Gem   ? Color::Hex(0xB8A8FF)
                                                                                       : art::Palette::kText)
        ->depth = 3;
    // This line is only a caption. The doubling belongs to the claim handlers, so a change of that
    // rule must be repeated in this text.
    Text("Doubled", g, {0, -132}, chest ? "either claim" : "x2 by video", 24, art::Palette::kTextDim, false)->depth = 3;
    eng::UiSprite* done = Sprite("Done", g, {60, 64}, "icon_check", {72, 72});
    done->depth = 5;
    slot->done = done->gameObject();
    slot->starVioletFx = Twinkle("StarVioletFx", g, {-64, 90}, Color::Hex(0xFFF3A0));
    slot->starBlueFx = Twinkle("StarBlueFx", g, {-64, 90}, Color::Hex(0x9FC4FF, 0.6f));
    // Comes last, when the frames, check mark, sparks and day text are all in the controller's
    // fields.
    slot->OnNormal();
    return slot;
}

// Builds the login panel and fills the day manager's slots and its two claim buttons.
void DailyPanel(GameMenuBuild& b, DayManager* day) {
    ButtonManager* bm = b.buttons;
    // The daily panel is shown and hidden without tweens.
    MenuPanel daily = MakePanel(b, "Daily", "Daily Reward", {1600, 820});
    // No tween raises this panel's alpha, so it is set to full here. The video panel below instead
    // hands its alpha and scale tweens to the button manager.
    daily.root->GetComponent<eng::Panel>()->alpha = 1;
    bm->daily = daily.root;
    daily.root->AddComponent<DailyRewardSetup>();
    daily.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffDaily);
    b.mainButtons["Daily"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnDaily);

    Text("Hint", daily.content, {0, 250}, "Log in every day: the seventh day brings a golden chest", 32,
         art::Palette::kTextDim, false);
    GameObject* row = Node("Slots", daily.content, {0, 40});
    // The slots are added in day order, so rewardController[i] is the slot of day i + 1. Slot()
    // assumes a cycle of seven when it centres the row.
    for (int i = 0; i < daily::kCycleDays; ++i) day->rewardController.emplace_back(Slot(row, i));

    // The claim buttons are 380 wide and centred at -230 and 230, which leaves 80 between them.
    // The day manager keeps both buttons as well as receiving their clicks.
    eng::Button* claim = PillButton("Claim", daily.content, {-230, -250}, {380, 100}, "button_green", "Claim", 44);
    claim->onClick.Add(day, &DayManager::OnClaimDailyReward);
    day->claim = claim;
    eng::Button* video =
        PillButton("Video", daily.content, {230, -250}, {380, 100}, "button_blue", "Claim x2", 44, "icon_video");
    video->onClick.Add(day, &DayManager::OnWatchVideoDailyReward);
    day->video = video;
}

// Relies on PillButton naming its label child "Text". The result of the search is used at once, so
// the button passed in must have such a child.
eng::Label* CaptionOf(eng::Button* b) {
    return b->gameObject()->transform().Find("Text")->gameObject()->GetComponent<eng::Label>();
}

void VideoCard(GameObject* parent, const std::string& name, Vector2 at, const std::string& icon,
               const std::string& title, Color tint, DayManager* day, bool coin) {
    GameObject* g = Node(name, parent, at);
    Frame("Frame", g, {}, {520, 520})->depth = 1;
    Sprite("Icon", g, {0, 120}, icon, {150, 150})->depth = 2;
    Text("Title", g, {0, 10}, title, 48, tint)->depth = 2;
    eng::Label* left = Text("TimesLeft", g, {0, -60}, "5  videos  left", 32, art::Palette::kTextDim, false);
    left->depth = 2;
    eng::Button* watch = PillButton("Watch", g, {0, -170}, {380, 110}, "button_blue", "Watch video", 36, "icon_video");
    eng::Label* caption = CaptionOf(watch);
    // The flag picks the whole set of fields and the handler together: label, button, caption and
    // click must all belong to the same reward, or a click on one card would show its result on
    // the other.
    if (coin) {
        day->timesleftText1 = left;
        day->coin = watch;
        day->buttonTextCoin = caption;
        watch->onClick.Add(day, &DayManager::OnWatchCoin);
    } else {
        day->timesleftText2 = left;
        day->gem = watch;
        day->buttonTextGem = caption;
        watch->onClick.Add(day, &DayManager::OnWatchGem);
    }
}

void VideoPanel(GameMenuBuild& b, DayManager* day) {
    ButtonManager* bm = b.buttons;
    MenuPanel video = MakePanel(b, "Video", "Free Rewards");
    bm->videoTweenAlpha = PanelAlpha(video);
    bm->videoTweenScale = PanelScale(video);
    video.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffVideo);
    b.mainButtons["Video"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnVideo);
    // The daily panel's setup component leaves this flag alone; setting it here marks the panel
    // that has only the video rewards.
    video.root->AddComponent<DailyRewardSetup>()->videosOnly = true;
    // The amounts in the titles are plain text, while the rewards come from OnWatchCoin and
    // OnWatchGem, so both places have to change together. The last argument chooses coins (true)
    // or gems (false).
    VideoCard(video.content, "CoinVideo", {-300, -20}, "icon_coin", "+1,000 coins", art::Palette::kCoin, day, true);
    VideoCard(video.content, "GemVideo", {300, -20}, "icon_gem", "+10 gems", Color::Hex(0xB8A8FF), day, false);
}

}  // namespace

// The day manager has to exist before either panel, as both store their widgets in it and bind
// their buttons to it.
void AddDailyReward(GameMenuBuild& b) {
    // On an object of its own: a second copy destroys its object, not the hub.
    auto* day = Node("DayManager", b.hub)->AddComponent<DayManager>();
    DailyPanel(b, day);
    VideoPanel(b, day);
}

}  // namespace scenes
