#pragma once
// The eight active ship skills: the texts, and the designer's rank-1 figures
// and prices (the scene values of each skill's slot).
#include <array>
#include <string>

enum class SkillUnlock { Coin = 0, Gem = 1, Video = 2 };

struct ShipSkillRow {
    const char* name;
    const char* info;
    SkillUnlock unlockType;
    float valueToUnlock;  // coins or gems; videos always take three
    int priceToUpgrade;   // gems, rank 1 to 2
    float coolDown;       // seconds at rank 1
    float coolDownDegrease;
    float damagePercent;  // percent of the ship's damage at rank 1
    float damagePercentIncrease;
};

constexpr int kShipSkillCount = 8;
constexpr int kShipSkillTopRank = 5;
constexpr int kVideosToUnlock = 3;
const std::array<ShipSkillRow, kShipSkillCount>& ShipSkillTable();

// The table's texts; empty for an id outside 0-7.
std::string GetSkillName(int id);
std::string GetSkillInfo(int id);

// Checked when the game starts: videos only for skills 3 and 7, prices and
// cooldowns that stay positive at rank 5, damage that never falls, and Dash
// with the figures a fresh save holds (2 s, no damage).
bool CheckShipSkillTable(std::string* why);
