#pragma once
// A plain marker; its template draws the shield.
#include "engine/core/GameObject.h"

class EnemyShield : public eng::Behaviour<EnemyShield> {
public:
    void Start() override {}
};
