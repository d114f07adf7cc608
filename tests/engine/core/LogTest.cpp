/*
 * Checks that a log line is wanted if its level passes or while a capture exists.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using eng::Log;
using eng::LogLevel;

// A line below the level goes nowhere unless something records it.
TEST(Log, WantsALineWhenItsLevelPassesOrACaptureRecordsIt) {
    // The level is global, so it is put back at the end for other tests.
    const LogLevel before = Log::Level();
    Log::SetLevel(LogLevel::Warning);
    EXPECT_FALSE(Log::Wants(LogLevel::Debug));
    EXPECT_TRUE(Log::Wants(LogLevel::Warning));
    EXPECT_TRUE(Log::Wants(LogLevel::Error));
    {
        eng::LogCapture capture;
        EXPECT_TRUE(Log::Wants(LogLevel::Debug));
        if (Log::Wants(LogLevel::Debug)) Log::Debug("recorded");
        EXPECT_TRUE(capture.Contains("recorded"));
    }
    EXPECT_FALSE(Log::Wants(LogLevel::Debug));
    Log::SetLevel(before);
}
