#pragma once
// Where the run screen's pieces sit, in reference pixels (engine/ui/UiScreen.h
// gives the rule: the 1920 x 1080 reference scaled uniformly, HUD pieces
// anchored to the window's edges and corners, panels centred).
#include "combat/hud/HudSeeThrough.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Panel.h"

namespace scenes::runlayout {

// The panel strip shows one panel at a time; its places stand further apart
// than the widest window shows (a 32:9 screen is 3840 reference pixels
// across), so no neighbour's edge looks in.
constexpr float kStripStep = 4000;
constexpr float kRouletteX = kStripStep;
constexpr float kResultX = 2 * kStripStep;

// Offsets from the anchor points (x right, y up).
constexpr eng::Vector2 kCoinsFromTopLeft{190, -70};
constexpr eng::Vector2 kPauseFromTopRight{-90, -90};
constexpr eng::Vector2 kSkillsFromTopLeft{70, -170};
constexpr eng::Vector2 kLevelBarFromTop{40, -60};
constexpr eng::Vector2 kHealthBarFromTop{40, -110};
constexpr eng::Vector2 kBossBarFromTop{0, -150};  // under the health bar, its label at its left
// The in-game pulse table's centre, from the bottom edge's middle.
constexpr eng::Vector2 kPulseTableFromBottom{0, 144};

// Lets the ship show through a HUD piece it flies under: the piece's object
// gets a Panel that fades while the ship is beneath `area`.
inline void SeeThrough(eng::GameObject* piece, eng::Widget* area) {
    auto* see = piece->AddComponent<HudSeeThrough>();
    see->fade = piece->GetComponent<eng::Panel>() ? piece->GetComponent<eng::Panel>() : piece->AddComponent<eng::Panel>();
    see->area = area;
}

}  // namespace scenes::runlayout
