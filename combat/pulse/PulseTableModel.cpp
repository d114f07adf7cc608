/*
 * Keeps four pieces of state in step: the lit slots, the taken slots, the saved layout and the
 * spare tokens. Taps go through DotSelect, which moves a node between a slot and the pile, while
 * AddDot fills a free slot and leaves the pile alone. Both light a slot through Light, so a lit
 * slot is also a taken one. The column and row queries only read the lit set.
 */
#include "combat/pulse/PulseTableModel.h"

PulseTableModel::Layout PulseTableModel::DefaultLayout() {
    Layout l{};
    for (int i = 0; i < 5; ++i) l[static_cast<size_t>(i)] = true;
    return l;
}

std::optional<PulseTableModel::Layout> PulseTableModel::ParseLayout(const std::string& text) {
    // Strict: "1-0-...", 32 single-character entries and 31 separators.
    if (text.size() != kSlots * 2 - 1) return std::nullopt;
    Layout l{};
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i % 2 == 1) {
            if (c != '-') return std::nullopt;
        } else if (c == '0' || c == '1') {
            // Even positions hold the slots, so text[10] sets slot 5.
            l[i / 2] = c == '1';
        } else {
            return std::nullopt;
        }
    }
    return l;
}

std::string PulseTableModel::FormatLayout(const Layout& layout) {
    std::string s;
    s.reserve(kSlots * 2);
    for (int i = 0; i < kSlots; ++i) {
        if (i) s += '-';
        s += layout[static_cast<size_t>(i)] ? '1' : '0';
    }
    return s;
}

PulseTableModel::PulseTableModel(int tokens) : tokens_(static_cast<size_t>(tokens < 0 ? 0 : tokens), false) {}

// DotSelect toggles, so this expects an unlit table: a slot already lit would be taken off again.
// Each slot lit here also hides one shown token, if there is one.
void PulseTableModel::LightLayout() {
    for (int i = 0; i < kSlots; ++i)
        if (layout_[static_cast<size_t>(i)]) DotSelect(i, true);
}

void PulseTableModel::Light(int slot, bool writeLayout) {
    lit_.set(static_cast<size_t>(slot));
    taken_.set(static_cast<size_t>(slot));
    if (writeLayout) layout_[static_cast<size_t>(slot)] = true;
}

PulseTableModel::Tap PulseTableModel::DotSelect(int slot, bool allowGetDot, bool tutorialButton) {
    if (slot < 0 || slot >= kSlots) return Tap::Nothing;
    const size_t s = static_cast<size_t>(slot);
    if (lit_.test(s)) {
        // The node goes back to the pile; with no empty place left it would be
        // lost, so it stays where it is.
        const int hidden = FirstHiddenToken();
        if (hidden < 0) return Tap::Nothing;
        tokens_[static_cast<size_t>(hidden)] = true;
        lit_.reset(s);
        // A tutorial slot stays taken after its node is removed, so LowestFree passes over it.
        if (!tutorialButton) {
            layout_[s] = false;
            taken_.reset(s);
        }
        return Tap::TookOff;
    }
    if (!allowGetDot) return Tap::Nothing;
    const int shown = LastShownToken();
    // The last shown token pays for the slot. With none shown, allowGetDot alone still lets the
    // dot be placed.
    if (shown >= 0) tokens_[static_cast<size_t>(shown)] = false;
    Light(slot, !tutorialButton);
    return Tap::Placed;
}

std::optional<int> PulseTableModel::LowestFree(int from) const {
    for (int i = from < 0 ? 0 : from; i < kSlots; ++i)
        if (!taken_.test(static_cast<size_t>(i))) return i;
    return std::nullopt;
}

std::optional<int> PulseTableModel::AddDot(bool writeLayout, int from) {
    auto slot = LowestFree(from);
    if (slot) Light(*slot, writeLayout);
    return slot;
}

std::string PulseTableModel::ColumnPattern(int column) const {
    std::string p(kRows, '0');
    for (int r = 0; r < kRows; ++r)
        if (IsLit(Slot(r, column))) p[static_cast<size_t>(r)] = '1';
    return p;
}

int PulseTableModel::RowCount(int row) const {
    int n = 0;
    for (int c = 0; c < kColumns; ++c) n += IsLit(Slot(row, c)) ? 1 : 0;
    return n;
}

// The columns are alike exactly when each row is either empty or full. Row counts 8, 0, 8, 0 mean
// "1010" in every column and give true; a count of 5 gives false at once, and four zeros leave
// anyFull false.
bool PulseTableModel::CheckRepeatedPulse() const {
    bool anyFull = false;
    for (int r = 0; r < kRows; ++r) {
        const int n = RowCount(r);
        if (n != 0 && n != kColumns) return false;
        anyFull = anyFull || n == kColumns;
    }
    return anyFull;
}

int PulseTableModel::ShownTokens() const {
    int n = 0;
    for (bool t : tokens_) n += t ? 1 : 0;
    return n;
}

int PulseTableModel::LastShownToken() const {
    for (int i = TokenCount() - 1; i >= 0; --i)
        if (tokens_[static_cast<size_t>(i)]) return i;
    return -1;
}

int PulseTableModel::FirstHiddenToken() const {
    for (int i = 0; i < TokenCount(); ++i)
        if (!tokens_[static_cast<size_t>(i)]) return i;
    return -1;
}
