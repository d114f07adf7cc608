// The overlay's look: a dark veil over the menu, slow rays behind the chest,
// the chest low in the middle and the items fanned above it on cards, each
// with its picture and its "+N". The close button below is off until the
// items are out.
#include "scenes/menu/RewardOverlay.h"

#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Widget.h"
#include "meta/chest/ChestPose.h"
#include "meta/chest/OpenChest.h"
#include "meta/chest/RewardController.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

using namespace art::Palette;
using eng::Color;
using eng::GameObject;
using eng::Vector2;

// Where things sit, in reference pixels from the screen's middle.
constexpr Vector2 kChestAt{0, -225};
constexpr Vector2 kChestSize{360, 327};
constexpr Vector2 kItemsAt{0, -110};  // the items rise 224 from here
constexpr Vector2 kCard{300, 330};
constexpr Vector2 kCloseAt{0, -470};

enum Depth { kVeil = 0, kRays = 1, kGlow = 2, kChest = 3, kCardBack = 5, kCardIcon = 6, kCardBadge = 7, kCardText = 8, kButton = 9 };

// One item card: a rimmed tile, the picture, an optional piece badge, the amount.
GameObject* ItemTemplate(const std::string& name, const std::string& picture, Vector2 pictureSize, Color rim,
                         bool piece) {
    GameObject* t = eng::NewTemplate(name);
    t->AddComponent<eng::UiFrame>(kCard, Color::Hex(0x0B1030, 0.94f), rim, 26, 4)->depth = kCardBack;
    Sprite("Glow", t, {0, 40}, "fx_glow", {260, 260}, kCardBack)->color = rim.WithAlpha(0.35f);
    Sprite("Picture", t, {0, 40}, picture, pictureSize, kCardIcon);
    if (piece) Sprite("Piece", t, {88, -40}, "piece_badge", {84, 84}, kCardBadge);
    Text("Label", t, {0, -112}, "+0", 60, piece ? kText : rim, true, kCardText);
    return t;
}

GameObject* ChestObject(const std::string& name, GameObject* parent, int look) {
    GameObject* g = Node(name, parent, kChestAt);
    AddSprite(g, art::ChestSprite(look), kChestSize, kChest);
    auto* anim = g->AddComponent<eng::SkeletonAnimation>();  // draws nothing: ChestPose moves the UI sprite
    anim->animations["rung"].duration = 0.5f;
    anim->animations["mo"].duration = 0.6f;
    g->AddComponent<ChestPose>();
    g->SetActive(false);
    return g;
}

GameObject* ChestGlow(const std::string& name, GameObject* parent, Color tint) {
    GameObject* g = Node(name, parent, kChestAt + Vector2{0, 40});
    AddSprite(g, "fx_glow", {620, 620}, kGlow)->color = tint.WithAlpha(0.7f);
    g->SetActive(false);
    return g;
}

}  // namespace

RewardController* BuildRewardOverlay(GameObject* uiRoot) {
    GameObject* root = Node("RewardOverlay", uiRoot);
    root->AddComponent<eng::Widget>()->size = {1920, 1080};
    auto* controller = root->AddComponent<RewardController>();

    GameObject* panel = Node("Panel", root);
    panel->AddComponent<eng::Widget>()->size = {1920, 1080};
    panel->AddComponent<eng::Panel>()->depth = kRewardOverlayDepth;
    controller->panel = panel;
    auto* alpha = panel->AddComponent<eng::TweenAlpha>();
    alpha->duration = 0.3f;
    alpha->ignoreTimeScale = true;  // as the menu's panels: it closes even behind a paused advert
    alpha->SetEnabled(false);
    controller->tweenAlpha = alpha;
    auto* scale = panel->AddComponent<eng::TweenScale>();
    scale->duration = 0.3f;
    scale->method = eng::TweenEase::EaseOut;
    scale->ignoreTimeScale = true;
    scale->SetEnabled(false);
    controller->tweenScale = scale;

    // The veil covers any landscape window, 4:3 to 21:9.
    auto* veil = Node("Veil", panel)->AddComponent<eng::UiFrame>(Vector2{1920, 1080}, Color(0.01f, 0.015f, 0.05f, 0.92f));
    veil->FillScreen();
    veil->radius = 0;
    veil->depth = kVeil;
    veil->blocksPointer = true;

    GameObject* content = Node("Content", panel);
    auto* rise = content->AddComponent<eng::TweenPosition>();
    rise->from = {0, -160, 0};
    rise->to = {0, 0, 0};
    rise->duration = 0.4f;
    rise->method = eng::TweenEase::EaseOut;
    rise->ignoreTimeScale = true;
    rise->SetEnabled(false);
    controller->tweenPosition = rise;

    GameObject* rays = Node("RewardFx", content, kChestAt + Vector2{0, 60});
    AddSprite(rays, "chest_rays", {1000, 1000}, kRays)->color = kStar.WithAlpha(0.55f);
    // The rays breathe rather than turn: a turned sprite this large upsets the software renderer.
    auto* breathe = rays->AddComponent<eng::TweenScale>();
    breathe->from = {0.92f, 0.92f, 1};
    breathe->to = {1.06f, 1.06f, 1};
    breathe->duration = 1.6f;
    breathe->method = eng::TweenEase::EaseInOut;
    breathe->style = eng::TweenStyle::PingPong;
    rays->SetActive(false);
    controller->rewardFx = rays;

    auto* chests = Node("OpenChest", content, kItemsAt)->AddComponent<OpenChest>();
    controller->openChest = chests;
    // The chests sit beside the items' parent, not in it, so the items are its only children.
    chests->freeFX = ChestGlow("FreeFX", content, Color::Hex(0x5CE1F0));
    chests->freeChest = ChestObject("FreeChest", content, 0);
    chests->crudeFX = ChestGlow("CrudeFX", content, kEnergy);
    chests->crudeChest = ChestObject("CrudeChest", content, 1);
    chests->silverFX = ChestGlow("SilverFX", content, kGem);
    chests->silverChest = ChestObject("SilverChest", content, 2);
    chests->goldenFX = ChestGlow("GoldenFX", content, kCoin);
    chests->goldenChest = ChestObject("GoldenChest", content, 3);
    // Items draw over the chests.
    chests->transform().SetSiblingIndex(content->transform().childCount() - 1);

    chests->coin = ItemTemplate("Coin", "icon_coin", {170, 170}, kCoin, false);
    chests->gem = ItemTemplate("Gem", "icon_gem", {170, 170}, kGem, false);
    for (int id = 0; id < 5; ++id)
        chests->ship.emplace_back(ItemTemplate("Ship" + std::to_string(id), art::ShipSprite(static_cast<art::Element>(id)),
                                               {190, 190}, kElement[id], true));
    for (int id = 0; id < 8; ++id)
        chests->SP.emplace_back(ItemTemplate("SP" + std::to_string(id), art::DroneSprite(id), {170, 170}, kPanelRim, true));

    GameObject* close = Node("CloseButton", content, kCloseAt);
    AddSprite(close, "button_green", {420, 104}, kButton);
    auto* button = close->AddComponent<eng::Button>();
    close->AddComponent<eng::ButtonScale>();
    Text("Label", close, {0, 2}, "Collect", 46, kText, true, kButton + 1);
    button->onClick.Add(controller, &RewardController::Hide);
    chests->closeButton = button;

    panel->SetActive(false);
    return controller;
}

}  // namespace scenes
