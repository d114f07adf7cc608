/*
 * Keeps a button's off picture, its cached counter and the stored setting in step, reaching the
 * setting through the reference that each subclass returns.
 */
#include "foundation/sound/SettingToggles.h"

#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "foundation/sound/VibrationController.h"

void SettingToggle::ShowOff(bool on) {
    if (eng::GameObject* g = offButton.Get()) g->SetActive(on);
}

void SettingToggle::OnEnable() {
    counter = Setting();
    ShowOff(counter != 1);
}

void SettingToggle::Toggle() {
    Saved<int>& setting = Setting();
    counter = setting;
    ShowOff(counter == 1);  // it is about to turn off
    // Whatever is not 1 counts as off, so a stored 0 or 5 becomes 1.
    const int now = counter != 1 ? 1 : 0;
    // Stored before the feedback below, which reads the settings itself.
    setting = now;
    if (VibratesWhenSwitchedOn() && now == 1) VibrationController::Vibrate(20);
    Sound::PlaySound(Sound::SoundData::Click);
}

Saved<int>& ToggleMusic::Setting() const { return PlayerData::Music; }
Saved<int>& ToggleSound::Setting() const { return PlayerData::Sound; }
Saved<int>& ToggleVibrate::Setting() const { return PlayerData::Vibrate; }
