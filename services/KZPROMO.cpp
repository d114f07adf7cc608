/*
 * Fetches a promotion picture and draws it as a button that opens an address. SetupCrossPromotion
 * stores the values and starts a coroutine that downloads, decodes and registers the picture as a
 * sprite. Meanwhile the GUI pass added in OnEnable runs on its own and draws nothing until
 * canShow, TextureLoaded and spriteName_ are all set, so ShowPromotion may come before or after
 * the download ends.
 */
#include "services/KZPROMO.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteBook.h"
#include "services/ImageDecode.h"
#include "services/ImageDownload.h"
#include "services/ImmediateGui.h"
#include "services/Services.h"
#include "engine/platform/Platform.h"

namespace {
// Numbers the sprite names, so a second picture registers under a new name instead of reusing the
// first one's.
uint64_t g_nextSprite = 0;
}  // namespace

void KZPROMO::OnEnable() {
    pass_ = services::ImmediateGui::AddPass(this, [this](services::ImmediateGui& gui) { OnGui(gui); });
}

// The pass calls back through a captured this, so it must be removed before the component goes
// away.
void KZPROMO::OnDisable() {
    services::ImmediateGui::RemovePass(pass_);
    pass_ = 0;
}

void KZPROMO::SetupCrossPromotion(const std::string& clickUrl, const std::string& imageUrl, float width,
                                  float height, CrossPromotionPosition corner) {
    CrossPromotionUrl = clickUrl;
    ImageUrl = imageUrl;
    size = {width, height};
    position = corner;
    LoadImage();
}

void KZPROMO::LoadImage() {
    if (CrossPromotionUrl.empty() || ImageUrl.empty()) return;
    StartCoroutine(DownloadImage(ImageUrl));
}

eng::Routine KZPROMO::DownloadImage(std::string url) {
    // Dropped with the routine: leaving the scene cancels the transfer.
    // The wait keeps a plain pointer: the download itself is owned by this frame.
    auto download = std::make_unique<services::Download>(url);
    services::Download* pending = download.get();
    if (services::Services::Synchronous()) pending->Wait();  // the same frame on every run
    co_await eng::WaitUntil([pending] { return pending->done(); });
    if (!download->ok()) {
        eng::Log::Warning("promotion: download of '" + url + "' failed: " + download->error());
        co_return;
    }
    auto img = services::DecodeImage(download->bytes());
    if (!img) co_return;
    auto picture = std::make_shared<const eng::Image>(std::move(*img));
    TextureLoaded = picture;
    spriteName_ = "CrossPromotion#" + std::to_string(++g_nextSprite);
    const std::string name = spriteName_;
    // The factory captures the shared picture and a copy of the name, not this, so it stays usable
    // after the component is gone.
    eng::SpriteBook::Register(name, [picture, name] {
        eng::Sprite s;
        s.name = name;
        s.image = *picture;
        return s;
    });
}

// For a 200 x 100 button on a 1920 x 1080 screen, BottomRight gives left 1920 - 200 - 10 = 1710
// and top 1080 - 100 - 10 = 970.
eng::UiRect KZPROMO::ButtonRect(CrossPromotionPosition corner, eng::Vector2 sz, eng::Vector2 screen) {
    constexpr float kMargin = 10;
    const float left = kMargin, top = kMargin;
    const float right = screen.x - sz.x - kMargin, bottom = screen.y - sz.y - kMargin;
    switch (corner) {
        case CrossPromotionPosition::TopLeft: return {left, top, sz.x, sz.y};
        case CrossPromotionPosition::BottomLeft: return {left, bottom, sz.x, sz.y};
        case CrossPromotionPosition::TopRight: return {right, top, sz.x, sz.y};
        case CrossPromotionPosition::BottomRight: return {right, bottom, sz.x, sz.y};
    }
    // Reached only by a value outside the enum, which is placed at the top left.
    return {left, top, sz.x, sz.y};
}

void KZPROMO::OnGui(services::ImmediateGui& gui) {
    if (!canShow || !TextureLoaded || spriteName_.empty()) return;
    if (gui.Button(ButtonRect(position, size, gui.screenSize()), spriteName_)) {
        eng::Platform::OpenURL(CrossPromotionUrl);
    }
}
