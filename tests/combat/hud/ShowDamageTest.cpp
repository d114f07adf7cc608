/*
 * Checks the damage numbers ShowDamage draws against real label copies of its template, and when a
 * number is shown at all. Numbers builds the UI, the host and the template; tests call Show, step
 * time and read the result through NumberAt, liveNumbers or a recorded drawing. A number keeps the
 * look it was shown with, so later changes to the template touch only later numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/hud/ShowDamage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

namespace {

// The run's host and template, under a moved and scaled parent.
struct Numbers {
    // Declared before ui, which is built from it; members are constructed in this order.
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    ShowDamage* show = nullptr;
    eng::GameObject* tmpl = nullptr;

    Numbers() {
        hw.BuildScene("s", [this] {
            eng::GameObject* root = eng::NewUiRoot();
            eng::GameObject* parent = eng::NewObject("Hud", root);
            // The offset and the 1.5 scale make a number that ignores its parent's transform land
            // visibly elsewhere.
            parent->transform().localPosition = {200, -100, 0};
            parent->transform().localScale = {1.5f, 1.5f, 1};
            eng::GameObject* host = eng::NewObject("ShowDamage", parent);
            show = host->AddComponent<ShowDamage>();
            show->moveAmount = {50, 80};
            show->duration = 0.9f;
            tmpl = eng::NewTemplate("DamageNumber");
            auto* label = tmpl->AddComponent<eng::Label>("", 34);
            label->bold = true;
            label->depth = 30;
            auto* move = tmpl->AddComponent<eng::TweenPosition>();
            move->method = eng::TweenEase::EaseOut;
            // Both tweens are off on the template, so a copy made by LabelLike stays where it is
            // put and keeps the alpha it is given.
            move->SetEnabled(false);
            auto* fade = tmpl->AddComponent<eng::TweenAlpha>();
            fade->from = 1;
            fade->to = 0;
            fade->method = eng::TweenEase::EaseIn;
            fade->SetEnabled(false);
            show->sampleLabel = tmpl;
        });
    }
    // A label copied from the template, placed and styled as a number.
    eng::Label* LabelLike(const ShowDamage::Shown& n) {
        // Placed under the host, so the copy passes through the same parents as the number it is
        // compared with.
        eng::GameObject* g = eng::Instantiate(tmpl, show->gameObject());
        g->transform().localPosition = {n.position.x, n.position.y, 0};
        auto* l = g->GetComponent<eng::Label>();
        l->fontSize = n.fontSize;
        l->color = n.color;
        return l;
    }
};

TEST(ShowDamage, ANumberDrawsWhereAndAsALabelCopyOfTheTemplateWould) {
    Numbers n;
    n.show->Show(14, {120, 40}, {});
    n.show->Show(100, {-300, 10}, {true, true});
    n.hw.StepSeconds(0.2);  // rising and half faded
    for (size_t i = 0; i < 2; ++i) {
        // Read in the same frame as the drawing below; a step between them would move and fade the
        // number away from its copy.
        const ShowDamage::Shown shown = n.show->NumberAt(i);
        eng::Label* label = n.LabelLike(shown);
        // Another text of the same width on the recording's fixed-width measure.
        label->text = shown.text;
        // The changed first character lets Find tell the two apart: -14 is the number and #14 its
        // copy.
        label->text.front() = '#';
        const test::RecordingCanvas drawn = n.ui.Draw();
        const auto* number = drawn.Find(shown.text);
        const auto* copy = drawn.Find(label->text);
        ASSERT_NE(number, nullptr) << shown.text;
        ASSERT_NE(copy, nullptr);
        EXPECT_NEAR(number->rect.x, copy->rect.x, 0.01f) << shown.text;
        EXPECT_NEAR(number->rect.y, copy->rect.y, 0.01f);
        EXPECT_NEAR(number->rect.w, copy->rect.w, 0.01f);
        EXPECT_NEAR(number->rect.h, copy->rect.h, 0.01f);
        EXPECT_FLOAT_EQ(number->textSize, copy->textSize);
        EXPECT_FLOAT_EQ(number->color.a, copy->color.a);
        // An alpha strictly between 0 and 1 shows that the fade is under way; at either end the
        // match above would prove little.
        EXPECT_GT(number->color.a, 0.01f);
        EXPECT_LT(number->color.a, 0.99f);
        // The copy is destroyed and a step taken, so it is gone before the next number is drawn.
        eng::Destroy(label->gameObject());
        n.hw.Step();
    }
}

TEST(ShowDamage, FadedNumbersDrawNothingAndAHostWithoutALabelTemplateShowsNone) {
    Numbers n;
    n.show->Show(14, {0, 0}, {});
    n.hw.StepSeconds(0.5);  // faded out, still up until 0.9 s
    // A faded number still counts as live until its duration of 0.9 s is over; only its drawing
    // stops.
    EXPECT_EQ(n.show->liveNumbers(), 1u);
    EXPECT_EQ(n.ui.Draw().Find("-14"), nullptr);
    n.show->sampleLabel = eng::NewTemplate("Bare");
    n.show->Show(15, {0, 0}, {});
    // The count stays at the first number's 1: neither a template without a label nor a null one
    // adds a number.
    EXPECT_EQ(n.show->liveNumbers(), 1u);
    n.show->sampleLabel = nullptr;
    n.show->Show(16, {0, 0}, {});
    EXPECT_EQ(n.show->liveNumbers(), 1u);
}

// The template's look holds for the frame and is read again in the next, and
// another template is read at once.
TEST(ShowDamage, ATemplateChangedBetweenFramesShowsInTheNextNumber) {
    Numbers n;
    n.show->Show(14, {0, 0}, {});
    auto* label = n.tmpl->GetComponent<eng::Label>();
    // The template's own text goes in front of the amount, so x and -15 read as x-15.
    label->text = std::string(1, 'x');
    label->fontSize = 20;
    // Without this step the next number would still take the look read for this frame, with size
    // 34 and no x.
    n.hw.Step();
    n.show->Show(15, {0, 0}, {});
    eng::GameObject* other = eng::NewTemplate("Other");
    other->AddComponent<eng::Label>("y", 28);
    n.show->sampleLabel = other;
    n.show->Show(16, {0, 0}, {});
    ASSERT_EQ(n.show->liveNumbers(), 3u);
    // The first number keeps its text and size although its template has changed since. NumberAt
    // counts from the oldest.
    EXPECT_EQ(n.show->NumberAt(0).text, "-14");
    EXPECT_FLOAT_EQ(n.show->NumberAt(0).fontSize, 34);
    EXPECT_EQ(n.show->NumberAt(1).text, "x-15");
    EXPECT_FLOAT_EQ(n.show->NumberAt(1).fontSize, 20);
    EXPECT_EQ(n.show->NumberAt(2).text, "y-16");
    EXPECT_FLOAT_EQ(n.show->NumberAt(2).fontSize, 28);
}

}  // namespace
