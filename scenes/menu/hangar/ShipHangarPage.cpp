// The hangar page's widgets, laid out on the 1920 x 1080 reference: the
// carousel and its ship on the left, the info panel on the right.
#include "scenes/menu/hangar/ShipHangarPage.h"

#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"
#include "foundation/save/GameData.h"
#include "meta/hangar/MainShipHangar.h"
#include "meta/hangar/MainShipInfo.h"
#include "meta/hangar/MainShipSpecialSkill.h"
#include "meta/hangar/MainShipUI.h"
#include "meta/hangar/ShipModelView.h"
#include "meta/hangar/SkinController.h"
#include "meta/hangar/StayOnTarget.h"
#include "meta/hangar/TutorialUpgradeShip.h"
#include "meta/hangar/UpgradeShip.h"
#include "scenes/Hints.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

using art::Palette::kPanel;
using art::Palette::kPanelRim;
using art::Palette::kText;
using art::Palette::kTextDim;
using eng::Color;
using eng::GameObject;
using eng::Vector2;

// Depths inside the page: backdrop, content, bursts, the skill popup (the
// hints draw above, at MenuHintLook's).
constexpr int kBack = 1, kContent = 3, kFx = 6, kPopup = 8;

// Centre of the carousel. With a width of 860 it covers x from -880 to -20, and the info panel at
// 470 covers 40 to 900, so both fit in the reference width with 60 between them. The bursts are
// placed from this point too.
constexpr Vector2 kShipAt{-450, -100};
constexpr float kModelSize = 380;
// Also the end point of the panel's slide, which is computed from this constant.
constexpr Vector2 kInfoAt{470, -100};
constexpr float kSlotSpacing = 1920;  // one ship on screen at a time

// The scenes' label and sprite, at the page's content depth unless told.
eng::Label* PageText(const std::string& name, GameObject* parent, Vector2 at, const std::string& text, float size,
                     Color c = kText, bool bold = true, int depth = kContent + 1) {
    return scenes::Text(name, parent, at, text, size, c, bold, depth);
}

eng::UiSprite* PageSprite(const std::string& name, GameObject* parent, Vector2 at, const std::string& sprite, Vector2 size,
                          int depth = kContent + 1) {
    return scenes::Sprite(name, parent, at, sprite, size, depth);
}

// Makes a bare button without a caption. The picture takes kContent, so texts and icons added
// later at the default kContent + 1 lie on top of it.
eng::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& sprite, Vector2 size) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<eng::UiSprite>(sprite, size)->depth = kContent;
    auto* b = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    return b;
}

// A bar: caption on the left, the bar, and its value text on the right.
struct Bar {
    // Both pointers refer to widgets owned by the scene; the struct only carries them to the
    // caller, which hands them on to the info panel.
    eng::UiSprite* fill;
    eng::Label* text;
};
// Lays out one row around its centre: the caption box covers -300 to -150, the bar -135 to 195,
// and the value ends at 370. The value starts empty and the fill at full width, so the info panel
// has to set both.
Bar MakeBar(const std::string& name, GameObject* parent, float y, const std::string& caption, Color tint) {
    GameObject* row = Node(name, parent, {0, y});
    auto* cap = PageText("Caption", row, {-300, 0}, caption, 32, kTextDim);
    cap->alignment = eng::TextAlign::Left;
    cap->pivot = eng::Pivot::Left;
    cap->size = {150, 44};
    PageSprite("Back", row, {30, 0}, "bar_back", {330, 34}, kContent);
    auto* fill = PageSprite("Fill", row, {30, 0}, "bar_fill", {330, 34}, kContent + 1);
    fill->color = tint;
    auto* text = PageText("Value", row, {315, 0}, "", 30);
    text->alignment = eng::TextAlign::Right;
    text->pivot = eng::Pivot::Right;
    text->size = {200, 44};
    // The pivot has just been moved to the right side, so the position is set again: now the right
    // edge stands at 370 and longer values grow leftwards, towards the bar.
    text->transform().localPosition = {370, 0};
    return {fill, text};
}

