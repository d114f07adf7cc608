#pragma once
// One item of a chest: what it grants. The kinds keep the numbers the item
// templates are spawned with.
#include <string>
#include <vector>

namespace chest {

enum class ItemKind : int { Coin = 0, Gem = 1, DronePiece = 2, ShipPiece = 3 };

struct ChestItem {
    ItemKind kind = ItemKind::Coin;
    int value = 0;  // coins, gems or pieces
    int id = 0;     // the drone (0..7) or main ship (0..4) of a piece item; 0 otherwise

    friend bool operator==(const ChestItem&, const ChestItem&) = default;
};

// The items of one opening in display order: 2 to 4 of them.
using ChestItems = std::vector<ChestItem>;

// "coin:300", "gem:4", "drone3:5", "ship1:7".
std::string Describe(const ChestItem& item);
// The items joined by ",".
std::string Describe(const ChestItems& items);

}  // namespace chest
