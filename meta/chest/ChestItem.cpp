/*
 * Renders chest items as short text for the log; the list form joins the single-item form.
 */
#include "meta/chest/ChestItem.h"

namespace chest {

std::string Describe(const ChestItem& item) {
    std::string s;
    switch (item.kind) {
        case ItemKind::Coin: s = "coin"; break;
        case ItemKind::Gem: s = "gem"; break;
        case ItemKind::DronePiece: s = "drone" + std::to_string(item.id); break;
        case ItemKind::ShipPiece: s = "ship" + std::to_string(item.id); break;
    }
    return s + ":" + std::to_string(item.value);
}

std::string Describe(const ChestItems& items) {
    std::string s;
    for (const ChestItem& item : items) {
        // The comma goes before every item but the first, so an empty list gives an empty string.
        if (!s.empty()) s += ',';
        s += Describe(item);
    }
    return s;
}

}  // namespace chest
