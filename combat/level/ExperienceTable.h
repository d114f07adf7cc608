#pragma once
// The in-run level rules: the experience each level needs, the level cap,
// and which waves the experience bar advances.
namespace level {

constexpr int kLevelCap = 11;

// 40 x level x 1.75^chapter for levels 1 to 10; 0 for any other level
// (level 11 is the cap and needs nothing).
float RequiredExp(int level, int chapter);
// 1.75^chapter, the chapter's share of every requirement.
float ChapterFactor(int chapter);

// Waves that end in a support package, a boss gift or a wave-exit portal are
// carried on by those; every other wave by the experience bar.
bool IsAdvancedByBar(int wave);

}  // namespace level
