// The heaviest combat frame: the real "GamePlay" scene at chapter 4, wave 40,
// its boss past half health so that its summons come, about 200 enemies from
// the scene's own templates around it, every skill that adds bullets picked
// (scan speed, extra nodes, drones, mines, explosions, the circling balls),
// and about 2,000 bullets on both sides: the ship's scanner volleys topped up
// by real volleys of its weapon, the enemies' own fire topped up by their own
// emitters. The built-in player flies the ship; it takes no damage. Headless,
// one simulated frame of 1/60 s at a time; prints the mean and the worst
// frame and the mean against the 16,667 us frame budget.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>

#include "art/ArtBook.h"
#include "autoplay/AutoPlayer.h"
#include "bench/limit/LimitFrame.h"
#include "bench/support/BenchStore.h"
#include "combat/GameController.h"
#include "combat/RunSettings.h"
#include "combat/shots/PlayerBulletController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/boss/Boss.h"
#include "enemies/shots/EnemyBulletController.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "scenes/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "services/offline/OfflineServices.h"
#include "shots/RylBulletManager.h"

#include "bench/support/CountAllocations.h"
#include "bench/support/Profile.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetUs = 16667.0;
constexpr int kEnemies = 200;
constexpr size_t kMaxGuns = 400;  // the guns topping the enemies' fire up, held from the start
constexpr int kPlayerBullets = 1000;
constexpr int kEnemyBullets = 1000;
constexpr int kWarmBlock = 600;
constexpr int kWarmBlocks = 60;
constexpr int kQuietBlocks = 3;  // the warm-up's last blocks, whose allocations are printed
constexpr int kPrewarmBlock = 10;
constexpr int kFrames = 1200;
constexpr float kPoolHeadroom = 1.5f;
// HEAVY_FRAMES shortens the measured run, e.g. under a profiler.
int FramesToMeasure() {
    const char* v = std::getenv("HEAVY_FRAMES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : kFrames;
}
constexpr int kVolleysPerFrame = 4;
// The skills that add bullets or blasts, with how often each is taken.
constexpr struct {
    int id, times;
} kSkills[] = {{11, 5}, {19, 3}, {14, 3}, {21, 2}, {9, 1}, {13, 1}, {27, 1}, {29, 1}, {6, 2}};

double Us(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}
// This thread's processor time: on a shared machine it leaves out the time
// other programs held the core.
double CpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
// The heap's bytes handed out now.
size_t HeapInUse() { return mallinfo2().uordblks; }
// Pages this thread faulted in: a first touch of memory the frame paid for.
long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt;
}
}  // namespace

