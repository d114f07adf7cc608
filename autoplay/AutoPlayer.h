#pragma once
// The built-in player (--autoplay). It reads the game's state and acts only
// through the pointer events a player makes (taps and drags on the window)
// and the back key, so what it proves holds for a player.
//
// One player lives across every scene (Start); it asks only the tasks of the
// scene that is active.
//
// Extension points:
// - One behaviour per situation: derive from autoplay::Task in its own file
//   under autoplay/ (e.g. autoplay/SkillPickTask.cpp), name the scene it plays
//   in (Scene), and add one line to its scene's group in DefaultTasks()
//   (autoplay/Tasks.cpp). Each frame the tasks of the active scene are asked
//   in list order; the first whose Act returns true has the frame. Panels that
//   stop the run come first in the list, steering last.
// - A task acts only through Gestures; it may read any component's state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace autoplay {

// The player's finger(s): every gesture becomes pointer events on the input
// system, delivered at the next frame start like a real touch.
class Gestures {
public:
    // Down and up at a window point (pixels, origin top-left) in one frame.
    void TapWindow(eng::Vector2 window);
    // A tap at the centre of a widget's object; false when it is not a visible widget.
    bool TapWidget(const eng::GameObject& widget);
    // "Root/Panel/Button": the object's path from its UI root, as scripts and the log name it.
    static std::string PathOf(const eng::GameObject& widget);
    // A visible widget that a tap at its centre reaches: no other panel lies
    // over it there (the press goes to a handler on it, below it or above it).
    static bool Reachable(const eng::GameObject& widget);
    // A held finger that moves: press, then moves, then release.
    void Press(int finger, eng::Vector2 window);
    void MoveTo(int finger, eng::Vector2 window);
    void Release(int finger);
    void ReleaseAll();
    bool IsDown(int finger) const;
    // The back key (Escape on the desktop), down and up.
    void PressBack();

    // Window point of a world position through the main camera.
    static bool WorldToWindow(eng::Vector2 world, eng::Vector2& window);

private:
    struct Held {
        int finger;
        eng::Vector2 at;
    };
    std::vector<Held> held_;
};

class Task {
public:
    virtual ~Task() = default;
    virtual const char* Name() const = 0;
    // The scene it plays in (a name of scenes/Scenes.h); nullptr: every scene.
    virtual const char* Scene() const = 0;
    // True when this task acted (or waits on its own gesture) this frame.
    virtual bool Act(Gestures& g) = 0;
    // Frames the player rests after this task acted; -1 takes the player's
    // menu pace (framesBetweenTaps). Steering that acts every frame returns 0.
    virtual int FramesAfter() const { return -1; }
};

class AutoPlayer : public eng::Behaviour<AutoPlayer> {
public:
    std::vector<std::shared_ptr<Task>> tasks;  // in priority order
    // Frames between two actions of the menus, as a person's pace.
    int framesBetweenTaps = 6;

    void Update() override;

private:
    Gestures gestures_;
    int wait_ = 0;
    std::string lastTask_;
    std::string scene_;  // the scene it last played in
};

// The tasks of the built-in player, in priority order, every scene's.
std::vector<std::shared_ptr<Task>> DefaultTasks();

// Makes the one built-in player of the game: an object that survives scene
// changes and plays every scene with these tasks.
AutoPlayer* Start(std::vector<std::shared_ptr<Task>> tasks);

// Adds a player with the default tasks to the scene being built only (tests,
// benchmarks that build one scene).
void Attach();

}  // namespace autoplay
