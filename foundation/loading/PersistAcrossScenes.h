#pragma once
// Keeps the first object that wakes carrying it alive across scene changes.
// The one static is shared by every carrier, so any later object carrying
// this component, in any scene, destroys itself on waking.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PersistAcrossScenes : public eng::Behaviour<PersistAcrossScenes> {
public:
    static PersistAcrossScenes* instance() { return instance_.Get(); }
    void Awake() override;

private:
    static inline eng::Handle<PersistAcrossScenes> instance_;
};
