// The main page: the three-page carousel with the main page in the middle,
// the page's buttons (Play large in the middle, the screens in two columns at
// the screen's edges), the coin, gem and energy counters along the top, the
// settings panel with the control side, and the resume prompt.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "foundation/save/MainShipData.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "meta/menu/GameMenuController.h"
#include "meta/menu/Glossy.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using art::Palette::kCoin;
using art::Palette::kEnergy;
using art::Palette::kGem;
using eng::GameObject;
using eng::Pivot;
using eng::Vector2;

constexpr float kColumnX = 150;  // button columns, from the screen's sides
constexpr float kRowGap = 215;

// Pages must exist before the other builders and the hangar sections run, since those hang their
// objects under b.mainPage and the two side pages. The array handed to ButtonManager follows the
// page numbers of GameMenuBuild: 0 ship, 1 main, 2 drones. Reordering it would change which page
// an index means.
void BuildCarousel(GameMenuBuild& b) {
    b.carousel = Node("Carousel", b.ui);
    auto* clip = b.carousel->AddComponent<eng::Panel>();
    clip->depth = kCarouselDepth;
    auto* scroll = b.carousel->AddComponent<eng::ScrollView>();
    scroll->movement = eng::ScrollView::Movement::Horizontal;
    scroll->restrictWithinPanel = false;
    scroll->draggable = false;  // pages change through their buttons
    auto* center = b.carousel->AddComponent<eng::CenterOnChild>();
    center->springStrength = 10;

    // Pages a little more than a screen apart, so no neighbour shows at the edges.
    const float w = ScreenSize().x + 200;
    // At a visible width of 1920, w is 2120: the side pages sit at -2120 and 2120, and a neighbour
    // as wide as the screen begins 1160 from the centre, 200 past the edge at 960.
    b.shipPage = Node("ShipHangar", b.carousel, {-w, 0});
    b.mainPage = Node("Main", b.carousel, {0, 0});
    b.dronePage = Node("DroneHangar", b.carousel, {w, 0});

    ButtonManager* bm = b.buttons;
    bm->centerOnChild = center;
    bm->panelTransforms = {b.shipPage, b.mainPage, b.dronePage};
    bm->main = b.mainPage;
}

// A counter at the top: a framed value with its icon, pressable.
eng::Label* Counter(GameObject* parent, const std::string& name, Vector2 at, const std::string& icon,
                    eng::Color accent, bool plus) {
    GameObject* g = Node(name, parent);
    AnchorTo(g, Pivot::TopLeft, at);
    g->AddComponent<eng::UiFrame>(Vector2{300, 84}, art::Palette::kPanel, accent, 42, 2)->depth = 1;
    g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    Sprite("Icon", g, {-112, 0}, icon, {72, 72})->depth = 3;
    eng::Label* value = Text("Value", g, {20, 0}, "0", 44);
    if (plus) Text("Plus", g, {120, 0}, "+", 48, accent);
    return value;
}

// Creates the three counters and the settings button. It has to run before BuildSettings, which
// looks up mainButtons["Settings"], and before AddMainPage finds "Coin" and "Gem" under the bar by
// name.
void BuildTopBar(GameMenuBuild& b) {
    b.topBar = Node("TopBar", b.ui);
    b.topBar->AddComponent<eng::Panel>()->depth = kTopBarDepth;
    GameMenuController* c = b.controller;
    // Counters are 300 wide and 330 apart (190, 520, 850), which leaves 30 between frames. Another
    // counter or a wider frame has to keep to that step.
    c->coin = Counter(b.topBar, "Coin", {190, -62}, "icon_coin", kCoin, true);
    c->gem = Counter(b.topBar, "Gem", {520, -62}, "icon_gem", kGem, true);
    // Unlike the other two, this value label is not handed to the controller here, and AddMainPage
    // binds no press to this counter.
    Counter(b.topBar, "Energy", {850, -62}, "icon_energy", kEnergy, true);
    // The not-enough flash on the coin and gem values.
    for (eng::Label* l : {c->coin.Get(), c->gem.Get()}) {
        auto* flash = StoppedTween<eng::TweenColor>(l->gameObject(), 0.25f);
        flash->from = eng::Color::white();
        flash->to = art::Palette::kEnemyRed;
        flash->style = eng::TweenStyle::PingPong;
        // The flash runs on scaled time, so it stands still while the world's time scale is 0.
        flash->ignoreTimeScale = false;
    }
    // The loop's tween pointers are gone by now, so each is fetched again from its label. This
    // relies on the label carrying a single TweenColor.
    c->coinTweenColor = c->coin->gameObject()->GetComponent<eng::TweenColor>();
    c->gemTweenColor = c->gem->gameObject()->GetComponent<eng::TweenColor>();

    // The icon name is left empty so that PillButton adds no icon of its own: that one would be 96
    // * 0.62 = 59.5 units wide and sit slightly left of centre. The gear is added below at 70
    // units, in the middle.
    eng::Button* settings = PillButton("Settings", b.topBar, {}, {110, 96}, "button_grey", "", 30, "");
    AnchorTo(settings->gameObject(), Pivot::TopRight, {-90, -62});
    Sprite("Icon", settings->gameObject(), {0, 0}, "icon_settings", {70, 70})->depth = 3;
    b.mainButtons["Settings"] = settings->gameObject();
}

