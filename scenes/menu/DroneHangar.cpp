// The drone hangar: carousel page 2. Two page lists of the eight drones, the
// left wing's on the left half and the right wing's on the right, each showing
// the card of its side's drone between its two pagers; and the two equipped
// drones beside the ship on the main page.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "foundation/save/DroneData.h"
#include "meta/drone/DisableOutside.h"
#include "meta/drone/DroneTable.h"
#include "meta/drone/NextPage.h"
#include "meta/drone/PageCount.h"
#include "meta/drone/SPUI.h"
#include "meta/drone/UpgradeSP.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using art::Palette::kTextDim;
using eng::GameObject;
using eng::Vector2;

constexpr float kHalf = 480;  // a side's centre, from the page's
// Each half is centred 480 from the middle, so an 860 wide card runs from 50 to 910 and the two
// sides' cards stay 100 apart. Vertically it reaches from -445 to 255.
constexpr Vector2 kCardSize{860, 700};
constexpr float kCardY = -95;

// A drone's model of one tier: the hull with a slow idle bob.
GameObject* ModelTemplate(int id, int tier, float size) {
    // The id picks the name prefix and the sprite, so it must be below kDroneCount. The bob moves
    // the Body child and leaves the template's root still, so a copy can be placed by its root
    // without the tween overriding that position.
    GameObject* t = eng::NewTemplate(std::string(DroneData::kPrefix[static_cast<size_t>(id)]) + "Model" +
                                     std::to_string(tier));
    GameObject* body = Node("Body", t);
    body->AddComponent<eng::UiSprite>(art::DroneSprite(id, tier), Vector2{size, size})->depth = 3;
    auto* idle = body->AddComponent<eng::TweenPosition>();
    idle->from = {0, -8, 0};
    idle->to = {0, 8, 0};
    // Ids 0, 1 and 2 take 1.4, 1.5 and 1.6 seconds each way and id 3 starts again at 1.4, so
    // drones with neighbouring ids drift out of step.
    idle->duration = 1.4f + 0.1f * static_cast<float>(id % 3);
    idle->style = eng::TweenStyle::PingPong;
    idle->method = eng::TweenEase::EaseInOut;
    idle->ignoreTimeScale = true;
    return t;
}

// Two sets of the same models: 280 for the hangar's cards and 170 for the drones beside the ship.
struct Models {
    DroneModelTemplates card, menu;
};

Models BuildModels() {
    Models m;
    // Ids are added in rising order, so entry id of each list is that drone's model, and the lists
    // SP1 to SP3 hold tiers 1 to 3. Skipping a drone would shift all the later ones.
    for (int id = 0; id < DroneData::kDroneCount; ++id) {
        m.card.SP1.emplace_back(ModelTemplate(id, 1, 280));
        m.card.SP2.emplace_back(ModelTemplate(id, 2, 280));
        m.card.SP3.emplace_back(ModelTemplate(id, 3, 280));
        m.menu.SP1.emplace_back(ModelTemplate(id, 1, 170));
        m.menu.SP2.emplace_back(ModelTemplate(id, 2, 170));
        m.menu.SP3.emplace_back(ModelTemplate(id, 3, 170));
    }
    return m;
}

