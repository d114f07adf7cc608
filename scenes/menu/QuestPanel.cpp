/*
 * Builds the quest panel as a tree of game objects and hands pointers to their widgets to the
 * quest components that run them. BuildQuestContent is the shared core: it adds Quest and
 * QuestRewardUI to the panel, then the tab buttons, the two pages and the reward pop-up.
 * BuildQuestPanel wraps that core in a frame and tweens of its own, while AddQuestPanel uses a
 * frame from the menu's helpers and connects the result to ButtonManager. Both finish through
 * KeepRunningWhenClosed, which needs the panel and both tweens in QuestPanelParts. That struct
 * carries the pointers from step to step, so Quest and QuestRewardUI must be in it before any row
 * is made.
 */
#include "scenes/menu/QuestPanel.h"

#include <string>

#include "art/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"
#include "meta/achievement/AchievementController.h"
#include "meta/achievement/AchievementSlot.h"
#include "meta/achievement/AchievementTable.h"
#include "meta/quest/DailyQuestCatalogue.h"
#include "meta/quest/DailyQuestController.h"
#include "meta/quest/DailyQuestSlot.h"
#include "meta/quest/Quest.h"
#include "meta/quest/QuestRewardUI.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"
#include "meta/menu/ButtonManager.h"

namespace scenes {
namespace {

using namespace art::Palette;
using eng::GameObject;
using eng::Vector2;

// The window and its pages, in reference pixels.
constexpr Vector2 kWindow{1500, 860};
constexpr float kWindowY = -30;  // clear of the counters along the top
constexpr Vector2 kPage{1460, 730};
// With these values a page spans -415 to 315 inside the window, whose own edges are at -430 and
// 430. That leaves 15 pixels below the page and 115 above it for the tab buttons.
constexpr float kPageY = -50;
// Rows are 1400 wide, so the waiting page's rows begin at 1700 - 700 = 1000, past the clip's edge
// at 730. A wider row or a smaller spacing has to keep that gap.
constexpr float kPageSpacing = 1700;  // the other tab waits outside the clip
constexpr Vector2 kRow{1400, 108};
// Centre to centre, so rows of height 108 are 8 pixels apart.
constexpr float kRowPitch = 116;
constexpr int kAchievementRowsShown = 5;

// The panel's labels, over its rows' sprites; a row's words read from its left.
eng::Label* PanelText(const std::string& name, GameObject* parent, Vector2 at, const std::string& text, float size,
                      eng::Color c = kText) {
    return scenes::Text(name, parent, at, text, size, c, true, 5);
}
eng::Label* LeftText(const std::string& name, GameObject* parent, Vector2 at, const std::string& text, float size,
                     eng::Color c) {
    eng::Label* l = PanelText(name, parent, at, text, size, c);
    l->pivot = eng::Pivot::Left;
    l->alignment = eng::TextAlign::Left;
    return l;
}

// The menu's pill button; its caption label is handed back too.
eng::Button* PillButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& sprite,
                        Vector2 size, const std::string& caption, float textSize, eng::Label** label = nullptr,
                        const std::string& icon = "") {
    eng::Button* b = menu::PillButton(name, parent, at, size, sprite, caption, textSize, icon);
    // The caption is found by its child name, so this depends on menu::PillButton calling that
    // child "Text".
    auto* text = b->gameObject()->transform().Find("Text")->gameObject()->GetComponent<eng::Label>();
    // The colour follows from the sprite's name: the two "Open" buttons pass "button_gold" and get
    // dark text, and the other pills keep the menu's colour.
    if (sprite == "button_gold") text->SetColor(Darker(kBuy, 0.75f));  // dark on gold, as a reward waiting
    if (label) *label = text;
    return b;
}

// A bar: its back, the fill (returned) and a label centred on it.
eng::UiSprite* Bar(GameObject* parent, Vector2 at, Vector2 size, eng::Color fill, eng::Label** count,
                   float textSize) {
    // Depths 2 and 3 put the fill over its back and leave PanelText's depth 5 for the count, so
    // the number stays readable however full the bar is.
    Sprite("BarBack", parent, at, "bar_back", size, 2);
    eng::UiSprite* f = Sprite("BarFill", parent, at, "bar_fill", size, 3);
    f->color = fill;
    // A bar starts empty and its count blank. The slot or controller that receives the two
    // pointers has to set both.
    f->fillAmount = 0;
    *count = PanelText("Count", parent, at + Vector2{0, 1}, "", textSize);
    return f;
}

// The parts one row of either tab shows.
struct RowParts {
    // These pointers only travel from Row to the code that fills the slot in the same loop pass;
    // the struct itself is not kept.
    GameObject* row;
    eng::UiSprite* slot;
    eng::Label* name;
    eng::UiSprite* fill;
    eng::Label* count;
    eng::Label* reward;
    eng::Button* button;
    eng::Label* buttonLabel;
};

// Makes one row with blank texts and no position of its own, since the grid on the parent lays the
// rows out. The two tabs differ here only in the reward's icon and colour.
RowParts Row(const std::string& name, GameObject* parent, const std::string& rewardIcon, eng::Color rewardColor) {
    RowParts r{};
    r.row = Node(name, parent);
    r.slot = r.row->AddComponent<eng::UiSprite>("panel", kRow);
    r.slot->depth = 1;
    r.name = LeftText("QuestName", r.row, {-660, 22}, "", 32, kText);
    // The bar runs from -290 - 370 = -660 to 80, so its left end lines up with the quest name
    // above it and its right end stops short of the reward icon, which starts at 175.
    r.fill = Bar(r.row, {-290, -25}, {740, 36}, kConfirm, &r.count, 26);
    Sprite("RewardIcon", r.row, {205, 0}, rewardIcon, {60, 60}, 4);
    r.reward = LeftText("RewardLabel", r.row, {245, 0}, "", 40, rewardColor);
    r.button = PillButton("CollectButton", r.row, {545, 0}, "Ui_specialgift_button_watchvideo", {250, 84}, "", 30,
                          &r.buttonLabel);
    // Off from the start, so a row that has not been evaluated yet cannot be collected.
    r.button->SetInteractable(false);
    return r;
}

// A column of rows, first at the top.
GameObject* RowGrid(GameObject* parent, float top) {
    // The node sits at the centre of the first row, not at the top edge of the column. Callers
    // therefore pass the top edge minus half a pitch.
    GameObject* rows = Node("Rows", parent, {0, top});
    eng::Grid* grid = rows->AddComponent<eng::Grid>();
    // One cell per line is what turns the grid into a single column.
    grid->maxPerLine = 1;
    grid->cellWidth = kRow.x;
    grid->cellHeight = kRowPitch;
    return rows;
}

// A row's slot component (either tab's), wired to the row's widgets.
template <class Slot, class Controller>
Slot* AddSlot(const RowParts& r, Controller* ctl, QuestPanelParts& p) {
    // One template serves both tabs because the two slot types share these field names and
    // OnButtonCollect, and the two controllers share gridParent and uiGrid. Renaming one of them
    // in a single tab's class stops this from compiling.
    auto* s = r.row->AddComponent<Slot>();
    // Copied now, not looked up later, so p.rewardUI and p.quest must already be set when the
    // pages are built.
    s->questRewardUI = p.rewardUI;
    s->quest = p.quest;
    s->questName = r.name;
    s->questProcess = r.fill;
    s->questProcessCount = r.count;
    s->rewardLabel = r.reward;
    s->buttonLabel = r.buttonLabel;
    s->collectButton = r.button;
    r.button->onClick.Add(s, &Slot::OnButtonCollect);
    // The tab's grid and its parent.
    GameObject* rows = r.row->transform().parent()->gameObject();
    // Each row of a tab writes the same two values again, as all its rows have the same parent.
    // Row must have been given the object that RowGrid returned, or there is no grid to find here.
    ctl->gridParent = rows;
    ctl->uiGrid = rows->GetComponent<eng::Grid>();
    return s;
}

// The strip under a tab's rows: the box, its progress and its buttons.
struct BoxParts {
    eng::UiSprite* fill;
    eng::Label* count;
    GameObject* strip;
};

// Shared by both pages, this makes only the box icon and its bar. The info text and the buttons
// are added by each page to the returned strip, because the controllers keep them differently.
BoxParts BoxStrip(GameObject* page, float y) {
    BoxParts b{};
    b.strip = Node("Box", page, {0, y});
    b.strip->AddComponent<eng::UiFrame>(Vector2{kRow.x, kRow.y}, eng::Color::Hex(0x0B1030, 0.9f), kPanelRim.WithAlpha(0.5f),
                                        22, 2)
        ->depth = 1;
    Sprite("BoxIcon", b.strip, {-630, 4}, "quest_box", {96, 96}, 4);
    b.fill = Bar(b.strip, {-355, 0}, {360, 42}, kCoin, &b.count, 30);
    return b;
}

// Fills the daily tab: the controller first, then its rows, then the box strip. The controller
// gets its own copy of the catalogue's entries and a reference to each widget it has to update.
void BuildDailyPage(GameObject* page, QuestPanelParts& p) {
    DailyQuestController* ctl = page->AddComponent<DailyQuestController>();
    ctl->dailyQuestInfos.assign(DailyQuestInfos().begin(), DailyQuestInfos().end());
    // The page's top edge is at 365, so the first row's centre is at 365 - 58 = 307.
    GameObject* rows = RowGrid(page, kPage.y * 0.5f - kRowPitch * 0.5f);
    for (int i = 0; i < kDailyQuestsPerBoard; ++i) {
        RowParts r = Row("Row" + std::to_string(i), rows, "icon_coin", kCoin);
        auto* s = AddSlot<DailyQuestSlot>(r, ctl, p);
        s->dailyQuestController = ctl;
        s->slot = r.slot;
        // The controller and the parts list receive the slots in the same order, top row first. No
        // quest id is given here, unlike in the achievement rows.
        ctl->dailyQuestSlots.emplace_back(s);
        p.dailyQuestSlots.push_back(s);
    }
    // The strip's centre is at -365 + 54 + 4 = -307, which leaves 4 pixels between it and the
    // page's bottom edge.
    BoxParts box = BoxStrip(page, -kPage.y * 0.5f + kRow.y * 0.5f + 4);
    ctl->boxProcessFill = box.fill;
    ctl->boxProcessLabel = box.count;
    ctl->infoLabel = LeftText("InfoLabel", box.strip, {-145, 0}, DailyQuestController::kInfoLocked, 27, kTextDim);
    eng::Button* open = PillButton("OpenBoxButton", box.strip, {545, 0}, "button_gold", {250, 90}, "Open", 34);
    open->onClick.Add(ctl, &DailyQuestController::OnButtonOpenQuestBox);
    open->gameObject()->SetActive(false);
    ctl->openBoxButton = open->gameObject();
    // Takes exactly the place and size of the open button. Both start inactive, and showing both
    // at once would draw one over the other.
    eng::Button* video = PillButton("WatchVideoButton", box.strip, {545, 0}, "button_blue", {250, 90}, "Refresh", 32,
                                    nullptr, "icon_video");
    video->onClick.Add(ctl, &DailyQuestController::OnButtonWatchVideo);
    video->gameObject()->SetActive(false);
    ctl->watchVideoButton = video->gameObject();
    p.daily = ctl;
}

// Fills the achievement tab in the same order as the daily one, but puts the rows inside a clipped
// scroll list. The box strip hangs on the page itself, so it stays put while the rows scroll.
void BuildAchievementPage(GameObject* page, QuestPanelParts& p, int depth) {
    AchievementController* ctl = page->AddComponent<AchievementController>();
    ctl->achievementInfos.assign(AchievementInfos().begin(), AchievementInfos().end());
    // The eleven rows scroll in a window of five.
    const float listHeight = kRowPitch * kAchievementRowsShown;
    // The list is 5 * 116 = 580 high and centred at 365 - 290 = 75. It ends at -215, clear of the
    // box strip, whose top edge is at -253.
    const float listY = kPage.y * 0.5f - listHeight * 0.5f;
    GameObject* list = Node("List", page, {0, listY});
    list->AddComponent<eng::Widget>()->size = {kRow.x, listHeight};
    auto* clip = list->AddComponent<eng::Panel>();
    clip->clipping = true;
    // The clip is 10 pixels wider than a row on each side, so the row frames are not cut at their
    // edges. Its height is exactly five pitches.
    clip->clipSize = {kRow.x + 20, listHeight};
    clip->depth = depth;
    auto* scroll = list->AddComponent<eng::ScrollView>();
    scroll->movement = eng::ScrollView::Movement::Vertical;
    // Measured from the list's centre: 290 - 58 = 232, which is 75 + 232 = 307 on the page, the
    // same height as the first daily row.
    GameObject* rows = RowGrid(list, listHeight * 0.5f - kRowPitch * 0.5f);
    for (int i = 0; i < kAchievementCount; ++i) {
        RowParts r = Row("Row" + std::to_string(i), rows, "icon_gem", Lighter(kGem, 0.35f));
        auto* s = AddSlot<AchievementSlot>(r, ctl, p);
        s->achievementController = ctl;
        // The id is the row's index, so ids run from 0 to kAchievementCount - 1 in the order the
        // rows are built.
        s->questId = i;
        ctl->achievementSlots.emplace_back(s);
        p.achievementSlots.push_back(s);
    }
    BoxParts box = BoxStrip(page, -kPage.y * 0.5f + kRow.y * 0.5f + 4);
    ctl->boxProcessFill = box.fill;
    ctl->boxProcessLabel = box.count;
    // This controller keeps the text's game object, where the daily one keeps the label itself.
    // The wording is set once, here.
    ctl->infoLabel =
        LeftText("InfoLabel", box.strip, {-145, 0}, "Collect 5 achievements to unlock", 27, kTextDim)->gameObject();
    eng::Button* open = PillButton("OpenBoxButton", box.strip, {545, 0}, "button_gold", {250, 90}, "Open", 34);
    open->onClick.Add(ctl, &AchievementController::OnButtonOpenQuestBox);
    open->gameObject()->SetActive(false);
    ctl->openBoxButton = open->gameObject();
    p.achievements = ctl;
}

// Returns the tab's button and writes its warning badge to `badge`, which must not be null. The
// badge sits near the top right corner, at {175, 38} where the corner is {190, 46}.
eng::Button* TabButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& sprite,
                       const std::string& caption, GameObject** badge) {
    eng::Button* b = PillButton(name, parent, at, sprite, {380, 92}, caption, 36);
    // A pressed tab grows by 4 percent, from 380 to about 395 wide. The tabs stand 30 pixels
    // apart, so a grown one still does not touch its neighbour.
    b->GetComponent<eng::ButtonScale>()->pressedScale = {1.04f, 1.04f, 1};
    *badge = menu::Badge(b->gameObject(), {175, 38});
    return b;
}