// Fills b.mainButtons, the map through which later code reaches the buttons, then adds what hangs
// on them: badges, shines and pulses. Those steps look buttons up by name with operator[], which
// yields a null entry for an unknown name, so they must stay after the tiles are made.
void BuildMainButtons(GameMenuBuild& b) {
    b.titleMenu = Node("TitleMenu", b.mainPage);
    auto* panel = b.titleMenu->AddComponent<eng::Panel>();
    panel->depth = kCarouselDepth + 1;
    auto* fade = StoppedTween<eng::TweenAlpha>(b.titleMenu, kFadeSeconds);
    fade->from = 0;
    fade->to = 1;
    // Unlike a panel, the title menu starts shown: both tweens are stopped at their end, alpha 1
    // and scale 1. Playing them backwards fades the menu out, and the handler below then
    // deactivates it, so showing it again takes activating the object as well as playing the
    // tweens forward.
    fade->SetTweenFactor(1);
    HideWhenFadedOut(fade);
    auto* grow = StoppedTween<eng::TweenScale>(b.titleMenu, kFadeSeconds);
    grow->from = {0.95f, 0.95f, 1};
    grow->to = {1, 1, 1};
    grow->SetTweenFactor(1);
    b.buttons->titleMenuTweenAlpha = fade;
    b.buttons->titleMenuTweenScale = grow;

    // The equipped ship, large, over a soft glow.
    const int ship = MainShipData::MainShip;
    // The ship number doubles as the element that picks the glow colour and the sprite. Only 0 to
    // 4 are accepted; a saved value such as -1 or 7 falls back to 1, which keeps the casts below
    // in range.
    const int element = ship >= 0 && ship < 5 ? ship : 1;
    Sprite("ShipGlow", b.titleMenu, {0, 40}, "fx_glow", {620, 620})->color =
        art::Palette::Of(static_cast<art::Element>(element)).WithAlpha(0.45f);
    Sprite("ShipModel", b.titleMenu, {0, 60}, art::ShipSprite(static_cast<art::Element>(element)), {340, 340});

    eng::Button* play = PillButton("Play", b.titleMenu, {0, -330}, {600, 170}, "button_green", "PLAY", 84);
    b.mainButtons["Play"] = play->gameObject();

    // The name is both the object's name and its key in b.mainButtons. Sections bind their open
    // handlers through that key, as AddMasteries does with "Masteries", so renaming a tile means
    // changing those lookups too.
    struct Tile {
        const char* name;
        const char* icon;
        const char* caption;
        eng::Color accent;
    };
    const Tile left[] = {
        {"Ship", "icon_ship", "Hangar", art::Palette::kElement[1]},
        {"Drones", "icon_drones", "Drones", art::Palette::kElement[0]},
        {"Masteries", "icon_masteries", "Masteries", art::Palette::kStar},
        {"Skill", "icon_skill", "Skill", art::Palette::kElement[2]},
    };
    const Tile right[] = {
        {"Quest", "icon_quest", "Quests", art::Palette::kEnergy},
        {"Daily", "icon_daily", "Daily", art::Palette::kCoin},
        {"Video", "icon_video", "Free", art::Palette::kVideo},
        {"Shop", "icon_shop", "Shop", art::Palette::kGem},
    };
    // Centres four rows on y = -60: 1.5 * 215 - 60 = 262.5, then 47.5, -167.5 and -382.5. A
    // different row count needs another factor than 1.5.
    const float top = 1.5f * kRowGap - 60;
    // One pass fills both columns, so the two arrays must have the same length and the bound must
    // match it. The tiles get an empty position because AnchorTo places them right after, 150 in
    // from the left or right edge.
    for (int i = 0; i < 4; ++i) {
        const float y = top - kRowGap * static_cast<float>(i);
        eng::Button* l = TileButton(left[i].name, b.titleMenu, {}, left[i].icon, left[i].caption, left[i].accent);
        AnchorTo(l->gameObject(), Pivot::Left, {kColumnX, y});
        b.mainButtons[left[i].name] = l->gameObject();
        eng::Button* r = TileButton(right[i].name, b.titleMenu, {}, right[i].icon, right[i].caption, right[i].accent);
        AnchorTo(r->gameObject(), Pivot::Right, {-kColumnX, y});
        b.mainButtons[right[i].name] = r->gameObject();
    }
    // The starter pack, beside the shop column.
    eng::Button* starter = TileButton("Starter", b.titleMenu, {}, "icon_starter", "Starter", art::Palette::kBuy);
    // One step of 215 further in than the right column, so 365 from the edge, and at top - 645 =
    // -382.5, the height of the last row, where Shop is.
    AnchorTo(starter->gameObject(), Pivot::Right, {-kColumnX - 215, top - 3 * kRowGap});
    b.mainButtons["Starter"] = starter->gameObject();

    // Badges of affordable upgrades.
    b.controller->warningMasteries = Badge(b.mainButtons["Masteries"]);
    // Badge returns the dot inactive, so both warnings stay hidden until something switches them
    // on through the controller.
    b.controller->warningSkill = Badge(b.mainButtons["Skill"]);

    // The main page's back key: quits when no panel is open.
    GameObject* keys = Node(ButtonMobile::kMainMenu, b.mainPage);
    keys->AddComponent<ButtonMobile>();

    // The shine over Play and three screens' buttons, and the pulse of three others.
    auto* glossy = b.hub->AddComponent<Glossy>();
    // Adds a thin strip to a button and sweeps it from -halfWidth to halfWidth while it fades from
    // 0.35 to 0. Both tweens share one duration and loop, so the strip has faded out when it jumps
    // back to the start. The tweens are passed out through the two handles for Glossy to hold.
    auto shine = [&](const char* button, float halfWidth, float height, float seconds,
                     eng::Handle<eng::TweenPosition>& tp, eng::Handle<eng::TweenAlpha>& ta) {
        GameObject* strip = Sprite("Shine", b.mainButtons[button], {-halfWidth, 0}, "white", {28, height})->gameObject();
        // Above the button's face (2) and icon (3), but below a warning badge (6).
        strip->GetComponent<eng::UiSprite>()->depth = 4;
        auto* sweep = StoppedTween<eng::TweenPosition>(strip, seconds);
        sweep->from = {-halfWidth, 0, 0};
        sweep->to = {halfWidth, 0, 0};
        sweep->style = eng::TweenStyle::Loop;
        auto* glint = StoppedTween<eng::TweenAlpha>(strip, seconds);
        glint->from = 0.35f;
        glint->to = 0.0f;
        glint->style = eng::TweenStyle::Loop;
        // Running from the menu's first frame, as tweens left on in a scene do.
        sweep->SetEnabled(true);
        glint->SetEnabled(true);
        tp = sweep;
        ta = glint;
    };
    // The half widths keep the strip, 28 wide, on its button: on Play it reaches 240 + 14 = 254 of
    // 300, on a tile 70 + 14 = 84 of 88. The durations differ, so the four shines drift out of
    // step with each other.
    shine("Play", 240, 150, 1.4f, glossy->playTp, glossy->playTa);
    shine("Shop", 70, 150, 1.9f, glossy->shopTp, glossy->shopTa);
    shine("Masteries", 70, 150, 2.1f, glossy->masteriesTp, glossy->masteriesTa);
    shine("Skill", 70, 150, 2.3f, glossy->skillTp, glossy->skillTa);
    // Needs a child called "Icon". TileButton always makes one, but PillButton does so only when
    // given an icon, so Play could not be used here. The icon is scaled, not the button, which has
    // its own ButtonScale.
    auto pulse = [&](const char* button, eng::Handle<eng::TweenScale>& ts) {
        GameObject* icon = b.mainButtons[button]->transform().Find("Icon")->gameObject();
        auto* beat = StoppedTween<eng::TweenScale>(icon, 0.8f);
        beat->from = {1, 1, 1};
        beat->to = {1.1f, 1.1f, 1};
        beat->style = eng::TweenStyle::PingPong;
        beat->method = eng::TweenEase::EaseInOut;
        beat->SetEnabled(true);
        ts = beat;
    };
    pulse("Starter", glossy->starterPackTs);
    pulse("Video", glossy->videoRewardTs);
    pulse("Quest", glossy->questTs);
    b.buttons->glossy = glossy;
}

