// The active ship skill: the panel where the skill button's ability is chosen.
// The eight skills as icons on the left (lock, badge, the shown and the
// equipped markers), the shown skill's info panel on the right with its
// unlock, upgrade and equip buttons.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/core/Log.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"
#include "meta/shipskill/ShipButtonSkillController.h"
#include "meta/shipskill/ShipButtonSkillSlot.h"
#include "meta/shipskill/ShipSkillShop.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using art::Palette::kStar;
using art::Palette::kTextDim;
using eng::GameObject;
using eng::Vector2;

// The caption is looked up by the child name "Text", so the price and unlock labels wired through
// this helper depend on the pill button keeping a child of that name that carries a Label.
eng::Label* CaptionOf(eng::Button* b) {
    return b->gameObject()->transform().Find("Text")->gameObject()->GetComponent<eng::Label>();
}

// Builds one skill's cell and files its parts with the controller: the choosing frame, the "In
// use" marker and the slot are each appended once per call. Index n means the same skill in all
// three lists only because the caller runs the ids upward from 0. The id also picks the table row
// directly, so it must lie inside the table.
ShipButtonSkillSlot* Slot(GameObject* grid, ShipButtonSkillController* c, int id, Vector2 at) {
    const ShipSkillRow& row = ShipSkillTable()[static_cast<size_t>(id)];
    GameObject* g = Node("Slot" + std::to_string(id), grid, at);
    GameObject* choosing = Node("Choosing", g);
    // The fill is clear and the frame is 160 wide against an icon of 140, so only a rim shows
    // around the picture.
    choosing->AddComponent<eng::UiFrame>(Vector2{160, 160}, eng::Color::clear(), kStar, 28, 4)->depth = 4;
    choosing->SetActive(false);
    c->choosing.emplace_back(choosing);

    g->AddComponent<eng::Widget>()->size = {150, 150};  // the touch area
    auto* button = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    auto* slot = g->AddComponent<ShipButtonSkillSlot>();
    slot->skillId = id;
    // The enum is stored as its number, so renumbering the enum's values changes what the slot
    // carries.
    slot->unlockType = static_cast<int>(row.unlockType);
    slot->valueToUnlock = row.valueToUnlock;
    slot->coolDownDegrease = row.coolDownDegrease;
    slot->damagePercentIncrease = row.damagePercentIncrease;
    // The figures of the saved rank already, for the badges the hub works out before the panel first opens.
    slot->SetFigures(FiguresAtRank(id, ShipSkillShop::Rank(id)));
    slot->skillController = c;
    slot->iconSkill = Sprite("Icon", g, {}, art::ActiveSkillSprite(id), {140, 140});
    slot->lockImage = Sprite("Lock", g, {48, -48}, "icon_lock", {70, 70})->gameObject();
    // The lock goes to depth 5, one above the choosing frame's 4, so the frame can't cover it
    // where they overlap.
    slot->lockImage->GetComponent<eng::UiSprite>()->depth = 5;
    slot->warningSkill = Badge(g, {66, 66});
    button->onClick.Add(slot, &ShipButtonSkillSlot::OnButtonSelect);

    // Centred at -98 and 42 high, the marker reaches from -77 to -119. The touch area ends at -75,
    // so the marker hangs just below it and doesn't cover the icon.
    GameObject* equipped = Node("Equipped", g, {0, -98});
    equipped->AddComponent<eng::UiFrame>(Vector2{150, 42}, art::Palette::kConfirm, eng::Color::clear(), 21, 0)->depth = 4;
    Text("Text", equipped, {}, "In use", 26)->depth = 5;
    equipped->SetActive(false);
    c->equip.emplace_back(equipped);
    c->shipButtonSkillSlots.emplace_back(slot);
    return slot;
}

