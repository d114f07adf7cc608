#pragma once
// The UI system: routes pointer events to the widgets and draws every widget
// tree (each UiRoot) onto a UiCanvas.
//
//   eng::Ui ui(world);          // one per world, made by the app or the test
//   ui.AttachInput(input);      // pointer events from the input layer
//   eng::Ui::Current()->Draw(canvas);   // by the renderer, once a frame
//
// Pointer routing: a press goes to the topmost visible widget under the
// finger that has, on its object or above it, a handler that accepts it
// (an interactable button, a scroll view); topmost means the root with the
// higher sorting order, then the panel with the higher depth, then the
// widget with the higher depth, then the later one in the tree. Disabled or
// non-interactable handlers are passed over, and so are widgets that are
// fully transparent. A press that no widget takes goes to the scene (false
// is returned), as do its drags and its release. A press on a button that
// then drags further than kDragThreshold is handed to the scroll view above
// the button, and the click is cancelled.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ScratchList.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/Widget.h"

namespace eng {

class Panel;
class PointerFree;
class ScrollView;
class UiRoot;

class Ui : public EngineSystem, public PointerRouter {
public:
    static constexpr float kDragThreshold = 12.0f;  // reference pixels

    explicit Ui(World& world);
    ~Ui() override;
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;
    static Ui* Current();

    // Takes the input layer's pointer events and reads the window size from it.
    void AttachInput(Input& input);
    // The window size when no input is attached (tests); default 1920 x 1080.
    void SetScreenSize(Vector2 windowPixels) { screen_ = windowPixels; }
    Vector2 screenSize() const { return input_ ? input_->screenSize() : screen_; }

    bool RoutePointer(const PointerEvent& e) override;
    void Draw(UiCanvas& canvas);

    // ---- queries (game code and tests)
    // An object below any UI root by a name or a path "a/b/c"; a path may
    // start at a root's name or anywhere below one. Inactive objects count.
    GameObject* Find(const std::string& nameOrPath) const;
    template <class T>
    T* Find(const std::string& nameOrPath) const {
        GameObject* g = Find(nameOrPath);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // The topmost visible widget under a window point (whether or not it takes presses).
    Widget* WidgetAt(Vector2 windowPixels) const;
    // The handler a press at a window point would reach, or nullptr when the
    // point is empty or a blocking widget takes it.
    Component* PressHandlerAt(Vector2 windowPixels) const;
    // Where a widget's rectangle centre is on the window.
    Vector2 WindowPointOf(const Widget& w) const;
    // Where an object's origin is on the window (a node of the UI that has no widget).
    Vector2 WindowPointOf(const GameObject& obj) const;
    Vector2 WindowToCanvas(Vector2 windowPixels) const {
        return UiScreen::WindowToCanvas(windowPixels, screenSize());
    }
    Vector2 CanvasToWindow(Vector2 canvasPoint) const {
        return UiScreen::CanvasToWindow(canvasPoint, screenSize());
    }
    // A window point in a widget's local space (its object's transform), for touch controls.
    Vector2 WindowToLocal(const Widget& w, Vector2 windowPixels) const;
    // Fingers currently held by widgets.
    size_t capturedFingers() const { return fingers_.size(); }

    void SceneActivated(const std::string& name) override;
    void ObjectDestroyed(GameObject* obj) override { kinds_.erase(obj); }

    // One widget as laid out for a frame (used by Draw and the hit tests).
    struct Entry {
        Widget* widget = nullptr;         // null for a scroll view's own area
        GameObject* object = nullptr;
        UiPlacement place;
        UiRect rect;                      // reference space, axis-aligned, before rotation
        float alpha = 1;
        int clip = -1;                    // index into clips, -1: none
        // Sort keys, compared in this order.
        int rootOrder = 0, panelDepth = 0, panelOrder = 0, widgetDepth = 0, treeOrder = 0;
    };
    // Every visible widget, bottom first.
    std::vector<Entry> Collect() const;
    // `forPress`: only what a press can hit (PointerFree subtrees left out).
    void Collect(std::vector<Entry>& out, bool forPress = false) const;
    const std::vector<UiRect>& clips() const { return clips_; }

private:
    struct Finger {
        Handle<Component> target;   // the handler holding the press
        Handle<Widget> pressed;     // the widget that was hit
        Vector2 pressPosition, last;
        bool absorbed = false;      // taken by a blocking widget with no handler
        bool handedOff = false;
    };
    // The UI components of an object, looked up once per change of its
    // component list (the casts are the costly part of a layout pass).
    struct Kinds {
        Handle<GameObject> object;
        uintptr_t signature = 0;
        Handle<Widget> widget;
        Handle<Panel> panel;
        Handle<ScrollView> scroll;
        Handle<PointerFree> pointerFree;
    };
    const Kinds& KindsOf(GameObject* obj) const;
    void CollectTree(GameObject* obj, const UiPlacement& parent, float alpha, int clip,
                     int rootOrder, int panelDepth, int panelOrder, std::vector<Entry>& out,
                     int& tree) const;
    const Entry* HitTop(const std::vector<Entry>& entries, Vector2 canvasPoint,
                        bool needHandler, Component** handler) const;
    bool Contains(const Entry& e, Vector2 canvasPoint) const;
    bool Press(const PointerEvent& e, Vector2 p);

    World& world_;
    Input* input_ = nullptr;
    Vector2 screen_{UiScreen::kReferenceWidth, UiScreen::kReferenceHeight};
    std::unordered_map<int, Finger> fingers_;
    // A press's entry is made in the storage the last release freed.
    std::unordered_map<int, Finger>::node_type spareFinger_;
    void Capture(int finger, const Finger& f);
    void Free(std::unordered_map<int, Finger>::iterator it);
    mutable std::vector<UiRect> clips_;
    mutable Vector2 window_;  // the window size of the layout pass under way
    mutable bool pressWalk_ = false;  // the pass under way is a press's
    mutable std::unordered_map<const GameObject*, Kinds> kinds_;
    // What a collection reuses, so that none allocates once these have grown:
    // entry lists on loan (a handler may ask what lies under a point while a
    // press still reads its own list), the roots, the sort's scratch.
    class Collected {
    public:
        explicit Collected(const Ui& ui, bool forPress = false);
        Collected(const Collected&) = delete;
        Collected& operator=(const Collected&) = delete;
        std::vector<Entry>& operator*() { return *list_; }

    private:
        ScratchList<Entry> list_;
    };
    mutable std::vector<UiRoot*> roots_;
    mutable std::vector<uint32_t> sortOrder_;
    mutable std::vector<Entry> sorted_;
};

// Finds the pointer handler on an object that takes presses now, if any.
PointerTarget* AcceptingHandler(GameObject* obj, Component** component);

}  // namespace eng