// Builds the pop-up as one branch: the dimmed background holds both the card and the close button,
// so scaling the background scales everything in it. The widgets go to `ui`, which runs the pop-up
// from then on.
void BuildRewardPopUp(GameObject* panel, QuestRewardUI* ui, int depth) {
    GameObject* pop = Node("RewardPanel", panel);
    pop->AddComponent<eng::Widget>()->size = {1920, 1080};
    // One above the depth of the pages' clipped panels, so the pop-up is drawn over the rows.
    pop->AddComponent<eng::Panel>()->depth = depth + 1;
    GameObject* bg = Node("Background", pop);
    auto* dim = bg->AddComponent<eng::UiFrame>(Vector2{3000, 1400}, eng::Color(0.01f, 0.02f, 0.06f, 0.72f));
    dim->radius = 0;
    // Takes the pointer across its whole area, so the rows and tabs behind cannot be pressed while
    // the pop-up is up.
    dim->blocksPointer = true;
    ui->bgTweenAlpha = bg->AddComponent<eng::TweenAlpha>();
    ui->bgTweenScale = bg->AddComponent<eng::TweenScale>();
    GameObject* card = Node("PopUp", bg, {0, 40});
    card->AddComponent<eng::UiFrame>(Vector2{640, 420}, kPanel.WithAlpha(1.0f), kPanelRim, 28, 2)->depth = 1;
    ui->popUpTweenScale = card->AddComponent<eng::TweenScale>();
    PanelText("Title", card, {0, 150}, "Reward", 52);
    // Coin and gem share one spot on the card, so only one of them should be active for a given
    // reward.
    ui->coin = Sprite("Coin", card, {0, 40}, "icon_coin", {120, 120}, 3)->gameObject();
    ui->gem = Sprite("Gem", card, {0, 40}, "icon_gem", {120, 120}, 3)->gameObject();
    ui->rewardLabel = PanelText("RewardLabel", card, {0, -80}, "", 64, kCoin);
    ui->rewardLabelTweenScale = ui->rewardLabel->gameObject()->AddComponent<eng::TweenScale>();
    eng::Button* close = PillButton("CloseButton", bg, {0, -260}, "button_green", {300, 96}, "OK", 40);
    close->onClick.Add(ui, &QuestRewardUI::OnCloseButton);
    ui->closeButton = close->gameObject();
    auto* slide = close->gameObject()->AddComponent<eng::TweenPosition>();
    slide->from = {0, -360, 0};
    // The slide ends where the button was placed, 100 pixels above its start. Move both together,
    // or the button will come to rest away from its built position.
    slide->to = {0, -260, 0};
    ui->closeButtonTweenPosition = slide;
    for (eng::Tweener* t : std::initializer_list<eng::Tweener*>{ui->bgTweenAlpha.Get(), ui->bgTweenScale.Get(),
                                                                ui->popUpTweenScale.Get(),
                                                                ui->rewardLabelTweenScale.Get(), slide}) {
        t->duration = 0.25f;
        t->ignoreTimeScale = true;
        t->method = eng::TweenEase::EaseOut;
        // Disabled so that none of them plays on its own; they wait until they are started.
        t->SetEnabled(false);
    }
    ui->rewardPanel = pop;
    // Switched off last, once every part is attached and handed to `ui`.
    pop->SetActive(false);
}

}  // namespace