// A ring that swells and fades: the stand-in for the level-up and rank-up effects.
GameObject* Burst(const std::string& name, GameObject* parent, Vector2 at, const std::string& sprite, Color c,
                  float size, float grow, int depth) {
    // The burst is a child of the given parent and stays in the scene for good; a level-up or
    // rank-up replays its two tweens, so no new object is made each time.
    GameObject* g = Node(name, parent, at);
    auto* s = g->AddComponent<eng::UiSprite>(sprite, Vector2{size, size});
    s->color = c.WithAlpha(0);
    s->depth = depth;
    auto* scale = eng::TweenScale::Begin(g, 0.6f, eng::Vector3{0.5f, 0.5f, 1}, eng::Vector3{grow, grow, 1});
    scale->method = eng::TweenEase::EaseOut;
    auto* alpha = eng::TweenAlpha::Begin(g, 0.6f, 1.0f, 0.0f);
    alpha->method = eng::TweenEase::EaseIn;
    // Built at rest: nothing shows until a level-up replays it.
    scale->SetTweenFactor(1);
    // Each tween is first moved to its end and then stopped. For the alpha tween the end is 0,
    // which hides the ring; stopped at its beginning it would stand at alpha 1 and stay visible.
    scale->SetEnabled(false);
    alpha->SetTweenFactor(1);
    alpha->SetEnabled(false);
    return g;
}

// The model templates: a widget drawing the skeleton stand-in's sprite.
hangar::ModelTemplates ModelLook(int tier) {
    hangar::ModelTemplates look;
    for (int id = 0; id < hangar::kShipCount; ++id) {
        // The ship id is cast straight to the element, so the order of the ids and the order of
        // the enum must agree.
        const auto e = static_cast<art::Element>(id);
        // The name holds both the ship and the tier: ship 2 at tier 3 becomes "MainShipModel_2_3".
        GameObject* t = eng::NewTemplate("MainShipModel_" + std::to_string(id) + "_" + std::to_string(tier));
        auto* view = t->AddComponent<ShipModelView>();
        view->size = {kModelSize, kModelSize};
        view->depth = kContent + 1;
        auto* skel = t->AddComponent<eng::SkeletonAnimation>();
        skel->sprite = art::ShipSprite(e, tier);
        // The names are map keys, so code that plays one of these animations must use exactly the
        // same string, odd spelling included.
        skel->animations["non_machanical"] = {2.0f, {}};
        skel->animations["mechanical"] = {1.2f, {}};
        skel->animations["idle"] = {2.4f, {}};
        // Drawn by the widget, inside the UI's order; the widget also advances it.
        skel->SetEnabled(false);
        // Stored by ship id, so a user of the set can go from id to template without searching.
        look[static_cast<size_t>(id)] = t;
    }
    return look;
}

// One set of templates for each of the three tiers. The carousel and the main page's ship receive
// the same sets, so nothing is built twice.
struct Looks {
    hangar::ModelTemplates t1, t2, t3;
};
// Templates belong to the scene being built.
Looks ModelLooks() { return {ModelLook(1), ModelLook(2), ModelLook(3)}; }

