/*
 * Checks when a Label reuses its measured size and when it asks the canvas again. A counting
 * canvas stands in for the real one; each case draws once, applies one change, draws again and
 * compares the number of measures. A label with a set size must not measure at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/UiCanvas.h"

using namespace eng;

namespace {

// Measures that depend on the text, its size and weight and a key the test
// turns, counted.
class CountingCanvas : public UiCanvas {
public:
    int measures = 0;
    uint64_t key = 0;
    void DrawSprite(const UiSpriteDraw&) override {}
    void DrawText(const UiTextDraw&) override {}
    void DrawPanel(const UiRect&, Color, Color, float, float) override {}
    void PushClip(const UiRect&) override {}
    void PopClip() override {}
    // "-12" at size 34 measures 3 * 34 * 0.5 = 51 wide; bold makes it 61.2, and a key of 1 doubles
    // the plain width to 102.
    Vector2 MeasureText(const std::string& t, float size, bool bold) override {
        ++measures;
        return {static_cast<float>(t.size()) * size * (bold ? 0.6f : 0.5f) * static_cast<float>(1 + key), size};
    }
    uint64_t MeasureKey() const override { return key; }
};

struct Change {
    const char* name;
    std::function<void(Label&, CountingCanvas&)> apply;
    bool useOther;  // drawn on a second canvas of the same key
    bool measuresAgain;
};
// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class LabelMeasureTest : public testing::TestWithParam<Change> {};

TEST_P(LabelMeasureTest, MeasuresAgainOnlyWhenWhatTheMeasureReadsChanged) {
    const Change& c = GetParam();
    CountingCanvas canvas, other;
    Label label("-12", 34);
    label.DrawSize(canvas);
    c.apply(label, canvas);
    CountingCanvas& drawnOn = c.useOther ? other : canvas;
    const Vector2 size = label.DrawSize(drawnOn);
    // The first draw accounts for one measure, on whichever canvas the second one lands. This
    // count must come before the comparison below, which measures once more itself.
    EXPECT_EQ(canvas.measures + other.measures, c.measuresAgain ? 2 : 1);
    // Kept or new, it is what a measure now gives.
    EXPECT_EQ(size, drawnOn.MeasureText(label.text, label.fontSize, label.bold));
}

// "-13" is as long as "-12" and gets the same size, so only the count shows that it was measured
// again. The last case keeps the key at 0 on both canvases: an equal key is not enough when the
// canvas differs.
INSTANTIATE_TEST_SUITE_P(
    Changes, LabelMeasureTest,
    testing::Values(Change{"nothing", [](Label&, CountingCanvas&) {}, false, false},
                    Change{"colour", [](Label& l, CountingCanvas&) { l.color = Color::Hex(0xFF3B3B); }, false, false},
                    Change{"text", [](Label& l, CountingCanvas&) { l.SetText("-13"); }, false, true},
                    Change{"font size", [](Label& l, CountingCanvas&) { l.SetFontSize(50); }, false, true},
                    Change{"weight", [](Label& l, CountingCanvas&) { l.bold = true; }, false, true},
                    Change{"canvas key", [](Label&, CountingCanvas& c) { c.key = 1; }, false, true},
                    Change{"another canvas", [](Label&, CountingCanvas&) {}, true, true}),
    [](const testing::TestParamInfo<Change>& i) {
        // Test names may hold only letters, digits and underscores, so "font size" becomes
        // "font_size".
        std::string n = i.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(LabelTest, ASetWidthIsItsSizeUnmeasured) {
    CountingCanvas canvas;
    Label label("-12", 34);
    label.size = {200, 40};
    EXPECT_EQ(label.DrawSize(canvas), (Vector2{200, 40}));
    EXPECT_EQ(canvas.measures, 0);
}

}  // namespace
