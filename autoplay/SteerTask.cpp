#include "autoplay/SteerTask.h"

#include <string>
#include <vector>

#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/level/StarExp.h"
#include "combat/life/Unit.h"
#include "combat/pulse/Pulse.h"
#include "combat/ui/GameUIController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/LoadWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"
#include "shots/RylBullet.h"
#include "shots/RylBulletManager.h"

namespace autoplay {

eng::Vector2 SteerPull(eng::Vector2 ship, eng::Vector2 at, float reach, float weight, bool repel) {
    const eng::Vector2 d = repel ? ship - at : at - ship;
    const float len = d.Magnitude();
    if (len < 1e-4f || len > reach) return {};
    // Near things count most; a pull towards something fades as it gets close.
    const float k = repel ? (1.0f - len / reach) * (1.0f - len / reach) : 1.0f - 0.5f * len / reach;
    return d * (weight * k / len);
}

namespace {

constexpr int kFinger = 5;             // not the mouse (0) nor the taps (9)
constexpr float kKnobPixels = 110.0f;  // window pixels from the base: past the dead zone
constexpr int kPickupScanFrames = 30;  // stars and pickups have no registry: look twice a second
constexpr float kBulletReach = 2.5f, kBodyReach = 4.0f, kPickupReach = 30.0f;
// Past this the weapon's bullets fade before they arrive: close in first.
constexpr float kFireReach = 14.0f;
// A threat weaker than this is not worth turning the weapon away from its target.
constexpr float kDodge = 0.35f;

eng::Vector2 Flat(eng::Vector3 v) { return {v.x, v.y}; }

class SteerTask final : public Task {
public:
    const char* Name() const override { return "steer"; }
    explicit SteerTask(const char* scene) : scene_(scene) {}
    const char* Scene() const override { return scene_; }

    bool Act(Gestures& g) override {
        TestJoy* joy = ActiveStick();
        const GameController* game = GameController::Instance.Get();
        const Unit* unit = Unit::Instance.Get();
        eng::Ui* ui = eng::Ui::Current();
        const bool canSteer = joy && joy->thisImage && ui && game && game->player && !game->isPausing &&
                              unit && !unit->dead() && TestJoy::ControlsOpen();
        if (!canSteer) {
            Let(g);
            return false;
        }
        const eng::Vector2 ship = Flat(game->player->transform().position());
        const eng::Vector2 want = Desire(ship);
        if (want.Magnitude() < 0.15f) {
            // Nothing worth moving for: let go, the weapon aims by itself.
            Let(g);
            return false;
        }
        const eng::Vector2 base = ui->WindowPointOf(*joy->bgJoy->GetComponent<eng::Widget>());
        if (!g.IsDown(kFinger) || joy->model().finger() != kFinger) {
            g.Release(kFinger);
            g.Press(kFinger, base);
            pressedAt_ = base;
            static const std::string kHold = "autoplay: steer hold";  // made once: a hold may come every frame
            if (!holding_) eng::Log::Debug(kHold);
            holding_ = true;
            return false;
        }
        const eng::Vector2 dir = want.Normalized();
        g.MoveTo(kFinger, pressedAt_ + eng::Vector2{dir.x, -dir.y} * kKnobPixels);  // window y points down
        return false;  // steering never takes the frame from the panels' taps
    }

private:
    void Let(Gestures& g) {
        g.Release(kFinger);
        static const std::string kRelease = "autoplay: steer release";
        if (holding_) eng::Log::Debug(kRelease);
        holding_ = false;
    }

    static TestJoy* ActiveStick() {
        PlayerMovement* m = PlayerMovement::Instance.Get();
        return m ? m->ActiveJoystick() : nullptr;
    }

