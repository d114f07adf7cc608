#pragma once
// A minimal immediate-mode GUI over the frame, for the cross-promotion button.
// A component adds a pass; every time the UI is drawn the pass runs on top of
// everything and draws buttons in window pixels. A button reports a click
// that landed on it (a press and release the widgets did not take) since the
// previous pass.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiCanvas.h"

namespace services {

class ImmediateGui {
public:
    using Pass = std::function<void(ImmediateGui&)>;

    // The pass runs while owner lives; the id removes it earlier.
    static uint64_t AddPass(const eng::Component* owner, Pass pass);
    static void RemovePass(uint64_t id);

    ImmediateGui(eng::UiCanvas& canvas, eng::Vector2 screen, std::vector<eng::Vector2> clicks)
        : canvas_(canvas), screen_(screen), clicks_(std::move(clicks)) {}

    // Window size in pixels.
    eng::Vector2 screenSize() const { return screen_; }
    // Draws the sprite as the button's background (the same in every state);
    // true when a click landed inside rect (window pixels, top-left origin).
    bool Button(const eng::UiRect& rect, const std::string& sprite);

private:
    eng::UiCanvas& canvas_;
    eng::Vector2 screen_;
    std::vector<eng::Vector2> clicks_;
};

}  // namespace services