// Lays out one drone's card and gives its changing parts to an UpgradeSP. Texts such as "Locked"
// and "0/5" are starting values for labels the component holds. Each side builds its own card for
// each drone.
void Card(GameObject* page, int id, const DroneModelTemplates& models) {
    GameObject* card = Node("Card", page);
    Frame("Frame", card, {}, kCardSize)->depth = 1;
    auto* sp = card->AddComponent<UpgradeSP>();
    sp->ID = id;
    sp->SP1 = models.SP1;
    sp->SP2 = models.SP2;
    sp->SP3 = models.SP3;

    sp->icon = Sprite("Icon", card, {-330, 282}, art::DroneIconSprite(id), {76, 76});
    sp->spShipName = Text("Name", card, {0, 282}, "Locked", 52);
    // An empty holder at the halo's position, where the model is to stand. The halo's depth of 2
    // keeps it behind the model's hull at 3.
    sp->contents = Node("Model", card, {-170, 90});
    eng::UiSprite* halo = Sprite("Halo", card, {-170, 90}, "fx_glow", {360, 360});
    halo->color = eng::Color::Hex(0x5EC8FF, 0.25f);
    halo->depth = 2;
    GameObject* maxBadge = Node("MaxRank", card, {-170, -40});
    maxBadge->AddComponent<eng::UiFrame>(Vector2{120, 56}, eng::Color::Hex(0xFFB627), eng::Color::Hex(0xFFF3A0), 28, 2)
        ->depth = 5;
    Text("Text", maxBadge, {}, "MAX", 32, eng::Color::Hex(0x3A2400))->depth = 6;
    auto* pulse = maxBadge->AddComponent<eng::TweenScale>();
    pulse->from = {1, 1, 1};
    pulse->to = {1.12f, 1.12f, 1};
    pulse->duration = 0.8f;
    pulse->style = eng::TweenStyle::PingPong;
    pulse->ignoreTimeScale = true;
    sp->maxRnk = maxBadge;

    // Rank: stars, bar and "R / 5"; pieces; the unlock state.
    GameObject* stars = Node("Stars", card, {150, 196});
    auto* grid = stars->AddComponent<eng::Grid>();
    // The stars are all created at the origin and left to the grid to spread. Cells of 58 around
    // stars of 52 leave gaps of 6.
    grid->cellWidth = 58;
    grid->centered = true;
    sp->starBand = grid;
    // Stars are stored from first to last, so star[i] is the star of rank i + 1.
    for (int i = 0; i < DroneData::kTopRank; ++i)
        sp->star.emplace_back(Sprite("Star" + std::to_string(i + 1), stars, {}, "icon_rate_star", {52, 52})->gameObject());
    Sprite("RankBack", card, {150, 130}, "bar_back", {340, 34})->depth = 2;
    eng::UiSprite* bar = Sprite("RankBar", card, {150, 130}, "bar_fill", {340, 34});
    bar->depth = 3;
    sp->rankStat = bar;
    Text("RankCaption", card, {90, 78}, "Rank", 30, kTextDim, false);
    sp->rankText = Text("RankText", card, {200, 78}, "0/5", 36);
    Sprite("PieceIcon", card, {60, 14}, "icon_piece", {54, 54});
    sp->rankPrice = Text("Pieces", card, {170, 14}, "0/5", 40);
    sp->unlockText = Text("State", card, {150, -46}, "5 pieces unlock it", 30, kTextDim, false);

    // Starts with the drone's first effect text; the component keeps the label. Wrapping inside
    // 760 by 120 keeps a long text within the card and above the button.
    eng::Label* info = Text("Info", card, {0, -150}, DroneTable()[static_cast<size_t>(id)].effects[0], 34);
    info->wrap = true;
    info->size = {760, 120};
    sp->spShipInfo = info;

    eng::Button* rank = PillButton("RankButton", card, {0, -275}, {380, 110}, "button_gold", "Rank Up", 44, "icon_piece");
    rank->onClick.Add(sp, &UpgradeSP::OnUpgradeRank);
    sp->rankButton = rank;
    // Shares its place with the rank button, so the two must not be shown together. Unlock starts
    // hidden and the component holds both buttons.
    eng::Button* unlock = PillButton("UnlockButton", card, {0, -275}, {380, 110}, "button_green", "Unlock", 44, "icon_piece");
    unlock->onClick.Add(sp, &UpgradeSP::OnUnlockButton);
    unlock->gameObject()->SetActive(false);
    sp->unlockButton = unlock;
}

