/*
 * Maps a chest kind to its word in log lines; a value outside the enum reads as "free".
 */
#include "meta/chest/ChestKind.h"

namespace chest {

const char* ChestKindName(ChestKind kind) {
    switch (kind) {
        case ChestKind::Free: return "free";
        case ChestKind::Silver: return "silver";
        case ChestKind::Golden: return "golden";
        case ChestKind::Quest: return "quest";
    }
    return "free";
}

}  // namespace chest
