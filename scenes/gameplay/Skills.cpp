// Experience and skills in the run: the experience bar and the star
// template, the skill roulette with its three spinning columns, the skill
// announcement, the taken-skill slots of the HUD and the pause panel, the
// damage numbers and the continue offer's template.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/hud/DieCounter.h"
#include "combat/hud/ShowDamage.h"
#include "combat/level/LevelUI.h"
#include "combat/level/StarExp.h"
#include "combat/skills/Inventory.h"
#include "combat/skills/SelectSkillController.h"
#include "combat/skills/ShowSkill.h"
#include "combat/skills/SkillSelect.h"
#include "combat/skills/SkillTable.h"
#include "combat/skills/YourSkillSlot.h"
#include "combat/ui/GameUIController.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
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

constexpr Vector2 kCard{300, 400};
// Card height 400 plus a gap of 30. With a card centred in the 520-high window, 60 is left above
// and below it, so a strip of 30 of each neighbour shows.
constexpr float kCell = 430;
constexpr Vector2 kWindow{340, 520};  // the visible part of a reel
// Frames are 364 wide (the window plus 24), so a spacing of 520 leaves 156 between them.
constexpr float kColumns[3] = {-520, 0, 520};
constexpr int kRouletteDepth = 20;

// Builds a button whose parts scale with its size, and leaves onClick empty for the caller to
// fill. Either caption or glyph may be empty, and the one that remains is then centred.
eng::Button* PillButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                        const std::string& sprite, const std::string& caption, const std::string& glyph) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<eng::UiSprite>(sprite, size)->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    g->AddComponent<eng::ButtonScale>();
    // With a caption the icon moves to the left end: for a 440 x 110 button, -220 + 60.5 = -159.5.
    // The text below shifts right by a quarter of the height, 27.5, to make room.
    const float iconX = caption.empty() ? 0 : -size.x * 0.5f + size.y * 0.55f;
    if (!glyph.empty())
        Node("Icon", g, {iconX, 2})->AddComponent<eng::UiSprite>(glyph, Vector2{size.y * 0.52f, size.y * 0.52f})->depth = 3;
    if (!caption.empty()) Text("Text", g, {glyph.empty() ? 0 : size.y * 0.25f, 0}, caption, size.y * 0.36f);
    return b;
}

// ---- experience

void BuildLevelBar(GamePlayBuild& b, GameUIController* ui) {
    // Without a run screen, or with one that has no mainVertical, the bar goes straight under
    // b.ui. BuildInventory makes the same choice, so both stay on one parent.
    GameObject* hud = ui && ui->mainVertical ? ui->mainVertical.Get() : b.ui;
    GameObject* bar = Node("LevelUI", hud);
    auto* level = bar->AddComponent<LevelUI>();
    level->gameUiController = ui;
    auto* back = bar->AddComponent<eng::UiSprite>("bar_back", Vector2{640, 40});
    back->depth = 2;
    back->SetAnchor(eng::Pivot::Top, runlayout::kLevelBarFromTop);
    runlayout::SeeThrough(bar, back);
    auto* fill = Node("Fill", bar)->AddComponent<eng::UiSprite>("bar_fill", Vector2{640, 40});
    fill->color = art::Palette::kStar;
    fill->depth = 3;
    fill->fillAmount = 0;
    level->fillImage = fill;
    Node("Star", bar, {-340, 0})->AddComponent<eng::UiSprite>("star_exp", Vector2{64, 64})->depth = 4;
    // Beside the bar, not on it: a full pale fill would swallow white text.
    eng::Label* lv = Text("LevelText", bar, {340, 0}, "Lv. 1", 34, art::Palette::kStar);
    lv->alignment = eng::TextAlign::Left;
    // The left pivot keeps the text's start fixed at x = 340, 20 past the bar's right end at 320,
    // so a longer level number grows away from the bar.
    lv->pivot = eng::Pivot::Left;
    lv->depth = 5;
    level->lvText = lv;
    // The experienceBarInScene hook tests this field, so without a game controller here the hook
    // cannot report this bar.
    if (b.game) b.game->levelUi = level;
}

