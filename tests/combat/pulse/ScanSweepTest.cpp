#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/pulse/ScanSweep.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Fire times (seconds since the start) over `seconds` of 60 fps frames.
std::vector<float> FireTimes(ScanSweep& s, float seconds, std::vector<int>* columns = nullptr) {
    std::vector<float> times;
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int f = 1; f <= frames; ++f) {
        const int c = s.Advance(kFrame);
        if (c < 0) continue;
        times.push_back(static_cast<float>(f) * kFrame);
        if (columns) columns->push_back(c);
    }
    return times;
}

TEST(ScanSweepTest, EightVolleysPerSevenSecondsFromTheFirstAtHalfAColumn) {
    ScanSweep s;
    std::vector<int> columns;
    auto t = FireTimes(s, 14.0f, &columns);
    ASSERT_EQ(t.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(columns[static_cast<size_t>(i)], i % 8);
        // Each fires in the first frame at or after its time.
        const float due = 7.0f * static_cast<float>(i / 8) + 7.0f * (static_cast<float>(i % 8) + 0.5f) / 8.0f;
        EXPECT_GE(t[static_cast<size_t>(i)], due - 1e-3f) << i;
        EXPECT_LT(t[static_cast<size_t>(i)], due + kFrame + 1e-3f) << i;
    }
    EXPECT_NEAR(t[0], 0.4375f, kFrame);
    EXPECT_NEAR(t[1] - t[0], 0.875f, kFrame);
}

TEST(ScanSweepTest, TwoPicksOfTheFasterScannerGiveSixPointThreeSeconds) {
    ScanSweep s;
    s.DegreaseScanTime(0.05f);
    s.DegreaseScanTime(0.05f);
    EXPECT_NEAR(s.Period(), 6.3f, 1e-5f);
    EXPECT_EQ(FireTimes(s, 6.3f * 3).size(), 24u);
}

TEST(ScanSweepTest, APeriodNeverGoesBelowEightFrames) {
    for (float percent : {0.05f, 1.0f, 3.0f}) {
        ScanSweep s;
        for (int i = 0; i < 40; ++i) s.DegreaseScanTime(percent);
        EXPECT_FLOAT_EQ(s.Period(), ScanSweep::kMinPeriod) << percent;
        std::vector<int> cols;
        auto t = FireTimes(s, 1.0f, &cols);
        // At 8 frames a sweep every column still fires once, in order, no NaN.
        EXPECT_EQ(t.size(), 60u);  // one column a frame, 7.5 sweeps
        for (size_t i = 0; i < cols.size(); ++i) EXPECT_EQ(cols[i], static_cast<int>(i % 8));
        EXPECT_TRUE(std::isfinite(s.BarX()));
    }
    ScanSweep zero;
    zero.scannerDuration = 0.0f;  // a scene value that slipped
    EXPECT_GE(zero.Advance(kFrame), 0);
    EXPECT_TRUE(std::isfinite(zero.scannerTime));
}

TEST(ScanSweepTest, ALongFrameFiresOneColumnAndTheNextFiresInTheNextFrame) {
    ScanSweep s;
    EXPECT_EQ(s.Advance(1.0f / 3.0f), -1);  // 0.33 s: not yet 0.4375
    EXPECT_EQ(s.Advance(1.0f), 0);          // passes columns 0 and 1
    EXPECT_EQ(s.Advance(kFrame), 1);
    EXPECT_EQ(s.Advance(kFrame), -1);
}

TEST(ScanSweepTest, PassingTwoColumnsAndTheEndSkipsTheSecond) {
    ScanSweep s;
    for (int i = 0; i < 6; ++i) s.Advance(0.875f);  // columns 0..5
    ASSERT_EQ(s.lastScan, 6);
    s.scannerTime = 5.5f;           // before column 6 (5.6875 s) and column 7 (6.5625 s)
    EXPECT_EQ(s.Advance(1.6f), 6);  // one frame past both and the end of the sweep
    EXPECT_EQ(s.lastScan, 0);                       // the sweep ended: column 7 skipped
    EXPECT_NEAR(s.scannerTime, 0.1f, 1e-4f);
}

TEST(ScanSweepTest, TheBarCrossesFiveHundredUnits) {
    ScanSweep s;
    EXPECT_FLOAT_EQ(s.BarX(), -250.0f);
    s.Advance(3.5f);
    EXPECT_NEAR(s.BarX(), 0.0f, 1e-3f);
    s.Stop();
    EXPECT_FLOAT_EQ(s.BarX(), -250.0f);
    EXPECT_EQ(s.lastScan, 0);
    EXPECT_EQ(s.Advance(0.0f), -1);
    EXPECT_EQ(s.Advance(NAN), -1);
}

}  // namespace
