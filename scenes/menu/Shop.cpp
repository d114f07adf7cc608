// The shop (the free, silver and golden chests, the deal pack), the coin and
// gem shops (also opened by purchases that fall short) and the starter pack.
// Packs are bought through the store; chests with a video or gems.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/NumberFormat.h"
#include "meta/menu/ButtonManager.h"
#include "meta/shop/PurchaseCurrency.h"
#include "meta/shop/PurchasePack.h"
#include "meta/shop/ShopProducts.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using eng::Color;
using eng::GameObject;
using eng::Vector2;

// Used for the amounts in the gem shop, where the coin shop takes kCoin from the palette.
const Color kGemText = Color::Hex(0xB8A8FF);

// The menu's pill button; a gold one with a dark caption, which reads better there.
eng::Button* Pill(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, const std::string& sprite,
                  const std::string& caption, float captionSize, const std::string& icon = "") {
    eng::Button* b = PillButton(name, parent, at, size, sprite, caption, captionSize, icon);
    // The sprite name alone decides the caption colour. A button drawn with any other sprite keeps
    // the colour PillButton gave it, and a renamed gold sprite would have to be renamed here too.
    if (sprite == "button_gold")
        b->gameObject()->transform().Find("Text")->gameObject()->GetComponent<eng::Label>()->SetColor(
            art::Palette::Darker(art::Palette::kBuy, 0.75f));
    return b;
}

// Returns the node and not the frame, so what is added to the card is placed from the card's
// centre. The frame takes depth 1, which is why the callers put their pictures and texts at depth
// 2.
GameObject* Card(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* g = Node(name, parent, at);
    Frame("Frame", g, {}, size)->depth = 1;
    return g;
}

// The purchase arrives as a pointer to a PurchaseCurrency method, so one layout serves all chests
// and the card knows nothing about what it sells. Only x varies between the cards; their height
// and size are fixed here.
void ChestCard(GameObject* parent, const std::string& name, float x, int look, const std::string& title,
               const std::string& note, const std::string& sprite, const std::string& price, const std::string& icon,
               PurchaseCurrency* pc, void (PurchaseCurrency::*buy)()) {
    GameObject* g = Card(name, parent, {x, 110}, {390, 440});
    Sprite("Chest", g, {0, 90}, art::ChestSprite(look), {190, 190})->depth = 2;
    Text("Title", g, {0, -30}, title, 40)->depth = 2;
    Text("Note", g, {0, -76}, note, 26, art::Palette::kTextDim, false)->depth = 2;
    Pill("Buy", g, {0, -160}, {300, 96}, sprite, price, 40, icon)->onClick.Add(pc, buy);
}

// The cards are 390 wide and stand 430 apart, which leaves a gap of 40. The look numbers 0, 2 and
// 3 go to ChestSprite and are not the positions in the row.
void ChestRow(const MenuPanel& shop, PurchaseCurrency* pc) {
    ChestCard(shop.content, "Free", -430, 0, "Free Chest", "coins or gems", "button_blue", "Free", "icon_video", pc,
              &PurchaseCurrency::BuyFree);
    // The caption is made from the shop's price constant, so changing the constant changes the
    // button's text as well.
    ChestCard(shop.content, "Silver", 0, 2, "Silver Chest", "drone pieces", "button_gold",
              std::to_string(shop::kSilverPrice), "icon_gem", pc, &PurchaseCurrency::BuySilver);
    ChestCard(shop.content, "Golden", 430, 3, "Golden Chest", "ship pieces", "button_gold",
              std::to_string(shop::kGoldenPrice), "icon_gem", pc, &PurchaseCurrency::BuyGold);
}

// The pack's button with its discount label and its animation stand-in.
PurchasePack* Pack(GameObject* parent, const std::string& name, Vector2 at, int id, const std::string& caption) {
    eng::Button* button = Pill(name, parent, at, {360, 100}, "button_gold", caption, 40);
    // The pack component sits on the button's own object, so its life and active state are those
    // of the button.
    auto* pack = button->gameObject()->AddComponent<PurchasePack>();
    // The id is what tells the packs apart behind the shared OnBuy handler: the deal passes 0 and
    // the starter pack 1.
    pack->ID = id;
    pack->thisButton = button;
    pack->buyButtonAnim = button->gameObject()->AddComponent<eng::SkeletonAnimation>();
    button->onClick.Add(pack, &PurchasePack::OnBuy);
    // offLabel is not set here. The starter panel sets it on the returned pack.
    return pack;
}

// The row mixes two kinds of button: Coins and Gems only open the currency shops through the
// ButtonManager, while the deal carries its own PurchasePack.
void PackButtons(GameMenuBuild& b, const MenuPanel& shop) {
    ButtonManager* bm = b.buttons;
    GameObject* row = Node("Packs", shop.content, {0, -250});
    Pill("Coins", row, {-430, 0}, {330, 96}, "button_gold", "Coins", 38, "icon_coin")
        ->onClick.Add(bm, &ButtonManager::TurnOnCoin);
    Pill("Gems", row, {0, 0}, {330, 96}, "button_gold", "Gems", 38, "icon_gem")
        ->onClick.Add(bm, &ButtonManager::TurnOnGem);
    // The deal pack: nothing to grant, so its button stays off.
    Pack(row, "Deal", {430, 0}, 0, "Deal");
}