void BuildStarTemplate(GamePlayBuild& b) {
    GameObject* t = eng::NewTemplate("StarExp");
    auto* star = t->AddComponent<StarExp>();
    star->speed = 10;
    star->speedIncrease = 30;
    auto* col = t->AddComponent<eng::CircleCollider2D>(0.35f);
    col->isTrigger = true;
    col->SetEnabled(false);  // on once the star flies
    star->col = col;
    // The sprite has a child of its own so that the 0.6 scale leaves the 0.35 trigger radius on
    // the root alone.
    GameObject* look = eng::NewObject("Sprite", t);
    look->transform().localScale = {0.6f, 0.6f, 1};
    auto* sprite = look->AddComponent<eng::SpriteRenderer>("star_exp");
    sprite->sortingOrder = 5;
    // A static shared by the whole class: running this again replaces the template for all its
    // users. The dropStar hook passes no template of its own to StarExp::Drop.
    StarExp::starTemplate = t;
    b.templates["StarExp"] = t;
}

// ---- the roulette

GameObject* CardTemplate(int id) {
    GameObject* t = eng::NewTemplate("SkillCard" + std::to_string(id));
    t->AddComponent<eng::UiSprite>("skill_card", kCard)->depth = 1;
    auto* select = t->AddComponent<SkillSelect>();
    select->id = id;
    select->skill = Skill::Of(id);
    auto* button = t->AddComponent<eng::Button>();
    button->onClick.Add(select, &SkillSelect::SelectSkill);
    // The handler is already connected, but the card takes no taps until something makes the
    // button interactable, so a card on a turning reel starts out inert.
    button->SetInteractable(false);
    Node("Icon", t, {0, 50})->AddComponent<eng::UiSprite>(art::SkillIconSprite(id), Vector2{200, 200})->depth = 2;
    eng::Label* name = Text("Name", t, {0, -120}, skills::SkillName(id), 34);
    name->wrap = true;
    // Long names wrap at 260, which leaves 20 free on both sides of the 300-wide card.
    name->size = {kCard.x - 40, 0};
    return t;
}

// Assembles one reel and gives its controller the parts it drives. No card is placed here: the
// reel starts empty and the controller receives the templates through skillPrefab. The index, 0 to
// 2, selects the column's position and its scroll time.
SelectSkillController* BuildColumn(GameObject* panel, int index, const std::vector<eng::Handle<GameObject>>& cards) {
    GameObject* column = Node("Column" + std::to_string(index), panel, {kColumns[index], 40});
    auto* frame = column->AddComponent<eng::UiFrame>(kWindow + Vector2{24, 24}, eng::Color::Hex(0x070A1A, 0.9f),
                                                      kPanelRim, 26, 3);
    frame->depth = 1;
    auto* ctl = column->AddComponent<SelectSkillController>();
    ctl->skillPrefab = cards;
    ctl->basicSpringStrength = 3.5f;
    // Gives 0.4, 0.65 and 0.9 s for the columns from left to right.
    ctl->timeToScroll = 0.4f + 0.25f * static_cast<float>(index);  // the columns land one after another

    GameObject* view = Node("Reel View", column);
    auto* clip = view->AddComponent<eng::Panel>();
    clip->clipping = true;
    clip->clipSize = kWindow;
    // One above the roulette's own panel, so the clipped reel is drawn over the column frame and
    // the dimmed background.
    clip->depth = kRouletteDepth + 1;
    auto* scroll = view->AddComponent<eng::ScrollView>();
    scroll->movement = eng::ScrollView::Movement::Vertical;
    scroll->restrictWithinPanel = false;
    ctl->uiScrollView = scroll;

    GameObject* reel = Node("Reel", view);
    auto* grid = reel->AddComponent<eng::Grid>();
    grid->arrangement = eng::Grid::Arrangement::Vertical;
    grid->cellWidth = kCard.x;
    grid->cellHeight = kCell;
    ctl->uiGrid = grid;
    ctl->uiCenterOnChild = reel->AddComponent<eng::CenterOnChild>();

    // Placed at y = -320, 48 below the frame's lower edge at -272. It hangs on the column and not
    // on the clipped view, which would cut it off.
    eng::Label* name = Text("SkillName", column, {0, -kWindow.y * 0.5f - 60}, "", 40, art::Palette::kStar);
    ctl->skillNameText = name;
    auto* pop = StoppedTween<eng::TweenScale>(name->gameObject(), 0.35f, false);
    pop->from = {1.5f, 1.5f, 1};
    pop->to = {1, 1, 1};
    ctl->skillTs = pop;
    return ctl;
}

