/*
 * On waking, registers with KeepFirstAcrossScenes through the handle shared by all carriers.
 */
#include "foundation/loading/PersistAcrossScenes.h"

#include "engine/core/GameObject.h"
#include "foundation/core/KeepFirst.h"

void PersistAcrossScenes::Awake() {
    KeepFirstAcrossScenes(instance_, this);
}
