// The widget tree of a busy menu: 500 widgets (20 panels of grids of labels,
// sprites and buttons, one of them a scroll view) with 100 tweens running.
// Reports the per-frame cost of the UI: updating it (tweens, grids, press
// effects), drawing it onto a canvas that does nothing, and routing a tap.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"

namespace {
using namespace eng;

// Stands in for a real canvas so that only the UI's own work is timed. Sprites, texts and panels
// are counted; clip changes are not.
class NullCanvas : public UiCanvas {
public:
    int calls = 0;
    void DrawSprite(const UiSpriteDraw&) override { ++calls; }
    void DrawText(const UiTextDraw&) override { ++calls; }
    void DrawPanel(const UiRect&, Color, Color, float, float) override { ++calls; }
    void PushClip(const UiRect&) override {}
    void PopClip() override {}
    // A made-up but steady measure that needs no font: five bytes at size 30 give 75 by 36.
    Vector2 MeasureText(const std::string& t, float size, bool) override {
        return {static_cast<float>(t.size()) * size * 0.5f, size * 1.2f};
    }
};

constexpr int kPanels = 20;
// 20 panels of 25 make the 500 widgets.
constexpr int kPerPanel = 24;  // plus the panel's own background: 25 widgets a panel
constexpr int kTweens = 100;

// Builds the whole tree in its constructor, so each benchmark starts from a fresh menu made
// outside its timed loop.
struct Menu {
    World world;
    Ui ui{world};
    int widgets = 0, tweens = 0;

    Menu() {
        Log::SetLevel(LogLevel::Warning);
        world.RegisterScene("menu", [this] { Build(); });
        world.ActivateSceneNow("menu");
        // One frame runs here, which keeps first-step work out of the measurements.
        world.Step(1.0 / 60);
    }

    void Build() {
        GameObject* root = NewUiRoot();
        for (int p = 0; p < kPanels; ++p) {
            GameObject* panelObj = NewObject("Panel" + std::to_string(p), root);
            // Panels overlap in a row, from x = -800 to -800 + 85 * 19 = 815.
            panelObj->transform().localPosition = {-800.0f + 85.0f * p, 0, 0};
            auto* panel = panelObj->AddComponent<Panel>();
            // Depths cycle through 0 to 3, so five panels share each depth.
            panel->depth = p % 4;
            // Only the first panel clips, and it is also the one that scrolls.
            panel->clipping = p == 0;
            panel->clipSize = {600, 800};
            if (p == 0) panelObj->AddComponent<ScrollView>()->movement = ScrollView::Movement::Vertical;
            panelObj->AddComponent<UiFrame>(Vector2{400, 800}, Color{0.1f, 0.1f, 0.2f, 0.9f});
            ++widgets;
            GameObject* gridObj = NewObject("Grid", panelObj);
            auto* grid = gridObj->AddComponent<Grid>();
            // 24 cells at three a line make 8 lines, 360 by 720 in all, which fits the 400 by 800
            // frame.
            grid->maxPerLine = 3;
            grid->cellWidth = 120;
            grid->cellHeight = 90;
            grid->repositionNow = true;
            for (int i = 0; i < kPerPanel; ++i) {
                GameObject* cell = NewObject("Cell" + std::to_string(i), gridObj);
                // Each panel gets eight labels, eight sprites and eight buttons. A button's three
                // components count as one widget, and the grid object is not counted.
                switch (i % 3) {
                    case 0: cell->AddComponent<Label>(std::to_string(i * 137), 30); break;
                    case 1: cell->AddComponent<UiSprite>("coin", Vector2{80, 80})->fillAmount = 0.5f; break;
                    default:
                        cell->AddComponent<UiSprite>("button", Vector2{100, 60});
                        cell->AddComponent<Button>();
                        cell->AddComponent<ButtonScale>();
                        break;
                }
                ++widgets;
                // Cells 0, 5, 10, 15 and 20 of each panel get a tween: 5 * 20 = 100, exactly
                // kTweens. With fewer panels or cells the limit would not be reached, so the
                // "tweens" counter reports the number really made.
                if (tweens < kTweens && i % 5 == 0) {
                    Tweener* t = nullptr;
                    // The four kinds take turns, 25 of each.
                    switch (tweens % 4) {
                        case 0: t = TweenPosition::Begin(cell, 1.5f, Vector3{}, Vector3{0, 30, 0}); break;
                        case 1: t = TweenScale::Begin(cell, 0.8f, Vector3{1, 1, 1}, Vector3{1.2f, 1.2f, 1}); break;
                        case 2: t = TweenAlpha::Begin(cell, 1.0f, 1.0f, 0.3f); break;
                        default: t = TweenRotation::Begin(cell, 2.0f, 0.0f, 360.0f); break;
                    }
                    // Both styles repeat, so tweens keep running however many frames are measured.
                    // The parity ties style to kind: position and alpha loop, scale and rotation
                    // go back and forth.
                    t->style = tweens % 2 ? TweenStyle::PingPong : TweenStyle::Loop;
                    ++tweens;
                }
            }
        }
    }
};

void BM_WidgetTreeUpdate(benchmark::State& state) {
    Menu m;
    // The step is a fixed 1/60 s whatever the real time, so the simulated frames don't depend on
    // machine speed.
    for (auto _ : state) m.world.Step(1.0 / 60);
    state.counters["widgets"] = m.widgets;
    state.counters["tweens"] = m.tweens;
}
BENCHMARK(BM_WidgetTreeUpdate)->Unit(benchmark::kMicrosecond);

void BM_WidgetTreeDraw(benchmark::State& state) {
    Menu m;
    NullCanvas canvas;
    for (auto _ : state) {
        // Cleared each frame, so the counter reported after the loop is the calls of one frame and
        // not a sum over all iterations.
        canvas.calls = 0;
        // The world isn't stepped here, so tweens stand still between draws and the timing leaves
        // updates out.
        m.ui.Draw(canvas);
        benchmark::DoNotOptimize(canvas.calls);
    }
    state.counters["draw_calls"] = canvas.calls;
}
BENCHMARK(BM_WidgetTreeDraw)->Unit(benchmark::kMicrosecond);

// A frame with the updates, the draw and a tap, as the app runs it.
void BM_WidgetTreeFrame(benchmark::State& state) {
    Menu m;
    NullCanvas canvas;
    // RoutePointer is given window positions, so the canvas point is converted once, before the
    // timed loop.
    Vector2 tap = m.ui.CanvasToWindow({0, 0});
    for (auto _ : state) {
        // Down and Up share one pointer id and one position, which makes a tap and not a drag.
        // Both come before the step, so the update and the draw that follow include whatever the
        // tap set off.
        m.ui.RoutePointer({0, PointerPhase::Down, tap, {}});
        m.ui.RoutePointer({0, PointerPhase::Up, tap, {}});
        m.world.Step(1.0 / 60);
        m.ui.Draw(canvas);
    }
}
BENCHMARK(BM_WidgetTreeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
