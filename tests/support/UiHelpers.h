#pragma once
// UI helpers for headless tests: a Ui for the test world, taps and drags on
// widgets by name or path, read-backs, and a canvas that records what the
// widget tree draws.
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSprite.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

// Remembers every draw call; text is measured as fixed-width glyphs.
class RecordingCanvas : public eng::UiCanvas {
public:
    struct Item {
        enum Kind { Sprite, Text, Panel } kind;
        std::string name;  // sprite name or text
        eng::UiRect rect;
        eng::Color color;
        float fillAmount = 1;
        float textSize = 0;
        int clipDepth = 0;
    };
    std::vector<Item> items;
    std::vector<eng::UiRect> clipStack;

    void DrawSprite(const eng::UiSpriteDraw& d) override;
    void DrawText(const eng::UiTextDraw& d) override;
    void DrawPanel(const eng::UiRect& r, eng::Color fill, eng::Color rim, float radius, float rimWidth) override;
    void PushClip(const eng::UiRect& r) override { clipStack.push_back(r); }
    void PopClip() override { clipStack.pop_back(); }
    eng::Vector2 MeasureText(const std::string& text, float size, bool bold) override;

    void Clear() { items.clear(); }
    // The first item with that sprite name or text, or null.
    const Item* Find(const std::string& name) const;
    // Names in draw order (bottom first).
    std::vector<std::string> Order() const;
};

// A Ui on a headless world, and the gestures tests make on it. The window is
// `screen` pixels (the reference size by default).
class UiHarness {
public:
    explicit UiHarness(HeadlessWorld& hw, eng::Vector2 screen = {1920, 1080});
    eng::Ui& ui() { return ui_; }

    // Down and up at the widget's centre within one frame; true when a widget
    // took the press. Fails the test when nothing by that name exists.
    bool Tap(const std::string& nameOrPath);
    bool TapAt(eng::Vector2 windowPixels);
    // Presses at the widget's centre, moves by `delta` (reference pixels) in
    // `frames` steps, one frame apart, and releases; true when a widget took it.
    bool Drag(const std::string& nameOrPath, eng::Vector2 delta, int frames = 10);
    bool DragAt(eng::Vector2 windowPixels, eng::Vector2 delta, int frames = 10);

    eng::GameObject* Find(const std::string& nameOrPath) const { return ui_.Find(nameOrPath); }
    // Read-backs; a missing widget fails the test and reads empty.
    std::string Text(const std::string& nameOrPath) const;
    eng::Color ColorOf(const std::string& nameOrPath) const;
    float FillAmount(const std::string& nameOrPath) const;
    bool Visible(const std::string& nameOrPath) const;

    // Draws the tree onto a fresh recording.
    RecordingCanvas Draw();

private:
    eng::Widget* WidgetNamed(const std::string& nameOrPath) const;
    eng::Vector2 ReferenceToWindow(eng::Vector2 d) const;
    HeadlessWorld& hw_;
    eng::Ui ui_;
};

}  // namespace test
