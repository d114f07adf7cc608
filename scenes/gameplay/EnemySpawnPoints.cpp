// The spawn-point groups of the formation table, anchored to the screen's
// corners and edge middles so they follow its size. Points stand 2 units
// beyond the edges (the formations fly in) and face into the screen.
#include <string>

#include "enemies/SpawnPointPosition.h"
#include "engine/core/GameObject.h"
#include "scenes/gameplay/EnemyData.h"

namespace scenes {
namespace {

using PI = PositionInfo;
using V = eng::Vector2;

// Headings that face into the screen from each anchor (0 points up).
float Facing(PI at) {
    switch (at) {
        case PI::CenterUp: return 180.0f;
        case PI::CenterDown: return 0.0f;
        case PI::CenterLeft: return -90.0f;
        case PI::CenterRight: return 90.0f;
        case PI::TopLeft: return -135.0f;
        case PI::TopRight: return 135.0f;
        case PI::BottomLeft: return -45.0f;
        case PI::BottomRight: return 45.0f;
    }
    return 0.0f;
}

// n points in a line from `first`, `step` apart.
std::vector<V> Line(V first, V step, int n) {
    std::vector<V> out;
    for (int i = 0; i < n; ++i) out.push_back(first + step * static_cast<float>(i));
    return out;
}

struct GroupDef {
    PI at;
    std::vector<V> points;
};

std::vector<GroupDef> Groups() {
    std::vector<GroupDef> g(41);
    // 0..3: five in a line beyond the top, bottom, left and right edges.
    g[0] = {PI::CenterUp, Line({-8, 2}, {4, 0}, 5)};
    g[1] = {PI::CenterDown, Line({-8, -2}, {4, 0}, 5)};
    g[2] = {PI::CenterLeft, Line({-2, -6}, {0, 3}, 5)};
    g[3] = {PI::CenterRight, Line({2, -6}, {0, 3}, 5)};
    // 4: two rows of five above the top.
    g[4] = {PI::CenterUp, Line({-10, 2}, {5, 0}, 5)};
    for (V p : Line({-7.5f, 4}, {5, 0}, 5)) g[4].points.push_back(p);
    // 5: the four corners, in corner-group order: top left, bottom right, top right, bottom left.
    g[5] = {PI::CenterUp, {}};
    // 6: sixteen around the top half.
    g[6] = {PI::CenterUp, {}};
    for (int i = 0; i < 16; ++i) g[6].points.push_back({-15.0f + 2.0f * i, 2.0f + (i % 2) * 1.5f});
    // 8..14: twelve in a line along each side and the diagonals.
    g[8] = {PI::CenterUp, Line({-11, 2}, {2, 0}, 12)};
    g[9] = {PI::CenterDown, Line({-11, -2}, {2, 0}, 12)};
    g[10] = {PI::CenterLeft, Line({-2, -8.25f}, {0, 1.5f}, 12)};
    g[11] = {PI::CenterRight, Line({2, -8.25f}, {0, 1.5f}, 12)};
    g[12] = {PI::TopLeft, Line({-1, 1}, {1.2f, 0.6f}, 12)};
    g[13] = {PI::TopRight, Line({1, 1}, {-1.2f, 0.6f}, 12)};
    g[14] = {PI::BottomLeft, Line({1, -2}, {1.5f, -0.2f}, 12)};
    // 15..22: a pair at each anchor.
    const PI anchors[8] = {PI::TopLeft, PI::TopRight, PI::BottomLeft, PI::BottomRight,
                           PI::CenterLeft, PI::CenterRight, PI::CenterUp, PI::CenterDown};
    const V out[8] = {{-2, 2}, {2, 2}, {-2, -2}, {2, -2}, {-2, 0}, {2, 0}, {0, 2}, {0, -2}};
    for (int i = 0; i < 8; ++i) {
        const V side = (anchors[i] == PI::CenterUp || anchors[i] == PI::CenterDown) ? V{1.5f, 0} : V{0, 1.5f};
        g[15 + i] = {anchors[i], {out[i] - side, out[i] + side}};
        // 23..30: a square of four at each anchor.
        g[23 + i] = {anchors[i], {out[i] + V{-1, -1}, out[i] + V{1, -1}, out[i] + V{-1, 1}, out[i] + V{1, 1}}};
    }
    // 31, 32: triangles above the top corners.
    g[31] = {PI::TopLeft, {{4, 2}, {2.5f, 3.5f}, {5.5f, 3.5f}}};
    g[32] = {PI::TopRight, {{-4, 2}, {-5.5f, 3.5f}, {-2.5f, 3.5f}}};
    // 33, 34: pairs beyond the middle of the left and right edges.
    g[33] = {PI::CenterLeft, {{-2, -1.5f}, {-2, 1.5f}}};
    g[34] = {PI::CenterRight, {{2, -1.5f}, {2, 1.5f}}};
    // 35, 36: four over the left and the right half of the top.
    g[35] = {PI::CenterUp, Line({-13, 2}, {2.5f, 0}, 4)};
    g[36] = {PI::CenterUp, Line({5.5f, 2}, {2.5f, 0}, 4)};
    // 37: a V over the top.
    g[37] = {PI::CenterUp, {{0, 2}, {-2, 3}, {2, 3}, {-4, 4}, {4, 4}}};
    // 38: four below the bottom.
    g[38] = {PI::CenterDown, Line({-6, -2}, {4, 0}, 4)};
    // 39: a column beyond the left edge; 40: three beyond the right.
    g[39] = {PI::CenterLeft, Line({-2, -4.5f}, {0, 3}, 4)};
    g[40] = {PI::CenterRight, Line({2, -3}, {0, 3}, 3)};
    return g;
}

}  // namespace

std::vector<std::vector<eng::GameObject*>> BuildSpawnPoints(eng::GameObject* parent) {
    std::vector<std::vector<eng::GameObject*>> groups(41);
    std::vector<GroupDef> defs = Groups();
    for (size_t gi = 0; gi < defs.size(); ++gi) {
        if (gi == 5) continue;  // corners below
        for (size_t i = 0; i < defs[gi].points.size(); ++i) {
            eng::GameObject* p = eng::NewObject("Spawn" + std::to_string(gi) + "_" + std::to_string(i), parent);
            auto* anchor = p->AddComponent<SpawnPointPosition>();
            anchor->positionInfo = defs[gi].at;
            anchor->bonusPosition = defs[gi].points[i];
            p->transform().SetRotation(Facing(defs[gi].at));
            groups[gi].push_back(p);
        }
    }
    const PI corners[4] = {PI::TopLeft, PI::BottomRight, PI::TopRight, PI::BottomLeft};
    const V beyond[4] = {{-2, 2}, {2, -2}, {2, 2}, {-2, -2}};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* p = eng::NewObject("Spawn5_" + std::to_string(i), parent);
        auto* anchor = p->AddComponent<SpawnPointPosition>();
        anchor->positionInfo = corners[i];
        anchor->bonusPosition = beyond[i];
        p->transform().SetRotation(Facing(corners[i]));
        groups[5].push_back(p);
    }
    return groups;
}

}  // namespace scenes