void BuildRoulette(GamePlayBuild& b, GameUIController* ui) {
    // Prefers the parent of mainVertical, making the roulette a sibling of the HUD panel, offset
    // by kRouletteX. With no such parent it goes under b.ui at x = 0.
    GameObject* strip = ui && ui->mainVertical ? ui->mainVertical->transform().parentObject() : nullptr;
    GameObject* panel = Node("SelectSkill", strip ? strip : b.ui, {strip ? runlayout::kRouletteX : 0, 0});
    panel->AddComponent<eng::Widget>()->FillScreen();
    panel->AddComponent<eng::Panel>()->depth = kRouletteDepth;  // above the HUD's own pieces
    Dim(panel, 0.72f);
    Text("Title", panel, {0, 440}, "Choose a skill", 72);

    // One set of card templates serves all three columns, so a change to a template reaches every
    // reel. The loop includes kLastSkill.
    std::vector<eng::Handle<GameObject>> cards;
    for (int id = skills::kFirstSkill; id <= skills::kLastSkill; ++id) {
        GameObject* t = CardTemplate(id);
        cards.push_back(t);
        b.templates["SkillCard" + std::to_string(id)] = t;
    }
    for (int i = 0; i < 3; ++i) {
        SelectSkillController* column = BuildColumn(panel, i, cards);
        // The array needs room for three entries, and its order is the left-to-right order of the
        // columns.
        if (b.game) b.game->selectSkillControllers[i] = column;
    }

    eng::Button* reroll = PillButton("RerollButton", panel, {0, -455}, {440, 110}, "button_blue", "Extra pick", "icon_video");
    if (ui) {
        reroll->onClick.Add(ui, &GameUIController::OnRerollButton);
        ui->selectSkill = panel;
        ui->rerollButton = reroll->gameObject();
    }
    // Starts hidden. With no run screen it also has no handler, and nobody is given a reference to
    // show it.
    reroll->gameObject()->SetActive(false);
}

// ---- announcement, slots, damage numbers

void BuildShowSkill(GamePlayBuild& b, GameUIController* ui) {
    // Below the wave banner, which a pick just before a wave would otherwise cover.
    GameObject* host = Node("ShowSkill", b.ui, {0, 190});
    auto* show = host->AddComponent<ShowSkill>();
    GameObject* t = eng::NewTemplate("ShowSkillLabel");
    auto* label = t->AddComponent<eng::Label>("", 40);
    label->bold = true;
    label->color = art::Palette::kStar;
    label->depth = 20;
    auto* fade = StoppedTween<eng::TweenAlpha>(t, 0.5f, false);
    fade->from = 1;
    fade->to = 0;
    // The label is a template with its fade stopped at full alpha, so a copy has to have its tween
    // started before it disappears.
    show->sampleLabel = t;
    show->duration = 0.6f;
    if (ui) ui->showSkill = host;
}

// Lays count slots out to the right of at, which is the centre of the first one, with 8 between
// neighbours. For size 56 the step is 64, so the twelfth slot is centred 704 further on.
std::vector<eng::Handle<YourSkillSlot>> SlotRow(GameObject* parent, Vector2 at, float size, int count) {
    std::vector<eng::Handle<YourSkillSlot>> row;
    for (int i = 0; i < count; ++i) {
        GameObject* g = Node("SkillSlot" + std::to_string(i), parent, {at.x + i * (size + 8), at.y});
        auto* slot = g->AddComponent<YourSkillSlot>();
        auto* icon = g->AddComponent<eng::UiSprite>("", Vector2{size, size});
        icon->depth = 3;
        g->SetActive(false);  // shown once a skill fills it
        slot->_uiSprite = icon;
        row.push_back(slot);
    }
    return row;
}