// Opening comes from the top bar's button and closing from the panel's own Close. MakePanel's back
// key clicks Close, so the handler bound to Close below serves both ways out.
void BuildSettings(GameMenuBuild& b) {
    MenuPanel p = MakePanel(b, "Settings", "Settings", {1100, 640});
    ButtonManager* bm = b.buttons;
    bm->settingTwenTweenAlpha = PanelAlpha(p);
    bm->settingTweenScale = PanelScale(p);
    Text("ControlsLabel", p.content, {0, 130}, "Joystick side", 44, art::Palette::kTextDim);
    GameMenuController* c = b.controller;
    eng::Button* left = PillButton("MoveOption1", p.content, {-220, -20}, {340, 170}, "button", "", 40);
    // Both sides start with their "Off" picture; the current choice is not read here. The
    // controller gets both buttons below, so it can reach them to show the chosen side.
    left->gameObject()->GetComponent<eng::UiSprite>()->SetSprite("LeftOff");
    left->onClick.Add(c, &GameMenuController::OnMoveOption1Button);
    eng::Button* right = PillButton("MoveOption2", p.content, {220, -20}, {340, 170}, "button", "", 40);
    right->gameObject()->GetComponent<eng::UiSprite>()->SetSprite("RightOff");
    right->onClick.Add(c, &GameMenuController::OnMoveOption2Button);
    c->moveOption1 = left;
    c->moveOption2 = right;
    Text("LeftText", p.content, {-220, -150}, "Left hand", 32, art::Palette::kTextDim, false);
    Text("RightText", p.content, {220, -150}, "Right hand", 32, art::Palette::kTextDim, false);

    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffSetting);
    b.mainButtons["Settings"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnSetting);
}

