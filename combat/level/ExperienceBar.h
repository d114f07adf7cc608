#pragma once
// The experience bar's rule, without widgets: experience fills the bar
// towards the level's requirement, is banked while a level-up is under way,
// and a full bar asks for a level-up.
namespace level {

class ExperienceBar {
public:
    enum class Result {
        Banked,   // a level-up is under way: kept for after the pick
        Taken,    // on the bar (or the level is maxed): the wave may advance
        LevelUp,  // the bar is full: start a level-up
    };

    float fill = 0;       // 0..1 of targetExp (can pass 1 until the level-up resets it)
    float targetExp = 0;  // experience the current level needs; 0 or less: none
    float tempExp = 0;    // banked during a level-up

    Result Add(float exp, bool levelingUp, bool levelMax);
    // After the pick: the banked experience goes on the bar.
    void AddBanked();
    // The level-up empties the bar; what was beyond the requirement stays
    // only in the saved experience.
    void ResetFill() { fill = 0; }

private:
    void Fill(float exp);
};

}  // namespace level
