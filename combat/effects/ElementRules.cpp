/*
 * Turns the ship's rank into chances, shares and factors, either in proportion over ranks 1 to 5
 * or from a table for ranks 3 to 5; other ranks give 0, which Passes refuses.
 */
#include "combat/effects/ElementRules.h"

namespace element {
namespace {

// Tables for ranks 3, 4, 5; every other rank reads 0.
float HighRank(int rank, float r3, float r4, float r5) {
    switch (rank) {
        case 3: return r3;
        case 4: return r4;
        case 5: return r5;
        default: return 0.0f;
    }
}

float Rank(int rank) { return rank >= 1 && rank <= 5 ? static_cast<float>(rank) : 0.0f; }

}  // namespace

float RevitalizeChance(int rank) { return Rank(rank) * 0.05f; }
float BurnChance(int rank) { return Rank(rank) * 0.1f; }
// Rank 1 already gives 1 and rank 5 gives 5, so a draw in [0, 1] passes at every valid rank.
float CorrosiveChance(int rank) { return Rank(rank) * 0.1f * 10.0f; }
float SlowChance(int rank) { return Rank(rank) * 0.05f; }
float ChainShare(int rank) { return Rank(rank) * 0.1f; }
float RiggedCircuitChance(int rank) { return HighRank(rank, 0.025f, 0.05f, 0.075f); }
float FireTribute(int rank) { return HighRank(rank, 0.05f, 0.1f, 0.15f); }
bool Infects(int rank) { return rank >= 3 && rank <= 5; }
float FrostBiteFactor(int rank) { return HighRank(rank, 0.5f, 1.0f, 1.5f); }

}  // namespace element
