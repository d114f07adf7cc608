// The run screen: GameUIController with its scene values, the panel strip
// (the HUD, a place for the skill roulette, the result panel), the pause
// panel, the rating panel and the result line template.
#include <string>

#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/ui/GameUIController.h"
#include "combat/ui/RewardCompleteSlot.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "scenes/Widgets.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/RunLayout.h"

namespace scenes {
namespace {
using art::Palette::kPanel;
using art::Palette::kPanelRim;
using art::Palette::kText;
using art::Palette::kTextDim;
using eng::GameObject;
using eng::Vector2;

// The scenes' label, under the run screen's icons unless told.
eng::Label* HudText(const std::string& name, GameObject* parent, Vector2 at, const std::string& text, float size,
                    eng::Color c = kText, bool bold = true, int depth = 3) {
    // Only the defaults differ from the shared helper's call: bright text, bold, and depth 3,
    // which puts labels over the depth 2 buttons.
    return scenes::Text(name, parent, at, text, size, c, bold, depth);
}

// The run's panel windows: a heavier rim than the menu's.
GameObject* Window(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    // Callers that need the frame's radius, fill or anchor get the UiFrame back with GetComponent
    // on the returned object.
    return Frame(name, parent, at, size, kPanel, kPanelRim, 3)->gameObject();
}

// A pill button: its sprite, an optional glyph and a caption.
template <class Handler>
eng::Button* PillButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                        const std::string& sprite, const std::string& caption, Handler&& onClick,
                        const std::string& glyph = "") {
    // With an empty caption the glyph is centred; with an empty glyph the caption is. With both,
    // they share the pill as worked out below.
    GameObject* g = Node(name, parent, at);
    auto* s = g->AddComponent<eng::UiSprite>(sprite, size);
    s->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    // The argument is not the click handler itself: it is called once, right here, with the
    // button's callback list, and registers the real handler there.
    onClick(b->onClick);
    g->AddComponent<eng::ButtonScale>();
    float textX = 0;
    if (!glyph.empty()) {
        // For a 480 x 130 pill with a caption, the glyph is 65 units square and its centre is at
        // -240 + 71.5 = -168.5, close to the left end.
        auto* icon = Node("Icon", g, {caption.empty() ? 0 : -size.x * 0.5f + size.y * 0.55f, 2})
                         ->AddComponent<eng::UiSprite>(glyph, Vector2{size.y * 0.5f, size.y * 0.5f});
        icon->depth = 3;
        // Moves the caption away from the glyph, by 28.6 units on a pill 130 high.
        textX = caption.empty() ? 0 : size.y * 0.22f;
    }
    // The font follows the pill's height, so 130 gives size 52 and 96 gives 38.4. Long captions
    // are not shrunk to the width.
    if (!caption.empty()) HudText("Text", g, {textX, 0}, caption, size.y * 0.4f);
    return b;
}

// A round HUD button with a glyph.
template <class Handler>
eng::Button* RoundButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& glyph,
                         Handler&& onClick) {
    GameObject* g = Node(name, parent, at);
    // A corner radius of 64 is half the side of 128, which turns the square frame into a circle.
    // Change the two together.
    auto* f = g->AddComponent<eng::UiFrame>(Vector2{128, 128}, kPanel, kPanelRim, 64, 3);
    f->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    // As in PillButton, the argument registers the handler and runs during building.
    onClick(b->onClick);
    g->AddComponent<eng::ButtonScale>();
    auto* icon = Node("Icon", g)->AddComponent<eng::UiSprite>(glyph, Vector2{64, 64});
    icon->depth = 3;
    return b;
}

