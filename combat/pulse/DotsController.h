#pragma once
// The pulse table of a run: the model with its saved layout
// ("DotDataPosition"), the spare-node pile of the layout editor, and the
// targets of node pickups. One per run scene, reached through Instance.
//
// The rules live in PulseTableModel; this component keeps the editor's slot
// buttons, the in-game slots and the pile tokens in step with it and saves
// the layout on every change.
#include <optional>
#include <string>
#include <vector>

#include "combat/pulse/PulseTableModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class GameObject;
class Grid;
}  // namespace eng
class DotButton;

class DotsController : public eng::Behaviour<DotsController> {
public:
    // The first DotsController enabled while this is empty.
    static inline eng::Handle<DotsController> Instance;

    eng::Handle<eng::Grid> uiGrid;                   // lays out the shown tokens
    std::vector<eng::Handle<eng::GameObject>> dotList;  // the pile's tokens; all hidden at start
    std::vector<eng::Handle<DotButton>> dotButtons;  // the 32 editor slots, slot order
    std::vector<int> dotListCount;                   // 0..31, filled at start
    int dotList1Count = 0, dotList2Count = 0, dotList3Count = 0, dotList4Count = 0;  // lit per row
    // The in-game slots (widgets), slot order: where node pickups fly to.
    std::vector<eng::Handle<eng::GameObject>> nodes;
    eng::Handle<eng::Camera> gameMainCamera;         // taken at start
    std::string dotDataResult;                       // the layout as last read or saved
    eng::Vector2 nodePosition;                       // the last pickup target computed

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The lowest free slot gets a node (pickups, skill 19, the mastery);
    // nothing when the table is full. Returns the slot filled.
    std::optional<int> AddDot();
    // Tutorial pickups: the same, searching from slot j.
    std::optional<int> AddDotTut(int j);
    // World point of the slot AddDot would fill; nullopt when the table is full.
    std::optional<eng::Vector2> GetNodePosition();
    std::optional<eng::Vector2> GetNodeTutPosition(int j);
    // The last shown token (isActive) or the first hidden one; null if none.
    eng::GameObject* LoadDot(bool isActive);
    void SaveDot();
    void RepeatedPulse();
    bool CheckRepeatedPulse() const { return model_.CheckRepeatedPulse(); }

    // A tap on an editor slot (DotButton::DotSelect).
    PulseTableModel::Tap Select(int slot, bool allowGetDot, bool tutorialButton);

    const PulseTableModel& model() const { return model_; }
    // The layout entry of a slot, "0" or "1".
    std::string dotsData(int slot) const { return model_.layout()[static_cast<size_t>(slot)] ? "1" : "0"; }

private:
    void LoadLayout();
    void Show(int slot);
    void ShowTokens();
    std::optional<eng::Vector2> WorldPointOf(std::optional<int> slot);
    PulseTableModel model_;
};
