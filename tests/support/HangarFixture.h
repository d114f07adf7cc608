#pragma once
// A fresh store and an analytics recorder for the hangar's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/save/AnalyticsSink.h"
#include "tests/support/HeadlessWorld.h"

namespace hangartest {

class RecordingSink : public AnalyticsSink {
public:
    void LogCustomEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

class HangarTest : public ::testing::Test {
protected:
    void SetUp() override { SetAnalyticsSink(&sink); }
    void TearDown() override { SetAnalyticsSink(nullptr); }

    test::HeadlessWorld hw;
    RecordingSink sink;
    eng::LogCapture log;
};

}  // namespace hangartest
