#pragma once
// What a tutorial's enemy group tells the lesson it plays in: each enemy it
// brings in, which the registry never sees, so the lesson counts them itself
// (TutorialPlay is one).
#include "engine/core/Component.h"

class Bot;

class TutorialEnemies : public eng::Component {
public:
    virtual void AddTutorialEnemy(Bot* bot) = 0;

protected:
    TutorialEnemies() = default;
    TutorialEnemies(const TutorialEnemies&) = default;
    TutorialEnemies& operator=(const TutorialEnemies&) = default;
};
