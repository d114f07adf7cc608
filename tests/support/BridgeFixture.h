#pragma once
// A headless world with the fake services installed and the service bridge
// built in a boot scene, its services initialised.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "services/KZAD.h"
#include "services/KZBridge.h"
#include "services/KZFA.h"
#include "services/ServiceBridge.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

// Counts how often an event was raised.
struct Probe {
    std::shared_ptr<int> count = std::make_shared<int>(0);
    BridgeEvent event = MakeBridgeEvent(nullptr, [c = count] { ++*c; });
    int operator*() const { return *count; }
};

// One launch: a world, the fakes, and the bridge started.
struct BridgeLaunch {
    explicit BridgeLaunch(bool initAds = true) { Boot(initAds); }

    void Boot(bool initAds = true) {
        hw.BuildScene("boot", [] { services::BuildServiceBridge(); });
        hw.Step();  // starts
        if (initAds) {
            fakes.ads.CompleteInitOnWorker();
            hw.Step();  // the initialisation is taken up on the main thread
        }
    }

    KZBridge& bridge() { return *KZBridge::instance.Get(); }
    KZAD& ad() { return *bridge().GetComponentInChildren<KZAD>(); }
    KZFA& fa() { return *bridge().GetComponentInChildren<KZFA>(); }

    HeadlessWorld hw;
    FakeServices fakes;
};

class BridgeTest : public ::testing::Test, public BridgeLaunch {};

}  // namespace test
