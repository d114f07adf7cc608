#pragma once
// The menu's clocks: the energy clock (catch-up at start, the per-second tick,
// the countdown and the "E/MAX" counter) and the three chests' timers.
//
// Chest timers plug in here: the fields below under "chests" are set by the
// chests section of the menu builder, and their rules live in
// TimeManagerChests.cpp (SetTimeForFirstTime, the chest routine, the claims).
// Start runs, in order: SetTimeForFirstTime, StartChestRoutine, SetUpOnFirst.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

class TimeManager : public eng::Behaviour<TimeManager> {
public:
    static inline eng::Handle<TimeManager> Instance;

    // ---- chests (the chest timers' labels and buttons)
    eng::Handle<eng::Label> regularTime, droneTime, veselTime;
    // ---- energy
    eng::Handle<eng::Label> energyTimeText;   // time to the next point
    eng::Handle<eng::Label> energyCountText;  // "E/MAX"
    // ---- chests: the object shown while locked and the one shown while free
    eng::Handle<eng::GameObject> regularBoxButton, regularBoxFreeButton;
    eng::Handle<eng::GameObject> droneBoxButton, droneBoxFreeButton;
    eng::Handle<eng::GameObject> veselBoxButton, veselBoxFreeButton;
    int energyTimeCount = 600;  // seconds left in the running energy period
    eng::Handle<eng::GameObject> warningFreeChest;
    std::string energyS;        // the seconds part of the last countdown

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- energy
    void UpdateEnergy();
    void SetUpOnFirst();
    void SetEnergyTime();

    // ---- chests (TimeManagerChests.cpp): 0 free, 1 drone, 2 vessel
    void SetTimeForFirstTime();
    void StartChestRoutine();
    // Ticks until chest `id` is free; 0 or less: free now.
    int64_t GetTimeLeftChest(int id);
    void SetNewTimeChest(int id);
    void TimeChestCounter(int64_t regularLeft, int64_t droneLeft, int64_t veselLeft);
    // The free buttons' claims; each button also starts its opening.
    void OnClaimRegular();
    void OnClaimDrone();
    void OnClaimVesel();

private:
    void ShowCountdown(int energy);
    eng::Routine ChestRoutine();
    void ShowChest(int id, int64_t left);
    void Claim(int id);
};
