// The timed chests and the reward overlay that opens a chest.
//
// The three timed chests stand in a column on the main page, inside the
// left-hand buttons: the free chest (every day), the drone chest (silver,
// every 3 days) and the vessel chest (golden, every 7 days). Each shows a
// dimmed chest while locked and a bright, pressable one while free, with its
// countdown or "Free Open!" below. A free chest's button claims it
// (TimeManager) and then opens it in the overlay (OpenChest).
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Panel.h"
#include "meta/chest/OpenChest.h"
#include "meta/chest/RewardController.h"
#include "meta/energy/TimeManager.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/RewardOverlay.h"

namespace scenes {
namespace {
using namespace menu;
using eng::Color;
using eng::GameObject;
using eng::Pivot;
using eng::Vector2;

// Inside the left column of main-page buttons, level with its first three rows.
constexpr float kChestColumnX = 430;
constexpr float kChestRows[3] = {262, 47, -168};
constexpr Vector2 kChestSize{190, 173};

struct TimedChest {
    const char* name;     // "Regular", "Drone", "Vesel": as the fields are named
    int look;             // art::ChestSprite
    Color glow;
    const chest::ChestItems& (OpenChest::*open)();
    void (TimeManager::*claim)();
};

struct Built {
    GameObject* locked;
    GameObject* freeButton;
    eng::Label* time;
};

Built BuildTimedChest(GameMenuBuild& b, const TimedChest& c, float y, OpenChest* chests) {
    GameObject* group = Node(std::string(c.name) + "Box", b.titleMenu);
    AnchorTo(group, Pivot::Left, {kChestColumnX, y});

    GameObject* locked = Node(std::string(c.name) + "BoxButton", group, {0, 18});
    auto* dim = locked->AddComponent<eng::UiSprite>(art::ChestSprite(c.look), kChestSize);
    dim->color = Color(0.45f, 0.47f, 0.58f, 0.85f);
    dim->depth = 3;
    Sprite("Lock", locked, {62, -52}, "icon_lock", {58, 58})->depth = 4;

    GameObject* freeButton = Node(std::string(c.name) + "BoxFreeButton", group, {0, 18});
    Sprite("Glow", freeButton, {0, 10}, "fx_glow", {300, 300})->color = c.glow.WithAlpha(0.6f);
    Sprite("Chest", freeButton, {}, art::ChestSprite(c.look), kChestSize)->depth = 3;
    freeButton->AddComponent<eng::Widget>()->size = kChestSize;
    auto* button = freeButton->AddComponent<eng::Button>();
    freeButton->AddComponent<eng::ButtonScale>();
    // The claim first (counters, stamp, overlay), then the opening.
    button->onClick.Add(b.time, c.claim);
    auto open = c.open;
    button->onClick.Add<OpenChest>(chests, [open](OpenChest& o) { (o.*open)(); });
    freeButton->SetActive(false);

    eng::Label* time = Text(std::string(c.name) + "Time", group, {0, -92}, "", 30);
    time->depth = 4;
    return {locked, freeButton, time};
}

}  // namespace

void AddChests(GameMenuBuild& b) {
    RewardController* overlay = BuildRewardOverlay(b.ui);
    OpenChest* chests = overlay->openChest.Get();
    // Back closes the overlay once its items are out, and does nothing before.
    auto* keys = overlay->panel->AddComponent<ButtonMobile>();
    keys->onBack.Add<RewardController>(overlay, [](RewardController& r) {
        if (r.openChest && r.openChest->closeButton && r.openChest->closeButton->interactable()) r.Hide();
    });
    // The level the overlay brings the music back to after an opening.
    if (eng::AudioSource* music = b.controller->bgAudioSource.Get()) music->volume = RewardController::kMenuMusicVolume;

    const TimedChest timed[3] = {
        {"Regular", 0, Color::Hex(0x5CE1F0), &OpenChest::TurnOnFree, &TimeManager::OnClaimRegular},
        {"Drone", 2, art::Palette::kGem, &OpenChest::TurnOnSilver, &TimeManager::OnClaimDrone},
        {"Vesel", 3, art::Palette::kCoin, &OpenChest::TurnOnGolden, &TimeManager::OnClaimVesel},
    };
    TimeManager* tm = b.time;
    Built built[3];
    for (int i = 0; i < 3; ++i) built[i] = BuildTimedChest(b, timed[i], kChestRows[i], chests);
    tm->regularTime = built[0].time;
    tm->regularBoxButton = built[0].locked;
    tm->regularBoxFreeButton = built[0].freeButton;
    tm->droneTime = built[1].time;
    tm->droneBoxButton = built[1].locked;
    tm->droneBoxFreeButton = built[1].freeButton;
    tm->veselTime = built[2].time;
    tm->veselBoxButton = built[2].locked;
    tm->veselBoxFreeButton = built[2].freeButton;
    tm->warningFreeChest = Badge(built[0].freeButton, {72, 62});
}

}  // namespace scenes
