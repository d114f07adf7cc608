// Floating damage numbers as the heaviest fight shows them: pooled copies of
// a label template with a position and an alpha tween, about 94 new ones a
// frame for 0.9 s each, so some 5,000 are up at once, half of them rising.
// Reports a whole frame of them, their drawing (text measured as the
// renderer measures it), and each step of one number on its own: the pool's
// take and return, the text styling, and the tweens of the numbers rising.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "combat/hud/DamageNumberStyle.h"
#include "combat/hud/ShowDamage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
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
    ~Numbers() { Pool::Clear(); }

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

// One number's take from the pool and its return, under the host as Show takes it.
void BM_DamageNumberTakeReturn(benchmark::State& state) {
    Numbers n;
    std::vector<GameObject*> held;
    for (int i = 0; i < 64; ++i) held.push_back(Pool::Spawn(n.tmpl, {}, 0, n.host));
    for (GameObject* g : held) Pool::Return(g);
    long k = 0;
    for (auto _ : state) {
        GameObject* g = Pool::Spawn(n.tmpl, {10, 20, 0}, 0, n.host);
        benchmark::DoNotOptimize(g);
        Pool::Return(g);
        // A frame now and then runs the starts the takes queued, as play does.
        if ((++k & 63) == 0) {
            state.PauseTiming();
            n.world.Step(kFrame);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DamageNumberTakeReturn)->Unit(benchmark::kNanosecond);

// One number's text, size and colour by its kind.
void BM_DamageNumberStyle(benchmark::State& state) {
    Numbers n;
    GameObject* g = Pool::Spawn(n.tmpl, {}, 0, n.host);
    auto* label = g->GetComponent<Label>();
    const auto* sample = n.tmpl->GetComponent<Label>();
    int i = 0;
    for (auto _ : state) {
        const hud::DamageStyle s = hud::StyleDamage(40 + i % 900, Numbers::KindOf(i), sample->text);
        label->SetText(s.text);
        if (s.fontSize > 0) label->SetFontSize(s.fontSize);
        label->color = s.color;
        benchmark::DoNotOptimize(label->text.data());
        ++i;
    }
}
BENCHMARK(BM_DamageNumberStyle)->Unit(benchmark::kNanosecond);

// A frame of the tweens alone: 2,500 numbers rising and fading, none new.
void BM_DamageNumberTweens(benchmark::State& state) {
    Numbers n;
    n.show->duration = 1e6f;  // none is returned while measured
    n.ShowSome(2500);
    n.world.Step(kFrame);
    std::vector<Tweener*> tweens;
    n.world.ForEachObject(false, [&](GameObject* g) {
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<Tweener*>(c.get())) tweens.push_back(t);
    });
    int frames = 0;
    for (auto _ : state) {
        n.world.Step(kFrame);
        // Rewound before they end (0.45 s): every frame measures them all playing.
        if (++frames == 20) {
            state.PauseTiming();
            for (Tweener* t : tweens) {
                t->duration = 0.45f;
                t->ResetToBeginning();
                t->PlayForward();
            }
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["tweens"] = static_cast<double>(tweens.size());
}
BENCHMARK(BM_DamageNumberTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
