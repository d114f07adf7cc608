/*
 * Flattens the widget trees below the active roots into a list sorted bottom first, which drawing
 * walks forwards and hit tests walk backwards. Draw, the point queries and each press borrow a
 * list and collect afresh, while the clip rectangles the entries index sit in one shared member
 * that every collection refills. A press fixes which handler owns the finger; later drags and the
 * release go to that handler without a new hit test, until release, cancellation or a hand-off to
 * a dragging ancestor.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <tuple>

#include "engine/render/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerFree.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"

namespace eng {

namespace {
Ui* g_current = nullptr;

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// A zero scale gives 0 on that axis instead of an infinity or NaN.
Vector2 Div(Vector2 a, Vector2 b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f};
}

// The axis-aligned reference rectangle of a local box placed on the canvas.
UiRect RectOf(const UiPlacement& p, Vector2 localMin, Vector2 localMax) {
    // The box's centre is scaled, then turned about the object's position; the size is scaled but
    // not turned. A box from (0,0) to (100,40) at scale 2 has its centre offset by (100,40) and
    // measures 200 by 80.
    Vector2 c = p.position + Turn(Mul((localMin + localMax) * 0.5f, p.scale), p.rotation);
    // A mirrored object has a negative scale, yet its rectangle needs a positive size.
    float w = std::fabs((localMax.x - localMin.x) * p.scale.x);
    float h = std::fabs((localMax.y - localMin.y) * p.scale.y);
    Vector2 ref = UiScreen::CanvasToReference(c);
    return {ref.x - w * 0.5f, ref.y - h * 0.5f, w, h};
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give zero size, not a negative one: x spans 0..100 and 150..200
    // give x0 = 150, x1 = 100 and a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool InRect(const UiRect& r, Vector2 ref) {
    return ref.x >= r.x && ref.x <= r.x + r.w && ref.y >= r.y && ref.y <= r.y + r.h;
}

PointerTarget* DragHandlerAbove(GameObject* from, Component** component) {
    for (GameObject* g = from; g; g = g->transform().parentObject()) {
        // Stops before the root's own components are looked at, as HitTop and HandledAbove do.
        if (g->GetComponent<UiRoot>()) break;
        for (auto& c : g->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            auto* t = ComponentCast<PointerTarget>(c.get());
            if (t && t->WantsDrag() && t->AcceptsPointer()) {
                *component = c.get();
                return t;
            }
        }
    }
    return nullptr;
}
}  // namespace

// Takes the first match in component order. The out parameter may be null and is written only on
// success, so a caller's initial null survives a miss.
PointerTarget* AcceptingHandler(GameObject* obj, Component** component) {
    for (auto& c : obj->components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* t = ComponentCast<PointerTarget>(c.get()); t && t->AcceptsPointer()) {
            if (component) *component = c.get();
            return t;
        }
    }
    return nullptr;
}

Ui::Ui(World& world) : world_(world) {
    world_.AddSystem(this);
    g_current = this;
}

Ui::~Ui() {
    world_.RemoveSystem(this);
    // The input system may have gone first (tests tear down in any order).
    if (input_ && Input::Current() == input_) input_->SetRouter(nullptr);
    // A Ui made later has already replaced this one as current and must stay so.
    if (g_current == this) g_current = nullptr;
}

Ui* Ui::Current() { return g_current; }

Vector2 UiScreen::CurrentWindow() {
    if (const Ui* ui = Ui::Current()) return ui->screenSize();
    if (Screen::width() > 0 && Screen::height() > 0)
        return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return {kReferenceWidth, kReferenceHeight};
}

void Ui::AttachInput(Input& input) {
    input_ = &input;
    input.SetRouter(this);
}

// Cancels what each finger holds and then forgets the fingers, so a drag or release that still
// arrives for one of them finds no entry and is left to the scene.
void Ui::SceneActivated(const std::string&) {
    for (auto& [id, f] : fingers_)
        if (Component* c = f.target.Get())
            if (auto* t = dynamic_cast<PointerTarget*>(c)) t->OnUiCancel();
    fingers_.clear();
}

// ---- layout

namespace {
// Whether a handler between the object and its root takes presses: a hit on
// any widget below it would then be that handler's.
bool HandledAbove(GameObject* obj) {
    for (GameObject* g = obj; g; g = g->transform().parentObject()) {
        if (g->GetComponent<UiRoot>()) return false;
        if (AcceptingHandler(g, nullptr)) return true;
    }
    return false;
}
}  // namespace

const Ui::Kinds& Ui::KindsOf(GameObject* obj) const {
    // The signature mixes the component count with each address in order, so adding, removing or
    // reordering components is noticed without a cast.
    uintptr_t sig = obj->components().size();
    for (auto& c : obj->components()) sig = sig * 1000003u ^ reinterpret_cast<uintptr_t>(c.get());
    // A new entry has an empty object handle, so it fails the test below and gets filled.
    // References into an unordered_map survive later inserts, which lets the caller keep the
    // result.
    Kinds& k = kinds_[obj];
    // A component freed and another made at its address leaves the signature
    // alone but empties the old handle.
    if (k.object == obj && k.signature == sig && !k.widget.Lost() && !k.panel.Lost() && !k.scroll.Lost() &&
        !k.pointerFree.Lost())
        return k;
    k = Kinds{};
    k.object = obj;
    k.signature = sig;
    for (auto& c : obj->components()) {
        if (c->destroyed()) continue;
        Component* raw = c.get();
        // The first component of each kind wins. Disabled ones are cached too, because enabling
        // leaves the signature unchanged; CollectTree tests that on every pass.
        if (!k.widget) k.widget = ComponentCast<Widget>(raw);
        if (!k.panel) k.panel = ComponentCast<Panel>(raw);
        if (!k.scroll) k.scroll = ComponentCast<ScrollView>(raw);
        if (!k.pointerFree) k.pointerFree = ComponentCast<PointerFree>(raw);
    }
    return k;
}

std::vector<Ui::Entry> Ui::Collect() const {
    std::vector<Entry> out;
    Collect(out);
    return out;
}

// The list is on loan for this object's lifetime, so an entry pointer from HitTop must not outlive
// it.
Ui::Collected::Collected(const Ui& ui, bool forPress) { ui.Collect(*list_, forPress); }

void Ui::Collect(std::vector<Entry>& out, bool forPress) const {
    // CollectTree reads this flag, the clips and the window size as state of the pass, so all
    // three are set before the walk. Clip indices are good only until the next collection.
    pressWalk_ = forPress;
    clips_.clear();
    window_ = screenSize();
    out.clear();
    int tree = 0;
    std::vector<UiRoot*>& roots = roots_;
    UiRoot::Active(roots);
    // The walk starts at the root's children with a fresh placement, so the root's own small scale
    // never enters the layout. The tree counter runs on across roots.
    for (size_t i = 0; i < roots.size(); ++i)
        for (GameObject* ch : roots[i]->gameObject()->transform().children())
            CollectTree(ch, UiPlacement{}, 1.0f, -1, static_cast<int>(i), 0, 0, out, tree);
    // Sorted through indices: the entries are large and mostly in order already.
    auto key = [](const Entry& e) {
        // The panel's order comes before widget depth, so panels of equal depth never interleave:
        // a widget of depth 50 in the panel with order 3 lies under one of depth 0 in the panel
        // with order 9.
        return std::tie(e.rootOrder, e.panelDepth, e.panelOrder, e.widgetDepth, e.treeOrder);
    };
    bool sorted = std::is_sorted(out.begin(), out.end(),
                                 [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    if (!sorted) {
        std::vector<uint32_t>& order = sortOrder_;
        order.resize(out.size());
        for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(out[a]) < key(out[b]); });
        sorted_.clear();
        for (uint32_t i : order) sorted_.push_back(out[i]);
        // Swapping keeps both buffers' capacity for the next pass.
        out.swap(sorted_);
    }
}

// Alpha, clip and panel keys are passed by value, so a change made here reaches the children but
// not the siblings. Only the output list and the tree counter are shared.
void Ui::CollectTree(GameObject* obj, const UiPlacement& parent, float alpha, int clip, int rootOrder,
                     int panelDepth, int panelOrder, std::vector<Entry>& out, int& tree) const {
    if (!obj->activeSelf() || obj->destroyed()) return;
    const Kinds& k = KindsOf(obj);
    // Leaving it out keeps the others' order: the sort keys only rise along the walk.
    if (pressWalk_ && k.pointerFree && !HandledAbove(obj)) return;
    auto usable = [](Component* c) { return c && c->enabled() && !c->destroyed(); };
    Panel* panel = usable(k.panel.Get()) ? k.panel.Get() : nullptr;
    Widget* widget = usable(k.widget.Get()) ? k.widget.Get() : nullptr;
    // Anchored and screen-filling widgets follow the window's size; parents
    // come first, so children anchor to the new size.
    if (widget && widget->LayoutStale(window_)) widget->Reanchor();
    // Composed after any re-anchoring, so that the placement uses the updated transform.
    UiPlacement pl = Compose(parent, obj->transform());
    const int order = tree++;
    ScrollView* scroll = usable(k.scroll.Get()) ? k.scroll.Get() : nullptr;
    if (panel) {
        alpha *= panel->alpha;
        // A nested panel's depth replaces the outer one and isn't added to it: a panel of depth 0
        // inside one of depth 10 sorts beneath the outer panel's widgets.
        panelDepth = panel->depth;
        panelOrder = order;
        if (panel->clipping) {
            Vector2 half = panel->clipSize * 0.5f;
            UiRect r = RectOf(pl, panel->clipOffset - half, panel->clipOffset + half);
            // Cutting by the enclosing clip here makes every stored rectangle complete, so Draw
            // needs only one clip on the canvas at a time.
            if (clip >= 0) r = Intersect(r, clips_[static_cast<size_t>(clip)]);
            clips_.push_back(r);
            clip = static_cast<int>(clips_.size()) - 1;
            if (scroll) {
                // The visible area itself takes drags, beneath the panel's widgets.
                Entry e;
                e.object = obj;
                e.place = pl;
                e.rect = r;
                e.alpha = alpha;
                e.clip = clip;
                e.rootOrder = rootOrder;
                e.panelDepth = panelDepth;
                e.panelOrder = panelOrder;
                // The lowest possible depth puts the area under the panel's widgets, so a button
                // in the list is hit before the scroll view's background.
                e.widgetDepth = INT_MIN;
                e.treeOrder = order;
                out.push_back(e);
            }
        }
    }
    if (widget) {
        // The widget's alpha carries on to its children as well: 0.5 under a panel at 0.5 gives
        // 0.25. Invisible entries are still listed; Draw and HitTop skip them.
        alpha *= widget->color.a;
        Entry e;
        e.widget = widget;
        e.object = obj;
        e.place = pl;
        e.rect = RectOf(pl, widget->LocalMin(), widget->LocalMax());
        e.alpha = alpha;
        e.clip = clip;
        e.rootOrder = rootOrder;
        e.panelDepth = panelDepth;
        e.panelOrder = panelOrder;
        e.widgetDepth = widget->depth;
        e.treeOrder = order;
        out.push_back(e);
    }
    for (GameObject* ch : obj->transform().children())
        CollectTree(ch, pl, alpha, clip, rootOrder, panelDepth, panelOrder, out, tree);
}

void Ui::Draw(UiCanvas& canvas) {
    Collected collected(*this);
    std::vector<Entry>& entries = *collected;
    // The clip now on the canvas, or -1. Entries with clips -1, 0, 0, 1 cause one push of 0, a
    // pop, a push of 1 and the final pop after the loop.
    int pushed = -1;
    for (auto& e : entries) {
        if (!e.widget || e.alpha <= kUiInvisible) continue;
        if (e.clip != pushed) {
            if (pushed >= 0) canvas.PopClip();
            if (e.clip >= 0) canvas.PushClip(clips_[static_cast<size_t>(e.clip)]);
            pushed = e.clip;
        }
        UiRect rect = e.rect;
        if (Vector2 m = e.widget->DrawSize(canvas); m != e.widget->size) {
            // Sized to its content: placed by its pivot.
            Vector2 f = PivotFraction(e.widget->pivot);
            // With a pivot fraction of (0.5, 1) and a content size of 200 by 50, the local box
            // runs from (-100,-50) to (100,0).
            rect = RectOf(e.place, {-f.x * m.x, -f.y * m.y}, {(1 - f.x) * m.x, (1 - f.y) * m.y});
        }
        e.widget->DrawTo(canvas, rect, e.place.rotation, e.alpha, e.place.scale);
    }
    if (pushed >= 0) canvas.PopClip();
}

// ---- hit tests

bool Ui::Contains(const Entry& e, Vector2 p) const {
    // Clips are tested in reference space, where they are axis-aligned; the widget is tested in
    // its own space, so its rotation counts.
    Vector2 ref = UiScreen::CanvasToReference(p);
    if (e.clip >= 0 && !InRect(clips_[static_cast<size_t>(e.clip)], ref)) return false;
    if (!e.widget) return InRect(e.rect, ref);
    // Undoes the placement in reverse: move, turn, then scale. At position (100,0), scale 2 and no
    // rotation, the point (140,0) becomes local (20,0).
    Vector2 local = Div(Turn(p - e.place.position, -e.place.rotation), e.place.scale);
    Vector2 lo = e.widget->LocalMin(), hi = e.widget->LocalMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

// With needHandler set, handler must not be null, and there are three outcomes: no entry, an entry
// with its handler, or an entry with a null handler where a widget blocks the press.
const Ui::Entry* Ui::HitTop(const std::vector<Entry>& entries, Vector2 p, bool needHandler,
                            Component** handler) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Entry& e = *it;
        if (e.alpha <= kUiInvisible || !Contains(e, p)) continue;
        if (!needHandler) {
            if (e.widget) return &e;
            continue;
        }
        // The first handler on the widget's object or above it that takes the press.
        for (GameObject* g = e.object; g; g = g->transform().parentObject()) {
            if (g->GetComponent<UiRoot>()) break;
            if (AcceptingHandler(g, handler)) return &e;
        }
        // Reached only when nothing above the widget took the press. A widget that doesn't block
        // lets the search go on to the entries beneath.
        if (e.widget && e.widget->blocksPointer) {
            *handler = nullptr;
            return &e;
        }
    }
    return nullptr;
}

Widget* Ui::WidgetAt(Vector2 windowPixels) const {
    // Collected without the press filter, so PointerFree subtrees are found here too.
    Collected collected(*this);
    const std::vector<Entry>& entries = *collected;
    const Entry* e = HitTop(entries, WindowToCanvas(windowPixels), false, nullptr);
    return e ? e->widget : nullptr;
}

Component* Ui::PressHandlerAt(Vector2 windowPixels) const {
    Collected collected(*this, true);
    const std::vector<Entry>& entries = *collected;
    Component* handler = nullptr;
    HitTop(entries, WindowToCanvas(windowPixels), true, &handler);
    return handler;
}

Vector2 Ui::WindowPointOf(const Widget& w) const {
    UiPlacement p = w.Placement();
    Vector2 c = p.position + Turn(Mul(w.LocalCenter(), p.scale), p.rotation);
    return CanvasToWindow(c);
}

Vector2 Ui::WindowPointOf(const GameObject& obj) const { return CanvasToWindow(PlacementOf(&obj).position); }

Vector2 Ui::WindowToLocal(const Widget& w, Vector2 windowPixels) const {
    return w.CanvasToLocal(WindowToCanvas(windowPixels));
}

// ---- routing

bool Ui::Press(const PointerEvent& ev, Vector2 p) {
    Collected collected(*this, true);
    const std::vector<Entry>& entries = *collected;
    Component* handler = nullptr;
    const Entry* hit = HitTop(entries, p, true, &handler);
    if (!hit) return false;
    Finger f;
    f.pressPosition = f.last = p;
    if (!handler) {
        // The finger is captured even without a handler, so its drags and release are swallowed
        // too and don't reach the scene.
        f.absorbed = true;
        Capture(ev.finger, f);
        return true;
    }
    f.target = handler;
    f.pressed = hit->widget;
    // Captured before the callback, so the handler already sees this finger as held.
    Capture(ev.finger, f);
    dynamic_cast<PointerTarget*>(handler)->OnUiPress({ev.finger, p, {}, p});
    return true;
}

void Ui::Capture(int finger, const Finger& f) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) {
        it->second = f;
        return;
    }
    if (spareFinger_.empty()) {
        fingers_.emplace(finger, f);
        return;
    }
    // A node taken out of the map may have its key changed. Inserting it leaves the spare empty,
    // so a second finger pressed meanwhile is emplaced instead.
    spareFinger_.key() = finger;
    spareFinger_.mapped() = f;
    fingers_.insert(std::move(spareFinger_));
}

// Invalidates the iterator and any reference to its Finger. Only the latest freed node is kept.
void Ui::Free(std::unordered_map<int, Finger>::iterator it) {
    spareFinger_ = fingers_.extract(it);
    spareFinger_.mapped() = {};  // holds no handle to what it pressed
}

bool Ui::RoutePointer(const PointerEvent& ev) {
    const Vector2 p = WindowToCanvas(ev.position);
    auto it = fingers_.find(ev.finger);

    if (ev.phase == PointerPhase::Down) {
        if (it != fingers_.end()) {
            // A press whose release never came: let it go first.
            if (Component* c = it->second.target.Get()) dynamic_cast<PointerTarget*>(c)->OnUiCancel();
            Free(it);
        }
        return Press(ev, p);
    }
    if (it == fingers_.end()) return false;  // the scene's gesture

    if (ev.phase == PointerPhase::Drag) {
        Finger& f = it->second;
        Vector2 delta = p - f.last;
        f.last = p;
        if (f.absorbed) return true;
        Component* c = f.target.Get();
        // The handler went away during the press: this event is still consumed, but later ones for
        // the finger go to the scene.
        if (!c) {
            Free(it);
            return true;
        }
        auto* t = dynamic_cast<PointerTarget*>(c);
        // The distance is measured straight from the press point, not along the path: (8,8) away
        // is about 11.3 and stays with the target, (9,9) is about 12.7 and starts the search.
        if (!t->WantsDrag() && !f.handedOff && (p - f.pressPosition).Magnitude() > kDragThreshold) {
            Component* dc = nullptr;
            if (PointerTarget* d = DragHandlerAbove(c->gameObject()->transform().parentObject(), &dc)) {
                f.target = dc;
                f.handedOff = true;
                // Copied so that nothing below reads f, a reference into the map, once a handler
                // has run.
                Vector2 press = f.pressPosition;
                t->OnUiCancel();
                d->OnUiPress({ev.finger, press, {}, press});
                // The first drag carries the whole way from the press, not just the last step, so
                // the new target misses none of the movement.
                d->OnUiDrag({ev.finger, p, p - press, press});
                return true;
            }
        }
        t->OnUiDrag({ev.finger, p, delta, f.pressPosition});
        return true;
    }

    // Up
    Finger f = it->second;
    // Freed before the handler runs, which then finds the finger no longer held; f is a copy for
    // that reason.
    Free(it);
    if (f.absorbed) return true;
    Component* c = f.target.Get();
    if (!c) return true;
    // Stays true when there is no pressed widget to test, as with a scroll view's own area.
    bool inside = true;
    if (Widget* w = f.pressed.Get()) inside = w->visible() && w->ContainsCanvasPoint(p);
    dynamic_cast<PointerTarget*>(c)->OnUiRelease({ev.finger, p, p - f.last, f.pressPosition}, inside);
    return true;
}

// ---- lookups

GameObject* Ui::Find(const std::string& nameOrPath) const {
    // Splits at the first slash: "a/b/c" looks for an object "a" anywhere below a root, then for
    // "b/c" under it.
    std::string first = nameOrPath, rest;
    if (auto slash = nameOrPath.find('/'); slash != std::string::npos) {
        first = nameOrPath.substr(0, slash);
        rest = nameOrPath.substr(slash + 1);
    }
    auto resolve = [&](GameObject* g) -> GameObject* {
        if (rest.empty()) return g;
        Transform* t = g->transform().Find(rest);
        return t ? t->gameObject() : nullptr;
    };
    for (UiRoot* root : UiRoot::Active()) {
        std::vector<GameObject*> stack{root->gameObject()};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (g->destroyed()) continue;
            // A match whose remaining path leads nowhere doesn't end the search, since another
            // object of the same name may have it.
            if (g->name == first)
                if (GameObject* found = resolve(g)) return found;
            const auto& kids = g->transform().children();
            // Pushed in reverse, so the first child is popped first and matches come in tree
            // order.
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
    return nullptr;
}

}  // namespace eng