// Expects p.panel to be set and fills in the quest, reward, controller and slot members of `p`.
// The back button and the tweens are left to the caller.
void BuildQuestContent(QuestPanelParts& p, GameObject* window, int depth) {
    // These two come before the pages because AddSlot copies both pointers into every row.
    p.quest = p.panel->AddComponent<Quest>();
    p.rewardUI = p.panel->AddComponent<QuestRewardUI>();

    GameObject* dailyBadge = nullptr;
    GameObject* achievementBadge = nullptr;
    const float tabY = kWindow.y * 0.5f - 56;
    // The daily tab gets the "On" sprite and the other the "Off" one, matching the daily page,
    // which starts in the middle of the clip.
    eng::Button* dailyTab =
        TabButton("DailyQuestButton", window, {-440, tabY}, "DailyQuestOn", "Daily Quests", &dailyBadge);
    eng::Button* achievementTab =
        TabButton("AchievementButton", window, {-30, tabY}, "AchievementOff", "Achievements", &achievementBadge);
    dailyTab->onClick.Add(p.quest, &Quest::OnButtonDailyQuest);
    achievementTab->onClick.Add(p.quest, &Quest::OnButtonAchievement);
    p.quest->dailyQuestButton = dailyTab;
    p.quest->achievementButton = achievementTab;
    p.quest->dailyQuestWarning = dailyBadge;
    p.quest->achievementWarning = achievementBadge;

    // The two pages side by side in a clipped strip that slides to one.
    GameObject* pages = Node("Pages", window, {0, kPageY});
    pages->AddComponent<eng::Widget>()->size = kPage;
    auto* clip = pages->AddComponent<eng::Panel>();
    clip->clipping = true;
    clip->clipSize = kPage;
    clip->depth = depth;
    auto* slide = pages->AddComponent<eng::ScrollView>();
    // The player cannot drag the strip sideways; moving between pages is left to the CenterOnChild
    // below, which Quest receives.
    slide->draggable = false;
    slide->restrictWithinPanel = false;
    auto* center = pages->AddComponent<eng::CenterOnChild>();
    center->springStrength = 14;
    GameObject* daily = Node("DailyQuest", pages);
    // Bringing this page to the middle shifts the strip by -1700, which puts the daily page as far
    // out on the left.
    GameObject* achievement = Node("Achievement", pages, {kPageSpacing, 0});
    p.quest->dailyQuest = daily;
    p.quest->achievement = achievement;
    p.quest->center = center;
    p.quest->main = window;
    BuildDailyPage(daily, p);
    BuildAchievementPage(achievement, p, depth);
    // Parented to the panel, not to the window's page strip, so the page clip does not cut it and
    // it does not slide with the tabs.
    BuildRewardPopUp(p.panel, p.rewardUI, depth);
}