void BuildInventory(GamePlayBuild& b, GameUIController* ui) {
    GameObject* host = eng::NewObject("Inventory");
    auto* inv = host->AddComponent<Inventory>();
    GameObject* hud = ui && ui->mainVertical ? ui->mainVertical.Get() : b.ui;
    GameObject* parent = Node("YourSkills", hud);
    auto* row = parent->AddComponent<eng::Widget>();  // a layout box: draws nothing, takes no taps
    row->size = {};
    row->SetAnchor(eng::Pivot::TopLeft, runlayout::kSkillsFromTopLeft);
    inv->yourSkillSlots = SlotRow(parent, {}, 56, 12);
    // The panel is searched for a child named "Frame". If the panel or the child is absent, no
    // pause slots are built and the HUD row still works.
    eng::Transform* frameT = ui && ui->pausePanel ? ui->pausePanel->transform().Find("Frame") : nullptr;
    GameObject* pauseFrame = frameT ? frameT->gameObject() : nullptr;
    // The step is 44 + 8 = 52, so twelve slots span 572 between the outer centres. Starting at
    // -286 ends at +286, which centres the row; change the size or count and the start must change
    // too.
    if (pauseFrame) inv->pauseSkillSlots = SlotRow(Node("PauseSkills", pauseFrame, {-286, -246}), {}, 44, 12);
    auto* view = host->AddComponent<InventoryUI>();
    view->inventory = inv;
    view->skillParent = parent;
    // Comes after the rows are built so that the view receives the finished list, which is empty
    // when there was no pause frame.
    view->pauseSkillSlots = inv->pauseSkillSlots;
}

void BuildShowDamage(GamePlayBuild& b, GameUIController* ui) {
    GameObject* host = Node("ShowDamage", b.ui);
    auto* show = host->AddComponent<ShowDamage>();
    // May end up null when the build has no camera or the camera object lacks the component.
    show->gameMainCamera = b.camera ? b.camera->GetComponent<eng::Camera>() : nullptr;
    show->moveAmount = {50, 80};
    show->duration = 0.9f;
    GameObject* t = eng::NewTemplate("DamageNumber");
    auto* label = t->AddComponent<eng::Label>("", 34);
    label->bold = true;
    label->depth = 30;
    // Only the time is set for the slide; from and to are left alone here, while the travel
    // distances go to show->moveAmount.
    auto* move = StoppedTween<eng::TweenPosition>(t, 0.45f, false);
    (void)move;
    auto* fade = StoppedTween<eng::TweenAlpha>(t, 0.45f, false);
    fade->from = 1;
    fade->to = 0;
    // Easing in makes the fade slow at first, so the number stays readable for the early part of
    // its 0.45 s.
    fade->method = eng::TweenEase::EaseIn;
    show->sampleLabel = t;
    if (ui) ui->showDamage = host;
}

// ---- the continue offer

