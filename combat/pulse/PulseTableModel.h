#pragma once
// The pulse table's rules without a scene: 32 slots (slot = row * 8 + column,
// row 0 the first character of a column's pattern), the saved layout, the
// taken set that node pickups search, and the pile of spare-node tokens.
//
// The components (DotsController, DotButton, Dot) keep their widgets in step
// with this model; tests drive it directly.
#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

class PulseTableModel {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;
    static constexpr int kSlots = kColumns * kRows;
    using Layout = std::array<bool, kSlots>;

    static constexpr int Slot(int row, int column) { return row * kColumns + column; }
    static constexpr int RowOf(int slot) { return slot / kColumns; }
    static constexpr int ColumnOf(int slot) { return slot % kColumns; }

    // ---- the saved layout: 32 entries "0"/"1" joined by "-"
    static Layout DefaultLayout();
    // Exactly 32 entries, each "0" or "1"; anything else is nullopt.
    static std::optional<Layout> ParseLayout(const std::string& text);
    static std::string FormatLayout(const Layout& layout);

    // What a tap on a slot in the editor did.
    enum class Tap { TookOff, Placed, Nothing };

    // A table with `tokens` places in the pile, all hidden.
    explicit PulseTableModel(int tokens = kSlots);

    // Replaces the layout (the lit state is not touched).
    void SetLayout(const Layout& layout) { layout_ = layout; }
    const Layout& layout() const { return layout_; }
    std::string LayoutText() const { return FormatLayout(layout_); }

    // Lights every slot of the layout, in slot order, as the table's start does.
    void LightLayout();

    // The editor's tap on a slot (`tutorialButton`: nothing is written to the
    // layout and a node taken off keeps its slot taken). `allowGetDot` is the
    // button's own "a spare node is available".
    Tap DotSelect(int slot, bool allowGetDot, bool tutorialButton = false);
    // Same, with allowGetDot read from the pile.
    Tap DotSelect(int slot) { return DotSelect(slot, HasShownToken()); }

    // Lights the lowest slot that is not taken, searching from `from`; the pile
    // is not touched. `writeLayout` false for the tutorial. nullopt (and no
    // change) when every slot from `from` on is taken.
    std::optional<int> AddDot(bool writeLayout = true, int from = 0);
    // The slot AddDot would fill, or nullopt.
    std::optional<int> LowestFree(int from = 0) const;

    bool IsLit(int slot) const { return lit_.test(static_cast<size_t>(slot)); }
    bool IsTaken(int slot) const { return taken_.test(static_cast<size_t>(slot)); }
    int LitCount() const { return static_cast<int>(lit_.count()); }
    // The column's pattern, row 0 first, e.g. "1010".
    std::string ColumnPattern(int column) const;
    // Lit slots in a row.
    int RowCount(int row) const;
    // All eight columns alike and not empty.
    bool CheckRepeatedPulse() const;

    // ---- the pile
    int TokenCount() const { return static_cast<int>(tokens_.size()); }
    bool TokenShown(int i) const { return tokens_[static_cast<size_t>(i)]; }
    int ShownTokens() const;
    bool HasShownToken() const { return ShownTokens() > 0; }
    // Index of the last shown / first hidden token, or -1.
    int LastShownToken() const;
    int FirstHiddenToken() const;
    // Nodes owned on the table: lit slots plus spare tokens.
    int OwnedNodes() const { return LitCount() + ShownTokens(); }

private:
    void Light(int slot, bool writeLayout);
    Layout layout_{};
    std::bitset<kSlots> lit_;
    std::bitset<kSlots> taken_;  // lit slots, plus tutorial slots taken off
    std::vector<bool> tokens_;   // shown = a spare node
};