// Builds one currency's shop and is called once for each. The currency chooses the ButtonManager's
// tween fields, the close handler, the icon and the texts, so a second call for the same currency
// would overwrite the tweens of the first. The panel takes kOverPanelDepth because it can open on
// top of another panel.
void CurrencyShop(GameMenuBuild& b, const std::string& name, const std::string& title, shop::PackCurrency currency,
                  PurchaseCurrency* pc) {
    ButtonManager* bm = b.buttons;
    MenuPanel p = MakePanel(b, name, title, {1400, 760}, kOverPanelDepth);
    const bool coins = currency == shop::PackCurrency::Coin;
    (coins ? bm->coinTweenAlpha : bm->gemTweenAlpha) = PanelAlpha(p);
    (coins ? bm->coinTweenScale : bm->gemTweenScale) = PanelScale(p);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, coins ? &ButtonManager::TurnOffCoin
                                                                : &ButtonManager::TurnOffGem);
    // Counts only the packs of this currency. Packs of the other one are skipped before the
    // increment, so they leave no gap in the row and i is not the index in the pack table.
    int i = 0;
    for (const shop::CurrencyPack& pack : shop::CurrencyPacks()) {
        if (pack.currency != currency) continue;
        // The offset of 1.5 centres a row of exactly four: i = 0 to 3 gives x = -480, -160, 160
        // and 480. A fifth card would be centred at 800, outside the panel's half width of 700.
        GameObject* g = Card("Pack" + std::to_string(i + 1), p.content,
                             {(static_cast<float>(i) - 1.5f) * 320.0f, -10}, {290, 440});
        // The icons grow with the position in the row: 90, 108, 126, then 144.
        const float iconSize = 90.0f + 18.0f * static_cast<float>(i);
        Sprite("Icon", g, {0, 100}, coins ? "icon_coin" : "icon_gem", {iconSize, iconSize})->depth = 2;
        Text("Amount", g, {0, -20}, eng::FormatNumber(static_cast<double>(pack.amount), "#,0"), 48,
             coins ? art::Palette::kCoin : kGemText)
            ->depth = 2;
        Text("Unit", g, {0, -70}, coins ? "coins" : "gems", 28, art::Palette::kTextDim, false)->depth = 2;
        // The click runs long after this loop has ended, so the lambda keeps its own copy of the
        // product id and needs nothing from the loop.
        const std::string id = pack.productId;
        eng::Handle<PurchaseCurrency> buyer(pc);
        // The handle is tested at the moment of the click, and an empty one makes the press do
        // nothing.
        Pill("Buy", g, {0, -160}, {240, 90}, "button_gold", pack.price, 38)->onClick.Add([buyer, id] {
            if (buyer) buyer->BuyPack(id);
        });
        ++i;
    }
    Text("Note", p.content, {0, -300}, "Test store: nothing is charged", 28, art::Palette::kTextDim, false);
}

// Unlike the other purchases, the starter pack has a panel of its own. The ship and drone names
// are written out beside the sprites, so choosing another sprite number here means changing the
// text as well.
void StarterPanel(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    MenuPanel starter = MakePanel(b, "Starter", "Starter Pack");
    bm->starterTweenAlpha = PanelAlpha(starter);
    bm->starterTweenScale = PanelScale(starter);
    bm->starterContent = starter.content;
    starter.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::StarterToMain);
    b.mainButtons["Starter"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToStarter);

    GameObject* c = starter.content;
    Sprite("Ship", c, {-330, 90}, art::ShipSprite(art::Element::Ice), {300, 300})->depth = 2;
    Text("ShipName", c, {-330, -90}, "Ice ship", 40, Color::Hex(0xB8F3FF))->depth = 2;
    Sprite("LeftDrone", c, {170, 130}, art::DroneIconSprite(6), {150, 150})->depth = 2;
    Text("LeftName", c, {170, 20}, "FrontLine", 34)->depth = 2;
    Sprite("RightDrone", c, {430, 130}, art::DroneIconSprite(0), {150, 150})->depth = 2;
    Text("RightName", c, {430, 20}, "Medic", 34)->depth = 2;
    Text("Plus", c, {300, -50}, "two drones, ready to fly", 28, art::Palette::kTextDim, false)->depth = 2;

    PurchasePack* pack = Pack(c, "Buy", {0, -230}, 1, shop::kStarterPrice);
    eng::Label* off = Text("Off", c, {250, -200}, "-70%", 40, art::Palette::kCoin);
    off->depth = 3;
    // The discount label is a child of the panel's content and not of the button, so switching the
    // button off leaves it standing. The pack needs this separate reference to reach it.
    pack->offLabel = off->gameObject();
}

}  // namespace

// Wires three paths: opening and closing go to the ButtonManager, chests and currency packs to the
// one PurchaseCurrency made here, and the deal and the starter pack to PurchasePack components on
// their own buttons. PurchaseCurrency is made first because the chest row and both currency shops
// take a pointer to it.
void AddShop(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    // Always awake: the coin and gem shops open over other panels too.
    auto* pc = Node("Purchases", b.hub)->AddComponent<PurchaseCurrency>();
    // The link back lets the purchase code reach the ButtonManager, which holds the tweens of the
    // coin and gem shops built below.
    pc->buttonManager = bm;

    MenuPanel shop = MakePanel(b, "Shop", "Shop");
    bm->shopTweenAlpha = PanelAlpha(shop);
    bm->shopTweenScale = PanelScale(shop);
    shop.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::ShopToMain);
    b.mainButtons["Shop"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToShop);
    ChestRow(shop, pc);
    PackButtons(b, shop);

    // Both calls share the purchase object, so it holds no state about which shop a press came
    // from; the product id in the click says what is bought.
    CurrencyShop(b, "Coin", "Coins", shop::PackCurrency::Coin, pc);
    CurrencyShop(b, "Gem", "Gems", shop::PackCurrency::Gem, pc);
    StarterPanel(b);
}

}  // namespace scenes