// Builds the right half and leaves its widgets in the controller's fields; the values set here are
// only starting ones. The owned and the locked part stand on the same spot, {0, -160}, so just one
// of them may be active at a time. The locked part starts switched off.
void InfoPanel(GameObject* content, ShipButtonSkillController* c) {
    GameObject* info = Node("Info", content, {350, -10});
    Frame("Frame", info, {}, {660, 700}, eng::Color::Hex(0x0B1028, 0.9f))->depth = 1;
    c->skillInfoImage = Sprite("Image", info, {-220, 240}, art::ActiveSkillSprite(0), {170, 170});
    c->skillName = Text("Name", info, {70, 262}, "", 48, kStar);
    c->rankText = Text("RankText", info, {70, 206}, "1/5", 32, kTextDim);
    eng::Label* text = Text("Text", info, {0, 88}, "", 30, art::Palette::kText, false);
    text->wrap = true;
    text->size = {600, 110};
    c->skillInfo = text;
    c->coolDown = Text("CoolDown", info, {0, -4}, "", 34);
    c->damage = Text("Damage", info, {0, -52}, "", 30, art::Palette::kEnergy);

    // Owned: the rank bar, the gem upgrade and equip.
    GameObject* owned = Node("Unlocked", info, {0, -160});
    Sprite("RankBack", owned, {0, 30}, "bar_back", {560, 30})->depth = 2;
    // The fill has the same place and size as its back and lies one depth above it, so the two
    // must be moved or resized together.
    eng::UiSprite* bar = Sprite("RankBar", owned, {0, 30}, "bar_fill", {560, 30});
    bar->depth = 3;
    c->fill = bar;
    eng::Button* rank = PillButton("Upgrade", owned, {-150, -80}, {280, 100}, "button_gold", "0", 40, "icon_gem");
    rank->onClick.Add(c, &ShipButtonSkillController::OnButtonUpgrade);
    c->rankButton = rank;
    // gemText and upgrade are one caption seen two ways: the label for writing the price, and its
    // object for switching it on or off apart from the "MAX" text on the same button.
    c->gemText = CaptionOf(rank);
    c->upgrade = CaptionOf(rank)->gameObject();
    GameObject* max = Node("Max", rank->gameObject());
    Text("Text", max, {24, 0}, "MAX", 40);
    max->SetActive(false);
    c->max = max;
    eng::Button* equip = PillButton("Equip", owned, {160, -80}, {260, 100}, "button_green", "Equip", 40);
    equip->onClick.Add(c, &ShipButtonSkillController::OnButtonEquip);
    c->equipButton = equip;
    c->unlockPanel = owned;

    // Locked: one unlock button per way of unlocking.
    GameObject* locked = Node("Locked", info, {0, -160});
    Sprite("Lock", locked, {-150, 30}, "icon_lock", {60, 60});
    Text("Text", locked, {20, 30}, "Locked", 36, kTextDim);
    const char* sprites[3] = {"button_gold", "button_gold", "button_blue"};
    const char* icons[3] = {"icon_coin", "icon_gem", "icon_video"};
    const char* names[3] = {"UnlockCoin", "UnlockGem", "UnlockVideo"};
    // The three buttons share one position and all start hidden. They are stored in the order
    // coin, gem, video, and the same index in unlockButtons and valueToUnlockTexts belongs to one
    // button: index 1 is the gem button and its caption. All three call the same handler with
    // nothing to tell them apart.
    for (int t = 0; t < 3; ++t) {
        eng::Button* u = PillButton(names[t], locked, {0, -80}, {340, 100}, sprites[t], "0", 40, icons[t]);
        u->onClick.Add(c, &ShipButtonSkillController::OnButtonUnlock);
        u->gameObject()->SetActive(false);
        c->unlockButtons.emplace_back(u);
        c->valueToUnlockTexts.emplace_back(CaptionOf(u));
    }
    locked->SetActive(false);
    c->lockPanel = locked;
}

}  // namespace

// Ties the panel into the menu: the main "Skill" button and the close button go to the
// ButtonManager, while the buttons inside the panel go to the slots and the controller. The
// controller has to exist before the slots and the info panel are built, because both store their
// widgets in it.
void AddShipSkill(GameMenuBuild& b) {
    std::string why;
    // A failed check is only logged with its reason; the panel is still built from the same table.
    if (!CheckShipSkillTable(&why)) eng::Log::Error("ship skill table: " + why);
    // Every menu start: the run must strike with the equipped skill's figures.
    ShipSkillShop::SyncEquipped();

    ButtonManager* bm = b.buttons;
    MenuPanel p = MakePanel(b, "Skill", "Ship Skill", {1460, 860});
    bm->bgSkillTweenAlpha = PanelAlpha(p);
    bm->bgSkillTweenScale = PanelScale(p);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonSkillBack);
    b.mainButtons["Skill"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonSkill);

    auto* c = p.content->AddComponent<ShipButtonSkillController>();
    GameObject* grid = Node("Skills", p.content, {-390, 0});
    for (int id = 0; id < kShipSkillCount; ++id) {
        const int col = id % 4, line = id / 4;
        ShipButtonSkillSlot* slot =
            Slot(grid, c, id, {-247.5f + 165.0f * static_cast<float>(col), 130.0f - 290.0f * static_cast<float>(line)});
        // The slot is already in the panel controller's own list; this second list belongs to the
        // menu's controller and has the same id order.
        b.controller->shipButtonSkillSlots.emplace_back(slot);
    }
    InfoPanel(p.content, c);
    // ShowEquipped is called when the hook fires, so the skill to show is picked at each opening
    // and not while the menu is being built.
    bm->hooks.skillPanelOpened.AddListener(c, [c] { c->ShowEquipped(); });
}

}  // namespace scenes
