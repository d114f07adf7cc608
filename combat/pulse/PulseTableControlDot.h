#pragma once
// The in-game pulse table: each frame it turns every column's four dots into
// the column's pattern ("1010", row 0 first), and it flashes the column that
// fires with one sound per lit row.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Dot;

class PulseTableControlDot : public eng::Behaviour<PulseTableControlDot> {
public:
    struct DotInfo {
        std::array<eng::Handle<Dot>, 4> dots;  // rows 0..3
    };
    std::array<std::string, 8> dotCols{"0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000"};
    std::array<DotInfo, 8> dotInfos;

    void Update() override;
    // Rebuilds dotCols from the dots (also each frame).
    void ReadPatterns();
    void DotSelect(int column);
};
