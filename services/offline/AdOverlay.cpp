/*
 * Builds the full-screen advert, runs its countdown and reports the outcome to the advert service.
 * Open creates the objects and ties the button to Close; Update lowers the remaining time and
 * Refresh rewrites the countdown text. Reaching zero only changes that text: the advert stays up
 * until Close is called, which passes the result to Finish and destroys the object.
 */
#include "services/offline/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"

namespace services {
namespace {
const eng::Color kBackdrop = eng::Color::Hex(0x0B1022, 0.97f);
const eng::Color kCard = eng::Color::Hex(0x1B2A4A);
const eng::Color kRim = eng::Color::Hex(0x58C8FF);
const eng::Color kButton = eng::Color::Hex(0x2F7DE1);

eng::GameObject* Child(eng::GameObject* parent, const std::string& name, eng::Vector2 at) {
    eng::GameObject* g = eng::NewObject(name, parent);
    g->transform().SetLocalPosition({at.x, at.y, 0});
    return g;
}

// Depth 2 puts the text over the card at depth 1; the button's caption is raised to 3 because its
// frame is itself at 2.
eng::Label* AddLabel(eng::GameObject* parent, const std::string& name, eng::Vector2 at, const std::string& text,
                     float fontSize, bool bold) {
    auto* l = Child(parent, name, at)->AddComponent<eng::Label>(text, fontSize);
    l->bold = bold;
    l->depth = 2;
    return l;
}
}  // namespace

eng::GameObject* AdOverlay::Open(OfflineAdService& service, std::shared_ptr<OfflineAdService::Ad> ad) {
    eng::GameObject* root = eng::NewUiRoot("AdvertOverlay", kSortingOrder);
    // A scene change would otherwise take the advert away before Close could report to the
    // service.
    eng::DontDestroyOnLoad(root);

    // Swallows every press, so nothing under the advert can be touched.
    auto* back = Child(root, "Backdrop", {})->AddComponent<eng::UiFrame>(eng::Vector2{1920, 1080}, kBackdrop,
                                                                        eng::Color::clear(), 0.0f, 0.0f);
    back->blocksPointer = true;
    back->FillScreen();
    auto* card = Child(root, "Card", {0, 40})->AddComponent<eng::UiFrame>(eng::Vector2{1100, 560}, kCard, kRim,
                                                                         32.0f, 6.0f);
    card->depth = 1;
    AddLabel(root, "Title", {0, 230}, "ADVERTISEMENT", 84, true);
    AddLabel(root, "Message", {0, 110}, "Pulsewing house advert", 44, false);
    eng::Label* count = AddLabel(root, "Countdown", {0, 0}, "", 52, true);

    eng::GameObject* closeObj = Child(root, "CloseButton", {0, -150});
    auto* frame = closeObj->AddComponent<eng::UiFrame>(eng::Vector2{320, 110}, kButton, kRim, 24.0f, 4.0f);
    frame->depth = 2;
    auto* button = closeObj->AddComponent<eng::Button>();
    AddLabel(closeObj, "Text", {}, "CLOSE", 48, true)->depth = 3;

    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->service_ = &service;
    // Shared ownership keeps the advert's state alive for as long as the overlay may need it.
    overlay->ad_ = std::move(ad);
    overlay->remaining = service.countdown();
    overlay->countdown_ = count;
    button->onClick.Add(overlay, &AdOverlay::Close);
    overlay->closeButton = closeObj;
    // Needs the label, advert and time set above. With a countdown of zero Update returns at once,
    // so without this call the label would stay blank.
    overlay->Refresh();
    showing = overlay;
    return root;
}

void AdOverlay::Update() {
    // The frame that crosses zero still gets through to Refresh, which writes the final text;
    // later frames stop here.
    if (closed_ || remaining <= 0) return;
    remaining -= eng::Time::unscaledDeltaTime();
    Refresh();
}

void AdOverlay::Refresh() {
    eng::Label* l = countdown_.Get();
    if (!l) return;
    const bool rewarded = ad_ && ad_->rewarded;
    if (remaining > 0) {
        // Rounded up, so 4.2 seconds left shows 5 and 0.1 shows 1; a 0 is never shown while time
        // remains.
        const int secs = static_cast<int>(std::ceil(remaining));
        l->SetText((rewarded ? "Reward in " : "Advert ends in ") + std::to_string(secs) + " s");
    } else {
        l->SetText(rewarded ? "Reward earned" : "Thanks for watching");
    }
}

void AdOverlay::Close() {
    if (closed_) return;
    // Set before Finish, so a second press or a call back into Close during it cannot report the
    // advert twice.
    closed_ = true;
    // Closing a 5-second advert after 3 seconds leaves about 2, so Finish is told false.
    if (service_ && ad_) service_->Finish(ad_, countdownDone());
    eng::Destroy(gameObject());
}

}  // namespace services
