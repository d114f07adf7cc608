#pragma once
// A drone card of the hangar's page lists: the drone's model by tier, rank
// stars and bar, pieces "N/cost", the effect text, and the unlock and rank-up
// buttons (which carry their conditions). The rules are DroneHangar's.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "meta/drone/DroneHangar.h"
#include "meta/drone/DroneModel.h"

namespace eng {
class Button;
class Grid;
class Label;
class UiSprite;
}  // namespace eng

class UpgradeSP : public eng::Behaviour<UpgradeSP> {
public:
    std::vector<eng::Handle<eng::GameObject>> SP1, SP2, SP3;  // model templates by drone id
    eng::Handle<eng::Grid> starBand;
    std::vector<eng::Handle<eng::GameObject>> star;  // five
    int check = 0;
    eng::Handle<eng::Label> spShipName, spShipInfo, rankText, rankPrice, unlockText;
    eng::Handle<eng::Button> rankButton, unlockButton;
    eng::Handle<eng::UiSprite> rankStat, icon;
    int shipRank = 0;
    std::string rnk;
    int ID = 0;
    eng::Handle<eng::GameObject> myGO;
    eng::Handle<eng::GameObject> contents;  // the model's holder
    eng::Handle<eng::GameObject> maxRnk;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void ChangeShip();
    void OnUnlockButton();
    void OnUpgradeRank();
    std::string GetIconName() const;
    std::string GetSpShipInfo() const;
    int GetPieceOfShip() const;
    int GetTargetPiece() const;
    void GradeOne() { Grade(1); }
    void GradeTwo() { Grade(2); }
    void GradeThree() { Grade(3); }

private:
    void Show(const DroneCardView& v);
    void Grade(int tier, bool dark = false);
    DroneModelTemplates Templates() const { return {SP1, SP2, SP3}; }
};
