/*
 * Keeps the menu's energy in step with the wall clock. Start settles the time away once through
 * SetUpOnFirst, then SetEnergyTime runs every second and re-reads the saved stamp, so the store
 * and not a counter in memory holds the progress of a period. Both write the stamp and the energy
 * back, and a listener on the energy refreshes the counter label.
 */
#include "meta/energy/TimeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/Clock.h"
#include "foundation/save/PlayerData.h"
#include "meta/energy/EnergyRules.h"
#include "meta/energy/EnergySaved.h"

namespace {

std::string EnergyText() {
    return std::to_string(PlayerData::Energy.Get()) + "/" + std::to_string(PlayerData::MaxEnergy.Get());
}

void LogReset(energy::StampProblem p) {
    eng::Log::Info(std::string("energy: stamp reset reason=") + energy::ProblemName(p));
}

}  // namespace

void TimeManager::Awake() {
    // A second instance removes its own object and leaves the first in place; OnDestroy clears
    // Instance only for the holder, so that removal does not unset it.
    if (Instance && Instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void TimeManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void TimeManager::Start() {
    SetTimeForFirstTime();
    StartChestRoutine();
    SetUpOnFirst();
}

void TimeManager::UpdateEnergy() {
    if (energyCountText) energyCountText->SetText(EnergyText());
}

void TimeManager::SetUpOnFirst() {
    UpdateEnergy();
    PlayerData::OnEnergyChange.AddListener(this, [this] { UpdateEnergy(); });

    // The catch-up must come before the repeating tick: it fills up to MaxEnergy, while the tick
    // stops at 20 and would move the stamp past the same periods first.
    const eng::DateTime now = eng::Clock::Now();
    const int before = PlayerData::Energy;
    energy::CatchUp c = energy::CatchUpEnergy(EnergySaved::EnergyData, now, before, PlayerData::MaxEnergy);
    if (c.problem != energy::StampProblem::None) LogReset(c.problem);
    EnergySaved::EnergyData = eng::FormatDateTime(c.stamp);
    if (c.gained > 0) PlayerData::Energy = c.energy;
    if (c.problem == energy::StampProblem::None)
        eng::Log::Info("energy: catch-up away=" + std::to_string(c.awaySeconds) +
                       " gained=" + std::to_string(c.gained) + " energy=" + EnergyText());

    InvokeRepeating("SetEnergyTime", 0.0f, 1.0f, &TimeManager::SetEnergyTime);
}

void TimeManager::SetEnergyTime() {
    const eng::DateTime now = eng::Clock::Now();
    auto stamp = eng::ParseDateTime(EnergySaved::EnergyData.Get());
    if (!stamp) {
        // Edited or damaged while the menu was open: the period starts again.
        LogReset(EnergySaved::EnergyData.Get().empty() ? energy::StampProblem::Missing
                                                       : energy::StampProblem::Damaged);
        stamp = now;
        EnergySaved::EnergyData = eng::FormatDateTime(now);
    }
    energy::Tick t = energy::TickEnergy(*stamp, now, PlayerData::Energy);
    if (t.future) LogReset(energy::StampProblem::Future);
    // Written only when a boundary passed or the clock was set back, not at each tick.
    if (t.stamp != *stamp) EnergySaved::EnergyData = eng::FormatDateTime(t.stamp);
    if (t.gained > 0) {
        PlayerData::Energy = t.energy;
        eng::Log::Info("energy: +" + std::to_string(t.gained) + " energy=" + EnergyText());
    }
    energyTimeCount = t.secondsLeft;
    ShowCountdown(t.energy);
}

void TimeManager::ShowCountdown(int energyNow) {
    if (!energyTimeText) return;
    // Hiding the label at 20 does not stop the clock: the stamp goes on moving, so no stored time
    // pays out once energy is spent.
    if (energyNow >= energy::kTickCap) {
        energyTimeText->gameObject()->SetActive(false);
        return;
    }
    energyTimeText->gameObject()->SetActive(true);
    energyTimeText->SetText(energy::FormatCountdown(energyTimeCount));
    char s[8];
    std::snprintf(s, sizeof s, "%02d", energyTimeCount % 60);
    energyS = s;
}
