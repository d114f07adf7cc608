/*
 * Works out each wave's kind, its stat factors and its spawning budget from the chapter and wave
 * numbers alone. A run takes its first budget from FirstWaveBudget and passes each result into
 * NextWaveBudget, which builds on the range it is given.
 */
#include "enemies/WaveRules.h"

#include <cmath>

namespace waves {

WaveKind KindOf(int wave) {
    // Tens are tested first because they are multiples of 5 too: 20 is a boss wave, 15 a package
    // wave.
    if (wave % 10 == 0) return WaveKind::Boss;
    if (wave % 5 == 0) return WaveKind::Package;
    return WaveKind::Formations;
}

const char* KindName(WaveKind k) {
    switch (k) {
        case WaveKind::Package: return "package";
        case WaveKind::Boss: return "boss";
        default: return "formations";
    }
}

bool IsPortalWave(int wave) { return wave % 10 == 4; }

int ClampChapter(int chapter) { return chapter < 0 ? 0 : (chapter >= kChapters ? kChapters - 1 : chapter); }
int ClampWave(int wave) { return wave < 1 ? 1 : (wave > kWavesPerChapter ? kWavesPerChapter : wave); }

float ChapterFactor(int chapter) { return std::ldexp(1.0f, chapter); }

float WaveFactor(int wave) {
    if (wave < 5) return 1.0f;
    // The division is whole: waves 10 to 14 all give 1.35 squared, 1.8225.
    return static_cast<float>(std::pow(1.35, wave / 5));
}

float StatFactor(int chapter, int wave) { return ChapterFactor(chapter) * WaveFactor(wave); }

Budget FirstWaveBudget(float baseMin, float baseMax, int chapter, int wave) {
    const float ch = ChapterFactor(chapter);
    Budget b{baseMin * ch, baseMax * ch, ch};
    if (wave >= 5) {
        b.percent = WaveFactor(wave) * ch;
        // The resume factor is linear in the fifths of the chapter (1.04 per
        // five waves), not the compounding 1.4 of continuous play.
        const float lin = static_cast<float>(wave / 5) * 1.04f;
        // Chapter 1, wave 12 and a base of 20 to 25: 40 to 50 after the chapter factor, then x
        // 2.08 gives 83.2 to 104, with percent 3.645.
        b.costMin *= lin;
        b.costMax *= lin;
    }
    return b;
}

Budget NextWaveBudget(const Budget& previous, int chapter, int wave) {
    Budget b = previous;
    if (wave % 5 == 0) {
        // Percent is worked out afresh, while the range compounds and already carries the chapter
        // factor.
        b.percent = WaveFactor(wave) * ChapterFactor(chapter);
        b.costMin *= 1.4f;
        b.costMax *= 1.4f;
    }
    return b;
}

}  // namespace waves
