#pragma once
// The hangar and menu ship models: which of the three looks a rank shows, and
// how long each model's "non_machanical" and "mechanical" animations run
// before it settles into "idle".
namespace hangar {

// Ranks 1-2 look 1, ranks 3-4 look 2, rank 5 look 3.
inline int ModelTier(int rank) { return rank >= 5 ? 3 : rank >= 3 ? 2 : 1; }

// Seconds; 0 means go on at once. Ship 0..4, rank 1..5 (clamped).
float NonMechanicalTime(int ship, int rank);
// `preview`: the hangar's preview; otherwise the main page's model.
float MechanicalTime(int ship, int rank, bool preview);

}  // namespace hangar