    // With enemies about, the ship mostly stands still with the stick let go,
    // so the weapon turns to the nearest one; it moves only to dodge what is
    // about to hit it or to close in on enemies out of reach.
    eng::Vector2 Desire(eng::Vector2 ship) {
        eng::Vector2 threat;
        if (RylBulletManager* bullets = RylBulletManager::StoredInstance()) {
            const auto& list = bullets->bulletList;
            const size_t n = list.size();
            // The ship's own rounds are no threat: skipped unread. A live
            // slot knows where its round is: no handle or bullet is read.
            for (size_t k = 0; k < n; ++k) {
                if (list[k].playerSide || !list[k].at) continue;
                const eng::Transform& t = *list[k].at;
                // Most rounds are out of reach (no pull): skip the tag test for them.
                const eng::Vector2 at = Flat(t.position());
                if ((ship - at).Magnitude() > kBulletReach || !t.gameObject()->CompareTag("EnemyProjectile")) continue;
                threat += SteerPull(ship, at, kBulletReach, 3.0f, true);
            }
        }
        EnemyController* enemies = EnemyController::Find();
        const Bot* anyEnemy = nullptr;
        if (enemies) {
            for (const eng::Handle<Bot>& h : enemies->listEnemies)
                if (const Bot* bot = h.Get(); bot && !bot->destroyed) {
                    anyEnemy = bot;
                    threat += SteerPull(ship, Flat(bot->transform().position()), kBodyReach, 4.0f, true);
                }
        }
        if (anyEnemy) {
            if (threat.Magnitude() > kDodge) return threat;
            const eng::Transform* target = enemies->GetClosestEnemy();
            NoteOffScreen(target ? nullptr : anyEnemy);
            if (target) {
                const eng::Vector2 d = Flat(target->position()) - ship;
                return d.Magnitude() > kFireReach ? d.Normalized() + threat : eng::Vector2{};
            }
            // None in the aim's reach (off screen or at its very edge): fly at
            // the nearest one, facing it, so the volleys go its way.
            const eng::Vector2 d = Flat(Nearest(*enemies, ship)->transform().position()) - ship;
            return d.Magnitude() > 1e-3f ? d.Normalized() + threat : threat;
        }
        NoteOffScreen(nullptr);
        eng::Vector2 want = threat;
        const LoadWave* portal = LoadWave::Instance.Get();
        const GameController* run = GameController::Instance.Get();
        const eng::TweenPosition* carrier = run ? run->angleShipTweenPosition.Get() : nullptr;
        if (carrier && carrier->gameObject()->activeInHierarchy()) {
            // The support ship of a package wave: its panel opens on contact.
            want += SteerPull(ship, Flat(carrier->transform().position()), 1e6f, 2.0f, false);
        } else if (portal && portal->loadWave && portal->loadWave->activeInHierarchy()) {
            want += SteerPull(ship, Flat(portal->loadWave->transform().position()), 1e6f, 2.0f, false);
        } else if (const eng::GameObject* near = NearestPickup(ship)) {
            want += SteerPull(ship, Flat(near->transform().position()), kPickupReach, 1.0f, false);
        }
        return want;
    }

    static const Bot* Nearest(const EnemyController& enemies, eng::Vector2 ship) {
        const Bot* best = nullptr;
        float bestD = 0;
        for (const eng::Handle<Bot>& h : enemies.listEnemies)
            if (const Bot* bot = h.Get(); bot && !bot->destroyed) {
                const float d = (Flat(bot->transform().position()) - ship).SqrMagnitude();
                if (!best || d < bestD) best = bot, bestD = d;
            }
        return best;
    }

    // Once as it begins: every live enemy is outside the aim's reach (a wave
    // held open by one shows here with where it waits).
    void NoteOffScreen(const Bot* bot) {
        if (!bot) {
            offScreenFrames_ = 0;
            return;
        }
        if (++offScreenFrames_ != kOffScreenNoteFrames) return;
        const eng::Vector3 p = bot->transform().position();
        eng::Log::Debug(std::string("autoplay: no enemy on screen for 10 s, ") + bot->KindName() + " at " +
                        std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }

    // Stars and node pickups are few and slow: a walk twice a second keeps
    // the frames cheap, and the nearest of the last walk is good enough.
    const eng::GameObject* NearestPickup(eng::Vector2 ship) {
        if (--scanIn_ <= 0) {
            scanIn_ = kPickupScanFrames;
            pickups_.clear();
            eng::World::Current()->ForEachObject(false, [this](eng::GameObject* o) {
                const StarExp* star = o->GetComponent<StarExp>();
                if ((star && !star->collected()) || o->GetComponent<Pulse>()) pickups_.emplace_back(o);
            });
        }
        const eng::GameObject* best = nullptr;
        float bestD = 1e30f;
        for (const eng::Handle<eng::GameObject>& h : pickups_) {
            const eng::GameObject* o = h.Get();
            if (!o || !o->activeInHierarchy()) continue;
            const float d = (Flat(o->transform().position()) - ship).SqrMagnitude();
            if (d < bestD) {
                bestD = d;
                best = o;
            }
        }
        return best;
    }

    const char* scene_;
    static constexpr int kOffScreenNoteFrames = 600;
    int offScreenFrames_ = 0;
    eng::Vector2 pressedAt_;
    bool holding_ = false;
    int scanIn_ = 0;
    std::vector<eng::Handle<eng::GameObject>> pickups_;
};

}  // namespace

std::shared_ptr<Task> MakeSteerTask(const char* scene) { return std::make_shared<SteerTask>(scene); }

}  // namespace autoplay
