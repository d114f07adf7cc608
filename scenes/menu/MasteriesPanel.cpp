// Masteries: the panel of the eight permanent upgrades, two rows of four
// slots, each with its icon, level, benefit and price.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/core/Log.h"
#include "meta/mastery/MasteriesSlot.h"
#include "meta/mastery/MasteryTable.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using eng::GameObject;
using eng::Vector2;

// Indexed by row.id, so the order must follow the table's ids. Too few names would still compile
// and leave null pointers at the end.
constexpr const char* kNames[kMasteryCount] = {"Max HP", "Armor",      "Firepower", "Speed",
                                                "Coin Bonus", "Start Nodes", "Scanner", "Level Shield"};

// Copies the table row into the slot component, then builds the widgets and hands it the ones it
// updates. The texts "Level 0", "0%" and "0" are only starting values.
MasteriesSlot* Slot(GameObject* list, const MasteryRow& row, Vector2 at) {
    GameObject* g = Node("Slot" + std::to_string(row.id), list, at);
    Frame("Frame", g, {}, {320, 330})->depth = 1;
    auto* slot = g->AddComponent<MasteriesSlot>();
    slot->id = row.id;
    slot->maxLevel = row.maxLevel;
    slot->baseCost = static_cast<float>(row.baseCost);
    slot->upByCoin = row.upByCoin;
    slot->pulse = row.pulse;

    Sprite("Icon", g, {0, 92}, art::MasterySprite(row.id), {112, 112});
    Text("Name", g, {0, 14}, kNames[row.id], 32);
    slot->levelText = Text("Level", g, {0, -24}, "Level 0", 28, art::Palette::kTextDim, false);
    slot->benefitPercentText = Text("Benefit", g, {0, -62}, "0%", 36, art::Palette::kStar);

    eng::Button* buy = PillButton("UpLevel", g, {0, -124}, {270, 82}, "button_gold", "0", 36,
                                  row.upByCoin ? "icon_coin" : "icon_gem");
    buy->onClick.Add(slot, &MasteriesSlot::OnButtonUpLevel);
    slot->upLevelButton = buy;
    // PillButton returns just the button, so the price label is found through the child name
    // "Text" that PillButton gives its caption.
    slot->costText = buy->gameObject()->transform().Find("Text")->gameObject()->GetComponent<eng::Label>();
    // Shares its place and size with the buy button, so only one of the two should be active at a
    // time; this one starts hidden.
    eng::Button* watch = PillButton("WatchFree", g, {0, -124}, {270, 82}, "button_blue", "Free", 36, "icon_video");
    watch->onClick.Add(slot, &MasteriesSlot::OnButtonWatchFree);
    watch->gameObject()->SetActive(false);
    slot->watchButton = watch;
    // Moved out from the default for tiles to the corner of the larger frame: 136 + 22 = 158 of
    // 160 across and 142 + 22 = 164 of 165 up.
    slot->warningMasteries = Badge(g, {136, 142});
    return slot;
}

}  // namespace

// Runs after AddMainPage, whose "Masteries" button it binds. A failed table check is logged and
// the panel is still built.
void AddMasteries(GameMenuBuild& b) {
    std::string why;
    if (!CheckMasteryTable(&why)) eng::Log::Error("mastery table: " + why);
    ButtonManager* bm = b.buttons;
    MenuPanel p = MakePanel(b, "Masteries", "Masteries", {1460, 840});
    bm->masteriesTweenAlpha = PanelAlpha(p);
    bm->masteriesTweenScale = PanelScale(p);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MasteriesToMain);
    b.mainButtons["Masteries"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToMasteries);

    GameObject* list = Node("List", p.content, {0, 172});
    p.content->AddComponent<ResetPosMasteries>()->masteries = list;
    for (const MasteryRow& row : MasteryTable()) {
        const int col = row.id % 4, line = row.id / 4;
        MasteriesSlot* slot = Slot(list, row, {-525.0f + 350.0f * static_cast<float>(col), -30.0f - 350.0f * static_cast<float>(line)});
        // Both controller lists receive the same slots in table order; keep the two in step.
        b.controller->masteriesSlots.emplace_back(slot);
        b.controller->masteriesSlotss.emplace_back(slot);
    }
}

}  // namespace scenes
