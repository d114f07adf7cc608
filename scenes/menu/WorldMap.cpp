// The world map: a full-screen panel with the four planets on a horizontal
// list (the open ones pressable near the middle), and the details panel of a
// chosen world with its name, boss, story, best wave and Play.
#include <string>

#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "meta/map/PlayButton.h"
#include "meta/map/WorldMapChild.h"
#include "meta/map/WorldMapDetails.h"
#include "meta/map/WorldMapList.h"
#include "meta/map/WorldMapRules.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {
using namespace menu;
using eng::GameObject;
using eng::Vector2;

// Distance between planet centres. Planet i stands at 700 * i, so the fourth is at 2100, and 700 -
// 420 = 280 lies between neighbours even at full size.
constexpr float kPlanetGap = 700;
constexpr float kPlanetSize = 420;
// Shared by the clipping area and the strip the list is dragged by, so the touch area always
// matches what is visible.
constexpr float kListHeight = 760;

// Worlds count from 0 in code and from 1 in the sprite names: world 0 uses "planet_1".
std::string PlanetSprite(int world) { return "planet_" + std::to_string(world + 1); }

}  // namespace

// Builds two layers under one root, the planet list and the details, and links them both ways. A
// press on a planet goes to its WorldMapChild, which holds the fades of both layers; Play and Back
// in the details go to WorldMapDetails. The details object knows the list, and every planet knows
// the details, so the details, their fade and the list's fade must exist before the planets are
// made.
void AddWorldMap(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    GameObject* root = Node("WorldMap", b.ui);
    bm->worldMapTweenAlpha = FadingPanelRoot(root, kPanelDepth, 0.8f);

    GameObject* title = Text("Title", root, {}, "Choose a world", 64, art::Palette::kStar)->gameObject();
    AnchorTo(title, eng::Pivot::Top, {0, -205});
    eng::Button* close = PillButton("Close", root, {}, {200, 84}, "button_grey", "Close", 36);
    AnchorTo(close->gameObject(), eng::Pivot::TopLeft, {140, -205});
    close->onClick.Add(bm, &ButtonManager::Back);

    // ---- details (built first: the planets point at it)
    GameObject* details = Node("Details", root);
    auto* detailsPanel = details->AddComponent<eng::Panel>();
    // The list lies at kPanelDepth, the details one above it and the panels inside the details two
    // above. That keeps the details over the planets while both are partly faded.
    detailsPanel->depth = kPanelDepth + 1;
    detailsPanel->alpha = 0;
    auto* wmd = details->AddComponent<WorldMapDetails>();
    // This one tween is shared: the details play it, each planet holds it, and the back key reads
    // its direction and progress to learn whether the details are open.
    auto* detailFade = StoppedTween<eng::TweenAlpha>(details, kFadeSeconds);
    detailFade->from = 0;
    detailFade->to = 1;
    wmd->detailTweenAlpha = detailFade;
    wmd->buttonManager = bm;
    bm->worldMapDetails = wmd;
    Frame("Plate", details, {0, -80}, {1640, 700}, kWindowFill)->depth = 1;

    GameObject* planetList = Node("PlanetList", details, {-440, -80});
    planetList->AddComponent<eng::Panel>()->depth = kPanelDepth + 2;
    auto* planeFade = StoppedTween<eng::TweenAlpha>(planetList, 0.4f);
    planeFade->from = 0;
    planeFade->to = 1;
    wmd->planeTweenAlpha = planeFade;
    wmd->planetList = planetList;
    // All the big planets are stacked on the same point, and planetAnim is filled in world order,
    // so index i is world i.
    for (int i = 0; i < worldmap::kWorldCount; ++i) {
        GameObject* big = Node("Planet" + std::to_string(i + 1), planetList);
        Sprite("Halo", big, {}, "fx_glow", {700, 700})->color = eng::Color::Hex(0x8FA8FF, 0.35f);
        Sprite("Picture", big, {}, PlanetSprite(i), {560, 560})->depth = 3;
        wmd->planetAnim.push_back(big);
    }
    // Hidden at the start as a whole; the planets inside it are not switched off one by one here.
    planetList->SetActive(false);

    GameObject* info = Node("Info", details, {330, 20});
    auto* infoPanel = info->AddComponent<eng::Panel>();
    infoPanel->depth = kPanelDepth + 2;
    auto* infoFade = StoppedTween<eng::TweenAlpha>(info, 0.4f);
    infoFade->from = 0;
    infoFade->to = 1;
    auto* infoSlide = StoppedTween<eng::TweenPosition>(info, 0.4f);
    // The slide ends on the place the node was created at, {330, 20}, and starts 60 to the right
    // of it. Moving the block means changing the node and both ends of the tween, or it will jump
    // when the tween plays.
    infoSlide->from = {390, 20, 0};
    infoSlide->to = {330, 20, 0};
    wmd->contentTweenAlpha = infoFade;
    wmd->contentTweenPosition = infoSlide;
    wmd->planetName = Text("PlanetName", info, {0, 180}, "", 60, art::Palette::kStar);
    wmd->bossName = Text("BossName", info, {0, 105}, "", 40, art::Palette::kEnemyPink);
    eng::Label* story = Text("PlanetInfo", info, {0, 10}, "", 34, art::Palette::kText, false);
    story->size = {760, 150};
    story->wrap = true;
    wmd->planetInfo = story;

    GameObject* stage = Node("Stage", details, {330, -180});
    // The stage line has a panel of its own, so its alpha can fade apart from the info block, and
    // its slide takes 0.5 seconds against the block's 0.4.
    stage->AddComponent<eng::Panel>()->depth = kPanelDepth + 2;
    auto* stageFade = StoppedTween<eng::TweenAlpha>(stage, 0.4f);
    stageFade->from = 0;
    stageFade->to = 1;
    auto* stageSlide = StoppedTween<eng::TweenPosition>(stage, 0.5f);
    stageSlide->from = {390, -180, 0};
    stageSlide->to = {330, -180, 0};
    wmd->topStageTweenAlpha = stageFade;
    wmd->topStageTweenPosition = stageSlide;
    wmd->topStage = Text("TopStage", stage, {}, "", 44, art::Palette::kEnergy);

    eng::Button* play = PillButton("Play", details, {330, -320}, {460, 140}, "button_green", "PLAY", 64, "icon_energy");
    // The cost on the button is fixed text and isn't read from any rule, so a change of the cost
    // has to be made here too.
    Text("Cost", play->gameObject(), {-112, -34}, "5", 34, eng::Color::white());
    auto* pb = play->gameObject()->AddComponent<PlayButton>();
    auto* show = StoppedTween<eng::TweenPosition>(play->gameObject(), 0.45f);
    // Play rises 60 units into place, from -380 to -320. The end is the same position the button
    // was created at.
    show->from = {330, -380, 0};
    show->to = {330, -320, 0};
    pb->showInfo = show;
    // The push when a run starts: a second position tween on a child, so the two never fight.
    GameObject* push = Node("Push", play->gameObject());
    pb->playGame = StoppedTween<eng::TweenPosition>(push, 0.2f);
    pb->playGame->from = {0, 0, 0};
    pb->playGame->to = {0, -12, 0};
    wmd->playButton = pb;
    play->onClick.Add(wmd, &WorldMapDetails::OnButtonPlay);

    eng::Button* back = PillButton("Back", details, {-680, 200}, {200, 84}, "button_grey", "Back", 36);
    // Back in the details uses the same OnButtonSelect call as the back key below, so both ways
    // out run the same code.
    back->onClick.Add(wmd, &WorldMapDetails::OnButtonSelect);
    wmd->buttonColliders = {play, back};

    // ---- the planet list
    GameObject* fx = Sprite("PlanetFx", root, {0, -40}, "fx_ring", {1500, 520})->gameObject();
    fx->GetComponent<eng::UiSprite>()->color = eng::Color::Hex(0x8FA8FF, 0.18f);
    wmd->planetFx = fx;

    GameObject* list = Node("List", root, {0, -50});
    auto* clip = list->AddComponent<eng::Panel>();
    clip->depth = kPanelDepth;
    clip->clipping = true;
    // The width is read from the screen once, while the map is built; nothing here updates it
    // later.
    clip->clipSize = {ScreenSize().x, kListHeight};
    auto* scroll = list->AddComponent<eng::ScrollView>();
    scroll->movement = eng::ScrollView::Movement::Horizontal;
    scroll->restrictWithinPanel = false;
    auto* center = list->AddComponent<eng::CenterOnChild>();
    auto* wml = list->AddComponent<WorldMapList>();
    wml->centerOnChild = center;
    wmd->worldList = list;
    wmd->worldMapList = wml;
    auto* listFade = StoppedTween<eng::TweenAlpha>(list, kFadeSeconds);
    listFade->from = 0;
    listFade->to = 1;
    // The list's fade is put at its end, alpha 1, so the list is visible from the start, while the
    // details begin at alpha 0.
    listFade->SetTweenFactor(1);
    wmd->worldListTweenAlpha = listFade;
    // The list's alpha tween needs a widget: the touch strip the list drags by.
    Node("Strip", list)->AddComponent<eng::Widget>()->size = {ScreenSize().x, kListHeight};

    // The index i is the world id everywhere in this loop: sprite, name, colour, child id, and the
    // places in worldButtons and lockWorlds. The two lists must therefore grow together, once per
    // world.
    for (int i = 0; i < worldmap::kWorldCount; ++i) {
        GameObject* planet = Node("World" + std::to_string(i + 1), list, {kPlanetGap * static_cast<float>(i), 0});
        auto* art = planet->AddComponent<eng::UiSprite>(PlanetSprite(i), Vector2{kPlanetSize, kPlanetSize});
        art->depth = 3;
        auto* button = planet->AddComponent<eng::Button>();
        auto* child = planet->AddComponent<WorldMapChild>();
        child->id = i;
        child->planetName = worldmap::kPlanetInfos[static_cast<size_t>(i)].planetName;
        child->worldMapDetails = wmd;
        child->detailTweenAlpha = detailFade;
        child->worldListTweenAlpha = listFade;
        child->uiScrollView = scroll;
        // Each planet starts at the smallest scale, and its glow, name and lock shrink with it
        // because they are its children.
        planet->transform().localScale = {worldmap::kMinScale, worldmap::kMinScale, 1};
        button->onClick.Add(child, &WorldMapChild::OnButtonSelect);

        GameObject* glow = Sprite("Glow", planet, {}, "fx_glow", {560, 560})->gameObject();
        glow->GetComponent<eng::UiSprite>()->color = art::Palette::kChapter[i].WithAlpha(0.9f);
        glow->GetComponent<eng::UiSprite>()->depth = 1;
        child->planetSelectFx = glow;
        // The name hangs 40 below the planet's edge: -420 * 0.5 - 40 = -250, in the planet's own
        // scale.
        Text("Name", planet, {0, -kPlanetSize * 0.5f - 40},
             std::to_string(i + 1) + ". " + worldmap::kPlanetInfos[static_cast<size_t>(i)].planetName, 40);
        GameObject* lock = Sprite("Lock", planet, {}, "icon_lock", {150, 150})->gameObject();
        lock->GetComponent<eng::UiSprite>()->depth = 5;
        wml->worldButtons.push_back(button);
        wml->lockWorlds.push_back(lock);
    }

    // Back on the map: the details go back to the list, the list closes the map.
    auto* keys = root->AddComponent<ButtonMobile>();
    eng::Handle<WorldMapDetails> detailsHandle(wmd);
    eng::Handle<ButtonManager> hub(bm);
    keys->onBack.Add([detailsHandle, hub] {
        WorldMapDetails* d = detailsHandle.Get();
        // Both tests are needed. A tween that never played has factor 0 and fails the second one;
        // a tween fading out again is no longer playing forward and fails the first. So at factor
        // 0.5 on the way in, the key closes the details, while at 0.5 on the way out it already
        // leaves the map.
        if (d && d->detailTweenAlpha && d->detailTweenAlpha->playingForward() && d->detailTweenAlpha->tweenFactor() > 0) {
            d->OnButtonSelect();
        } else if (hub) {
            hub->Back();
        }
    });

    // Switched off only after everything is wired, and then registered by name so that other menu
    // code can find the panel.
    root->SetActive(false);
    b.panels["WorldMap"] = MenuPanel{root, details, details, close->gameObject()};
}

}  // namespace scenes
