/*
 * Holds the display data of the drones in one constant table, and checks it for gaps. Callers
 * index it by drone id, then take the name, the effect text at rank - 1 or the piece counter. The
 * counter is a pointer to the saved value itself, so subtracting through a row changes the
 * player's saved pieces.
 */
#include "meta/drone/DroneTable.h"

#include "foundation/save/GameData.h"

const std::array<DroneRow, DroneData::kDroneCount>& DroneTable() {
    // Built on the first call and shared by reference afterwards. The position of a row is its
    // drone id, from 0 for Medic to 7 for Shadow, and saved ranks, unlock flags and equipped sides
    // are looked up by that id, so reordering rows would give them to other drones.
    static const std::array<DroneRow, DroneData::kDroneCount> table{{
        {"Medic",
         &GameData::PieceOfMedic,
         {"Heal 0.2% HP per second in combat", "Heal 0.4% HP per second in combat",
          "Heal 0.6% HP per second in combat", "Heal 0.8% HP per second in combat",
          "Heal 1% HP per second in combat"}},
        {"Warder",
         &GameData::PieceOfWarder,
         {"Main ship deal +5% DMG", "Main ship deal +10% DMG", "Main ship deal +15% DMG",
          "Main ship deal +20% DMG", "Main ship deal +25% DMG"}},
        {"Crusher",
         &GameData::PieceOfCrusher,
         {"Increase explosion radius and DMG by 5%", "Increase explosion radius and DMG by 10%",
          "Increase explosion radius and DMG by 15%", "Increase explosion radius and DMG by 20%",
          "Increase explosion radius and DMG by 25%"}},
        {"Fixer",
         &GameData::PieceOfFixer,
         {"Main ship +7% MAX HP", "Main ship +14% MAX HP", "Main ship +21% MAX HP", "Main ship +28% MAX HP",
          "Main ship +35% MAX HP"}},
        {"Defender",
         &GameData::PieceOfDefender,
         {"Reduce 5% DMG taken", "Reduce 10% DMG taken", "Reduce 15% DMG taken", "Reduce 20% DMG taken",
          "Reduce 25% DMG taken"}},
        {"Phantom",
         &GameData::PieceOfPhantom,
         {"Increase 3% critical chance and 7% critical DMG", "Increase 6% critical chance and 14% critical DMG",
          "Increase 9% critical chance and 14% critical DMG", "Increase 12% critical chance and 14% critical DMG",
          "Increase 15% critical chance and 14% critical DMG"}},
        {"FrontLine",
         &GameData::PieceOfFrontLine,
         {"Increase 5% speed and 20% crash DMG", "Increase 10% speed and 20% crash DMG",
          "Increase 15% speed and 20% crash DMG", "Increase 20% speed and 20% crash DMG",
          "Increase 25% speed and 20% crash DMG"}},
        {"Shadow",
         &GameData::PieceOfShadow,
         {"Gain 3% more Gold from enemies", "Gain 6% more Gold from enemies", "Gain 9% more Gold from enemies",
          "Gain 12% more Gold from enemies", "Gain 15% more Gold from enemies"}},
    }};
    return table;
}

bool CheckDroneTable(std::string* why) {
    const auto& t = DroneTable();
    for (size_t id = 0; id < t.size(); ++id) {
        const DroneRow& row = t[id];
        bool ok = row.name && *row.name && row.pieces;
        // A row written with fewer than five texts still compiles and leaves null pointers at the
        // end, which this loop catches; e is tested before it is dereferenced.
        for (const char* e : row.effects) ok = ok && e && *e;
        if (!ok) {
            // Only the first bad row is reported, by its zero-based id, and why may be null.
            if (why) *why = "drone " + std::to_string(id) + " has an empty field";
            return false;
        }
    }
    return true;
}
