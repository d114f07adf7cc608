#pragma once
// The chapter's pacing rules as plain functions: which kind each wave is, how
// enemy statistics and the wave budget scale with chapter and wave, and the
// clamping of saved indices before they index anything.
namespace waves {

constexpr int kChapters = 4;
constexpr int kWavesPerChapter = 40;

enum class WaveKind { Formations, Package, Boss };

WaveKind KindOf(int wave);
const char* KindName(WaveKind k);  // "formations", "package", "boss"
// Waves 4, 14, 24, 34 end through the wave-exit portal.
bool IsPortalWave(int wave);

// Saved "Campaign" to 0..3 and "GameWave" to 1..40.
int ClampChapter(int chapter);
int ClampWave(int wave);

// 2^chapter.
float ChapterFactor(int chapter);
// 1.35^(wave div 5) from wave 5 on, else 1.
float WaveFactor(int wave);
// Both together: the factor on enemy hit points, experience and formation cost.
float StatFactor(int chapter, int wave);

// The budget range and the cost multiplier of one wave.
struct Budget {
    float costMin = 20.0f;
    float costMax = 25.0f;
    float percent = 1.0f;
};

// The scene's first wave (a run's start or a resume): from the component's
// own range, x 2^ch and, from wave 5, x (wave div 5) x 1.04.
Budget FirstWaveBudget(float baseMin, float baseMax, int chapter, int wave);
// Every later wave: x 1.4 and a new percent on multiples of 5, else as before.
Budget NextWaveBudget(const Budget& previous, int chapter, int wave);

}  // namespace waves
