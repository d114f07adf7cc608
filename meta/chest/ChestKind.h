#pragma once
// The four openings of the reward overlay: the timed free chest, the silver
// chest (drone pieces), the golden chest (ship pieces) and the quest box
// (shown with the crude chest).
namespace chest {

enum class ChestKind { Free, Silver, Golden, Quest };

// "free", "silver", "golden", "quest": the kind as log lines name it.
const char* ChestKindName(ChestKind kind);

}  // namespace chest