// Builds the two skill buttons and the popup they share. The skill component and the info panel
// point at each other, so either can ask the other for the current state. Both buttons fill the
// same popup, which is why only one description can be open at a time.
void BuildSkills(GameObject* info, MainShipInfo* panel) {
    GameObject* skills = Node("Skills", info, {0, -38});
    auto* cap = PageText("Caption", skills, {-300, 0}, "Skills", 32, kTextDim);
    cap->alignment = eng::TextAlign::Left;
    cap->pivot = eng::Pivot::Left;
    cap->size = {150, 44};
    auto* skill = skills->AddComponent<MainShipSpecialSkill>();
    skill->mainShipInfo = panel;
    panel->mainShipSpecialSkill = skill;
    const char* names[] = {"FirstSkill", "SecondSkill"};
    for (int i = 0; i < 2; ++i) {
        // The first button stands at x = -20 and the second at 140, to the right of the caption.
        eng::Button* b = MakeButton(names[i], skills, {-20.0f + 160.0f * i, 0}, "1", {110, 110});
        // The lock lies two above the button's picture, leaving kContent + 1 free for anything
        // between them.
        GameObject* lock = PageSprite("Lock", b->gameObject(), {0, 0}, "skill_lock", {64, 64}, kContent + 2)->gameObject();
        (i == 0 ? skill->firstSkill : skill->secondSkill) = b;
        (i == 0 ? skill->lockFirstSkill : skill->lockSecondSkill) = lock;
        // Each button gets its own handler, because the call carries no index that would tell the
        // two apart.
        if (i == 0) b->onClick.Add(skill, &MainShipSpecialSkill::ShowFirstSkill);
        else b->onClick.Add(skill, &MainShipSpecialSkill::ShowSecondSkill);
    }
    PageText("Hint", skills, {300, 0}, "tap for details", 24, kTextDim, false);

    // The popup above the skill buttons; a tap on it closes it.
    GameObject* popup = Node("Popup", skills, {0, 178});
    // kPopup is higher than kFx, so a burst that is still playing can't cover the description.
    auto* frame = popup->AddComponent<eng::UiFrame>(Vector2{760, 250}, Color::Hex(0x0B1030), kPanelRim, 24, 2);
    frame->depth = kPopup;
    // The frame itself is the close button, so the whole area of 760 by 250 reacts to the tap.
    popup->AddComponent<eng::Button>()->onClick.Add(skill, &MainShipSpecialSkill::OnCloseButton);
    skill->icon = PageSprite("Icon", popup, {-290, 45}, "1", {110, 110}, kPopup + 1);
    skill->skillName = PageText("Name", popup, {40, 75}, "", 40, kText, true, kPopup + 1);
    skill->rankText = PageText("Rank", popup, {40, 28}, "", 30, art::Palette::kCoin, true, kPopup + 1);
    auto* desc = PageText("Description", popup, {0, -62}, "", 30, kText, false, kPopup + 1);
    desc->wrap = true;
    desc->size = {700, 110};
    skill->skillDescription = desc;
    auto* alpha = eng::TweenAlpha::Begin(popup, 0.18f, 0.0f, 1.0f);
    auto* scale = eng::TweenScale::Begin(popup, 0.18f, eng::Vector3{0.85f, 0.85f, 1}, eng::Vector3{1, 1, 1});
    // Both tweens ignore the time scale, so the popup still opens and closes while game time is
    // slowed or stopped.
    alpha->ignoreTimeScale = scale->ignoreTimeScale = true;
    // The event comes at the end of either direction, so the direction is checked: after opening
    // the popup stays, after closing it is switched off. Switching it off as the closing starts
    // would cut the fade short.
    alpha->onFinished.Add([alpha, popup] {
        if (!alpha->playingForward()) popup->SetActive(false);
    });
    skill->tweenAlpha = alpha;
    skill->tweenScale = scale;
    // Both tweens are set to the closed end, alpha 0 and scale 0.85, and stopped before the popup
    // is hidden. The first opening then starts from the same state as later ones.
    alpha->SetTweenFactor(0);
    alpha->SetEnabled(false);
    scale->SetTweenFactor(0);
    scale->SetEnabled(false);
    popup->SetActive(false);
}

}  // namespace

// Builds a ring, a hand and a caption around a control and returns them switched off; showing the
// hint is left to whoever holds the result. The target needs a parent, since the hint is attached
// there. targetSize has to be the control's real size because the ring and the hand are placed
// from it.
GameObject* BuildHint(const std::string& name, GameObject* target, Vector2 targetSize, const std::string& text,
                      Vector2 textAt) {
    const HintLook look = MenuHintLook();
    // Beside the target, not below it: a tap on the hint must not reach the target's handler.
    GameObject* hint = Node(name, target->transform().parentObject());
    hint->AddComponent<eng::Widget>()->size = {0, 0};
    // Being a sibling, the hint doesn't move with the target by itself; this component ties it to
    // the target's place.
    hint->AddComponent<StayOnTarget>()->target = target;
    // The ring is 36 larger than the target both ways, 18 on each side: a button of 360 by 130
    // gets a ring of 396 by 166.
    HintRing("Ring", hint, targetSize + Vector2{36, 36}, 30, look);
    // The hand points up at the control from below, its fingertip just inside the edge.
    HintHand(hint, {40, -targetSize.y * 0.5f - 30 + look.hand * 0.5f}, 0, look);
    HintCaption(hint, textAt, text, look);
    hint->SetActive(false);
    return hint;
}

