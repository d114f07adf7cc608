#pragma once
// What the random screen positions need from the run's screen controller: the
// half screen size in world units. The run-screen controller (a component)
// implements this; RylUtil finds it in the scene and keeps a weak handle.
class HalfScreenSize {
public:
    virtual ~HalfScreenSize() = default;
    virtual float GetHalfScreenWidth() const = 0;
    virtual float GetHalfScreenHeight() const = 0;
};
