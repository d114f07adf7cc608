#pragma once
// The numbers of the main ship's element by its rank (1 to 5): what each hit
// may do, how much a tick takes. Every chance is tested against a uniform
// draw in [0, 1]: the effect happens when the draw is at most the chance.
namespace element {

enum class Kind { Water = 0, Fire = 1, Thunder = 2, Corrosive = 3, Ice = 4 };

// Heal chance on a killing weapon hit.
float RevitalizeChance(int rank);
// Ignition chance per hit.
float BurnChance(int rank);
// Corrosion chance per hit (certain from rank 1 on).
float CorrosiveChance(int rank);
// Slow chance per hit.
float SlowChance(int rank);
// Share of the ship's damage the chain takes from each enemy it reaches.
float ChainShare(int rank);
// Instant-kill chance of the rigged circuit (ranks 3 to 5).
float RiggedCircuitChance(int rank);
// Experience bonus share of a burn kill (ranks 3 to 5).
float FireTribute(int rank);
// The corrosion kill spreads to a neighbour (ranks 3 to 5).
bool Infects(int rank);
// Frostbite blast factor of a slowed enemy's death (ranks 3 to 5).
float FrostBiteFactor(int rank);

// A draw r passes a chance when r <= chance; a chance of 0 never passes.
inline bool Passes(float r, float chance) { return chance > 0.0f && r <= chance; }

}  // namespace element