// Built straight on FadingPanelRoot and not with MakePanel, so it has no Close button and no entry
// in b.panels; the controller's two tween fields are the way to it.
void BuildResumePrompt(GameMenuBuild& b) {
    GameObject* root = Node("ResumePrompt", b.ui);
    // Modal: nothing behind it can be pressed while it is up.
    auto* fade = FadingPanelRoot(root, kModalDepth, 0.8f);
    GameObject* window = Node("Window", root);
    auto* grow = StoppedTween<eng::TweenScale>(window, kFadeSeconds);
    grow->from = {0.9f, 0.9f, 1};
    grow->to = {1, 1, 1};
    Frame("Frame", window, {0, 0}, {1100, 560}, kWindowFill)->depth = 1;
    Text("Title", window, {0, 170}, "Unfinished run", 64, art::Palette::kStar);
    Text("Question", window, {0, 50}, "Continue where you left off?", 44, art::Palette::kText, false);
    // The two buttons hang on the root and not on the window, so they fade with the prompt but do
    // not grow with it. At 380 wide and 230 from the centre they leave 80 between them.
    eng::Button* confirm = PillButton("Confirm", root, {-230, -140}, {380, 130}, "button_green", "Continue", 48);
    eng::Button* cancel = PillButton("Cancel", root, {230, -140}, {380, 130}, "button_grey", "New run", 48);
    confirm->onClick.Add(b.controller, &GameMenuController::OnConfirmButton);
    cancel->onClick.Add(b.controller, &GameMenuController::OnCancelButton);
    // No onBack handler is added, so the back key is not tied to either answer.
    root->AddComponent<ButtonMobile>()->absorbBack = true;
    b.controller->bgAlertTweenAlpha = fade;
    b.controller->bgAlertTweenScale = grow;
    // Opening therefore takes two things: activating the root and playing the tweens forward from
    // alpha 0.
    root->SetActive(false);
}

}  // namespace

// The order matters: the carousel gives the main page its parent, the buttons and the top bar fill
// b.mainButtons, and the settings panel binds to an entry the top bar made. AddMenuCore must have
// run before, as the UI root, hub, controller and ButtonManager are used unchecked.
void AddMainPage(GameMenuBuild& b) {
    BuildCarousel(b);
    BuildMainButtons(b);
    BuildTopBar(b);
    BuildSettings(b);
    BuildResumePrompt(b);

    ButtonManager* bm = b.buttons;
    b.mainButtons["Play"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MenuToPlay);
    // Counter returns only the value label, so the pressable object is found by its name under the
    // bar; these strings must match the names given in BuildTopBar.
    b.topBar->transform().Find("Coin")->gameObject()->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnCoin);
    b.topBar->transform().Find("Gem")->gameObject()->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnGem);
}

}  // namespace scenes
