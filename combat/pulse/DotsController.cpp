/*
 * Keeps the saved pulse table and its widgets in step by asking model_ for the rules and copying
 * its answers to slot buttons, in-game dots and pile tokens. Enabling parses the saved text and
 * starting lights it, so the layout has to be loaded before Start runs. After that a pickup or an
 * editor tap changes the model first, redraws the slot next and saves last; tutorial changes skip
 * the save.
 */
#include "combat/pulse/DotsController.h"

#include "combat/pulse/Dot.h"
#include "combat/pulse/DotButton.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"

void DotsController::OnEnable() {
    if (!Instance) Instance = this;
    LoadLayout();
}

void DotsController::LoadLayout() {
    dotDataResult = GameData::DotDataType;
    // Before the start the pile is sized to the tokens; a later enable only
    // rereads the layout, which the table saves on every change anyway.
    if (!started()) model_ = PulseTableModel(static_cast<int>(dotList.size()));
    // A text that fails to parse is replaced as a whole, not partly used. SetLayout leaves the lit
    // slots alone, so a reload during play does not change which slots are lit.
    if (auto layout = PulseTableModel::ParseLayout(dotDataResult)) {
        model_.SetLayout(*layout);
    } else {
        eng::Log::Warning("pulse table: saved layout " + eng::Log::Quoted(dotDataResult) + " is not 32 entries of 0 or 1; using the default");
        model_.SetLayout(PulseTableModel::DefaultLayout());
    }
}

void DotsController::Start() {
    dotListCount.clear();
    for (int i = 0; i < PulseTableModel::kSlots; ++i) dotListCount.push_back(i);
    gameMainCamera = eng::Camera::main();
    ShowTokens();
    if (GameData::TutorialPlay == 1) return;
    model_.LightLayout();
    // Writes back the text in use, so a malformed save that fell back to the default is replaced
    // at once.
    SaveDot();
    // The mastery's nodes come on every start, resumes included.
    if (Masteries::Instance) {
        const int extra = Masteries::GetMasteriesPulse();
        for (int i = 0; i < extra; ++i) {
            // With 3 nodes to place and 1 free slot, the first pass fills it, the second stops at
            // i = 1, and the log reports 3 - 1 = 2 not placed.
            if (!AddDot()) {
                eng::Log::Info("pulse table: full, " + std::to_string(extra - i) + " mastery nodes not placed");
                break;
            }
        }
    }
    for (int i = 0; i < PulseTableModel::kSlots; ++i) Show(i);
}

void DotsController::Update() {
    if (uiGrid) uiGrid->repositionNow = true;
}

void DotsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::optional<int> DotsController::AddDot() { return AddDotTut(0); }

std::optional<int> DotsController::AddDotTut(int j) {
    // The tutorial's run screen: nodes placed by code write no layout.
    const GameUIController* ui = GameUIController::Instance.Get();
    const bool tutorial = ui && ui->tutorial;
    auto slot = model_.AddDot(!tutorial, j);
    if (!slot) return std::nullopt;
    Show(*slot);
    if (!tutorial) SaveDot();
    return slot;
}

// Only a missing slot gives nullopt. When the slot's widget, the UI or the camera is unavailable,
// the last computed target is returned instead.
std::optional<eng::Vector2> DotsController::WorldPointOf(std::optional<int> slot) {
    if (!slot) return std::nullopt;
    eng::GameObject* node = static_cast<size_t>(*slot) < nodes.size() ? nodes[static_cast<size_t>(*slot)].Get() : nullptr;
    eng::Ui* ui = eng::Ui::Current();
    eng::Camera* cam = gameMainCamera ? gameMainCamera.Get() : eng::Camera::main();
    if (node && ui && cam) {
        // The slot's screen point through the UI, back into the world through the main camera.
        nodePosition = cam->ScreenToWorldPoint(ui->WindowPointOf(*node));
    }
    return nodePosition;
}

std::optional<eng::Vector2> DotsController::GetNodePosition() { return WorldPointOf(model_.LowestFree()); }
std::optional<eng::Vector2> DotsController::GetNodeTutPosition(int j) { return WorldPointOf(model_.LowestFree(j)); }

eng::GameObject* DotsController::LoadDot(bool isActive) {
    RepeatedPulse();
    const int i = isActive ? model_.LastShownToken() : model_.FirstHiddenToken();
    return i >= 0 && static_cast<size_t>(i) < dotList.size() ? dotList[static_cast<size_t>(i)].Get() : nullptr;
}

void DotsController::SaveDot() {
    dotDataResult = model_.LayoutText();
    GameData::DotDataType = dotDataResult;
}

void DotsController::RepeatedPulse() {
    dotList1Count = model_.RowCount(0);
    dotList2Count = model_.RowCount(1);
    dotList3Count = model_.RowCount(2);
    dotList4Count = model_.RowCount(3);
}

PulseTableModel::Tap DotsController::Select(int slot, bool allowGetDot, bool tutorialButton) {
    const PulseTableModel::Tap tap = model_.DotSelect(slot, allowGetDot, tutorialButton);
    // A refused tap changed nothing, so there is nothing to redraw or save. Any other tap moves a
    // node between slot and pile, which is why both are redrawn below.
    if (tap == PulseTableModel::Tap::Nothing) return tap;
    Show(slot);
    ShowTokens();
    if (!tutorialButton) SaveDot();
    return tap;
}

void DotsController::Show(int slot) {
    // A negative slot becomes a huge size_t, so this one test rejects it too.
    if (static_cast<size_t>(slot) >= dotButtons.size()) return;
    if (DotButton* b = dotButtons[static_cast<size_t>(slot)].Get()) {
        const bool lit = model_.IsLit(slot);
        b->ActiveDotOnly(lit);
        // The firing patterns are built from dotState, not from the sprites, so it has to change
        // together with them.
        if (Dot* d = b->dot()) d->dotState = lit ? 1 : 0;
    }
}

void DotsController::ShowTokens() {
    for (size_t i = 0; i < dotList.size(); ++i)
        if (eng::GameObject* t = dotList[i].Get()) t->SetActive(model_.TokenShown(static_cast<int>(i)));
    if (uiGrid) uiGrid->repositionNow = true;
}
