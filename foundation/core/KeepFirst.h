#pragma once
// The wake rule of the objects that live across scenes: the first component
// to wake becomes the instance and its object survives scene changes; a later
// one, while the first lives, destroys its own object.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// True when `self` is (now) the instance; false when it destroyed its object.
template <class T>
bool KeepFirstAcrossScenes(eng::Handle<T>& instance, T* self) {
    if (T* live = instance.Get(); live && live != self) {
        eng::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    eng::DontDestroyOnLoad(self->gameObject());
    return true;
}
