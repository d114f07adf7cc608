#pragma once
// The daily tab: when it is enabled it checks the day (a new day resets the
// day's counters and draws a new board; the same day reads the board back),
// fills its five rows, and shows the progress toward the day's quest box.
// Opening the box offers a video that draws a fresh board.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/store/DateTime.h"
#include "meta/quest/DailyQuestBoard.h"
#include "meta/quest/DailyQuestCatalogue.h"

namespace eng {
class Grid;
class Label;
class UiSprite;
}  // namespace eng

class DailyQuestSlot;

class DailyQuestController : public eng::Behaviour<DailyQuestController> {
public:
    std::vector<DailyQuestInfo> dailyQuestInfos;  // row index = quest id
    std::vector<eng::Handle<DailyQuestSlot>> dailyQuestSlots;
    eng::Handle<eng::GameObject> openBoxButton, watchVideoButton;
    eng::Handle<eng::Label> boxProcessLabel, infoLabel;
    eng::Handle<eng::UiSprite> boxProcessFill;
    std::vector<int> data;  // the board's quest ids, in row order
    eng::DateTime dateTimeNow;
    eng::Handle<eng::Grid> uiGrid;
    eng::Handle<eng::GameObject> gridParent;

    static constexpr const char* kInfoLocked = "Clear all daily mission to unlock";
    static constexpr const char* kInfoRefresh = "Watch Video To Refresh Daily Quest";

    void Awake() override;
    void OnEnable() override;

    void DayCheck();
    void CheckBox();
    // Collectable rows first, collected last.
    void CheckQuestComplete();
    void OnButtonOpenQuestBox();
    void OnButtonWatchVideo();

    void RemapReferences(const eng::CloneMap& map) override;

private:
    void FillRows();
    void SetInfo(const char* text);

    DailyQuestBoard board_;
    bool listening_ = false;
};
