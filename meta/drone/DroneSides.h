#pragma once
// The two equipped-drone keys as the hangar writes them, with the log line a
// script reads when a side changes.
class DroneSides {
public:
    DroneSides() = delete;
    // "SPLeft"/"SPRight"; a missing key is written as -1 first.
    static int Read(bool left);
    // Writes the side; logs `drone: side left|right id=D` when it changed.
    static void Write(bool left, int id);
};
