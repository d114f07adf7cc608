#pragma once
// Which skills the roulette may still put on its reels, given the ids the
// run has taken: every skill below its pick cap, in id order.
#include <span>
#include <vector>

namespace skills {

std::vector<int> OfferableSkills(std::span<const int> taken);
bool IsOfferable(int id, std::span<const int> taken);

}  // namespace skills
