#pragma once
// The root of a widget tree: every widget below an object carrying it is
// drawn by the Ui and can be touched. Several roots may live at once (a
// persistent loading overlay over the scene's own UI); a higher sorting order
// draws on top and is hit first.
//
// Layout: every root lays its widgets out by the one rule of UiScreen.h: the
// 1920 x 1080 reference scaled uniformly to the window (by height, or by
// width where a narrow window would clip it), centred; HUD pieces anchored
// to the window's edges and corners (Widget::SetAnchor); full-screen areas
// sized to the visible screen (Widget::FillScreen); panels centred.
//
// The root's object is given the scale of a UI camera of size 1, so that one
// world unit is 540 reference pixels: code that reads a widget's world
// position (Transform::position) gets the small units the game's UI rules
// are written in, while local positions stay in reference pixels.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class GameObject;

class UiRoot : public Behaviour<UiRoot> {
public:
    static constexpr float kUnitsPerPixel = 2.0f / 1080.0f;

    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Live, enabled roots, by sorting order then the order they were enabled in.
    static std::vector<UiRoot*> Active();
    static void Active(std::vector<UiRoot*>& out);

private:
    uint64_t enabledSerial_ = 0;
};

// Creates an object with a UiRoot in the current scene.
GameObject* NewUiRoot(const std::string& name = "UI Root", int sortingOrder = 0);

}  // namespace eng
