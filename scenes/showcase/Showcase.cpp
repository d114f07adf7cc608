/*
 * Builds the showcase scene in code: a world of ships, enemies, pickups and effects, then a UI
 * panel over it. BuildShowcase registers the art, calls BuildWorld and then BuildUi; the small
 * behaviours at the top are attached to the built objects and carry all later motion. Gun spawns
 * bullets that Mover carries off, Fireworks spawns explosions that remove themselves, and Sway and
 * Spin move what stays. Sounds go through an AudioSource found at the moment of playing, which
 * BuildWorld puts on the camera.
 */
#include "scenes/showcase/Showcase.h"

#include <cmath>
#include <string>

#include "art/ArtBook.h"
#include "art/Starfield.h"
#include "art/sfx/Sfx.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "scenes/Widgets.h"

namespace scenes {
using namespace eng;
using art::Element;
namespace Palette = art::Palette;

namespace {

// Moves its object in a straight line and removes it past the screen's edge.
struct Mover : Behaviour<Mover> {
    Vector2 velocity;
    // In world units, and tested against y alone. It lies one unit beyond the camera size of 5, so
    // a bullet is out of view before it goes. A ship's bullet starts near y = -2.5 and, at 9 units
    // a second, lasts a little under a second.
    float limit = 6.0f;
    void Update() override {
        // The velocity already includes the heading, so the bullet's own rotation must not turn it
        // a second time.
        transform().Translate(Vector3(velocity * Time::deltaTime()), true);
        if (std::fabs(transform().position().y) > limit) Destroy(gameObject());
    }
};

// A slow figure-of-eight drift about the start point.
struct Sway : Behaviour<Sway> {
    Vector2 amplitude{0.25f, 0.12f};
    float speed = 1.0f, phase = 0;
    Vector3 home;
    // The drift is measured from wherever the object stands when Start runs, so place it before
    // then. Later changes to localPosition are overwritten by the next Update.
    void Start() override { home = transform().localPosition; }
    void Update() override {
        float t = Time::time() * speed + phase;
        // The vertical sine runs at twice the horizontal rate, which draws the eight. With
        // amplitude.x at 0 it becomes a plain bob: at speed 2 one bob takes about 1.57 seconds.
        // The position is computed from the clock, not accumulated, so it can't wander away from
        // home.
        transform().localPosition = home + Vector3(std::sin(t) * amplitude.x, std::sin(t * 2) * amplitude.y, 0);
    }
};

// Turns its object at a steady rate whatever the frame rate. It touches only the rotation, so it
// can share an object with Sway, which writes only the position.
struct Spin : Behaviour<Spin> {
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate(degreesPerSecond * Time::deltaTime()); }
};

// The position and rotation are local to the parent, or to the world when there is none. The
// sorting layer is left to the caller, who sets it on the returned object's SpriteRenderer.
GameObject* SpriteObject(const std::string& name, const std::string& sprite, Vector2 at, float rotation = 0,
                         GameObject* parent = nullptr) {
    GameObject* g = NewObject(name, parent);
    g->transform().localPosition = at;
    g->transform().localRotation = rotation;
    g->AddComponent<SpriteRenderer>(sprite);
    return g;
}

// Fires a bullet with a trail every `interval` seconds.
struct Gun : Behaviour<Gun> {
    std::string sprite;
    Color trail = Color::white();
    // The heading is in degrees and is added to the object's own rotation: 0 fires the way the
    // object points, 180 fires out of its back.
    float interval = 0.4f, speed = 9.0f, heading = 0;
    std::string layer = "Bullet";
    // The random first delay, between nothing and one interval, keeps guns that were built
    // together from firing in step.
    void Start() override { InvokeRepeating("Fire", interval * Random::Value(), interval, &Gun::Fire); }
    void Fire() {
        Vector2 dir = Mathf::DirectionOf(transform().rotation() + heading);
        // The bullet gets no parent, so it flies on independently of its shooter's sway and spin.
        // It starts 0.6 units out along the firing direction, clear of the shooter's centre.
        GameObject* b = SpriteObject("Bullet", sprite, Vector2(transform().position()) + dir * 0.6f,
                                     transform().rotation() + heading);
        b->GetComponent<SpriteRenderer>()->sortingLayerName = layer;
        auto* tr = b->AddComponent<TrailRenderer>();
        tr->time = 0.25f;
        tr->startWidth = 0.16f;
        tr->endWidth = 0.0f;
        tr->startColor = trail.WithAlpha(0.8f);
        tr->endColor = trail.WithAlpha(0.0f);
        tr->sortingLayerName = layer;
        // Draws the trail behind the bullet's sprite, since both share a layer. At 0.25 seconds
        // the trail is about 2.25 units long at speed 9, and 0.75 at speed 3.
        tr->sortingOrder = -1;
        b->AddComponent<Mover>()->velocity = dir * speed;
    }
};

// An explosion now and then: a burst of sparks, a glow and an expanding ring.
struct Fireworks : Behaviour<Fireworks> {
    float interval = 1.3f;
    void Start() override { InvokeRepeating("Boom", 0.2f, interval, &Fireworks::Boom); }
    void Boom() {
        Vector2 at{Random::Range(-5.5f, 2.5f), Random::Range(-0.2f, 1.2f)};
        Color c = Random::Value() < 0.5f ? Palette::kEnemyOrange : Palette::kEnemyPink;
        GameObject* g = NewObject("Explosion");
        g->transform().localPosition = at;
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.2f;
        // No steady stream: all 36 sparks come from the single burst at time 0.
        ps->rateOverTime = 0;
        ps->bursts = {{0, 36}};
        ps->startSpeedMin = 1.5f;
        ps->startSpeedMax = 5.0f;
        ps->startLifetimeMin = 0.4f;
        ps->startLifetimeMax = 0.9f;
        ps->startSizeMin = 0.12f;
        ps->startSizeMax = 0.3f;
        ps->drag = 2.5f;
        ps->startColor = c;
        ps->colorOverLifetimeStart = Color::white();
        ps->colorOverLifetimeEnd = Color(1, 0.6f, 0.3f, 0);
        ps->sortingLayerName = "Effect";
        // The ring grows on a child, so the sparks keep their own scale.
        GameObject* r = NewObject("Ring", g);
        auto* ring = r->AddComponent<SpriteRenderer>("fx_ring");
        ring->color = Palette::Lighter(c, 0.4f);
        ring->blend = BlendMode::Additive;
        ring->sortingLayerName = "Effect";
        r->transform().localScale = {0.2f, 0.2f, 1};
        auto* grow = r->AddComponent<TweenScale>();
        grow->from = {0.2f, 0.2f, 1};
        grow->to = {1.6f, 1.6f, 1};
        grow->duration = 0.5f;
        grow->method = TweenEase::EaseOut;
        auto* fade = r->AddComponent<TweenColor>();
        // Read after the ring's colour is set above, so the fade starts from the lightened tint
        // and ends at the same tint with no alpha.
        fade->from = ring->color;
        fade->to = ring->color.WithAlpha(0);
        fade->duration = 0.5f;
        // Takes the ring along as a child. The delay must outlast the longest spark, 0.9 seconds,
        // and the ring's 0.5; being shorter than the default interval of 1.3, it also clears one
        // explosion before the next.
        Destroy(g, 1.2f);
        if (auto* src = FindObjectOfType<AudioSource>()) src->PlayOneShot("Explode", 0.5f);
    }
};

// Sweeps a bar's fill amount up and round again.
struct FillSweep : Behaviour<FillSweep> {
    float period = 3.0f;
    void Update() override {
        // Maps the cycle onto 0.15 to 1, so the bar is never empty: with a period of 3, at 1.5
        // seconds the fill is 0.5 * 0.85 + 0.15 = 0.575. At the end of a period it jumps back to
        // 0.15.
        if (auto* s = GetComponent<UiSprite>()) s->SetFillAmount(Mathf::Repeat(Time::time() / period, 1.0f) * 0.85f + 0.15f);
    }
};

void BuildWorld() {
    GameObject* cam = NewObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = kShowcaseCameraSize;
    // Carries the music and also plays the one-shot sounds of the explosions and the play button,
    // which look up an AudioSource by type and stay silent if there is none.
    auto* music = cam->AddComponent<AudioSource>();
    music->clip = art::sfx::kMenuMusic;
    music->loop = true;
    music->volume = 0.5f;
    music->playOnAwake = true;

    NewObject("Starfield")->AddComponent<art::Starfield>();
    NewObject("Fireworks")->AddComponent<Fireworks>();

    // Enemies along the top, facing down, firing back.
    struct E {
        const char* sprite;
        float x;
        bool faces;
    };
    // The flag says whether the sprite is turned by 180 degrees to face down; the others stay
    // upright. The order matters too, as the index sets each enemy's phase, speed, bullet colour
    // and firing interval.
    const E enemies[] = {{"enemy_dart", -7.4f, true}, {"enemy_saucer", -5.2f, false}, {"enemy_mine", -3.0f, false},
                         {"enemy_wasp", -0.8f, true}, {"enemy_ring", 1.4f, true},     {"enemy_turret", 3.4f, true}};
    GameObject* mine = nullptr;
    GameObject* wasp = nullptr;
    int i = 0;
    for (const E& e : enemies) {
        GameObject* g = SpriteObject(e.sprite, e.sprite, {e.x, 2.7f}, e.faces ? 180.0f : 0.0f);
        g->GetComponent<SpriteRenderer>()->sortingLayerName = "Enemy";
        auto* sway = g->AddComponent<Sway>();
        // Phase and speed both vary with the index so the row doesn't move as one block: the
        // fourth enemy, i = 3, gets phase 3.9 and speed 1.1.
        sway->phase = i * 1.3f;
        sway->speed = 0.8f + 0.1f * i;
        if (std::string(e.sprite) == "enemy_mine") {
            // The gun reads the rotation at each shot, so this enemy's bullets leave in a slowly
            // turning direction.
            g->AddComponent<Spin>()->degreesPerSecond = 40;
            mine = g;
        }
        if (std::string(e.sprite) == "enemy_wasp") wasp = g;
        auto* gun = g->AddComponent<Gun>();
        gun->sprite = i % 2 ? "bullet_enemy_orange" : "bullet_enemy_pink";
        gun->trail = i % 2 ? Palette::kEnemyOrange : Palette::kEnemyPink;
        gun->interval = 1.1f + 0.15f * i;
        gun->speed = 3.0f;
        // Either way the sum of rotation and heading starts at 180: a turned sprite brings it in
        // its rotation, an upright one needs it here.
        gun->heading = e.faces ? 0.0f : 180.0f;
        ++i;
    }

    // The five ships along the bottom, each with exhaust and a gun.
    GameObject* thunder = nullptr;
    for (int k = 0; k < 5; ++k) {
        // Relies on the values 0 to 4 of Element being the five ships. The same value picks the
        // ship's sprite, bullet and colours, so they stay matched.
        auto el = static_cast<Element>(k);
        GameObject* ship = NewObject(art::ShipSprite(el));
        ship->transform().localPosition = {-7.0f + 2.4f * k, -3.1f};
        auto* anim = ship->AddComponent<SkeletonAnimation>();
        anim->sprite = art::ShipSprite(el);
        anim->sortingLayerName = "Player";
        anim->startingAnimation = "idle_ingame";
        // The key must be the same name as startingAnimation above. The number grows with k, from
        // 2.0 to 2.8, so the ships don't idle in unison.
        anim->animations["idle_ingame"] = {2.0f + 0.2f * k, {}};
        anim->timeScale = 1.0f;
        GameObject* exhaust = NewObject("Exhaust", ship);
        exhaust->transform().localPosition = {0, -0.55f};
        // Points the stream backwards, away from the nose. As a child of the ship, the exhaust
        // moves with it, and the sorting order of -1 below keeps it behind the hull.
        exhaust->transform().localRotation = 180;
        auto* ps = exhaust->AddComponent<ParticleSystem>();
        ps->rateOverTime = 45;
        ps->shapeAngle = 26;
        ps->startSpeedMin = 1.5f;
        ps->startSpeedMax = 2.6f;
        ps->startLifetimeMin = 0.2f;
        ps->startLifetimeMax = 0.4f;
        ps->startSizeMin = 0.2f;
        ps->startSizeMax = 0.34f;
        ps->startColor = Palette::Of(el);
        ps->colorOverLifetimeStart = Color::white();
        ps->colorOverLifetimeEnd = Palette::Of(el).WithAlpha(0);
        ps->sortingLayerName = "Player";
        ps->sortingOrder = -1;
        auto* gun = ship->AddComponent<Gun>();
        gun->sprite = art::BulletSprite(el);
        gun->trail = Palette::Of(el);
        // From 0.32 seconds for the first ship to 0.44 for the last, so their volleys drift apart.
        // Speed and heading keep Gun's defaults: straight up at 9 units a second.
        gun->interval = 0.32f + 0.03f * k;
        if (el == Element::Thunder) thunder = ship;
    }

    // A thunder chain: ship to mine, mine to wasp.
    auto bolt = [](const char* name, GameObject* a, GameObject* b) {
        GameObject* g = NewObject(name);
        auto* lb = g->AddComponent<LightningBolt>();
        lb->sortingLayerName = "Effect";
        // Gives the bolt valid ends at once, before Follow first runs. The start is lifted by 0.7
        // units in both bolts, the end is not.
        lb->SetPoints(a->transform().position() + Vector3(0, 0.7f, 0), b->transform().position());
        // Keeps the bolt attached to two swaying objects. It works in LateUpdate so that it reads
        // positions after Sway's Update has moved them in the same frame. If either handle is
        // empty, the bolt stays where it last was.
        struct Follow : Behaviour<Follow> {
            Handle<GameObject> from, to;
            void LateUpdate() override {
                if (!from || !to) return;
                auto* l = GetComponent<LightningBolt>();
                l->startPosition = from->transform().position() + Vector3(0, 0.7f, 0);
                l->endPosition = to->transform().position();
            }
        };
        auto* f = g->AddComponent<Follow>();
        f->from = a;
        f->to = b;
    };
    // Each bolt is built only if the loops above found both its ends, so renaming or dropping one
    // of those sprites leaves out a bolt instead of dereferencing null.
    if (thunder && mine) bolt("Lightning", thunder, mine);
    if (mine && wasp) bolt("Chain", mine, wasp);

    // Pickups: the node stays put (screenshots check it); the rest bob.
    GameObject* node = SpriteObject("Node", "node", kShowcaseNodePosition);
    node->GetComponent<SpriteRenderer>()->sortingLayerName = "Top";
    const char* pickups[] = {"star_exp", "icon_coin", "icon_gem", "icon_energy"};
    for (int k = 0; k < 4; ++k) {
        // Same height as the node and to its right, at x = -6, -4.85, -3.7 and -2.55.
        GameObject* g = SpriteObject(pickups[k], pickups[k], {-6.0f + 1.15f * k, -0.9f});
        g->GetComponent<SpriteRenderer>()->sortingLayerName = "Top";
        auto* s = g->AddComponent<Sway>();
        s->amplitude = {0, 0.12f};
        s->phase = k * 0.8f;
        s->speed = 2.0f;
    }
}

// The scenes' label with an alignment in a box of its own.
Label* BoxedText(const std::string& name, GameObject* parent, Vector2 at, const std::string& text, float size,
                 Color color, bool bold, TextAlign align = TextAlign::Center, Vector2 box = {0, 0}) {
    auto* l = Text(name, parent, at, text, size, color, bold, 0);
    l->alignment = align;
    l->size = box;
    return l;
}

void BuildUi() {
    GameObject* root = NewUiRoot("Showcase UI");

    BoxedText("Title", root, {-640, 470}, "PULSEWING", 64, Palette::kText, true, TextAlign::Left, {560, 80});
    BoxedText("Subtitle", root, {-640, 410}, "toolkit showcase", 30, Palette::kTextDim, false, TextAlign::Left, {560, 40});

    GameObject* panel = Node("Panel", root, {700, 20});
    panel->AddComponent<Panel>()->depth = 1;
    panel->AddComponent<UiSprite>("panel", Vector2{460, 620});
    BoxedText("Header", panel, {0, 245}, "ARSENAL", 46, Palette::kText, true);

    struct Row {
        const char* icon;
        const char* name;
        const char* value;
        Color color;
    };
    const Row rows[] = {{"icon_coin", "Coins", "12,450", Palette::kCoin},
                        {"icon_gem", "Gems", "320", Palette::Lighter(Palette::kGem, 0.35f)},
                        {"icon_energy", "Energy", "5/5", Palette::kEnergy}};
    // Rows step down by 82 from the top one, at y = 150, 68 and -14. The row's name also forms the
    // names of its icon and value objects, so it should stay unique within the panel.
    for (int k = 0; k < 3; ++k) {
        float y = 150 - 82.0f * k;
        GameObject* icon = Node(std::string(rows[k].name) + "Icon", panel, {-150, y});
        icon->AddComponent<UiSprite>(rows[k].icon, Vector2{64, 64});
        if (k == 0) {
            auto* pulse = icon->AddComponent<TweenScale>();
            pulse->from = {1, 1, 1};
            pulse->to = {1.15f, 1.15f, 1};
            pulse->duration = 0.7f;
            pulse->style = TweenStyle::PingPong;
            pulse->method = TweenEase::EaseInOut;
        }
        BoxedText(rows[k].name, panel, {-4, y}, rows[k].name, 30, Palette::kTextDim, false, TextAlign::Left, {200, 44});
        BoxedText(std::string(rows[k].name) + "Value", panel, {112, y}, rows[k].value, 38, rows[k].color, true,
                  TextAlign::Right, {180, 48});
    }

    BoxedText("ExpLabel", panel, {-150, -95}, "EXP", 28, Palette::kTextDim, true, TextAlign::Left, {120, 36});
    BoxedText("LevelLabel", panel, {150, -95}, "LV 7", 28, Palette::kStar, true, TextAlign::Right, {120, 36});
    Node("BarBack", panel, {0, -135})->AddComponent<UiSprite>("bar_back", Vector2{380, 40});
    GameObject* fill = Node("BarFill", panel, {0, -135});
    // Four units smaller than the back on each side, which leaves a rim showing. FillSweep drives
    // the UiSprite of its own object, so it has to sit on this node and not on the back.
    auto* fs = fill->AddComponent<UiSprite>("bar_fill", Vector2{372, 32});
    fs->color = Palette::kNode;
    fs->depth = 1;
    fill->AddComponent<FillSweep>();

    GameObject* button = Node("PlayButton", panel, {0, -225});
    button->AddComponent<UiSprite>("button_green", Vector2{300, 96});
    // The handler captures nothing and looks for the AudioSource on each click, so it holds no
    // pointer that could outlive its object.
    button->AddComponent<Button>()->onClick.Add([] {
        if (auto* src = FindObjectOfType<AudioSource>()) src->PlayOneShot("Click");
    });
    button->AddComponent<ButtonScale>();
    auto* label = BoxedText("Label", button, {0, 2}, "PLAY", 44, Color::white(), true);
    label->depth = 1;
    // Tints the button back and forth between white and a pale green, while the label, a child
    // with its own colour and a higher depth, is drawn over it.
    auto* glow = button->AddComponent<TweenColor>();
    glow->from = Color::white();
    glow->to = Color::Bytes(200, 255, 220);
    glow->duration = 0.9f;
    glow->style = TweenStyle::PingPong;
}

}  // namespace

void BuildShowcase() {
    // Comes first because the objects built next refer to their sprites by name.
    art::RegisterArtBook();
    BuildWorld();
    BuildUi();
}

// Only hands the builder over under the scene's name; nothing is built here. A current World must
// already exist, as the pointer is used unchecked.
void RegisterShowcaseScene() { World::Current()->RegisterScene(kShowcaseScene, BuildShowcase); }

}  // namespace scenes