QuestPanelParts BuildQuestPanel(GameObject* uiParent, int depth, GameObject* questMenuWarning) {
    QuestPanelParts p;
    p.panel = Node("Quest", uiParent);
    p.panel->AddComponent<eng::Widget>()->size = {1920, 1080};
    p.panel->AddComponent<eng::Panel>()->depth = depth;
    auto* dim = Node("Backdrop", p.panel)->AddComponent<eng::UiFrame>(Vector2{3000, 1400}, eng::Color(0.01f, 0.02f, 0.06f, 0.7f));
    dim->radius = 0;
    dim->blocksPointer = true;
    GameObject* window = Node("Window", p.panel, {0, kWindowY});
    window->AddComponent<eng::UiFrame>(kWindow, kPanel, kPanelRim, 32, 2)->depth = 1;
    // The button is a child of the panel, so the window's offset is added by hand: x is 750 - 130
    // = 620 and y is -30 + 430 - 70 = 330.
    p.backButton = PillButton("Close", p.panel, {kWindow.x * 0.5f - 130, kWindowY + kWindow.y * 0.5f - 70}, "button_grey",
                              {200, 84}, "Close", 36);
    BuildQuestContent(p, window, depth);
    // Possible only now, since BuildQuestContent creates p.quest.
    p.quest->questMenuWarning = questMenuWarning;
    p.quest->closeButton = p.backButton;

    p.tweenScale = p.panel->AddComponent<eng::TweenScale>();
    p.tweenAlpha = p.panel->AddComponent<eng::TweenAlpha>();
    for (eng::Tweener* t : std::initializer_list<eng::Tweener*>{p.tweenScale, p.tweenAlpha}) {
        t->duration = 0.25f;
        t->ignoreTimeScale = true;
        t->method = eng::TweenEase::EaseOut;
    }
    // Needs both tweens in place, because it sets their end values and then jumps them to the
    // closed state.
    KeepRunningWhenClosed(p);
    return p;
}

