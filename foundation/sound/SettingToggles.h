#pragma once
// The settings panel's three toggle buttons. Each flips its setting of
// PlayerData between 1 and 0, shows its "off" picture accordingly, and clicks
// (heard only when sound is on after the change); the vibration toggle also
// vibrates briefly when it switches vibration on. The pictures follow the
// stored setting every time the panel is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/save/Saved.h"

class SettingToggle : public eng::Component {
public:
    eng::Handle<eng::GameObject> offButton;
    int counter = 0;  // the setting as last read

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override { offButton.Remap(map); }

protected:
    virtual Saved<int>& Setting() const = 0;
    virtual bool VibratesWhenSwitchedOn() const { return false; }
    void Toggle();

private:
    void ShowOff(bool on);
};

template <class T>
class SettingToggleBehaviour : public SettingToggle {
public:
    std::unique_ptr<eng::Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class ToggleMusic : public SettingToggleBehaviour<ToggleMusic> {
public:
    void ToggleMusicButton() { Toggle(); }

protected:
    Saved<int>& Setting() const override;
};

class ToggleSound : public SettingToggleBehaviour<ToggleSound> {
public:
    void ToggleSoundButton() { Toggle(); }

protected:
    Saved<int>& Setting() const override;
};

class ToggleVibrate : public SettingToggleBehaviour<ToggleVibrate> {
public:
    void ToggleVibrateButton() { Toggle(); }

protected:
    Saved<int>& Setting() const override;
    bool VibratesWhenSwitchedOn() const override { return true; }
};
