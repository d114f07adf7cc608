// Energy: the countdown under the top bar's energy counter, the floating
// "-5" that rises from it when a run is paid for, and the energy panel with
// its two refills (20 for 20 gems, 5 for a video).
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "meta/energy/Energy.h"
#include "meta/energy/EnergyRules.h"
#include "meta/energy/TimeManager.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using eng::GameObject;
using eng::Vector2;
}  // namespace

void AddEnergy(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    TimeManager* tm = b.time;
    // The top bar must already hold "Energy" with a "Value" child, as both are used as soon as
    // they are found. This function therefore has to run after the top bar is built.
    GameObject* counter = b.topBar->transform().Find("Energy")->gameObject();
    tm->energyCountText = counter->transform().Find("Value")->gameObject()->GetComponent<eng::Label>();
    eng::Label* countdown = Text("EnergyTime", counter, {0, -66}, "", 30, art::Palette::kEnergy);
    tm->energyTimeText = countdown;
    // Starts hidden with no text; the time manager holds the label.
    countdown->gameObject()->SetActive(false);
    counter->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonEnergyOn);

    // The floating "-5": a template label that rises and fades from the counter's value.
    auto* widget = counter->AddComponent<Energy>();
    GameObject* sample = eng::NewTemplate("EnergySpent");
    auto* label = sample->AddComponent<eng::Label>("-5", 52);
    label->bold = true;
    label->color = art::Palette::kEnemyRed;
    label->depth = 8;
    auto* rise = sample->AddComponent<eng::TweenPosition>();
    // Both tweens are off on the template, so the sample itself neither moves nor fades. The
    // fade's ends are fixed here, while the distance and duration are given to the Energy widget
    // below.
    rise->SetEnabled(false);
    rise->method = eng::TweenEase::EaseOut;
    auto* fade = sample->AddComponent<eng::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->SetEnabled(false);
    widget->sampleLabel = sample;
    // Parented to the value label rather than the whole counter, so the "-5" is positioned
    // relative to the number.
    widget->parent = tm->energyCountText->gameObject();
    widget->moveAmount = {0, -120};
    widget->duration = 1.2f;
    b.controller->energy = widget;

    // ---- the panel
    MenuPanel p = MakePanel(b, "Energy", "Energy", {1000, 640}, kEnergyPanelDepth);
    // The button manager needs the root and both tweens, since its handlers open and close this
    // panel.
    bm->energyBg = p.root;
    bm->bgEnergyTweenAlpha = PanelAlpha(p);
    bm->bgEnergyTweenScale = PanelScale(p);
    Sprite("Bolt", p.content, {0, 130}, "icon_energy", {150, 150});
    // The 5 and the 10 minutes are typed into this text, whereas the button captions are made from
    // the energy constants. A change to the cost or the refill time must be repeated here.
    Text("Hint", p.content, {0, 20}, "Each run costs 5 energy. One point returns every 10 minutes.", 30,
         art::Palette::kTextDim, false);
    // With 20 for 20, buyText becomes "+20 for 20", 11 bytes with its terminator. snprintf would
    // cut a longer text to fit the 32 bytes and not overrun them.
    char buyText[32], watchText[32];
    std::snprintf(buyText, sizeof buyText, "+%d for %d", energy::kBuyAmount, energy::kBuyGems);
    std::snprintf(watchText, sizeof watchText, "+%d Video", energy::kVideoAmount);
    // The gem icon gives the unit, so the caption carries only the two numbers.
    eng::Button* buy = PillButton("Buy", p.content, {-220, -140}, {380, 130}, "button_gold", buyText, 38, "icon_gem");
    eng::Button* watch = PillButton("Watch", p.content, {220, -140}, {380, 130}, "button_blue", watchText, 38, "icon_video");
    buy->onClick.Add(bm, &ButtonManager::OnButtonBuyEnergy);
    watch->onClick.Add(bm, &ButtonManager::OnButtonWatchEnergy);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonEnergyOff);
}

}  // namespace scenes