// Unlike SetQuestPanelShown, this uses the panel and both tweens without a null check, so all
// three must be set.
void KeepRunningWhenClosed(QuestPanelParts& p) {
    // Closed, it is drawn at scale 0, where nothing in it can be hit.
    p.tweenScale->from = {0, 0, 1};
    p.tweenScale->to = {1, 1, 1};
    p.tweenAlpha->from = 0;
    p.tweenAlpha->to = 1;
    // The object is made active before the tweens are put in their closed state, so closed means
    // scale 0 and alpha 0, not inactive.
    p.panel->SetActive(true);
    SetQuestPanelShown(p, false);
}

void SetQuestPanelShown(const QuestPanelParts& p, bool shown) {
    for (eng::Tweener* t : std::initializer_list<eng::Tweener*>{p.tweenScale, p.tweenAlpha}) {
        // A panel may have only one of the tweens, or neither; a missing one is skipped.
        if (!t) continue;
        // Jumping to the end first leaves Play nothing to animate. Hiding, for example, sets the
        // factor to 0 and then plays backwards from 0, which changes only the direction.
        t->SetTweenFactor(shown ? 1.0f : 0.0f);
        // Left facing the way it last went, as the hub reads an open panel
        // (a panel whose fade runs backwards is closed).
        t->Play(shown);
    }
}

