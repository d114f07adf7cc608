/*
 * Walks from the main page to a run, choosing each step from what is on screen: open the map, pick
 * the world, check the details, press Play. No step is remembered, so an interrupted walk resumes
 * from whatever is showing. Once the details object is found, Act returns true on each path and so
 * holds the menu.
 */
#include <string>

#include "autoplay/MenuTasks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "meta/map/WorldMapDetails.h"
#include "meta/map/WorldMapRules.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class MenuPlayTask final : public Task {
public:
    const char* Name() const override { return "map"; }
    const char* Scene() const override { return scenes::kGameMenu; }
    bool Act(Gestures& g) override {
        const ButtonManager* bm = ButtonManager::Instance.Get();
        eng::Ui* ui = eng::Ui::Current();
        if (!bm || !ui) return false;
        const WorldMapDetails* details = bm->worldMapDetails.Get();
        if (!details) return false;
        if (details->playing()) return true;  // on the way to the run
        if (!details->gameObject()->activeInHierarchy()) return Tap(g, *ui, "Menu/Carousel/Main/TitleMenu/Play");
        const int world = worldmap::OpenWorld(GameData::HighestChapter);
        // The direction counts as well as the factor: details that are fading out run backwards
        // and are taken as not shown, so the world is tapped again.
        const bool shown = details->detailTweenAlpha && details->detailTweenAlpha->playingForward() &&
                           details->detailTweenAlpha->tweenFactor() > 0;
        // Worlds count from 0 in code and from 1 in widget names, so world 2 is tapped as
        // "World3".
        if (!shown) return Tap(g, *ui, "Menu/WorldMap/List/World" + std::to_string(world + 1));
        // Details of another world are left first, and the next turns then choose the right one
        // from the list.
        if (details->idMap != world) return Tap(g, *ui, "Menu/WorldMap/Details/Back");
        if (details->detailTweenAlpha->isPlaying()) return true;  // still coming in
        return Tap(g, *ui, "Menu/WorldMap/Details/Play");
    }

private:
    // Taps when the widget can be reached; waits (holds the frame) otherwise.
    static bool Tap(Gestures& g, eng::Ui& ui, const std::string& path) {
        eng::GameObject* w = ui.Find(path);
        if (w && Gestures::Reachable(*w)) g.TapWidget(*w);
        return true;
    }
};

}  // namespace

std::shared_ptr<Task> MakeMenuPlayTask() { return std::make_shared<MenuPlayTask>(); }

}  // namespace autoplay
