#pragma once
// Test switches of a run, set once by the app from its flags before the first
// scene. Components read them; nothing in the game writes them.
struct RunSettings {
    // The ship takes no damage (long soaks that must reach the last wave).
    static inline bool invincible = false;
    // The built-in player drives the run; components may use it to skip waits
    // that only a person needs, never to change the rules.
    static inline bool autoplay = false;
};
