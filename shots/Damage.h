#pragma once
// What one hit carries from where it starts (a bullet, a blast, a tick of the
// ship's element) to where it ends (a unit's or the ship's loss): its amount,
// whether it rolled critical, and the element it is dealt in. A few bytes,
// passed by value along every hit of the run.
#include <cstdint>

struct Damage {
    // The element a loss is dealt in, which its number shows: the ship's
    // weapon, blasts, drones and the enemies' bullets deal none; the ship's
    // element deals its chains in thunder, its burns in fire and its
    // corrosion in poison.
    enum class Element : uint8_t { None, Thunder, Fire, Poison };

    float amount = 0.0f;
    // A critical roll; a critical thunder hit is the rigged circuit's head shot.
    bool critical = false;
    Element element = Element::None;
};
