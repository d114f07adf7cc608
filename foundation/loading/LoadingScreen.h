#pragma once
// The persistent percentage overlay: LoadScene(name) shows it, loads the scene
// with activation allowed and shows the progress (0.9 counts as 100 %) until
// the scene switches. A second request while one runs, or an unknown name, is
// logged and changes nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"

class LoadingScreen : public eng::Behaviour<LoadingScreen> {
public:
    static LoadingScreen* Instance() { return instance_.Get(); }

    eng::Handle<eng::Label> percentText;
    eng::Handle<eng::UiSprite> fillLoading;
    eng::Handle<eng::GameObject> loading;  // the overlay

    void Awake() override;
    void LoadScene(const std::string& sceneName);
    // The label shows the fraction as a whole percentage ("50%"); the image
    // fills to the fraction.
    void UpdateLoading(float fraction);
    void SetStartLoading();
    void SetDoneLoading();
    bool busy() const { return routine_ && IsRunning(routine_); }

    void RemapReferences(const eng::CloneMap& map) override;

private:
    eng::Routine LoadRoutine(std::string sceneName);
    eng::RoutineHandle routine_;
    static inline eng::Handle<LoadingScreen> instance_;
};
