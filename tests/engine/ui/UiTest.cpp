/*
 * Exercises the widget layer with no real window: tests build a small scene in a headless world,
 * step it so components start and lay themselves out, then send presses through the UI harness or
 * read back what was drawn. Pointers set inside a BuildScene lambda are used after it, which is
 * how the checks reach the objects the scene holds. Three coordinate spaces meet here. Canvas
 * positions are reference pixels from the centre with y up, window positions are pixels from the
 * top left with y down, and world positions are UI camera units. Canvas points therefore go
 * through CanvasToWindow before they are tapped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

using namespace eng;

namespace {

// Makes a widget that can be hit: the sprite gives it its size and the Button its click event. The
// list is held by pointer, so it must still exist whenever a tap is sent. A null list gives a
// button with no listener, for tests that add their own handler or only watch its state.
GameObject* AddButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                      std::vector<std::string>* clicks) {
    GameObject* g = NewObject(name, parent);
    g->transform().localPosition = {at.x, at.y, 0};
    g->AddComponent<UiSprite>("button", size);
    auto* b = g->AddComponent<Button>();
    // The name is copied into the handler because the parameter is a reference that may be gone by
    // the time a tap arrives.
    if (clicks) b->onClick.Add([clicks, name] { clicks->push_back(name); });
    return g;
}

// ---- taps

struct TapCase {
    const char* name;
    // This flag and the next turn the front button off in two different ways, through the button's
    // own state and through the component's enabled state. Both have to let the tap through to
    // whatever lies behind.
    bool frontInteractable;
    bool frontComponentEnabled;
    int backPanelDepth;  // the back button sits in a panel of this depth
    bool blockerOnTop;   // a plain sprite that swallows taps covers both
    std::vector<std::string> clicked;
    // Whether the UI consumed the press, which is not the same as a click: the blocking sprite
    // takes the tap although no button fires.
    bool taken;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the case type. Without it a failure would print the struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }


class UiTap : public ::testing::TestWithParam<TapCase> {};

// One overlap point is tapped in each case, and both the click list and the return value are
// checked. The list shows which button won, and that no second one fired for the same tap.
TEST_P(UiTap, ReachesTheTopmostEnabledButtonOnly) {
    const TapCase& c = GetParam();
    test::HeadlessWorld hw;
    test::UiHarness ui(hw, {1280, 720});
    std::vector<std::string> clicks;
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        GameObject* backPanel = NewObject("BackPanel", root);
        // Front hangs directly under the root with no panel of its own, so raising this depth is
        // what can lift Back above it in spite of the tree order.
        backPanel->AddComponent<Panel>()->depth = c.backPanelDepth;
        AddButton(backPanel, "Back", {0, 0}, {400, 200}, &clicks);
        // Back spans x from -200 to 200 and Front from -100 to 300, so they share the strip from
        // -100 to 200.
        GameObject* front = AddButton(root, "Front", {100, 0}, {400, 200}, &clicks);
        front->GetComponent<Button>()->SetInteractable(c.frontInteractable);
        front->GetComponent<Button>()->SetEnabled(c.frontComponentEnabled);
        if (c.blockerOnTop) {
            GameObject* blocker = NewObject("Blocker", root);
            auto* s = blocker->AddComponent<UiSprite>("shade", Vector2{1920, 1080});
            // A sprite does not stop taps merely by being on top; this flag makes it take them.
            // Depth 10 puts it above the deepest back panel in the table, which is 3.
            s->blocksPointer = true;
            blocker->AddComponent<Panel>()->depth = 10;
        }
    });
    hw.Step();
    // (50, 0) in canvas space lies on both buttons.
    Vector2 overlap = ui.ui().CanvasToWindow({50, 0});
    EXPECT_EQ(ui.TapAt(overlap), c.taken);
    EXPECT_EQ(clicks, c.clicked);
}

// The values follow the struct's order: interactable, component enabled, back panel depth,
// blocker, expected clicks, taken. The lambda turns the case name into the test's suffix, so names
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, UiTap,
    ::testing::Values(TapCase{"LaterInTheTreeIsOnTop", true, true, 0, false, {"Front"}, true},
                      TapCase{"NotInteractableFallsThrough", false, true, 0, false, {"Back"}, true},
                      TapCase{"DisabledComponentFallsThrough", true, false, 0, false, {"Back"}, true},
                      TapCase{"DeeperPanelWinsOverTreeOrder", true, true, 3, false, {"Back"}, true},
                      TapCase{"BlockingSpriteSwallowsTheTap", true, true, 0, true, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ui, TapOnNoWidgetFallsToTheScene) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    std::vector<std::string> clicks;
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        // Play reaches only 50 above and below the centre, so the title placed at y = 300 has no
        // button under it.
        AddButton(root, "Play", {0, 0}, {200, 100}, &clicks);
        // A plain label over empty space does not take taps.
        NewObject("Title", root)->AddComponent<Label>("Title")->size = {600, 100};
        root->transform().Find("Title")->localPosition = {0, 300, 0};
    });
    hw.Step();
    EXPECT_FALSE(ui.TapAt(ui.ui().CanvasToWindow({0, 300})));
    // This point is in window pixels, close to the top left corner and far from both widgets.
    EXPECT_FALSE(ui.TapAt({5, 5}));
    // Drags and releases of a press the scene took stay with the scene.
    EXPECT_FALSE(ui.ui().RoutePointer({0, PointerPhase::Drag, {6, 6}, {1, 1}}));
    // The whole gesture uses finger 0, whose press was refused, so the release must be refused as
    // well. Otherwise the scene would see a press that never ends.
    EXPECT_FALSE(ui.ui().RoutePointer({0, PointerPhase::Up, {6, 6}, {}}));
    EXPECT_TRUE(clicks.empty());
}

TEST(Ui, DisabledButtonShowsTheGreyTintAndIgnoresTaps) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    std::vector<std::string> clicks;
    Button* button = nullptr;
    hw.BuildScene("s", [&] {
        // The component pointer is kept so the test can switch the state after the scene is built.
        button = AddButton(NewUiRoot(), "Upgrade", {0, 0}, {300, 120}, &clicks)->GetComponent<Button>();
    });
    hw.Step();
    EXPECT_EQ(ui.ColorOf("Upgrade"), Color::Bytes(255, 255, 255, 255));

    button->SetInteractable(false);
    // There is no step between the switch and this check, so the tint has to change inside
    // SetInteractable and not on the next frame.
    EXPECT_EQ(ui.ColorOf("Upgrade"), Color::Bytes(128, 128, 128, 255));
    // A disabled button does not swallow the tap. With nothing else beneath it, the UI reports the
    // tap as not taken.
    EXPECT_FALSE(ui.Tap("Upgrade"));
    EXPECT_TRUE(clicks.empty());
    // Drawn grey too.
    EXPECT_EQ(ui.Draw().Find("button")->color, Color::Bytes(128, 128, 128, 255));

    button->SetInteractable(true);
    EXPECT_EQ(ui.ColorOf("Upgrade"), Color::Bytes(255, 255, 255, 255));
    EXPECT_TRUE(ui.Tap("Upgrade"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Upgrade"});
}

// Taking a press and clicking are separate results: both drags below return true because the
// button took the press, yet only the second one clicks. The button reaches 100 to each side and
// 50 up and down, so a move of 300 ends outside it, while (40, 10) ends inside.
TEST(Ui, ClickNeedsTheReleaseOverTheButton) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    std::vector<std::string> clicks;
    hw.BuildScene("s", [&] { AddButton(NewUiRoot(), "Ok", {0, 0}, {200, 100}, &clicks); });
    hw.Step();
    // Slides off the button before lifting: no click.
    EXPECT_TRUE(ui.Drag("Ok", {300, 0}));
    EXPECT_TRUE(clicks.empty());
    // Slides a little but stays on it: a click.
    EXPECT_TRUE(ui.Drag("Ok", {40, 10}));
    EXPECT_EQ(clicks.size(), 1u);
    // Both gestures have ended, so no finger may still be bound to a widget.
    EXPECT_EQ(ui.ui().capturedFingers(), 0u);
}

// The handler is bound once, on the template, and each clone's button must call the Row of its own
// clone. If the target were not moved over during Instantiate, a tap on B would count on the
// template's Row and B would stay at 0.
TEST(Ui, ClickHandlerBoundToAComponentFollowsTheClone) {
    struct Row : Behaviour<Row> {
        int collected = 0;
        void OnCollect() { ++collected; }
    };
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        GameObject* tmpl = NewTemplate("Row");
        auto* row = tmpl->AddComponent<Row>();
        GameObject* btn = AddButton(tmpl, "Collect", {0, 0}, {200, 80}, nullptr);
        // Binding by component and member function gives the event a target it can replace when
        // cloned. A lambda that captured row would keep the template's address in every copy.
        btn->GetComponent<Button>()->onClick.Add(row, &Row::OnCollect);
        a = Instantiate(tmpl, root);
        b = Instantiate(tmpl, root);
        // Both clones come from one template, so distinct names are needed for the path B/Collect
        // to pick out one of them.
        a->name = "A";
        b->name = "B";
        // The buttons are 80 tall, so moving B down by 200 keeps the two apart and the tap can
        // reach only one.
        b->transform().localPosition = {0, -200, 0};
    });
    hw.Step();
    EXPECT_TRUE(ui.Tap("B/Collect"));
    EXPECT_EQ(b->GetComponent<Row>()->collected, 1);
    EXPECT_EQ(a->GetComponent<Row>()->collected, 0);
}

// The press effect has to run on real time, because menus are used while the game is paused. With
// the time scale at 0, an effect driven by game time would stay at scale 1.0 and fail the first
// check.
TEST(Ui, PressScaleGrowsWhileHeldEvenWhenPaused) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = AddButton(NewUiRoot(), "Buy", {0, 0}, {200, 100}, nullptr);
        g->AddComponent<ButtonScale>();
    });
    hw.Step();
    Time::SetTimeScale(0);
    Vector2 at = ui.ui().WindowPointOf(*g->GetComponent<Widget>());
    // The Down is sent on its own, since a full tap would release at once and leave no held state
    // to measure.
    ui.ui().RoutePointer({0, PointerPhase::Down, at, {}});
    // Half a second is enough for the effect to reach its end value of 1.1, and the same wait
    // after the release brings it back to 1.0.
    hw.StepSeconds(0.5);
    EXPECT_NEAR(g->transform().localScale.x, 1.1f, 1e-4f);
    ui.ui().RoutePointer({0, PointerPhase::Up, at, {}});
    hw.StepSeconds(0.5);
    EXPECT_NEAR(g->transform().localScale.x, 1.0f, 1e-4f);
}

// ---- grid

struct GridCase {
    const char* name;
    Grid::Arrangement arrangement;
    // The number of cells before a new line starts, with 0 for no limit. It counts columns when
    // the arrangement is horizontal and rows when it is vertical.
    int maxPerLine;
    // Moves the whole block so that its middle lies on the grid's origin. A short last line is not
    // centred separately.
    bool centered;
    std::vector<Vector2> expected;  // children 0..4
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }


class UiGrid : public ::testing::TestWithParam<GridCase> {};

// The grid is configured before its first step, so this covers the layout it makes on starting,
// with no explicit request. Cells are 100 by 50 and rows grow downwards, which makes y negative.
TEST_P(UiGrid, RepositionLaysTheChildrenOut) {
    const GridCase& c = GetParam();
    test::HeadlessWorld hw;
    Grid* grid = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* g = NewObject("Grid", NewUiRoot());
        grid = g->AddComponent<Grid>();
        grid->arrangement = c.arrangement;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->maxPerLine = c.maxPerLine;
        grid->centered = c.centered;
        for (int i = 0; i < 5; ++i) NewObject(std::to_string(i), g)->AddComponent<UiSprite>("slot");
    });
    hw.Step();  // laid out when it starts
    for (int i = 0; i < 5; ++i) {
        // Child i is read by sibling index, which is also the creation order here.
        Vector3 p = grid->transform().GetChild(i).localPosition;
        EXPECT_EQ(Vector2(p.x, p.y), c.expected[static_cast<size_t>(i)]) << "child " << i;
    }
}

// In TwoColumns, child 2 has column 2 % 2 = 0 and row 2 / 2 = 1, which gives (0, -50).
// TwoRowsColumnFirst swaps the roles, so child 2 opens the second column at (100, 0).
// CenteredBlock has three columns and two rows, an extent of 200 by 50 between cell centres, so
// each position shifts by (-100, 25) and child 3 lands on (-100, -25).
INSTANTIATE_TEST_SUITE_P(
    Table, UiGrid,
    ::testing::Values(
        GridCase{"OneRow", Grid::Arrangement::Horizontal, 0, false, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
        GridCase{"TwoColumns", Grid::Arrangement::Horizontal, 2, false, {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
        GridCase{"OneColumn", Grid::Arrangement::Vertical, 0, false, {{0, 0}, {0, -50}, {0, -100}, {0, -150}, {0, -200}}},
        GridCase{"TwoRowsColumnFirst", Grid::Arrangement::Vertical, 2, false, {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
        GridCase{"CenteredRow", Grid::Arrangement::Horizontal, 0, true, {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}},
        GridCase{"CenteredBlock", Grid::Arrangement::Horizontal, 3, true, {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells go to active children in sibling order, so the positions must change when a child is
// moved, hidden, shown or sorted. The children start as c, a, b at x = 0, 10 and 20.
TEST(Ui, GridFollowsSiblingOrderHiddenChildrenAndNames) {
    test::HeadlessWorld hw;
    Grid* grid = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* g = NewObject("Grid", NewUiRoot());
        grid = g->AddComponent<Grid>();
        grid->cellWidth = 10;
        for (const char* n : {"c", "a", "b"}) NewObject(n, g);
    });
    hw.Step();
    // Looks the child up afresh on each call, so the result does not depend on its current sibling
    // index.
    auto x = [&](const char* n) { return grid->transform().Find(n)->localPosition.x; };
    EXPECT_EQ(x("c"), 0);
    EXPECT_EQ(x("b"), 20);

    // A row done is moved last and a hidden one gives up its cell, at the end of the frame.
    grid->transform().Find("c")->SetAsLastSibling();
    // With a hidden and c last, the remaining order is b, c, which gives x = 0 and 10.
    grid->transform().Find("a")->gameObject()->SetActive(false);
    // The flag only asks for a layout; the step that follows carries it out. Several changes in
    // one frame can thus share one layout.
    grid->repositionNow = true;
    hw.Step();
    EXPECT_EQ(x("b"), 0);
    EXPECT_EQ(x("c"), 10);

    // The lookup still finds the child although it is inactive, which is what lets it be shown
    // again.
    grid->transform().Find("a")->gameObject()->SetActive(true);
    // Sorting changes the sibling order itself and lays out at once, with no step in between: a,
    // b, c at 0, 10 and 20.
    grid->SortChildrenByName();
    EXPECT_EQ(grid->transform().GetChild(0).gameObject()->name, "a");
    EXPECT_EQ(x("a"), 0);
    EXPECT_EQ(x("c"), 20);
}

// ---- scroll view

// A horizontal strip of 200-wide cards in a 600-wide clipping panel, centred on card 0.
struct Strip {
    ScrollView* view = nullptr;
    // Stays null when the strip is built without centring.
    CenterOnChild* center = nullptr;
    std::vector<std::string> clicks;

    // The panel and the scroll view share the List object, while the grid and the centring sit on
    // its child Cards. Scrolling moves List with everything in it, so the cards keep their grid
    // positions relative to Cards.
    void Build(int cards, bool withCentering) {
        GameObject* root = NewUiRoot();
        GameObject* list = NewObject("List", root);
        auto* panel = list->AddComponent<Panel>();
        panel->clipping = true;
        panel->clipSize = {600, 200};
        view = list->AddComponent<ScrollView>();
        GameObject* content = NewObject("Cards", list);
        auto* grid = content->AddComponent<Grid>();
        // Cards are 180 wide in cells of 200, so card i is centred at 200 * i with a gap of 20
        // between neighbours.
        grid->cellWidth = 200;
        if (withCentering) center = content->AddComponent<CenterOnChild>();
        for (int i = 0; i < cards; ++i) AddButton(content, "Card" + std::to_string(i), {0, 0}, {180, 180}, &clicks);
    }
    // Signed distance of card i from the middle of the view, 0 when centred. It needs a strip
    // built with centring, as it reads the center pointer unchecked.
    float Offset(int i) const {
        return center->OffsetFromCenter(center->transform().GetChild(i).gameObject()).x;
    }
};

struct CenterCase {
    const char* name;
    // The drag moves the content with the finger, so a negative value brings cards with higher
    // numbers to the middle.
    float drag;   // reference pixels, + is to the right
    int centred;  // card in the middle afterwards
};
void PrintTo(const CenterCase& c, std::ostream* os) { *os << c.name; }


class UiCenter : public ::testing::TestWithParam<CenterCase> {};

// Each case drags from card 0, lets go, and waits for the strip to settle. The check just after
// the release shows that the view is still on its way and did not jump to its target.
TEST_P(UiCenter, DraggedAndReleasedCentresOnTheNearestChild) {
    const CenterCase& c = GetParam();
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    Strip s;
    hw.BuildScene("s", [&] { s.Build(5, true); });
    hw.Step();
    // The expected cards in the table assume that card 0 starts in the middle, so the test stops
    // here if it does not.
    ASSERT_NEAR(s.Offset(0), 0, 1e-3f);

    // The press begins on a card's button, and the scroll view has to take it over once it turns
    // into a drag.
    EXPECT_TRUE(ui.Drag("List/Cards/Card0", {c.drag, 0}, 12));
    EXPECT_TRUE(s.view->springing() || s.view->isMoving());
    hw.StepSeconds(2);
    EXPECT_FALSE(s.view->isMoving());
    EXPECT_NEAR(s.Offset(c.centred), 0, 0.5f);
    // This stops the test on null, because the next line reads the object's name.
    ASSERT_NE(s.center->centeredObject(), nullptr);
    EXPECT_EQ(s.center->centeredObject()->name, "Card" + std::to_string(c.centred));
    EXPECT_TRUE(s.clicks.empty());  // the drag took the press from the card's button
    // The clip stays put: what moved is the content.
    auto* panel = s.view->panel();
    // The view moves its own transform and shifts the clip the opposite way by the same amount.
    // With the content 400 to the left, the position is -400 and the clip offset 400, so the sum
    // stays 0.
    EXPECT_NEAR(panel->clipOffset.x + s.view->transform().localPosition.x, 0, 1e-3f);
}

// Cards are 200 apart, so the switch to the next one comes at 100. A drag of -130 leaves card 1
// only 70 from the middle and card 0 at 130. A drag of -330 is 70 short of card 2 at 400. The last
// card is centred at 800, so -1500 overshoots and comes back to it.
INSTANTIATE_TEST_SUITE_P(Table, UiCenter,
                         ::testing::Values(CenterCase{"ShortDragSnapsBack", -60, 0},
                                           CenterCase{"PastHalfACardGoesToTheNext", -130, 1},
                                           CenterCase{"LongDrag", -330, 2},
                                           CenterCase{"BeyondTheEndStopsAtTheLast", -1500, 4},
                                           CenterCase{"BeforeTheStartStopsAtTheFirst", 500, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Centring from code has to glide instead of jumping, and the finished event must fire once, on
// arrival and not at the start.
TEST(Ui, CenterOnGlidesToAChildAndReportsArrival) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    Strip s;
    int arrived = 0;
    hw.BuildScene("s", [&] {
        s.Build(5, true);
        s.center->onFinished.Add([&] { ++arrived; });
    });
    hw.Step();
    s.center->CenterOn(s.center->transform().GetChild(4));
    // Three frames are too few to arrive, so the spring is still active and nothing has been
    // reported.
    hw.Step(3);
    EXPECT_TRUE(s.view->springing());
    EXPECT_EQ(arrived, 0);
    hw.StepSeconds(2);
    EXPECT_NEAR(s.Offset(4), 0, 0.01f);
    EXPECT_EQ(arrived, 1);
    // A card now in the middle takes a tap; one scrolled out of the clip does not.
    EXPECT_TRUE(ui.Tap("Card4"));
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Card4"});
    // Card 0 is now 800 left of the middle, while the clip reaches only 300 to each side, so a tap
    // on it must not get through.
    EXPECT_FALSE(ui.Tap("Card0"));
    EXPECT_EQ(s.clicks.size(), 1u);
}

// Covers free scrolling without centring: the content coasts after a quick release, and a pull
// beyond the start is undone by a spring.
TEST(Ui, ScrollViewGlidesOnAfterAFlickAndSpringsBackInside) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    Strip s;
    hw.BuildScene("s", [&] { s.Build(10, false); });  // content 0..1990 wide, view 600
    hw.Step();
    // Both drags start at the middle of the view, where cards lie under the finger. It is a window
    // point, so it stays valid while the content moves.
    Vector2 start = ui.ui().CanvasToWindow({0, 0});
    ui.DragAt(start, {-300, 0}, 5);  // a fast flick to the left
    float atRelease = s.view->transform().localPosition.x;
    // Velocity is signed like the drag, so a flick to the left is negative and the test asks for
    // more than 1000 in that direction.
    EXPECT_LT(s.view->velocity().x, -1000);
    hw.StepSeconds(2);
    float rest = s.view->transform().localPosition.x;
    EXPECT_LT(rest, atRelease - 100);  // it glided on
    EXPECT_FALSE(s.view->isMoving());

    // Pulled past the start, it comes back so the first card's edge meets the view's edge.
    ui.DragAt(start, {3000, 0}, 30);
    hw.StepSeconds(3);
    Vector2 min, max;
    // The bounds are filled in by the call, so they are read only after it has returned true.
    ASSERT_TRUE(s.view->ContentBounds(min, max));
    // The clip is 600 wide around its offset, so its left edge lies 300 to the left of that
    // offset.
    EXPECT_NEAR(min.x - s.view->panel()->clipOffset.x, -300, 0.5f);
}

TEST(Ui, ResetPositionPutsTheContentBack) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    Strip s;
    hw.BuildScene("s", [&] { s.Build(10, false); });
    hw.Step();
    // The vertical 80 is dropped because the view scrolls sideways only. The clip offset takes the
    // opposite sign, so -450 becomes 450, and it changes at once without a step.
    s.view->MoveRelative({-450, 80});  // along its axis only
    EXPECT_EQ(s.view->panel()->clipOffset, (Vector2{450, 0}));
    s.view->ResetPosition();
    EXPECT_EQ(s.view->panel()->clipOffset, (Vector2{0, 0}));
    EXPECT_EQ(s.view->transform().localPosition, (Vector3{0, 0, 0}));
}

// ---- drawing, alpha, lookups and the screen

TEST(Ui, DrawsByPanelDepthThenTreeOrderWithAlphaMultiplied) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        GameObject* popup = NewObject("Popup", root);
        auto* panel = popup->AddComponent<Panel>();
        // Popup comes first in the tree, so only this depth can make it draw last.
        panel->depth = 2;
        panel->alpha = 0.5f;
        NewObject("PopupBg", popup)->AddComponent<UiSprite>("popupBg")->color.a = 0.5f;
        NewObject("Hud", root)->AddComponent<UiSprite>("hud");
        // An inactive object and a sprite with zero alpha both have to be absent from the draw
        // list, though for different reasons.
        NewObject("Hidden", root)->AddComponent<UiSprite>("hidden")->gameObject()->SetActive(false);
        NewObject("Clear", root)->AddComponent<UiSprite>("clear")->color.a = 0;
        auto* top = NewObject("Top", root)->AddComponent<UiSprite>("top");
        // The widget's own depth sorts within a panel, so top is drawn after later although it was
        // created before it.
        top->depth = 1;
        NewObject("Later", root)->AddComponent<UiSprite>("later");
    });
    hw.Step();
    auto canvas = ui.Draw();
    EXPECT_EQ(canvas.Order(), (std::vector<std::string>{"hud", "later", "top", "popupBg"}));
    // The panel's 0.5 times the sprite's 0.5.
    EXPECT_FLOAT_EQ(canvas.Find("popupBg")->color.a, 0.25f);
    EXPECT_TRUE(ui.Visible("Hud"));
    EXPECT_FALSE(ui.Visible("Hidden"));
}

TEST(Ui, FillAmountTextAndClipReachTheCanvas) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        auto* bar = NewObject("Fill", root)->AddComponent<UiSprite>("bar", Vector2{400, 40});
        // An out-of-range value comes first to show that it leaves nothing behind: the 0.25 set
        // next is what must be drawn.
        bar->SetFillAmount(1.7f);
        bar->SetFillAmount(0.25f);
        GameObject* clip = NewObject("Clip", root);
        auto* p = clip->AddComponent<Panel>();
        p->clipping = true;
        p->clipSize = {200, 100};
        auto* label = NewObject("Score", clip)->AddComponent<Label>("1,250", 40);
        // With a left pivot the text grows to the right from the label's position, so its left
        // edge stays put whatever its length.
        label->pivot = Pivot::Left;
    });
    hw.Step();
    EXPECT_FLOAT_EQ(ui.FillAmount("Fill"), 0.25f);
    EXPECT_EQ(ui.Text("Clip/Score"), "1,250");
    auto canvas = ui.Draw();
    EXPECT_FLOAT_EQ(canvas.Find("bar")->fillAmount, 0.25f);
    // On the recording canvas a label is looked up by its text and a sprite by its image name.
    const auto* text = canvas.Find("1,250");
    ASSERT_NE(text, nullptr);
    // The label was drawn inside exactly one clip, the one its parent panel opened.
    EXPECT_EQ(text->clipDepth, 1);
    // Sized to its text (5 glyphs of 20 px here), its left edge at the middle of the screen.
    EXPECT_FLOAT_EQ(text->rect.x, 960);
    EXPECT_FLOAT_EQ(text->rect.w, 100);
    // Every clip that was opened has been closed again; one left over would also cut whatever is
    // drawn next.
    EXPECT_TRUE(canvas.clipStack.empty());
}

// Code often needs a widget in a menu that is still closed, so lookups must not skip inactive
// branches. There is no step here either, so names resolve as soon as the scene is built.
TEST(Ui, FindsWidgetsByNameOrPathIncludingInactiveOnes) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot("Hud");
        GameObject* panel = NewObject("Pause", root);
        NewObject("Resume", panel)->AddComponent<Label>("Resume");
        panel->SetActive(false);
    });
    GameObject* byName = ui.Find("Resume");
    ASSERT_NE(byName, nullptr);
    // The path may start at the root or at an object further down; both must lead to the same
    // widget.
    EXPECT_EQ(ui.Find("Hud/Pause/Resume"), byName);
    EXPECT_EQ(ui.Find("Pause/Resume"), byName);
    EXPECT_EQ(ui.ui().Find<Label>("Resume")->text, "Resume");
    // A path whose last part is missing gives null, not the deepest object that matched.
    EXPECT_EQ(ui.Find("Pause/Missing"), nullptr);
    EXPECT_EQ(ui.Find("Nothing"), nullptr);
}

// SetAnchor writes localPosition immediately, so the positions are checked without a step.
TEST(Ui, AnchorsPlaceWidgetsOnTheScreenOrTheirParent) {
    test::HeadlessWorld hw;
    GameObject* corner = nullptr;
    GameObject* inner = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        corner = NewObject("Coins", root);
        auto* w = corner->AddComponent<UiSprite>("coin", Vector2{400, 200});
        w->pivot = Pivot::TopLeft;
        w->SetAnchor(Pivot::TopLeft, {20, -10});
        inner = NewObject("Badge", corner);
        inner->AddComponent<UiSprite>("badge")->SetAnchor(Pivot::BottomRight);
    });
    // The canvas runs from -960 to 960 and from -540 to 540. Its top left is (-960, 540), and the
    // offset (20, -10) makes that (-940, 530).
    EXPECT_EQ(corner->transform().localPosition, (Vector3{-940, 530, 0}));
    // The parent's pivot is its top left corner, so in its local space it extends 400 to the right
    // and 200 down, which puts its bottom right at (400, -200).
    EXPECT_EQ(inner->transform().localPosition, (Vector3{400, -200, 0}));
}

// The layout rule: one uniform scale (by height, or by width where a narrow
// window would clip the reference), the reference centred, anchors on the
// window's own edges. One scene is carried through every window size, so the
// table also shows anchored and screen-filling widgets following a resize.
struct LayoutCase {
    Vector2 window;
    float scale;    // window pixels per reference pixel
    Vector2 shown;  // the visible canvas, reference pixels
};

// The scale is the smaller of height / 1080 and width / 1920. For 1024 x 768 these are 0.711 and
// 0.533, so the width decides, and the visible canvas is 768 / 0.533 = 1440 high. For 2400 x 1080
// the height gives 1.0, and the extra width shows more canvas at the sides.
TEST(Ui, LayoutScalesUniformlyAndAnchorsToTheWindowsEdges) {
    const LayoutCase cases[] = {
        {{1920, 1080}, 1.0f, {1920, 1080}},       {{2400, 1080}, 1.0f, {2400, 1080}},
        {{2520, 1080}, 1.0f, {2520, 1080}},       {{1280, 720}, 2.0f / 3.0f, {1920, 1080}},
        {{1024, 768}, 1024.0f / 1920, {1920, 1440}}, {{900, 700}, 900.0f / 1920, {1920, 700 * 1920.0f / 900}},
    };
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    Widget* corner = nullptr;
    Widget* edge = nullptr;
    Widget* panel = nullptr;
    Widget* dim = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* root = NewUiRoot();
        dim = NewObject("Dim", root)->AddComponent<UiSprite>("dim");
        dim->FillScreen();
        corner = NewObject("Pause", root)->AddComponent<UiSprite>("round", Vector2{128, 128});
        corner->SetAnchor(Pivot::TopRight, {-90, -90});
        edge = NewObject("Table", root)->AddComponent<UiSprite>("table", Vector2{740, 330});
        edge->pivot = Pivot::Bottom;
        edge->SetAnchor(Pivot::Bottom, {0, 20});
        panel = NewObject("Result", root)->AddComponent<UiSprite>("result", Vector2{1000, 860});
    });
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
        // Resizing has to update the anchored and filling widgets by itself, since no step runs
        // before the draw.
        ui.ui().SetScreenSize(c.window);
        const float k = c.scale;
        EXPECT_FLOAT_EQ(UiScreen::Scale(c.window), k);
        EXPECT_NEAR(UiScreen::VisibleSize(c.window).x, c.shown.x, 1e-2f);
        EXPECT_NEAR(UiScreen::VisibleSize(c.window).y, c.shown.y, 1e-2f);

        auto drawn = ui.Draw();
        // Returns where a drawn sprite lands in window pixels. A missing sprite is recorded as a
        // failure and gives an empty rectangle, so the remaining checks still run without reading
        // a null item.
        auto window = [&](const char* name) {
            const auto* item = drawn.Find(name);
            EXPECT_NE(item, nullptr) << name;
            return item ? UiScreen::ReferenceToWindow(item->rect, c.window) : eng::UiRect{};
        };
        // A round piece stays round, the same distance in from the corner at any shape.
        const eng::UiRect round = window("round");
        EXPECT_NEAR(round.w, round.h, 1e-3f);
        EXPECT_NEAR(round.w, 128 * k, 1e-2f);
        // The sprite's pivot is its centre, so its offset of 90 is measured to the middle. At 1280
        // x 720 the scale is 2/3 and the centre lies 60 pixels from the right and top edges, at
        // (1220, 60).
        EXPECT_NEAR(round.x + round.w * 0.5f, c.window.x - 90 * k, 1e-2f);
        // The canvas offset was -90 because y points up there; in the window y runs down, so the
        // same distance is positive.
        EXPECT_NEAR(round.y + round.h * 0.5f, 90 * k, 1e-2f);
        // An edge piece sits on the bottom edge, centred across.
        const eng::UiRect table = window("table");
        EXPECT_NEAR(table.x + table.w * 0.5f, c.window.x * 0.5f, 1e-2f);
        // The bottom pivot makes the offset apply to the lower edge, which therefore sits 20
        // reference pixels above the window's bottom.
        EXPECT_NEAR(table.y + table.h, c.window.y - 20 * k, 1e-2f);
        EXPECT_NEAR(table.w / table.h, 740.0f / 330.0f, 1e-3f);
        // A panel stays centred and whole.
        const eng::UiRect result = window("result");
        EXPECT_NEAR(result.x + result.w * 0.5f, c.window.x * 0.5f, 1e-2f);
        EXPECT_NEAR(result.y + result.h * 0.5f, c.window.y * 0.5f, 1e-2f);
        EXPECT_NEAR(result.w, 1000 * k, 1e-2f);
        // Together with the centring, these two bounds show that the whole panel is inside the
        // window, even in the narrowest case.
        EXPECT_GE(result.x, 0);
        EXPECT_LE(result.y + result.h, c.window.y + 1e-3f);
        // A screen-filling widget covers the window exactly.
        const eng::UiRect cover = window("dim");
        EXPECT_NEAR(cover.x, 0, 1e-2f);
        EXPECT_NEAR(cover.y, 0, 1e-2f);
        EXPECT_NEAR(cover.w, c.window.x, 1e-2f);
        EXPECT_NEAR(cover.h, c.window.y, 1e-2f);
        // A press lands where the piece is drawn.
        EXPECT_EQ(ui.ui().WidgetAt({c.window.x - 90 * k, 90 * k}), corner);
    }
}

// Half the reference height, 540 pixels, is one world unit. World positions of UI objects are
// therefore small numbers and must not be mixed with canvas pixels.
TEST(Ui, WidgetWorldPositionIsInUiCameraUnits) {
    test::HeadlessWorld hw;
    GameObject* planet = nullptr;
    hw.BuildScene("s", [&] {
        planet = NewObject("Planet", NewUiRoot());
        planet->transform().localPosition = {540, -270, 0};
    });
    EXPECT_NEAR(planet->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(planet->transform().position().y, -0.5f, 1e-5f);
}

TEST(Ui, LaterRootDrawsAndTakesTapsFirst) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw);
    std::vector<std::string> clicks;
    hw.BuildScene("s", [&] {
        // The overlay is created first, so creation order alone would put it underneath; the
        // second argument raises it above the root made after it.
        GameObject* overlay = NewUiRoot("Overlay", 10);
        AddButton(overlay, "Skip", {0, 0}, {200, 200}, &clicks);
        AddButton(NewUiRoot("Scene"), "Play", {0, 0}, {200, 200}, &clicks);
    });
    hw.Step();
    EXPECT_TRUE(ui.TapAt(ui.ui().CanvasToWindow({0, 0})));
    EXPECT_EQ(clicks, std::vector<std::string>{"Skip"});
    // Plain hit lookup has to agree with tap routing about which widget is in front.
    EXPECT_EQ(ui.ui().WidgetAt(ui.ui().CanvasToWindow({0, 0}))->gameObject()->name, "Skip");
}

}  // namespace