// The HUD is the strip's child at the origin, so it is the panel in view while the strip is
// unmoved.
void BuildHud(GameUIController* ui, GameObject* strip) {
    GameObject* hud = Node("MainVertical", strip);
    hud->AddComponent<eng::Widget>()->FillScreen();  // the HUD's pieces anchor to its edges
    ui->mainVertical = hud;

    // The run's coins, top left.
    GameObject* coins = Window("CoinBox", hud, {}, {300, 92});
    // Half the box's height of 92, so the ends are fully round.
    coins->GetComponent<eng::UiFrame>()->radius = 46;
    // The box is created at the origin because its place comes from this anchor, which ties it to
    // the window's corner on every aspect ratio.
    coins->GetComponent<eng::UiFrame>()->SetAnchor(eng::Pivot::TopLeft, runlayout::kCoinsFromTopLeft);
    // The frame serves as the area to test against the ship, and the object gains a Panel so that
    // icon and label can fade with it.
    runlayout::SeeThrough(coins, coins->GetComponent<eng::UiFrame>());
    Node("Icon", coins, {-100, 0})->AddComponent<eng::UiSprite>("icon_coin", Vector2{68, 68})->depth = 3;
    eng::Label* coinText = HudText("CoinText", coins, {30, 0}, "0", 48);
    coinText->color = art::Palette::kCoin;
    // The controller keeps the label to update the count; the text "0" is only the starting value.
    ui->coinText = coinText;

    // The pulse table's own HUD display is the button that opens the overlay.
    eng::GameObject* pause = RoundButton("PauseButton", hud, {}, "icon_pause", [ui](eng::UiCallbacks& c) {
                                 c.Add(ui, &GameUIController::OnPauseButton);
                             })->gameObject();
    // The frame exists because RoundButton put it on the same object as the button.
    pause->GetComponent<eng::UiFrame>()->SetAnchor(eng::Pivot::TopRight, runlayout::kPauseFromTopRight);
    runlayout::SeeThrough(pause, pause->GetComponent<eng::UiFrame>());
}

// The pause panel hangs from the UI root and not from the strip, so it stays centred whichever
// panel the strip shows.
void BuildPause(GameUIController* ui, GameObject* root) {
    GameObject* pause = Node("PausePanel", root);
    auto* panel = pause->AddComponent<eng::Panel>();
    // Above the reward panels at depth 30 and below the rating panel at 50.
    panel->depth = 40;
    // The starting pose is transparent and twice the normal size. It has to fit the two tweens
    // below, which act on this same object's alpha and scale.
    panel->alpha = 0;
    pause->transform().localScale = {2, 2, 1};
    ui->pausePanel = pause;
    // No from and to values are set here, unlike in BuildRate; only the duration of 0.3 seconds
    // is.
    ui->pauseTweenScale = StoppedTween<eng::TweenScale>(pause, 0.3f);
    ui->pauseTweenAlpha = StoppedTween<eng::TweenAlpha>(pause, 0.3f);

    Dim(pause, 0.7f);
    GameObject* frame = Window("Frame", pause, {0, 0}, {780, 560});
    HudText("Title", frame, {0, 190}, "Paused", 84);
    PillButton("ResumeButton", frame, {0, 30}, {480, 130}, "button_green", "Resume",
               [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::OnResumeButton); }, "icon_play");
    // Leaves through the same controller method as the result panel's Claim button, so a change to
    // OnHomeButton affects both.
    PillButton("HomeButton", frame, {0, -150}, {480, 130}, "button_grey", "Home",
               [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::OnHomeButton); }, "icon_home");
}

