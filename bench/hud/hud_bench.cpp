// Floating damage numbers as the heaviest fight shows them: rows of the
// numbers' widget, styled from a label template with a position and an alpha
// tween, about 94 new ones a frame for 0.9 s each, so some 5,000 are up at
// once, half of them rising. Reports a whole frame of them, their drawing
// (text measured as the renderer measures it), one number's showing and its
// styling, and a blast chain's burst of them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "combat/hud/DamageNumberStyle.h"
#include "combat/hud/ShowDamage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerFree.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"

namespace {
using namespace eng;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPerFrame = 94;
constexpr int kWarmFrames = 120;  // past two lifetimes: the pool holds what the stream needs

// The run's numbers: the game scene's host and template.
struct Numbers {
    World world;
    Ui ui{world};
    ShowDamage* show = nullptr;
    GameObject* host = nullptr;
    const GameObject* tmpl = nullptr;
    int next = 0;

    Numbers() {
        Log::SetLevel(LogLevel::Error);
        world.RegisterScene("run", [this] { Build(); });
        world.ActivateSceneNow("run");
        Random::InitState(7);
        world.Step(kFrame);
    }

    void Build() {
        GameObject* root = NewUiRoot();
        host = NewObject("ShowDamage", root);
        show = host->AddComponent<ShowDamage>();
        host->AddComponent<PointerFree>();
        show->moveAmount = {50, 80};
        show->duration = 0.9f;
        GameObject* t = NewTemplate("DamageNumber");
        auto* label = t->AddComponent<Label>("", 34);
        label->bold = true;
        label->depth = 30;
        for (Tweener* tw : {static_cast<Tweener*>(t->AddComponent<TweenPosition>()),
                            static_cast<Tweener*>(t->AddComponent<TweenAlpha>())}) {
            tw->duration = 0.45f;
            tw->method = TweenEase::EaseOut;
            tw->SetEnabled(false);
        }
        auto* fade = t->GetComponent<TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
        fade->method = TweenEase::EaseIn;
        show->sampleLabel = t;
        tmpl = t;
    }

    // The kinds a fight mixes: mostly plain hits, some critical, thunder and burning.
    static hud::HitKind KindOf(int i) {
        hud::HitKind k;
        switch (i % 8) {
            case 0: k.isCritical = true; break;
            case 1: k.isThunderDmg = true; break;
            case 2: k.isFireDmg = true; break;
            default: break;
        }
        return k;
    }

    void ShowSome(int n) {
        for (int i = 0; i < n; ++i, ++next)
            show->Show(40 + next % 900, {-600.0f + static_cast<float>(next % 60) * 20, 100}, KindOf(next));
    }
};

void BM_DamageNumbersFrame(benchmark::State& state) {
    Numbers n;
    for (int i = 0; i < kWarmFrames; ++i) {
        n.ShowSome(kPerFrame);
        n.world.Step(kFrame);
    }
    for (auto _ : state) {
        n.ShowSome(kPerFrame);
        n.world.Step(kFrame);
    }
    state.counters["up"] = static_cast<double>(n.show->liveNumbers());
}
BENCHMARK(BM_DamageNumbersFrame)->Unit(benchmark::kMicrosecond);

// Measures text with the fonts the renderer uses, at a 1920 x 1080 window,
// and draws nothing.
class MeasuringCanvas : public UiCanvas {
public:
    int texts = 0;
    void DrawSprite(const UiSpriteDraw&) override {}
    void DrawText(const UiTextDraw&) override { ++texts; }
    void DrawPanel(const UiRect&, Color, Color, float, float) override {}
    void PushClip(const UiRect&) override {}
    void PopClip() override {}
    Vector2 MeasureText(const std::string& t, float size, bool bold) override {
        return Text::Measure(t, static_cast<int>(std::lround(size)), bold);
    }
};

// The widget walk and draw of the numbers up in a stream's frame.
void BM_DamageNumbersDraw(benchmark::State& state) {
    Numbers n;
    for (int i = 0; i < kWarmFrames; ++i) {
        n.ShowSome(kPerFrame);
        n.world.Step(kFrame);
    }
    MeasuringCanvas canvas;
    for (auto _ : state) {
        canvas.texts = 0;
        n.ui.Draw(canvas);
    }
    state.counters["texts"] = canvas.texts;
}
BENCHMARK(BM_DamageNumbersDraw)->Unit(benchmark::kMicrosecond);

// One number shown, as a hit shows it; a frame now and then ends the old ones.
void BM_DamageNumberShow(benchmark::State& state) {
    Numbers n;
    long k = 0;
    for (auto _ : state) {
        n.ShowSome(1);
        if ((++k & 63) == 0) {
            state.PauseTiming();
            n.world.Step(kFrame);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DamageNumberShow)->Unit(benchmark::kNanosecond);

// One number's text, size and colour by its kind.
void BM_DamageNumberStyle(benchmark::State& state) {
    Numbers n;
    const auto* sample = n.tmpl->GetComponent<Label>();
    int i = 0;
    for (auto _ : state) {
        hud::DamageStyle s = hud::StyleDamage(40 + i % 900, Numbers::KindOf(i), sample->text);
        benchmark::DoNotOptimize(s);
        ++i;
    }
}
BENCHMARK(BM_DamageNumberStyle)->Unit(benchmark::kNanosecond);

// A blast chain's burst: 400 numbers in one frame, after the caches have
// been flushed, as in the heaviest fight's worst frames.
void BM_DamageNumbersColdBurst(benchmark::State& state) {
    constexpr int kBurst = 400;
    Numbers n;
    std::vector<char> evict(64 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        n.ShowSome(kBurst);
        for (int i = 0; i < 60; ++i) n.world.Step(kFrame);  // all of them back in the pool
        for (size_t i = 0; i < evict.size(); i += 64) evict[i] = static_cast<char>(evict[i] + 1);
        benchmark::DoNotOptimize(evict.data());
        state.ResumeTiming();
        n.ShowSome(kBurst);
    }
    state.counters["per number ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBurst, benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_DamageNumbersColdBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
