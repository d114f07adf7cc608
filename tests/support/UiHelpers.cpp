/*
 * Lets tests work the UI without a window: the harness finds widgets by name or path, sends
 * pointer events straight to the UI and reads back text, colour and fill. Drawing goes to a canvas
 * that lists the calls in order instead of painting them. A failed lookup records a test failure
 * and returns a fallback value, so the test runs on to its end.
 */
#include "tests/support/UiHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

using namespace eng;

void RecordingCanvas::DrawSprite(const UiSpriteDraw& d) {
    // The last value is the clip depth at the time of the call, 0 when nothing clips.
    items.push_back({Item::Sprite, d.sprite, d.rect, d.color, d.fillAmount, 0, static_cast<int>(clipStack.size())});
}
void RecordingCanvas::DrawText(const UiTextDraw& d) {
    items.push_back({Item::Text, d.text, d.rect, d.color, 1, d.size, static_cast<int>(clipStack.size())});
}
void RecordingCanvas::DrawPanel(const UiRect& r, Color fill, Color, float, float) {
    // Panels have no name, so they appear in Order as empty strings.
    items.push_back({Item::Panel, "", r, fill, 1, 0, static_cast<int>(clipStack.size())});
}
Vector2 RecordingCanvas::MeasureText(const std::string& text, float size, bool) {
    size_t lines = 1, longest = 0, cur = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            cur = 0;
        } else {
            longest = std::max(longest, ++cur);
        }
    }
    return {static_cast<float>(longest) * size * 0.5f, static_cast<float>(lines) * size * 1.2f};
}
const RecordingCanvas::Item* RecordingCanvas::Find(const std::string& name) const {
    // Returns the first match in draw order, as a pointer into items that must not outlive the
    // canvas.
    for (auto& i : items)
        if (i.name == name) return &i;
    return nullptr;
}
std::vector<std::string> RecordingCanvas::Order() const {
    std::vector<std::string> out;
    for (auto& i : items) out.push_back(i.name);
    return out;
}

UiHarness::UiHarness(HeadlessWorld& hw, Vector2 screen) : hw_(hw), ui_(hw.world()) {
    ui_.SetScreenSize(screen);
}

Widget* UiHarness::WidgetNamed(const std::string& nameOrPath) const {
    GameObject* g = ui_.Find(nameOrPath);
    EXPECT_NE(g, nullptr) << "no UI object " << nameOrPath;
    if (!g) return nullptr;
    Widget* w = g->GetComponent<Widget>();
    EXPECT_NE(w, nullptr) << nameOrPath << " has no widget";
    return w;
}

Vector2 UiHarness::ReferenceToWindow(Vector2 d) const {
    const UiScreen::Fit f = UiScreen::FitOf(ui_.screenSize());
    // Scales an offset only; no origin is added, so it does not convert positions.
    return {d.x * f.span.x / UiScreen::kReferenceWidth, d.y * f.span.y / UiScreen::kReferenceHeight};
}

bool UiHarness::TapAt(Vector2 p) {
    // Down and up go out with no frame between them, and the result tells whether the press was
    // taken, not the release.
    bool took = ui_.RoutePointer({0, PointerPhase::Down, p, {}});
    ui_.RoutePointer({0, PointerPhase::Up, p, {}});
    return took;
}

bool UiHarness::Tap(const std::string& nameOrPath) {
    Widget* w = WidgetNamed(nameOrPath);
    return w && TapAt(ui_.WindowPointOf(*w));
}

bool UiHarness::DragAt(Vector2 start, Vector2 delta, int frames) {
    // `delta` is in reference pixels with y up, as widget positions are.
    Vector2 win = ReferenceToWindow({delta.x, -delta.y});
    bool took = ui_.RoutePointer({0, PointerPhase::Down, start, {}});
    // A frame passes after the press and after each move, so the UI can react as it would to a
    // real drag.
    hw_.Step();
    Vector2 last = start;
    for (int i = 1; i <= frames; ++i) {
        // Measured from the start each time, so rounding does not add up and the last step lands
        // on the full offset: with 4 frames, at 1/4, 2/4, 3/4 and 4/4.
        Vector2 p = start + win * (static_cast<float>(i) / static_cast<float>(frames));
        ui_.RoutePointer({0, PointerPhase::Drag, p, p - last});
        last = p;
        hw_.Step();
    }
    ui_.RoutePointer({0, PointerPhase::Up, last, {}});
    return took;
}

bool UiHarness::Drag(const std::string& nameOrPath, Vector2 delta, int frames) {
    Widget* w = WidgetNamed(nameOrPath);
    return w && DragAt(ui_.WindowPointOf(*w), delta, frames);
}

std::string UiHarness::Text(const std::string& nameOrPath) const {
    GameObject* g = ui_.Find(nameOrPath);
    Label* l = g ? g->GetComponent<Label>() : nullptr;
    EXPECT_NE(l, nullptr) << "no label " << nameOrPath;
    return l ? l->text : std::string();
}

Color UiHarness::ColorOf(const std::string& nameOrPath) const {
    Widget* w = WidgetNamed(nameOrPath);
    return w ? w->color : Color::clear();
}

float UiHarness::FillAmount(const std::string& nameOrPath) const {
    GameObject* g = ui_.Find(nameOrPath);
    UiSprite* s = g ? g->GetComponent<UiSprite>() : nullptr;
    EXPECT_NE(s, nullptr) << "no sprite " << nameOrPath;
    // A missing sprite gives -1, which cannot be mistaken for an empty fill of 0.
    return s ? s->fillAmount : -1.0f;
}

bool UiHarness::Visible(const std::string& nameOrPath) const {
    Widget* w = WidgetNamed(nameOrPath);
    return w && w->visible();
}

RecordingCanvas UiHarness::Draw() {
    RecordingCanvas c;
    ui_.Draw(c);
    return c;
}

}  // namespace test
