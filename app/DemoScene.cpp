/*
 * Registers the "demo" scene, whose builder makes one object with a Heartbeat; its Start saves and
 * logs the launch count, then sets off the repeating log and the delayed one.
 */
#include "app/DemoScene.h"

#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"

namespace app {
namespace {
struct Heartbeat : eng::Behaviour<Heartbeat> {
    void Start() override {
        // Saturates: a counter at its top stays there instead of overflowing.
        const int saved = eng::Prefs::GetInt("LaunchCount", 0);
        const int launches = saved < INT_MAX ? saved + 1 : INT_MAX;
        eng::Prefs::SetInt("LaunchCount", launches);
        eng::Log::Info("demo: launch " + std::to_string(launches));
        StartCoroutine(EverySecond());
        Invoke("Hello", 0.5f, &Heartbeat::Hello);
    }
    void Hello() { eng::Log::Info("demo: delayed call after 0.5 s"); }
    eng::Routine EverySecond() {
        for (int s = 1;; ++s) {
            // The wait comes before the log, so s counts finished waits: the first line reads
            // "demo: 1 s". The loop has no exit of its own.
            co_await eng::WaitForSeconds(1.0f);
            eng::Log::Info("demo: " + std::to_string(s) + " s");
        }
    }
};
}  // namespace

void RegisterDemoScene() {
    eng::World::Current()->RegisterScene("demo", [] { eng::NewObject("Heartbeat")->AddComponent<Heartbeat>(); });
}

}  // namespace app
