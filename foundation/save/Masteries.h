#pragma once
// Turns the eight saved mastery levels into the bonuses a run applies. The
// caller passes the base value it is about to use and adds (or, for damage
// taken and the scan period, subtracts) what comes back.
//
// The bonuses are static and read only the saved levels, so they give the same
// result with or without a live component; they never touch Instance. Instance
// is still kept for the callers that apply a bonus only while the run scene's
// component lives.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Masteries : public eng::Behaviour<Masteries> {
public:
    // The first component to wake while none is alive; later ones stay as they are.
    static inline eng::Handle<Masteries> Instance;

    void Awake() override;

    // Each sets GameData::MasteriesId to its mastery and reads that level L;
    // products go left to right in float.
    static float GetMasteriesHp(float baseMaxHp);            // L * 0.03 * hp
    static float GetMasteriesDmgReduction(float hitDamage);  // L * 0.02 * damage
    static float GetMasteriesIncreaseDmg(float baseDamage);  // L * 0.05 * damage
    static float GetMasteriesSpeed(float baseSpeed);         // L * 1.5 / 100 * speed
    static float GetMasteriesCoin(float baseCoin);           // L * 2.5 / 100 * coin
    static int GetMasteriesPulse();                          // L extra starting nodes
    static float GetMasteriesDotScanner(float scanPeriod);   // L * 0.02 * period
    static float GetMasteriesShield(float maxHp);            // L * 0.01 * hp
};