GameObject* DiePanelTemplate() {
    GameObject* t = eng::NewTemplate("DiePanel");
    t->AddComponent<eng::Widget>()->FillScreen();
    auto* panel = t->AddComponent<eng::Panel>();
    // Well above the roulette's 20 and its reels' 21, so the offer covers them.
    panel->depth = 45;
    auto* die = t->AddComponent<DieCounter>();

    GameObject* bg = Node("Bg", t);
    auto* dim = bg->AddComponent<eng::UiFrame>(Vector2{1920, 1080}, eng::Color(0.05f, 0.0f, 0.03f, 0.7f));
    dim->radius = 0;
    // Makes the backdrop take the taps that miss the buttons, instead of the controls underneath.
    dim->blocksPointer = true;
    dim->FillScreen();
    die->bg = bg;

    GameObject* frame = Node("Frame", t);
    frame->AddComponent<eng::UiFrame>(Vector2{900, 720}, kPanel, kPanelRim, 28, 3)->depth = 1;
    // The fade sits on the root and covers backdrop and frame together, while the scale below is
    // on the frame alone; scaling the root would pull the backdrop's edges into view.
    auto* fade = StoppedTween<eng::TweenAlpha>(t, 0.3f, false);
    fade->from = 0;
    fade->to = 1;
    die->panelTweenAlpha = fade;
    auto* pop = StoppedTween<eng::TweenScale>(frame, 0.3f, false);
    pop->from = {0.7f, 0.7f, 1};
    pop->to = {1, 1, 1};
    die->panelTweenScale = pop;

    Text("Title", frame, {0, 280}, "Continue?", 72);
    Text("Hint", frame, {0, 205}, "Revive your ship and fly on", 36, kTextDim, false);

    GameObject* dial = Node("Counter", frame, {0, 40});
    dial->AddComponent<eng::UiSprite>("circle", Vector2{230, 230})->color = eng::Color::Hex(0x0A0F26, 0.95f);
    auto* ring = Node("Ring", dial)->AddComponent<eng::UiSprite>("circle", Vector2{230, 230});
    ring->fillDirection = eng::FillDirection::Radial;
    ring->color = art::Palette::kEnemyPink;
    ring->depth = 2;
    die->circleCounter = ring;
    // This 186 disc covers the middle of the 230 one, so the radial fill shows as a band 22 wide
    // around the number.
    auto* inner = Node("Inner", dial)->AddComponent<eng::UiSprite>("circle", Vector2{186, 186});
    inner->color = eng::Color::Hex(0x101634);
    inner->depth = 3;
    eng::Label* count = Text("Count", dial, {0, 0}, "10", 96);
    count->depth = 5;
    die->dieCounterText = count;

    // The 20 is caption text only; changing it here does not change what OnButtonCoin charges.
    eng::Button* pay = PillButton("CoinButton", frame, {-205, -180}, {380, 120}, "button_gold", "Revive 20", "icon_gem");
    pay->onClick.Add(die, &DieCounter::OnButtonCoin);
    die->coinButton = pay;
    eng::Button* watch = PillButton("WatchButton", frame, {205, -180}, {380, 120}, "button_blue", "Watch", "icon_video");
    watch->onClick.Add(die, &DieCounter::OnButtonWatch);
    die->watchButton = watch;
    eng::Button* no = PillButton("NoThanksButton", frame, {0, -300}, {300, 84}, "button_grey", "No thanks", "");
    no->onClick.Add(die, &DieCounter::OnButtonNoThanks);
    die->noThanksButton = no;
    // The same button is stored twice, as a Button above and as its object here, so both fields
    // must be kept in step. It starts hidden.
    die->noTksButton = no->gameObject();
    no->gameObject()->SetActive(false);
    return t;
}

// Only hands over the template and the node meant to hold it; no panel is created during the
// build.
void BuildContinueOffer(GamePlayBuild& b, GameUIController* ui) {
    GameObject* parent = Node("DiePanelParent", b.ui);
    GameObject* t = DiePanelTemplate();
    b.templates["DiePanel"] = t;
    if (ui) {
        ui->diePanelPrefab = t;
        ui->diePanelParent = parent;
    }
}

}  // namespace

void AddExperienceAndSkills(GamePlayBuild& b) {
    skills::ValidateSkillTable();
    GameUIController* ui = GameUIController::Instance.Get();
    // The search covers a screen that has not registered itself as Instance. The result can still
    // be null, and the builders below accept that.
    if (!ui) ui = eng::FindObjectOfType<GameUIController>(true);
    BuildLevelBar(b, ui);
    BuildStarTemplate(b);
    BuildRoulette(b, ui);
    BuildShowSkill(b, ui);
    BuildInventory(b, ui);
    BuildShowDamage(b, ui);
    BuildContinueOffer(b, ui);

    // The hooks capture nothing, neither b nor ui, and look up their targets when called, so they
    // do not depend on objects of this build staying alive.
    EnemyHooks& links = EnemyHooks::Get();
    links.dropStar = [](eng::Vector3 at, float rotation, float exp) { StarExp::Drop(at, rotation, exp); };
    links.experienceBarInScene = [] {
        const GameController* g = GameController::Instance.Get();
        return g && g->levelUi;
    };
    links.showDamage = [](Damage hit, eng::Vector3 at) {
        // With no ShowDamage present the hit simply shows no number.
        if (ShowDamage* show = ShowDamage::Instance.Get()) show->OnTakeDamage(hit, at);
    };
}

}  // namespace scenes
