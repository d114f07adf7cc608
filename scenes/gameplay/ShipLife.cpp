// The ship's life and movement: Unit, the rigid body and PlayerMovement on
// the ship, the ability holder with the invincibility core, the two control
// sets (floating joystick and skill button, left- and right-handed), the
// health bar on the HUD and the death burst.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/life/HealthBar.h"
#include "combat/life/Unit.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "scenes/Widgets.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/RunLayout.h"

namespace scenes {
namespace {

// Tuning a scene editor would hold. With this mass and drag full thrust
// (17) settles near 11 units a second: the 20-unit-high arena in about 2 s.
constexpr float kShipMass = 1.0f;
constexpr float kShipDrag = 1.5f;
constexpr float kDashSpeed = 40.0f;
// UI, in reference pixels (1920 x 1080).
constexpr float kJoyBase = 300;   // maxLength = 120, the dead zone 50 inside it
constexpr float kJoyKnob = 130;
constexpr eng::Vector2 kJoyArea{900, 840};  // leaves the HUD's top strip free
constexpr eng::Vector2 kJoyRest{270, 260};  // from the area's outer bottom corner
constexpr float kSkillArea = 280;
constexpr float kSkillButton = 200;
constexpr eng::Vector2 kSkillAt{230, 230};  // from the opposite bottom corner

eng::GameObject* FindShip() {
    eng::GameObject* ship = nullptr;
    eng::World::Current()->ForEachObject(true, [&ship](eng::GameObject* o) {
        if (!o->CompareTag(GameController::PlayerTag)) return false;
        ship = o;
        return true;
    });
    return ship;
}

ControlInfo AddControlSet(eng::GameObject* ui, int side) {
    const bool right = side == 1;
    const float out = right ? -1.0f : 1.0f;  // towards the screen's middle from the joystick's corner
    ControlInfo info;
    eng::GameObject* set = eng::NewObject(right ? "ControlRight" : "ControlLeft", ui);
    info.moveOption = set;

    // The joystick's touch area: the lower part of its half of the screen.
    eng::GameObject* area = eng::NewObject("JoyArea", set);
    auto* areaWidget = area->AddComponent<eng::Widget>();
    areaWidget->size = kJoyArea;
    areaWidget->depth = -10;
    areaWidget->pivot = right ? eng::Pivot::BottomRight : eng::Pivot::BottomLeft;
    areaWidget->SetAnchor(areaWidget->pivot);
    eng::UiSprite* base = Sprite("JoyBase", area, {}, "joy_base", {kJoyBase, kJoyBase}, -9);
    base->transform().localPosition = {kJoyRest.x * out, kJoyRest.y, 0};
    eng::UiSprite* knob = Sprite("JoyKnob", base->gameObject(), {}, "joy_knob", {kJoyKnob, kJoyKnob}, -8);
    runlayout::SeeThrough(base->gameObject(), base);
    auto* joy = area->AddComponent<TestJoy>();
    joy->bgJoy = base->gameObject();
    joy->handle = knob->gameObject();
    joy->thisImage = areaWidget;
    info.moveJoystick = joy;

    // The skill button in the other bottom corner.
    eng::GameObject* button = eng::NewObject("SkillButton", set);
    auto* buttonWidget = button->AddComponent<eng::Widget>();
    buttonWidget->size = {kSkillArea, kSkillArea};
    buttonWidget->pivot = eng::Pivot::Center;
    buttonWidget->SetAnchor(right ? eng::Pivot::BottomLeft : eng::Pivot::BottomRight,
                            {-kSkillAt.x * out, kSkillAt.y});
    eng::UiSprite* skillBase = Sprite("SkillBase", button, {}, "skill_button", {kSkillButton, kSkillButton}, 0);
    runlayout::SeeThrough(skillBase->gameObject(), skillBase);
    eng::UiSprite* icon = Sprite("SkillIcon", skillBase->gameObject(), {}, art::ActiveSkillSprite(0), {120, 120}, 1);
    eng::UiSprite* fill = Sprite("SkillFill", skillBase->gameObject(), {}, "skill_fill", {kSkillButton, kSkillButton}, 2);
    // Drains downwards as the cool-down runs out.
    fill->color = art::Palette::kSpaceDeep.WithAlpha(0.78f);
    fill->fillDirection = eng::FillDirection::Vertical;
    fill->SetFillAmount(0);
    auto* label = eng::NewObject("CoolDown", skillBase->gameObject())->AddComponent<eng::Label>("0", 76);
    label->bold = true;
    label->depth = 3;
    label->color = art::Palette::kStar;
    label->gameObject()->SetActive(false);
    auto* skill = button->AddComponent<MoveButton>();
    skill->bgJoy = skillBase->gameObject();
    skill->thisImage = buttonWidget;
    skill->fillSkill = fill;
    skill->coolDownText = label;
    skill->buttonSkillImage = icon;
    for (int id = 0; id < 8; ++id) skill->buttonSkillSprites.push_back(art::ActiveSkillSprite(id));
    info.skillButton = skill;
    return info;
}

HealthBar* AddHealthBar(eng::GameObject* ui) {
    eng::GameObject* root = eng::NewObject("HealthBar", ui);
    // Under the experience bar, as wide.
    auto* back = root->AddComponent<eng::UiSprite>("bar_back", eng::Vector2{640, 34});
    back->depth = 2;
    back->SetAnchor(eng::Pivot::Top, runlayout::kHealthBarFromTop);
    runlayout::SeeThrough(root, back);
    eng::UiSprite* fill = Sprite("Fill", root, {}, "bar_fill", {640, 34}, 3);
    fill->color = art::Palette::kConfirm;
    auto* text = eng::NewObject("HpText", root)->AddComponent<eng::Label>("", 26);
    text->bold = true;
    text->depth = 4;
    text->color = art::Palette::kText;
    auto* bar = root->AddComponent<HealthBar>();
    bar->fillBar = fill;
    bar->hpText = text;
    return bar;
}

eng::GameObject* AddDeathBurst() {
    eng::GameObject* fx = eng::NewTemplate("ShipDeathFx");
    auto* ring = fx->AddComponent<eng::ParticleSystem>();
    ring->loop = false;
    ring->duration = 0.6f;
    ring->rateOverTime = 0;
    ring->bursts = {{0.0f, 60}};
    ring->startLifetimeMin = 0.4f;
    ring->startLifetimeMax = 0.9f;
    ring->startSpeedMin = 3.0f;
    ring->startSpeedMax = 9.0f;
    ring->startSizeMin = 0.25f;
    ring->startSizeMax = 0.6f;
    ring->drag = 1.5f;
    ring->startColor = art::Palette::kEnemyOrange;
    ring->sprite = "fx_spark";
    return fx;
}

}  // namespace

void AddShipLife(GamePlayBuild& b) {
    // The movement lives on the hub, so the control sets exist without a ship.
    // On the HUD panel when the run screen made one, so they leave with it.
    const GameUIController* screen = eng::FindObjectOfType<GameUIController>(true);
    eng::GameObject* hud = screen && screen->mainVertical ? screen->mainVertical.Get() : b.ui;
    auto* move = b.hub->AddComponent<PlayerMovement>();
    move->dashSpeed = kDashSpeed;
    move->controlInfos = {AddControlSet(hud, 0), AddControlSet(hud, 1)};
    HealthBar* bar = AddHealthBar(hud);

    eng::GameObject* holder = eng::NewObject("PlayerAbilities");
    auto* abilities = holder->AddComponent<PlayerAbilities>();
    abilities->speed = 12;
    eng::GameObject* list = eng::NewObject("AbilityList", holder);
    abilities->abilityList = list;
    eng::GameObject* core = eng::NewObject("InvicibilityCore", list);
    core->AddComponent<eng::SpriteRenderer>("fx_core")->color = eng::Color::white().WithAlpha(0.85f);
    core->transform().localScale = {1.6f, 1.6f, 1};
    core->SetActive(false);
    abilities->invicibilityCore = core;
    b.game->playerAbilities = abilities;

    eng::GameObject* ship = b.ship ? b.ship : FindShip();
    if (!ship) {
        eng::Log::Info("GamePlay: no object tagged Player; the ship's life and movement have nothing to move");
        return;
    }
    abilities->target = ship;
    move->player = ship;
    auto* body = ship->GetComponent<eng::Rigidbody2D>();
    if (!body) body = ship->AddComponent<eng::Rigidbody2D>();
    body->mass = kShipMass;
    body->linearDrag = kShipDrag;
    body->freezeRotation = true;
    move->body = body;
    auto* unit = ship->AddComponent<Unit>();
    unit->healthBar = bar;
    unit->dieFxPrefab = AddDeathBurst();
}

}  // namespace scenes
