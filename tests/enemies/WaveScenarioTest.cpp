#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "enemies/LoadWave.h"
#include "engine/core/Log.h"
#include "tests/support/EnemyFixture.h"

using enemytest::RunScene;

// Waves 1 to 11 of chapter 1 with every enemy killed the moment it is listed
// and the ship flying into each portal as it opens.
TEST(WaveScenario, WavesOneToElevenInOrder) {
    RunScene run;
    eng::LogCapture log;
    run.Build(true, 0, 1);
    std::vector<int> gameWaves{GameData::GameWave};
    bool sawPackageShip = false;
    // Frames before each wave's first formation is due in which an enemy was already listed.
    int strayFrames = 0;
    int bannerFrames[12] = {};
    auto tick = [&] {
        // From the wave's number changing to 1 s after its banner, nothing is listed.
        if (const int w = GameData::GameWave; w >= 2 && w <= 11) {
            if (log.Contains("wave: " + std::to_string(w) + " start")) ++bannerFrames[w];
            if (bannerFrames[w] < 55 && run.registry->LiveCount() > 0) ++strayFrames;
        }
        for (Bot* b : run.Live()) b->TakeDamageOnly({1e9f});
        // Into the portal once it has grown, out again once it is gone.
        if (LoadWave* lw = LoadWave::Instance.Get(); lw && lw->loadWave)
            run.ship->transform().SetPosition({0, 0, 0});
        else
            run.ship->transform().SetPosition({0, -6, 0});
        if (gameWaves.back() != GameData::GameWave) gameWaves.push_back(GameData::GameWave);
        sawPackageShip |= log.Contains("package: taken");
        return log.Contains("wave: 11 start");
    };
    const bool reached = run.hw.StepUntil(tick, 60 * 400);
    if (!reached)
        for (const auto& l : log.Lines()) std::printf("%s\n", l.c_str());
    ASSERT_TRUE(reached);
    // Wave 11's banner second, and its first formation after it.
    int frames = 0;
    const bool first = run.hw.StepUntil([&] {
        ++frames;
        const bool listed = run.registry->LiveCount() > 0;
        tick();
        return listed;
    }, 200);
    EXPECT_TRUE(first);
    EXPECT_GE(frames, 55);
    // No formation left over from a boss or package wave comes before the banner's second is out.
    EXPECT_EQ(strayFrames, 0);

    // Starts and ends alternate, each wave once and in order.
    std::vector<std::string> waveLines;
    for (const auto& l : log.Lines())
        if (l.rfind("wave: ", 0) == 0 || l == "gift: taken" || l == "package: taken" || l.rfind("boss: ", 0) == 0)
            waveLines.push_back(l);
    std::vector<std::string> want;
    for (int w = 1; w <= 10; ++w) {
        const char* kind = w == 5 ? "package" : w == 10 ? "boss" : "formations";
        want.push_back("wave: " + std::to_string(w) + " start kind=" + kind);
        if (w == 5) want.push_back("package: taken");
        if (w == 10) want.push_back("boss: Boss01 enter");
        if (w == 10) want.push_back("boss: Boss01 dead");
        want.push_back("wave: " + std::to_string(w) + " end");
        if (w == 10) want.push_back("gift: taken");
    }
    want.push_back("wave: 11 start kind=formations");
    EXPECT_EQ(waveLines, want);
    EXPECT_TRUE(sawPackageShip);
    std::vector<int> order;
    for (int w = 1; w <= 11; ++w) order.push_back(w);
    EXPECT_EQ(gameWaves, order);
    EXPECT_EQ(GameData::GameWave, 11);
}