// Builds the page from left to right and returns the pieces that the open and close functions
// below need. The carousel's SkinController comes first, then the info panel, and each gets a
// pointer to the other. mainShipSpot and hintsOn may be null: without the first no main page ship
// is made, and without the second the hints component goes on the page itself.
ShipHangar BuildShipHangar(GameObject* page, GameObject* mainShipSpot, GameObject* hintsOn) {
    ShipHangar h;
    h.page = page;
    // Built once here and then handed out below, so the carousel and the main page draw from the
    // same templates.
    const Looks looks = ModelLooks();

    // ---- the carousel
    GameObject* carousel = Node("Carousel", page, kShipAt);
    carousel->AddComponent<eng::UiFrame>(Vector2{860, 720}, kPanel, kPanelRim, 28, 2)->depth = kBack;
    auto* skins = carousel->AddComponent<SkinController>();
    h.skins = skins;
    // The pad stays put under whichever ship is shown.
    PageSprite("Pad", carousel, {0, -175}, "hangar_pad", {540, 190}, kContent);
    // The row is 20 above the carousel's centre. The bursts add the same 20 to kShipAt.y to meet
    // the ship, so the two numbers must change together.
    GameObject* row = Node("Row", carousel, {0, 20});
    auto* grid = row->AddComponent<eng::Grid>();
    grid->cellWidth = kSlotSpacing;
    grid->cellHeight = 600;
    grid->hideInactive = false;
    skins->gridParent = grid;
    for (int id = 0; id < hangar::kShipCount; ++id) {
        GameObject* slot = Node(std::to_string(id), row);
        // The slot carries its id in a component as well as in its name, so the carousel can read
        // it without parsing text.
        slot->AddComponent<MainShipSlotInfo>()->id = id;
        GameObject* preview = Node("Preview", slot, {0, 0});
        auto* up = preview->AddComponent<UpgradeShip>();
        up->ID = id;
        up->mainShip1 = looks.t1;
        up->mainShip2 = looks.t2;
        up->mainShip3 = looks.t3;
        skins->upgradeShips[static_cast<size_t>(id)] = up;
        // Only the preview is switched off; its slot stays active. UpgradeShip sits on the
        // preview, so it sleeps until that ship is shown.
        preview->SetActive(false);
    }
    eng::Button* back = MakeButton("ButtonBack", carousel, {-360, 40}, "arrow_next", {96, 96});
    // The same arrow picture serves both ways; this one is turned by half a circle.
    back->transform().localRotation = 180;
    back->onClick.Add(skins, &SkinController::ButtonBack);
    eng::Button* next = MakeButton("ButtonNext", carousel, {360, 40}, "arrow_next", {96, 96});
    next->onClick.Add(skins, &SkinController::ButtonNext);

    // ---- the info panel
    GameObject* info = Node("Info", page, kInfoAt);
    info->AddComponent<eng::UiFrame>(Vector2{860, 720}, kPanel, kPanelRim, 28, 2)->depth = kBack;
    auto* panel = info->AddComponent<MainShipInfo>();
    h.info = panel;
    skins->mainShipInfo = panel;
    panel->skinController = skins;
    // The panel and the carousel hold the same UpgradeShip objects under the same ids. This copy
    // has to come after the loop above that fills the carousel's list.
    for (int id = 0; id < hangar::kShipCount; ++id) panel->upgradeShips[static_cast<size_t>(id)] = skins->upgradeShips[static_cast<size_t>(id)];
    // The panel slides in from 120 units to the right and ends at kInfoAt, where it was created.
    // Like the popup, it ignores the time scale.
    auto* slide = eng::TweenPosition::Begin(info, 0.25f, eng::Vector3{kInfoAt.x + 120, kInfoAt.y, 0},
                                            eng::Vector3{kInfoAt.x, kInfoAt.y, 0});
    slide->method = eng::TweenEase::EaseOut;
    slide->ignoreTimeScale = true;
    panel->tweenPosition = slide;

    // Name and stars head the carousel, over the ship.
    panel->shipName = PageText("ShipName", carousel, {0, 292}, "", 54);
    GameObject* stars = Node("StarGrid", carousel, {0, 228});
    auto* starGrid = stars->AddComponent<eng::Grid>();
    starGrid->cellWidth = 62;
    // The five stars are all created at the same point and left to the grid to spread, 62 apart
    // for pictures 56 wide. Centring keeps the row under the name however many are shown.
    starGrid->centered = true;
    panel->starGrid = starGrid;
    for (int i = 0; i < 5; ++i)
        panel->shipStar[static_cast<size_t>(i)] = PageSprite("Star" + std::to_string(i), stars, {}, "rank_star", {56, 56})->gameObject();

    // Use / unlock under the pad.
    eng::Button* select = MakeButton("SelectButton", carousel, {0, -285}, "button_green", {380, 110});
    panel->selectButton = select;
    panel->selectButtonLabel = PageText("Label", select->gameObject(), {}, "Use", 44);
    select->onClick.Add(panel, &MainShipInfo::OnUseSkinButton);
    // Unlock has the same place and size as Use, and neither is hidden here. The panel keeps both
    // pointers and has to leave only one of them showing, or they would lie on top of each other.
    eng::Button* unlock = MakeButton("UnlockButton", carousel, {0, -285}, "button_gold", {380, 110});
    panel->unlockButton = unlock;
    panel->iconOnButtonUnlock = PageSprite("Icon", unlock->gameObject(), {-110, 0}, "FirePiece", {70, 70});
    panel->unlockButtonLabel = PageText("Label", unlock->gameObject(), {30, 0}, "", 44);
    unlock->onClick.Add(panel, &MainShipInfo::OnUnlockButton);

    PageText("Title", info, {0, 300}, "Ship info", 44, kText);
    // The four bars stand 62 apart, at 235, 173, 111 and 49. The skills row follows at -38, a
    // wider step because its buttons are 110 high.
    const Bar level = MakeBar("Level", info, 235, "Level", art::Palette::kNode);
    const Bar rank = MakeBar("Rank", info, 173, "Rank", art::Palette::kCoin);
    const Bar attack = MakeBar("Attack", info, 111, "Attack", art::Palette::kEnemyOrange);
    const Bar hp = MakeBar("Hp", info, 49, "HP", art::Palette::kEnergy);
    panel->levelFill = level.fill;
    panel->levelText = level.text;
    panel->rankFill = rank.fill;
    panel->rankText = rank.text;
    panel->attackFill = attack.fill;
    panel->attackText = attack.text;
    panel->hpFill = hp.fill;
    panel->hpText = hp.text;
    BuildSkills(info, panel);

    // Level up (coins, or free for a video) and rank up (pieces).
    eng::Button* upLevel = MakeButton("UpLevelButton", info, {-200, -250}, "button_gold", {360, 130});
    panel->upLevelButton = upLevel;
    PageText("Caption", upLevel->gameObject(), {0, 30}, "LEVEL UP", 30, Color::Hex(0x3A2A05));
    PageSprite("Coin", upLevel->gameObject(), {-70, -22}, "icon_coin", {48, 48});
    panel->upLevelButtonText = PageText("Price", upLevel->gameObject(), {30, -22}, "", 38);
    upLevel->onClick.Add(panel, &MainShipInfo::OnUpLevelButton);
    // The free level-up covers exactly the same spot as the paid one, so only one of them may be
    // active. It starts hidden, and the paid button is the one seen first.
    eng::Button* free = MakeButton("FreeUpgradeButton", info, {-200, -250}, "button_blue", {360, 130});
    panel->freeUpgradeButton = free;
    PageText("Caption", free->gameObject(), {0, 30}, "LEVEL UP", 30);
    PageSprite("Video", free->gameObject(), {-60, -22}, "icon_video", {52, 52});
    PageText("Free", free->gameObject(), {30, -22}, "FREE", 38);
    free->onClick.Add(panel, &MainShipInfo::OnWatchFreeUpgrade);
    free->gameObject()->SetActive(false);
    eng::Button* upRank = MakeButton("UpRankButton", info, {200, -250}, "button_green", {360, 130});
    panel->upRankButton = upRank;
    PageText("Caption", upRank->gameObject(), {0, 30}, "RANK UP", 30, Color::Hex(0x053A1A));
    // This picture is only a starting value; the panel keeps the sprite so that it can show the
    // pieces of the selected ship.
    panel->iconOnButtonUpRank = PageSprite("Piece", upRank->gameObject(), {-70, -22}, "FirePiece", {52, 52});
    panel->upRankButtonText = PageText("Pieces", upRank->gameObject(), {30, -22}, "", 38);
    upRank->onClick.Add(panel, &MainShipInfo::OnUpRankButton);

    // Bursts over the ship.
    const Vector2 shipCentre{kShipAt.x, kShipAt.y + 20};
    // The rings swell past the ship; the back lights shine behind it.
    panel->levelUp = Burst("LevelUp", page, shipCentre, "fx_ring", art::Palette::kCoin, 300, 2.0f, kFx);
    // kContent puts the glow one below the ship model, which draws at kContent + 1, while the
    // rings at kFx pass over it.
    panel->backLightLevelUp = Burst("BackLightLevelUp", page, shipCentre, "fx_glow", art::Palette::kCoin, 560, 1.2f, kContent);
    panel->rankUp = Burst("RankUp", page, shipCentre, "fx_ring", art::Palette::kStar, 320, 2.4f, kFx);
    panel->backLightRankUp = Burst("BackLightRankUp", page, shipCentre, "fx_glow", art::Palette::kNode, 600, 1.3f, kContent);

    // ---- the equipped ship on the main page
    if (mainShipSpot) {
        // The main page's ship gets the same three template sets as the previews. Both the
        // carousel and the info panel receive the pointer, so either can refresh that ship after a
        // change. Without a main page spot this pointer is simply not handed out.
        auto* ui = mainShipSpot->AddComponent<MainShipUI>();
        ui->mainShip1 = looks.t1;
        ui->mainShip2 = looks.t2;
        ui->mainShip3 = looks.t3;
        h.mainShipUI = ui;
        skins->mainShipUI = ui;
        panel->mainShipUI = ui;
    }

    // ---- the upgrade hint (the select hint goes on the main page's hangar button)
    auto* hints = (hintsOn ? hintsOn : page)->AddComponent<TutorialUpgradeShip>();
    // The size repeats that of the level-up button, 360 by 130, so resizing the button means
    // changing it here too. The caption stands 125 above the centre, clear of the ring, which ends
    // at 83.
    hints->upgradeShip = BuildHint("UpgradeShipHint", upLevel->gameObject(), {360, 130}, "Level up your ship!", {0, 125});
    h.hints = hints;
    return h;
}

// To be called each time the page opens. The content for the current skin is set up first, so that
// the hints act on a page that already shows its ship. A missing carousel or hints component is
// skipped.
void OnShipHangarOpened(const ShipHangar& h) {
    if (h.skins) h.skins->SetupFirstContent(GameData::CurrentSkinId);
    if (h.hints) {
        h.hints->OnSelectMainShipButton();
        h.hints->OnUpgradeShip();
    }
}

// The counterpart of opening: the carousel goes back first, and the equipped ship is selected
// after that. The second call stands outside the check, so it runs even when there is no carousel.
void OnShipHangarClosed(const ShipHangar& h) {
    if (h.skins) h.skins->BackToMain();
    GameData::SelectEquippedShip();
}

}  // namespace scenes
