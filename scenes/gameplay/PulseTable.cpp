// The pulse table: DotsController, the in-game table on the HUD (which opens
// the overlay when tapped), and the overlay's 8 x 4 editor with the pile of
// spare nodes and its continue button. Reference pixels, 1920 x 1080.
#include <string>

#include "art/Palette.h"
#include "combat/pulse/Dot.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotsController.h"
#include "combat/pulse/PulseTableControlDot.h"
#include "combat/pulse/PulseTableModel.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "scenes/Widgets.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/RunLayout.h"

namespace scenes {
namespace {

using Model = PulseTableModel;

// The in-game table: 500 units wide (the scanner's sweep), at the bottom.
constexpr float kTableCell = 500.0f / Model::kColumns;
// The 44 unit slot sprites leave a gap of 8 between rows, and the backing panel's height is worked
// out from this step too.
constexpr float kTableRowStep = 52.0f;
// The editor.
constexpr float kEditorCell = 132.0f;
// Centre of the editor's first row, measured from the panel's centre. With steps of 132 the four
// rows sit at 250, 118, -14 and -146, which keeps them under the hint at 350 and over the pile
// title at -290.
constexpr float kEditorTop = 250.0f;

// The HUD table: 32 slot sprites with their Dot and flash, and the scan bar.
PulseTableControlDot* BuildInGameTable(GamePlayBuild& b, DotsController* dots) {
    eng::GameObject* table = eng::NewObject("PulseTable", b.ui);
    // Four row steps plus a margin of 44 give a height of 252. The 4 is written out, so a change
    // in the model's row count has to be made here as well.
    auto* back = AddSprite(table, "panel", {560, 4 * kTableRowStep + 44}, 0);
    back->SetAnchor(eng::Pivot::Bottom, runlayout::kPulseTableFromBottom);
    runlayout::SeeThrough(table, back);
    // The whole table is one button. Its click handler is attached in AddPulseTable, once this
    // function has filled in the pointer.
    b.pulseTableButton = table->AddComponent<eng::Button>();
    b.inGameTable = table;
    auto* display = table->AddComponent<PulseTableControlDot>();

    // Sized up front because the loop assigns by slot index, and BuildOverlay later reads the same
    // entries.
    dots->nodes.resize(Model::kSlots);
    for (int s = 0; s < Model::kSlots; ++s) {
        const int row = Model::RowOf(s), col = Model::ColumnOf(s);
        eng::GameObject* go = eng::NewObject("Dot" + std::to_string(s), table);
        // Cells are centred on the table: column 0 lands at -250 + 0.5 * 62.5 = -218.75 and column
        // 7 at 218.75. Rows run downward from 78 to -78.
        go->transform().localPosition = {-250.0f + (static_cast<float>(col) + 0.5f) * kTableCell,
                                         1.5f * kTableRowStep - static_cast<float>(row) * kTableRowStep, 0};
        // BuildOverlay fetches this sprite again through dots->nodes, so it must stay on the slot
        // object itself and not move to a child.
        AddSprite(go, "dot_off_ingame", {44, 44}, 2);
        auto* dot = go->AddComponent<Dot>();
        eng::GameObject* flash = eng::NewObject("Select", go);
        // Larger than the slot and one depth lower, so the flash shows as a rim of 7 units around
        // the dot instead of covering it.
        AddSprite(flash, "dot_select", {58, 58}, 1);
        flash->SetActive(false);
        dot->dotSelect = flash;
        dot->timeToHideDotSelect = 0.25f;
        // The same slot is filed twice: the display looks it up by column and then row, the
        // controller by the flat slot number. Both must agree with RowOf and ColumnOf.
        display->dotInfos[static_cast<size_t>(col)].dots[static_cast<size_t>(row)] = dot;
        dots->nodes[static_cast<size_t>(s)] = go;
    }
    return display;
}

// Must run after BuildInGameTable, because each editor slot is linked to the HUD sprite of the
// same number.
void BuildOverlay(GamePlayBuild& b, DotsController* dots, PulseTableControlDot* display) {
    eng::GameObject* bg = eng::NewObject("PulseTableOverlay", b.overlayUi);
    b.pulseTableBg = bg;
    eng::GameObject* shade = eng::NewObject("Shade", bg);
    auto* shadeSprite = AddSprite(shade, "white", {1920, 1080}, 0);
    shadeSprite->color = eng::Color(0, 0, 0, 0.78f);
    // Keeps taps beside the panel from reaching the HUD under the overlay.
    shadeSprite->blocksPointer = true;
    shadeSprite->FillScreen();

    eng::GameObject* panel = eng::NewObject("Panel", bg);
    AddSprite(panel, "panel", {1500, 960}, 1);
    // Slides in from below; on real time, since the overlay stops the game's time.
    auto* slide = panel->AddComponent<eng::TweenPosition>();
    // The panel is 960 high, so at -1100 its top edge is at -620, below the reference screen's
    // bottom edge at -540: it starts fully out of view.
    slide->from = {0, -1100, 0};
    slide->to = {0, 0, 0};
    slide->duration = 0.25f;
    slide->method = eng::TweenEase::EaseOut;
    slide->ignoreTimeScale = true;
    // Left stopped; the tween is handed out through the build so that the slide can be started
    // when the overlay opens.
    slide->SetEnabled(false);
    b.pulseTableTween = slide;

    Text("Title", panel, {0, 410}, "PULSE TABLE", 64, art::Palette::kText, true, 3);
    Text("Hint", panel, {0, 350}, "Tap a node to take it off the table, tap an empty slot to place a spare node", 30,
         art::Palette::kTextDim, false, 3);

    eng::GameObject* editor = eng::NewObject("Editor", panel);
    editor->transform().localPosition = {0, kEditorTop, 0};
    dots->dotButtons.resize(Model::kSlots);
    for (int s = 0; s < Model::kSlots; ++s) {
        const int row = Model::RowOf(s), col = Model::ColumnOf(s);
        eng::GameObject* go = eng::NewObject("Slot" + std::to_string(s), editor);
        // The 3.5 is the middle of columns 0 to 7, so the slots run from -462 to 462. Rows count
        // down from the editor's own origin.
        go->transform().localPosition = {(static_cast<float>(col) - 3.5f) * kEditorCell,
                                         -static_cast<float>(row) * kEditorCell, 0};
        auto* sprite = AddSprite(go, "dot_off", {112, 112}, 2);
        auto* button = go->AddComponent<eng::Button>();
        auto* slot = go->AddComponent<DotButton>();
        slot->id = s;
        slot->dotButton = button;
        slot->editorSprite = sprite;
        // Ties the editor slot to its twin on the HUD. The entry for s must already exist in
        // nodes, as it is dereferenced without a check.
        slot->dotPulseTableSprite = dots->nodes[static_cast<size_t>(s)]->GetComponent<eng::UiSprite>();
        button->onClick.Add(slot, &DotButton::DotSelect);
        dots->dotButtons[static_cast<size_t>(s)] = slot;
    }
    (void)display;

    // The pile: one token per slot, so a node taken off always has a place.
    Text("PileTitle", panel, {-380, -290}, "Spare nodes", 34, art::Palette::kTextDim, false, 3);
    eng::GameObject* pile = eng::NewObject("Pile", panel);
    pile->transform().localPosition = {-380, -350, 0};
    auto* grid = pile->AddComponent<eng::Grid>();
    grid->cellWidth = 62;
    grid->cellHeight = 62;
    // The 32 tokens wrap into lines of 11, 11 and 10. A full line is 682 wide, so around x = -380
    // it ends near -39, clear of the continue button, whose left edge is at 240.
    grid->maxPerLine = 11;
    grid->centered = true;
    dots->uiGrid = grid;
    for (int i = 0; i < Model::kSlots; ++i) {
        eng::GameObject* token = eng::NewObject("Token" + std::to_string(i), pile);
        AddSprite(token, "dot_on", {54, 54}, 2);
        // Tokens start hidden, and the controller gets the complete list, so none has to be
        // created during play.
        token->SetActive(false);
        dots->dotList.emplace_back(token);
    }

    eng::GameObject* cont = eng::NewObject("ContinueButton", panel);
    cont->transform().localPosition = {440, -360, 0};
    AddSprite(cont, "button_green", {400, 120}, 2);
    auto* contButton = cont->AddComponent<eng::Button>();
    // The controller is looked up at the tap, not captured here, so this builder does not depend
    // on the run screen having been built first.
    contButton->onClick.Add([] {
        if (GameUIController* ui = GameUIController::Instance.Get()) ui->OnTapToContinueButton();
    });
    Text("Text", cont, {}, "Continue", 52, art::Palette::kText, true, 3);
    b.continueButton = cont;

    // Hidden only after everything is in place; children keep their own active state and appear
    // along with it.
    bg->SetActive(false);
}

}  // namespace

// The order matters: the table fills dots->nodes and b.pulseTableButton, the overlay reads the
// former, and the last step hooks the click to the latter.
void AddPulseTable(GamePlayBuild& b) {
    auto* dots = eng::NewObject("DotsController")->AddComponent<DotsController>();
    PulseTableControlDot* display = BuildInGameTable(b, dots);
    BuildOverlay(b, dots, display);
    b.pulseTableButton->onClick.Add([] {
        if (GameUIController* ui = GameUIController::Instance.Get()) ui->PulseTable();
    });
}

}  // namespace scenes
