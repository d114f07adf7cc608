#pragma once
// What a quest or achievement row shows, worked out by its rules and copied
// onto the row's widgets by its component.
#include <string>

struct QuestRowView {
    std::string questName;
    std::string count;        // "v/T"
    std::string buttonLabel;  // "In-progress", "Collect", "Completed"
    std::string buttonSprite;
    std::string rewardLabel;
    float fill = 0.0f;  // progress, 0..1
    bool buttonEnabled = false;
    float slotAlpha = 1.0f;  // the row background
};

namespace quest_sprites {
inline constexpr const char* kInProgress = "Ui_specialgift_button_watchvideo";
inline constexpr const char* kReached = "Ui_specialgift_button_buy_coin";
}  // namespace quest_sprites

namespace quest_labels {
inline constexpr const char* kInProgress = "In-progress";
inline constexpr const char* kCollect = "Collect";
inline constexpr const char* kCompleted = "Completed";
}  // namespace quest_labels
