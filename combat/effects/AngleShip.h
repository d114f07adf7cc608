#pragma once
// The support ship of the package waves. The spawner flies it in on its
// position tween; when the main ship touches it, the support-package panel
// opens and the carrier goes (reset to the start of its flight, hidden) until
// the next package wave.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Collider2D;
}
class PackageSupportController;

class AngleShip : public eng::Behaviour<AngleShip> {
public:
    static constexpr const char* PlayerTag = "Player";
    eng::Handle<PackageSupportController> packageSupportController;  // scene

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
