/*
 * Reads the dots' states into one string per column each frame, and on request plays a column's
 * lit dots with their row sounds.
 */
#include "combat/pulse/PulseTableControlDot.h"

#include "combat/pulse/Dot.h"
#include "foundation/sound/Sound.h"

void PulseTableControlDot::Update() { ReadPatterns(); }

void PulseTableControlDot::ReadPatterns() {
    // In place: four characters per column, no allocation per frame.
    for (size_t c = 0; c < dotCols.size(); ++c) {
        dotCols[c].resize(4);
        for (size_t r = 0; r < 4; ++r) {
            // An empty handle reads as '0', so the column still gets four characters.
            const Dot* d = dotInfos[c].dots[r].Get();
            dotCols[c][r] = d && d->dotState == 1 ? '1' : '0';
        }
    }
}

void PulseTableControlDot::DotSelect(int column) {
    if (column < 0 || column >= static_cast<int>(dotInfos.size())) return;
    static constexpr Sound::SoundData kRowSound[4] = {Sound::SoundData::Pulse1, Sound::SoundData::Pulse2,
                                                      Sound::SoundData::Pulse3, Sound::SoundData::Pulse4};
    for (size_t r = 0; r < 4; ++r) {
        Dot* d = dotInfos[static_cast<size_t>(column)].dots[r].Get();
        // Unlit rows are skipped, so a "1010" column plays Pulse1 and Pulse3.
        if (!d || d->dotState != 1) continue;
        d->DotSelect();
        Sound::PlaySound(kRowSound[r]);
    }
}
