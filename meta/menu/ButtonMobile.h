#pragma once
// The device's back and home keys. One press of back is handled once, by the
// topmost open panel only: the ButtonMobile enabled last of those still
// active. The one on the object named "Main Menu" quits, so it acts only when
// no panel is open. The home key quits from anywhere.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiCallbacks.h"

class ButtonMobile : public eng::Behaviour<ButtonMobile> {
public:
    static constexpr const char* kMainMenu = "Main Menu";

    eng::Handle<eng::GameObject> main;  // shown when back leaves this panel
    // What back does on this panel (its close handler); empty: show `main`
    // and hide this object.
    eng::UiCallbacks onBack;
    // A modal that answers only through its own buttons: back does nothing here.
    bool absorbBack = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override {
        main.Remap(map);
        onBack.Remap(map);
    }

    // The one that takes the next back press, if any.
    static ButtonMobile* Topmost();

private:
    uint64_t serial_ = 0;
};