// ---- the menu's section

void AddQuestPanel(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    MenuPanel panel = menu::MakePanel(b, "Quest", "", kWindow);
    QuestPanelParts p;
    p.panel = panel.root;
    p.backButton = panel.close->GetComponent<eng::Button>();
    p.tweenAlpha = menu::PanelAlpha(panel);
    p.tweenScale = menu::PanelScale(panel);
    // The daily tab checks the day whenever the menu starts, so the panel
    // never goes inactive: closed, it shrinks to nothing instead.
    p.tweenAlpha->onFinished.Clear();
    // Window and close button are moved separately, by the same -30 that BuildQuestPanel uses. The
    // offset is added to the place MakePanel chose and does not replace it.
    for (GameObject* g : {panel.window, panel.close}) g->transform().localPosition.y += kWindowY;
    // The caption over its button's sprite.
    if (eng::Transform* t = panel.close->transform().Find("Text")) t->gameObject()->GetComponent<eng::Label>()->depth = 6;
    BuildQuestContent(p, panel.window, menu::kPanelDepth);
    // Sets the tweens' end values after MakePanel, so the values given here are the ones that
    // hold.
    KeepRunningWhenClosed(p);
    // The menu's "Quest" button must already be registered under this name, as it is used without
    // a check below.
    GameObject* questButton = b.mainButtons["Quest"];
    p.quest->questMenuWarning = menu::Badge(questButton);
    p.quest->openButton = questButton->GetComponent<eng::Button>();
    p.quest->closeButton = p.backButton;

    bm->questTweenAlpha = p.tweenAlpha;
    bm->questTweenScale = p.tweenScale;
    // ButtonManager handles both opening and closing through the tweens it was just given, while
    // Quest only holds references to the two buttons.
    p.backButton->onClick.Add(bm, &ButtonManager::OnButtonQuestBack);
    questButton->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonQuest);

    // The hub re-evaluates every row at each transition, and orders both
    // tabs when the panel opens.
    std::vector<eng::Handle<DailyQuestSlot>> daily(p.dailyQuestSlots.begin(), p.dailyQuestSlots.end());
    // The listeners outlive this function and `p` with it, so they capture these lists of handles
    // by value.
    std::vector<eng::Handle<AchievementSlot>> achievements(p.achievementSlots.begin(), p.achievementSlots.end());
    // Each handle is tested before use, so a row that has been destroyed is passed over and the
    // rest are still checked.
    bm->hooks.checkDailyQuestRows.AddListener(p.quest, [daily] {
        for (const auto& s : daily)
            if (s) s->CheckQuest();
    });
    bm->hooks.checkAchievementRows.AddListener(p.quest, [achievements] {
        for (const auto& s : achievements)
            if (s) s->CheckQuest();
    });
    eng::Handle<DailyQuestController> dailyTab(p.daily);
    eng::Handle<AchievementController> achievementTab(p.achievements);
    // Opening the panel checks both tabs, not just the visible one, so the hidden page is up to
    // date when the player switches to it.
    bm->hooks.questPanelOpened.AddListener(p.quest, [dailyTab, achievementTab] {
        if (achievementTab) achievementTab->CheckQuestComplete();
        if (dailyTab) dailyTab->CheckQuestComplete();
    });
}

}  // namespace scenes