// One side's list: the pages move under a fixed window with the pagers on top.
void Side(GameObject* hangar, bool left, const DroneModelTemplates& models) {
    // The flag settles everything that differs between the wings: centre, heading, list ID and
    // pager handlers. The left side is centred at -480 and the right at 480.
    const float cx = left ? -kHalf : kHalf;
    GameObject* side = Node(left ? "Left" : "Right", hangar);
    Text("Heading", side, {cx, kCardY + kCardSize.y * 0.5f + 34}, left ? "Left wing" : "Right wing", 34, kTextDim);

    GameObject* list = Node("Pages", side, {0, kCardY});
    auto* count = list->AddComponent<PageCount>();
    // Both values are set before the loop below, which uses count->list() and totalPage to place
    // the pages.
    count->ID = left ? PageCount::kLeftDrones : PageCount::kRightDrones;
    count->totalPage = pages::kDroneLastPage;
    auto* only = side->AddComponent<DisableOutsideSP>();
    only->ID = left ? 0 : 1;
    // Page p holds drone p's card and becomes SPPos[p], so page number, drone id and list position
    // are one and the same number. Each page is offset from this side's centre, not from the
    // hangar's.
    for (int p = 0; p < DroneData::kDroneCount; ++p) {
        // Page p lies at the side's centre when the list stands at PageX(p).
        const float x = cx - pages::PageX(count->list(), p, count->totalPage);
        GameObject* page = Node("Page" + std::to_string(p), list, {x, 0});
        Card(page, p, models);
        only->SPPos.emplace_back(page);
    }

    auto* pager = side->AddComponent<NextPage>();
    pager->pageCount = count;
    pager->listPage = list;
    pager->disableOutsideSP = only;
    // Despite its name, this field receives the width of a page, not a page number.
    pager->index = pages::kPageWidth;
    // The pagers sit 418 from the side's centre and are 84 wide, so each covers 376 to 460 and
    // straddles the card's edge at 430.
    eng::Button* prev = PillButton("Prev", side, {cx - 418, kCardY + 90}, {84, 150}, "button_blue", "<", 64);
    eng::Button* next = PillButton("Next", side, {cx + 418, kCardY + 90}, {84, 150}, "button_blue", ">", 64);
    // Each wing has its own pair of handlers, so the flag must match the list ID chosen above.
    prev->onClick.Add(pager, left ? &NextPage::LoadPrevPageLeft : &NextPage::LoadPrevPageRight);
    next->onClick.Add(pager, left ? &NextPage::LoadNextPageLeft : &NextPage::LoadNextPageRight);
}

void MenuModels(GameMenuBuild& b, const DroneModelTemplates& models) {
    // Builds the left drone at -300 and the right one at 300. Both listen to the same hook, so
    // raising it once calls ChangeShip on both. The lambda holds a bare pointer, and the component
    // is also passed as the listener's owner.
    for (bool left : {true, false}) {
        GameObject* g = Node(left ? "SPLeft" : "SPRight", b.titleMenu, {left ? -300.0f : 300.0f, -10});
        auto* ui = g->AddComponent<SPUI>();
        ui->isLeft = left;
        ui->SP1 = models.SP1;
        ui->SP2 = models.SP2;
        ui->SP3 = models.SP3;
        b.buttons->hooks.droneCardsChangeShip.AddListener(ui, [ui] { ui->ChangeShip(); });
    }
}

}  // namespace

void AddDroneHangar(GameMenuBuild& b) {
    // A bad table is only logged with its reason; the hangar is still built from it.
    std::string why;
    if (!CheckDroneTable(&why)) eng::Log::Error("drone table: " + why);
    ButtonManager* bm = b.buttons;
    eng::GameObject* title = Text("Title", b.dronePage, {}, "Drone Hangar", 64, art::Palette::kStar)->gameObject();
    AnchorTo(title, eng::Pivot::Top, {0, -205});
    eng::Button* close = PillButton("Close", b.dronePage, {}, {200, 84}, "button_grey", "Back", 36);
    AnchorTo(close->gameObject(), eng::Pivot::TopLeft, {140, -205});
    close->onClick.Add(bm, &ButtonManager::SPToMain);
    // The Back key gets an object of its own, so it can be switched apart from the page's visuals.
    // It starts off and is handed to the button manager, and it leads to the same SPToMain as the
    // close button.
    eng::GameObject* keys = Node("PageKeys", b.dronePage);
    keys->AddComponent<ButtonMobile>()->onBack.Add(bm, &ButtonManager::SPToMain);
    keys->SetActive(false);
    bm->dronePageKeys = keys;
    b.mainButtons["Drones"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToSP);

    // Built once and used by both sides, so the two wings share one set of card templates.
    const Models models = BuildModels();
    Side(b.dronePage, true, models.card);
    Side(b.dronePage, false, models.card);
    MenuModels(b, models.menu);
}

}  // namespace scenes
