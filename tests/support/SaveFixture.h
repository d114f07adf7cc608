#pragma once
// A fresh store per test, an analytics sink that records, and listeners on the
// static events that are removed again when the test ends (the events outlive
// every test).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace savetest {

class RecordingSink : public AnalyticsSink {
public:
    void LogCustomEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::MasteriesId = 0;
        GameData::allowLogLevelTop = false;
        SetAnalyticsSink(&sink);
    }
    void TearDown() override {
        SetAnalyticsSink(nullptr);
        for (auto& remove : removers_) remove();
        removers_.clear();
    }

    // Every raise of ev, with its arguments; each raise is also appended to
    // `trace` under `label`, so the order across events can be checked.
    template <class... A>
    std::shared_ptr<std::vector<std::tuple<A...>>> Record(eng::Event<A...>& ev, std::string label = "") {
        auto calls = std::make_shared<std::vector<std::tuple<A...>>>();
        const uint64_t id = ev.AddListener([this, calls, label](A... a) {
            calls->emplace_back(a...);
            std::ostringstream s;
            s << label;
            ((s << ' ' << a), ...);
            trace.push_back(s.str());
        });
        removers_.push_back([&ev, id] { ev.RemoveListener(id); });
        return calls;
    }

    test::HeadlessWorld hw;
    RecordingSink sink;
    std::vector<std::string> trace;

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace savetest