int main() {
    Log::SetLevel(LogLevel::Error);
    Log::SetStderr(false);
    bench::BenchStore store("heavy");
    GameData::Chapter = 3;  // chapter 4
    GameData::GameWave = 40;
    GameData::NewGame = 0;
    GameData::TutorialPlay = 0;
    RunSettings::invincible = true;
    RunSettings::autoplay = true;
    scenes::AddGamePlayHook([](scenes::GamePlayBuild&) { autoplay::Attach(); });

    int status = 0;
    {
        World world;
        world.AddFrameEndHook([&store] { store.store().Commit(); });
        art::RegisterArtBook();
        RenderSettings rs;
        rs.mode = RenderMode::Null;
        Renderer renderer(world, rs);
        Audio::Open(AudioMode::Null);
        Physics2D physics(world);
        Input input(world);
        input.SetScreenSize(renderer.width(), renderer.height());
        Ui ui(world);
        ui.AttachInput(input);
        services::OfflineServices offline(services::ServiceSettings{}, true);
        scenes::RegisterAll(world);
        Random::InitState(40);
        if (!world.ActivateSceneNow("GamePlay")) {
            std::fprintf(stderr, "heavy: no GamePlay scene\n");
            return 1;
        }

        // Into the wave until its boss stands in the field.
        Boss* boss = nullptr;
        for (int i = 0; i < 60 * 60 && !boss; ++i) {
            world.Step(kFrame);
            boss = FindObjectOfType<Boss>();
        }
        GameController* gc = GameController::Instance.Get();
        EnemyController* reg = FindObjectOfType<EnemyController>();
        EnemySpawner* spawner = reg ? reg->enemySpawner.Get() : nullptr;
        PlayerBulletController* weapon = FindObjectOfType<PlayerBulletController>();
        RylBulletManager* bullets = RylBulletManager::Instance();
        if (!boss || !gc || !reg || !spawner || !weapon) {
            std::fprintf(stderr, "heavy: the wave-40 boss fight did not start\n");
            return 1;
        }
        for (const auto& s : kSkills)
            for (int k = 0; k < s.times; ++k) gc->PowerUp(s.id);
        // Past half health, so the summons come; too tough to fall in the run.
        Handle<Bot> bossHandle(boss);
        boss->maxHp = 1e12f;
        boss->currentHp = boss->maxHp * 0.45f;

        // The field: the scene's enemy templates, tough enough to stay.
        // Units that leave the field are replaced, one a frame, so a long
        // warm-up keeps it as full as at the start.
        std::vector<Handle<EnemyBulletController>> guns;
        const auto& kinds = spawner->botPrefabs;
        size_t kind = 0;
        auto addEnemy = [&] {
            const GameObject* tmpl = kinds[kind++ % kinds.size()].Get();
            if (!tmpl || tmpl->GetComponent<Boss>()) return;  // one boss: the wave's own
            const float a = Random::Range(0.0f, 360.0f) * kDeg2Rad;
            const float r = Random::Range(4.0f, 12.0f);
            GameObject* e = reg->GetEnemy(tmpl, {std::cos(a) * r, 3.0f + std::sin(a) * r * 0.5f, 0}, 0);
            if (!e) return;
            if (Bot* b = e->GetComponent<Bot>()) b->maxHp = b->currentHp = 1e9f;
            if (auto* g = e->GetComponentInChildren<EnemyBulletController>(); g && guns.size() < kMaxGuns)
                guns.emplace_back(g);
        };
        for (int i = 0; reg->LiveCount() < kEnemies && i < 4 * kEnemies; ++i) addEnemy();

        guns.reserve(kMaxGuns);
        int slot = 0;
        size_t gun = 0;
        long topUpAllocs = 0;
        double worst = 0, total = 0, cpu = 0, lastCpu = 0, worstCpu = 0;
        auto frame = [&] {
            // Each side topped up with its own real volleys.
            for (int k = 0; k < kVolleysPerFrame && bullets->LivePlayerCount() < kPlayerBullets; ++k) {
                weapon->Fire(slot);
                slot = (slot + 1) % 15;
            }
            for (int k = 0; k < kVolleysPerFrame && bullets->LiveEnemyCount() < kEnemyBullets && !guns.empty();
                 ++k, gun = (gun + 1) % guns.size())
                if (EnemyBulletController* g = guns[gun].Get(); g && g->gameObject()->activeInHierarchy()) g->Shot();
            if (reg->LiveCount() < kEnemies) {
                // The benchmark's own stand-in for the wave: not the frame's.
                const long a0 = bench::g_allocs.load(std::memory_order_relaxed);
                const bool tracing = bench::g_tracing;
                bench::g_tracing = false;
                addEnemy();
                bench::g_tracing = tracing;
                topUpAllocs += bench::g_allocs.load(std::memory_order_relaxed) - a0;
            }
            if (Bot* b = bossHandle.Get()) b->currentHp = std::max(b->currentHp, b->maxHp * 0.3f);
            const double c0 = CpuUs();
            auto t0 = Clock::now();
            world.Step(kFrame);
            const double us = Us(t0, Clock::now());
            lastCpu = CpuUs() - c0;
            return us;
        };
        const int frames = FramesToMeasure();
        // A fixed stretch of the fight, so every run, and every version of the
        // code, measures the same part of it: ten minutes, long enough for the
        // pools, kept storage and the status effects of fresh summons to have
        // met the fight's sizes. Pools still reach new high-water marks now
        // and then (a burst of hits, one more unit alight), so a sixth of the
        // way every pool is filled at once to half again what it holds, the
        // marks a much longer fight would reach (again a third of the way, if
        // frames still allocate); the blocks after it give those copies their
        // first use. Chains of blasts still take a pool past its mark now and
        // then (near 26,000 and 31,000 frames), none in the last blocks.
        int warm = 0;
        size_t pooledBefore = 0, pooledAfter = 0;
        long lastBlockAllocs = -1, lastAllocs = 0;
        size_t heapQuiet = 0;
        for (int block = 0; block < kWarmBlocks; ++block) {
            if (block == kPrewarmBlock || (block == 2 * kPrewarmBlock && lastBlockAllocs != 0)) {
                if (block == kPrewarmBlock) pooledBefore = Pool::CopyCount();
                Pool::PrewarmAll(kPoolHeadroom);
                pooledAfter = Pool::CopyCount();
            }
            if (block == kWarmBlocks - kQuietBlocks) heapQuiet = HeapInUse();
            const long a0 = bench::g_allocs.load(std::memory_order_relaxed) - topUpAllocs;
            for (int i = 0; i < kWarmBlock; ++i) frame();
            warm += kWarmBlock;
            lastBlockAllocs = bench::g_allocs.load(std::memory_order_relaxed) - topUpAllocs - a0;
            if (block >= kWarmBlocks - kQuietBlocks) lastAllocs += lastBlockAllocs;
            if (std::getenv("HEAVY_WARM_LOG"))
                std::fprintf(stderr, "warm block %d: %ld allocations\n", block, lastBlockAllocs);
        }
        // The floor, on a field of this one's size, frame for frame beside it
        // so drift in the machine's speed hits both alike; made before the
        // count starts, so its own arrays are not counted as the frame's.
        bench::LimitFrame limit({reg->LiveCount(), bullets->LivePlayerCount(), bullets->LiveEnemyCount()});
        for (int i = 0; i < 60; ++i) limit.Step(static_cast<float>(kFrame));
        const long allocs0 = bench::g_allocs.load(std::memory_order_relaxed) - topUpAllocs;
        const long faults0 = MinorFaults();
        const size_t heapBefore = HeapInUse();
        double limitTotal = 0;
        size_t limitHits = 0;
        BENCH_TRACE_START();
        const bool spikes = std::getenv("HEAVY_SPIKES") != nullptr;
        BENCH_PROFILE_START();
        for (int i = 0; i < frames; ++i) {
            const double us = frame();
            total += us;
            cpu += lastCpu;
            worst = std::max(worst, us);
            worstCpu = std::max(worstCpu, lastCpu);
            if (spikes && lastCpu > 1200) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const double end = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
                std::fprintf(stderr, "spike: frame %d, %.0f us processor time, %.6f to %.6f\n", i, lastCpu, end - us / 1e6, end);
            }
            BENCH_PROFILE_STOP();
            const auto l0 = Clock::now();
            limitHits += limit.Step(static_cast<float>(kFrame));
            limitTotal += Us(l0, Clock::now());
            BENCH_PROFILE_START();
        }
        BENCH_PROFILE_STOP();
        BENCH_TRACE_STOP();
        const long allocs = bench::g_allocs.load(std::memory_order_relaxed) - topUpAllocs - allocs0;
        const long faults = MinorFaults() - faults0;
        const size_t heapAfter = HeapInUse();
        const double mean = total / frames;
        std::printf("heavy field: boss %s, %d enemies, %d player bullets, %d enemy bullets\n",
                    bossHandle ? "in the fight" : "gone", reg->LiveCount(), bullets->LivePlayerCount(),
                    bullets->LiveEnemyCount());
        std::printf("heavy frame: %.0f us mean, %.0f us worst\n", mean, worst);
        std::printf("heavy frame ratio sim/budget: %.2f\n", mean / kBudgetUs);
        std::printf("heavy frame processor time: %.0f us mean, %.0f us worst\n", cpu / frames, worstCpu);
        std::printf(
            "heavy warm-up: %d frames; heap in use %.1f MiB %d frames before its end, %.1f MiB at its end, %.1f MiB "
            "after the measured frames\n",
            warm, static_cast<double>(heapQuiet) / (1 << 20), kQuietBlocks * kWarmBlock,
            static_cast<double>(heapBefore) / (1 << 20), static_cast<double>(heapAfter) / (1 << 20));
        std::printf("heavy warm-up pools: %zu copies, filled to %zu; %ld allocations in its last %d frames\n",
                    pooledBefore, pooledAfter, lastAllocs, kQuietBlocks * kWarmBlock);
        std::printf("heavy frame page faults: %ld in %d frames\n", faults, frames);
        std::printf("heavy frame allocations: %ld\n", (allocs + frames - 1) / frames);
        std::printf("heavy frame allocations in all: %ld in %d frames (the field's top-up of enemies left out)\n",
                    allocs, frames);
        std::printf("limit frame: %.1f us, %.1f hits a frame, on a field of the same counts\n", limitTotal / frames,
                    static_cast<double>(limitHits) / frames);
        std::printf("heavy frame / limit: %.1f\n", total / limitTotal);
        world.Quit();
    }
    Audio::Close();
    scenes::ClearGamePlayHooks();
    return status;
}
