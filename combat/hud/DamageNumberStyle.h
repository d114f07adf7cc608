#pragma once
// How a floating damage number reads: its text, size and colour by the kind
// of hit, and where it goes on the UI.
#include <string>

#include "engine/core/Math.h"
#include "shots/Damage.h"

namespace hud {

struct HitKind {
    bool isReceiveDmg = true;  // false: a heal
    bool isCritical = false;
    bool isThunderDmg = false;
    bool isThunderHeadShot = false;
    bool isPoisonDmg = false;
    bool isFireDmg = false;
};

// How a loss reads: a critical roll, or its element; a critical thunder loss
// is the head shot.
HitKind KindOf(Damage loss);
// A heal.
HitKind HealKind();

struct DamageStyle {
    std::string text;
    float fontSize = 0;  // 0: the label's own size
    eng::Color color;
    bool vibrate = false;
};

// The first rule that applies; baseText is the label's own text.
DamageStyle StyleDamage(int damage, const HitKind& kind, const std::string& baseText = "");
// Nearest whole number, halves to even (12.5 -> 12, 13.5 -> 14).
int RoundDamage(float damage);
// A screen point (pixels, origin top-left, y down) as a position on the UI
// reference (origin at the centre, y up): the half screen (halves rounded
// down) taken off, then scaled uniformly as the UI is, by the larger of the
// reference-over-screen ratios (the reference fits the window whole).
eng::Vector2 ScreenToReference(eng::Vector2 screen, int screenWidth, int screenHeight,
                               int manualWidth = 1920, int manualHeight = 1080);

}  // namespace hud