// Two versions of the offer are built, plain and with a gem reward, and both are handed to the
// controller, which can then show the one that applies.
void BuildRate(GameUIController* ui, GameObject* root) {
    GameObject* rate = Node("RatePanel", root);
    rate->AddComponent<eng::Panel>()->depth = 50;
    ui->ratePanel = rate;
    // Alpha and scale share one duration, so the fade and the growth from 0.8 to 1 end together.
    ui->bgRateTweenAlpha = StoppedTween<eng::TweenAlpha>(rate, 0.3f);
    ui->bgRateTweenAlpha->from = 0;
    ui->bgRateTweenAlpha->to = 1;
    ui->bgRateTweenScale = StoppedTween<eng::TweenScale>(rate, 0.3f);
    ui->bgRateTweenScale->from = {0.8f, 0.8f, 1};
    ui->bgRateTweenScale->to = {1, 1, 1};

    Dim(rate, 0.75f);
    GameObject* frame = Window("Frame", rate, {0, 0}, {900, 760});
    frame->GetComponent<eng::UiFrame>()->fill = kPanel.WithAlpha(0.98f);  // the result panel waits beneath
    HudText("Title", frame, {0, 290}, "Enjoying the flight?", 64);
    // Five stars, 120 apart, from -240 to 240. They are plain sprites without buttons: a tap on a
    // star is not a rating.
    for (int i = 0; i < 5; ++i)
        Node("Star" + std::to_string(i), frame, {-240.0f + 120.0f * i, 160})
            ->AddComponent<eng::UiSprite>("icon_rate_star", Vector2{100, 100})
            ->depth = 3;

    GameObject* normal = Node("RateNormal", frame, {0, 20});
    HudText("Hint", normal, {0, 0}, "Tell us how it plays", 40, kTextDim, false);
    PillButton("RateButton", normal, {0, -120}, {440, 120}, "button_green", "Rate",
               [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::OnRateNormalButton); });
    ui->rateNormal = normal;

    // Stands at the same spot as the plain version and is active as built, so the two would
    // overlap if both were left on.
    GameObject* reward = Node("RateReward", frame, {0, 20});
    // The amount is plain text here and again on the button; neither is read from the value that
    // the controller grants.
    HudText("Hint", reward, {0, 0}, "Rate the game for 20 gems", 40, kTextDim, false);
    PillButton("RateButton", reward, {0, -120}, {440, 120}, "button_gold", "Rate  +20",
               [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::OnRateRewardButton); }, "icon_gem");
    ui->rateReward = reward;

    PillButton("LaterButton", frame, {0, -270}, {300, 96}, "button_grey", "Later",
               [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::OnLaterButton); });
    // Off at the start, together with its depth 50 backdrop, which would otherwise cover the run.
    rate->SetActive(false);
}

