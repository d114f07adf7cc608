/*
 * Draws the enemy templates in a labelled grid and saves the picture as one PNG; the saved file is
 * all that it checks. One list of cells drives everything: a cell names a template by index,
 * carries its label, and picks the normal or the second state. Each template is copied, posed
 * through its own components and given a label under it. Game time is stopped before the first
 * copy is made, so the poses last through the few steps that come before the screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/ArtBook.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/EnemyData.h"
#include "tests/support/EnemyFixture.h"

// A contact sheet of every enemy kind as its template draws it, with the
// variants in their states: run with --gtest_also_run_disabled_tests and
// PULSEWING_SHOTS=DIR.
TEST(EnemyKindSheet, DISABLED_Shots) {
    const char* dir = std::getenv("PULSEWING_SHOTS");
    enemytest::RunScene run;
    run.Build(false);
    const std::string out = dir ? dir : run.hw.dataDir().string();
    art::RegisterArtBook();
    eng::Renderer renderer(run.hw.world(), eng::RenderSettings{eng::RenderMode::Software, 1920, 1080});
    // The ship goes 40 units down, clear of a view about 20 units high.
    run.ship->transform().SetPosition({0, -40, 0});
    auto t = scenes::BuildEnemyTemplates(nullptr);
    eng::Time::SetTimeScale(0);  // as drawn, not moving
    struct Cell { size_t index; std::string label; int state; };
    std::vector<Cell> cells;
    for (size_t i = 0; i < 26; ++i) cells.push_back({i, t[i] ? t[i]->name : "", 0});
    cells.push_back({5, "RandomHide hidden", 1});
    cells.push_back({16, "Transfigure regrouping", 1});
    cells.push_back({17, "Enemy017 aiming", 1});
    const float px = 1080.0f / 20.0f;
    for (size_t c = 0; c < cells.size(); ++c) {
        const Cell& cell = cells[c];
        // A missing template leaves a gap, since a place follows from the cell number: cell 10 is
        // column 2 of row 1, at (-6.4, 2.4).
        if (!t[cell.index]) continue;
        const eng::Vector2 at{-15.0f + 4.3f * static_cast<float>(c % 8), 7.0f - 4.6f * static_cast<float>(c / 8)};
        eng::GameObject* g = eng::Instantiate(t[cell.index], {at.x, at.y, 0}, 0.0f);
        if (auto* hide = g->GetComponent<EnemyRandomHide>(); hide && cell.state == 0)
            g->GetComponent<eng::SpriteRenderer>()->SetEnabled(true);
        if (auto* tf = g->GetComponent<EnemyTransfigure>(); tf && cell.state == 1) {
            // Both ends of the tween are the cell itself, so playing it cannot carry the unit
            // away.
            tf->tweenPosition->from = tf->tweenPosition->to = {at.x, at.y, 0};
            tf->tweenPosition->worldSpace = true;
            tf->tweenPosition->PlayForward();
        }
        if (auto* gun = g->GetComponent<Enemy017>(); gun && cell.state == 1)
            for (auto& line : gun->target) {
                line->SetActive(true);
                // Turns each line to 0.3 of its angle: one at 90 degrees is drawn at 27.
                line->transform().SetRotation(line->transform().rotation() * 0.3f);
            }
        eng::GameObject* l = eng::NewObject("Label", run.build.ui);
        l->transform().localPosition = {at.x * px, at.y * px - 95, 0};
        auto* label = l->AddComponent<eng::Label>(cell.label, 24);
        label->color = eng::Color::Hex(0xF2F5FF);
    }
    run.hw.Step(3);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/enemy_kinds.png"));
    // The time scale is global and would stay at 0 for later tests in the same process.
    eng::Time::SetTimeScale(1);
}
