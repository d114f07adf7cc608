// A frame drawn by the software renderer at 1280 x 720: 2,000 sprites of the
// art book (a quarter of them turned, so both the blit and the triangle paths
// count) and 200 labels of the UI, over the starfield.
#include <benchmark/benchmark.h>

#include <string>

#include "art/ArtBook.h"
#include "art/Starfield.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"

namespace {
void Build(int sprites, int labels) {
    eng::NewObject("Camera")->AddComponent<eng::Camera>()->orthographicSize = 5;
    eng::NewObject("Starfield")->AddComponent<art::Starfield>();
    const auto& names = art::SpriteNames();
    for (int i = 0; i < sprites; ++i) {
        const std::string& name = names[static_cast<size_t>(i) % 24];  // ships, enemies, bullets, pickups
        eng::GameObject* g = eng::NewObject("s");
        g->transform().localPosition = {eng::Random::Range(-8.5f, 8.5f), eng::Random::Range(-4.8f, 4.8f)};
        g->transform().localRotation = i % 4 == 0 ? eng::Random::Range(0.0f, 360.0f) : 0.0f;
        float s = eng::Random::Range(0.3f, 0.8f);
        g->transform().localScale = {s, s, 1};
        g->AddComponent<eng::SpriteRenderer>(name);
    }
    eng::GameObject* root = eng::NewUiRoot("UI");
    for (int i = 0; i < labels; ++i) {
        eng::GameObject* g = eng::NewObject("label", root);
        g->transform().localPosition = {-860.0f + (i % 10) * 190.0f, 500.0f - (i / 10) * 52.0f};
        auto* l = g->AddComponent<eng::Label>("Score " + std::to_string(i * 137), 30);
        l->bold = i % 2 == 0;
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    art::RegisterArtBook();
    eng::Random::InitState(3);
    eng::World world;
    eng::Renderer renderer(world, eng::RenderSettings{eng::RenderMode::Software, 1280, 720});
    eng::Ui ui(world);
    ui.SetScreenSize({1280, 720});
    const int sprites = static_cast<int>(state.range(0)), labels = static_cast<int>(state.range(1));
    world.RegisterScene("bench", [&] { Build(sprites, labels); });
    world.ActivateSceneNow("bench");
    renderer.DrawFrame();  // textures and text made once, as in a running game
    for (auto _ : state) renderer.DrawFrame();
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.SetLabel("ms per frame = Time / 1e6");
}
BENCHMARK(BM_SoftwareFrame)->Args({2000, 200})->Args({2000, 0})->Args({0, 200})->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