// One line of the result: title, icon and amount. The parts are stored in the slot component so
// that each copy can be filled in without searching for its children.
GameObject* RewardSlotTemplate() {
    GameObject* t = eng::NewTemplate("RewardCompleteSlot");
    t->AddComponent<eng::Widget>()->size = {760, 108};
    auto* panel = t->AddComponent<eng::Panel>();
    // A line starts invisible, so it does not show before its turn in the list.
    panel->alpha = 0;
    panel->depth = 12;
    auto* bg = Node("Bg", t)->AddComponent<eng::UiFrame>(Vector2{760, 100}, eng::Color::Hex(0x1C2660, 0.9f),
                                                          kPanelRim.WithAlpha(0.5f), 50, 2);
    bg->depth = 1;
    auto* slot = t->AddComponent<RewardCompleteSlot>();
    slot->uiPanel = panel;
    auto* title = HudText("Title", t, {-250, 0}, "Clear", 44, kTextDim, true);
    // Left alignment works within the label's box: 300 wide and centred at -180, it spans -330 to
    // -30, so titles of any length begin at the same x. This position replaces the -250 given on
    // creation.
    title->alignment = eng::TextAlign::Left;
    title->size = {300, 60};
    title->gameObject()->transform().localPosition = {-180, 0};
    slot->titleLabel = title;
    auto* icon = Node("Icon", t, {110, 0})->AddComponent<eng::UiSprite>("icon_coin", Vector2{76, 76});
    icon->depth = 3;
    slot->rewardImage = icon;
    auto* count = HudText("Count", t, {270, 0}, "0", 52);
    slot->rewardCount = count;
    // The line grows from 0.6 to full size. The tween is stopped until the slot's owner starts it
    // through slot->tweenScale.
    auto* pop = t->AddComponent<eng::TweenScale>();
    pop->from = {0.6f, 0.6f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.35f;
    pop->method = eng::TweenEase::EaseOut;
    pop->SetEnabled(false);
    slot->tweenScale = pop;
    return t;
}

// Takes the build as well as the controller, because the line template made here is also
// registered by name.
void BuildResult(GameUIController* ui, GameObject* strip, GamePlayBuild& b) {
    // Placed two strip steps, 8000 units, to the right; the step between is kept for the roulette.
    // Moving the strip brings it into view, so it need not be deactivated.
    GameObject* result = Node("LevelComplete", strip, {runlayout::kResultX, 0});
    result->AddComponent<eng::Widget>()->FillScreen();
    ui->levelComplete = result;
    Dim(result, 0.6f);
    GameObject* frame = Window("Frame", result, {0, 0}, {1000, 860});
    ui->resultTitle = HudText("Title", frame, {0, 340}, "Run Over", 80);
    // Empty until the controller writes the wave into it.
    ui->resultWave = HudText("Wave", frame, {0, 260}, "", 44, kTextDim, false);

    GameObject* grid = Node("RewardGrid", frame, {0, 160});
    auto* g = grid->AddComponent<eng::Grid>();
    g->arrangement = eng::Grid::Arrangement::Vertical;
    // Lines are 108 high, so a step of 118 leaves 10 between them.
    g->cellHeight = 118;
    g->cellWidth = 760;
    ui->rewardGrid = g;
    ui->rewardLevelCompletePrefab = RewardSlotTemplate();
    // The controller and the template map refer to the same object, so a change to one is seen
    // through the other.
    b.templates["RewardCompleteSlot"] = ui->rewardLevelCompletePrefab.Get();

    auto* claim = PillButton("ClaimButton", frame, {-230, -330}, {400, 130}, "button_green", "Claim",
                             [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::OnHomeButton); });
    auto* x2 = PillButton("ClaimX2Button", frame, {230, -330}, {400, 130}, "button_blue", "Claim x2",
                          [ui](eng::UiCallbacks& c) { c.Add(ui, &GameUIController::DoubleReward); });
    // Each button is paired with the address of its controller field, so one loop can set up both
    // tweens and still store each in the right place.
    for (auto [button, slot] : {std::pair{claim, &ui->claimButtonTweenScale}, std::pair{x2, &ui->claimX2ButtonTweenScale}}) {
        auto* t = button->gameObject()->AddComponent<eng::TweenScale>();
        t->from = {0, 0, 1};
        t->to = {1, 1, 1};
        t->duration = 0.3f;
        // The growth begins 0.8 seconds after the start and is complete at 1.1 seconds.
        t->delay = 0.8f;
        t->method = eng::TweenEase::EaseOut;
        t->SetEnabled(false);
        // Scale zero matches the tween's first value. Without it the button could stand at full
        // size during the delay.
        button->gameObject()->transform().localScale = {0, 0, 1};
        button->gameObject()->SetActive(false);  // shown with the rewards
        *slot = t;
    }
}

}  // namespace

// Reads the camera, the target point and the UI root from the build, so these have to be set
// earlier. AddRunEffects searches for the controller created here, so it has to come later.
void AddRunScreen(GamePlayBuild& b) {
    GameObject* host = eng::NewObject("GameUIController");
    auto* ui = host->AddComponent<GameUIController>();
    // A missing camera is tolerated and leaves the field null.
    ui->camera = b.camera ? b.camera->GetComponent<eng::Camera>() : nullptr;
    ui->targetPoint = b.targetPoint;
    // Set only when the camera object itself carries a position tween. AddRunEffects puts its
    // nudge on a rig above the camera and assigns this same field.
    if (b.camera)
        if (auto* shake = b.camera->GetComponent<eng::TweenPosition>()) ui->cameraShake = shake;

    // The strip centres one panel at a time: the HUD, the roulette, the result.
    GameObject* vertical = Node("UIVertical", b.ui);
    vertical->AddComponent<eng::Panel>();
    auto* scroll = vertical->AddComponent<eng::ScrollView>();
    // The player cannot drag the strip; it moves only when code centres another child.
    scroll->draggable = false;
    scroll->restrictWithinPanel = false;
    GameObject* strip = Node("Strip", vertical);
    // The centring component sits on the strip, whose direct children are the panels it can
    // centre.
    ui->uIVertical = strip->AddComponent<eng::CenterOnChild>();
    ui->uIVertical->springStrength = 10;

    BuildHud(ui, strip);
    BuildResult(ui, strip, b);
    // Pause and rating are attached to the UI root and drawn over the strip by their own panel
    // depths.
    BuildPause(ui, b.ui);
    BuildRate(ui, b.ui);
}

}  // namespace scenes
