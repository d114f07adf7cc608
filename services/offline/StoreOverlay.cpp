/*
 * Builds the purchase panel in code and turns a button press into one answer to the store. Open
 * lays out the pieces under a root object, puts the StoreOverlay component on that root and gives
 * it the store, the product and the callback. Both buttons lead to Answer, which passes the
 * callback on to the store and then destroys the root.
 */
#include "services/offline/StoreOverlay.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"

namespace services {
namespace {
const eng::Color kBackdrop = eng::Color::Hex(0x070A1A, 0.85f);
const eng::Color kCard = eng::Color::Hex(0x101634, 0.97f);
const eng::Color kRim = eng::Color::Hex(0xFFC93C);
const eng::Color kBuy = eng::Color::Hex(0x2FBF71);
const eng::Color kCancel = eng::Color::Hex(0x5A6380);
const eng::Color kNote = eng::Color::Hex(0xB8C2E0);

// The position is relative to the parent, so a caption added at {} sits at its button's origin.
eng::GameObject* Child(eng::GameObject* parent, const std::string& name, eng::Vector2 at) {
    eng::GameObject* g = eng::NewObject(name, parent);
    g->transform().SetLocalPosition({at.x, at.y, 0});
    return g;
}

eng::Label* AddLabel(eng::GameObject* parent, const std::string& name, eng::Vector2 at, const std::string& text,
                     float fontSize, bool bold, eng::Color color = eng::Color::white()) {
    auto* l = Child(parent, name, at)->AddComponent<eng::Label>(text, fontSize);
    l->bold = bold;
    // Above the card at depth 1; AddButton raises its caption to 3 because the button's own frame
    // is at 2.
    l->depth = 2;
    l->color = color;
    return l;
}

eng::Button* AddButton(eng::GameObject* root, const std::string& name, eng::Vector2 at, eng::Color fill,
                       const std::string& caption) {
    eng::GameObject* g = Child(root, name, at);
    g->AddComponent<eng::UiFrame>(eng::Vector2{340, 110}, fill, eng::Color::white().WithAlpha(0.6f), 28.0f, 3.0f)
        ->depth = 2;
    auto* b = g->AddComponent<eng::Button>();
    AddLabel(g, "Text", {}, caption, 46, true)->depth = 3;
    return b;
}
}  // namespace

eng::GameObject* StoreOverlay::Open(OfflineStore& store, const std::string& productId, IStore::Done done) {
    eng::GameObject* root = eng::NewUiRoot("StoreOverlay", kSortingOrder);
    // A scene load would otherwise take the panel away with the purchase unanswered and its
    // callback never run.
    eng::DontDestroyOnLoad(root);

    // Swallows every press, so nothing under the panel can be touched.
    auto* back = Child(root, "Backdrop", {})->AddComponent<eng::UiFrame>(eng::Vector2{1920, 1080}, kBackdrop,
                                                                        eng::Color::clear(), 0.0f, 0.0f);
    back->blocksPointer = true;
    back->FillScreen();
    Child(root, "Card", {0, 20})
        ->AddComponent<eng::UiFrame>(eng::Vector2{1160, 640}, kCard, kRim, 32.0f, 4.0f)
        ->depth = 1;
    AddLabel(root, "Title", {0, 250}, "TEST STORE", 80, true, kRim);
    AddLabel(root, "Message", {0, 150}, "This is a test store: no money is taken.", 40, false);
    AddLabel(root, "Note", {0, 95}, "Buy grants the pack as a real purchase would.", 34, false, kNote);
    AddLabel(root, "Product", {0, 10}, "Product: " + productId, 44, true);

    auto* overlay = root->AddComponent<StoreOverlay>();
    overlay->store_ = &store;
    overlay->productId_ = productId;
    overlay->done_ = std::move(done);
    AddButton(root, "Buy", {-200, -160}, kBuy, "BUY")->onClick.Add(overlay, &StoreOverlay::Buy);
    AddButton(root, "Cancel", {200, -160}, kCancel, "CANCEL")->onClick.Add(overlay, &StoreOverlay::Cancel);
    return root;
}

void StoreOverlay::Answer(bool bought) {
    // A second press, on the same button or the other, stops here, so one purchase cannot be
    // granted twice or both granted and declined.
    if (answered_) return;
    answered_ = true;
    IStore::Done done = std::move(done_);
    // The store forgets this panel before it runs the callback, so a panel opened from there is a
    // different object and the Destroy below takes only this one.
    if (store_) store_->Answer(productId_, bought, done);
    eng::Destroy(gameObject());
}

}  // namespace services
