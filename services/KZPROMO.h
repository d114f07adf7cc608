#pragma once
// A cross-promotion button: a downloaded picture drawn at a screen corner by
// the immediate-mode GUI; pressing it opens the promoted address. Nothing in
// the game sets it up, but it works when set up.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiCanvas.h"

namespace services {
class ImmediateGui;
}

enum class CrossPromotionPosition { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

class KZPROMO : public eng::Behaviour<KZPROMO> {
public:
    std::string CrossPromotionUrl;
    std::string ImageUrl;
    // The downloaded picture, or none.
    std::shared_ptr<const eng::Image> TextureLoaded;
    bool canShow = false;
    eng::Vector2 size;  // pixels
    CrossPromotionPosition position = CrossPromotionPosition::TopLeft;

    void OnEnable() override;
    void OnDisable() override;

    void SetupCrossPromotion(const std::string& clickUrl, const std::string& imageUrl, float width, float height,
                             CrossPromotionPosition corner);
    // Starts the download when both addresses are set.
    void LoadImage();
    void ShowPromotion() { canShow = true; }
    void HidePromotion() { canShow = false; }

    // Where the button goes on a screen of the given size: a corner with a
    // 10-pixel margin, top-left origin.
    static eng::UiRect ButtonRect(CrossPromotionPosition corner, eng::Vector2 size, eng::Vector2 screen);
    // The sprite name the picture is drawn under (empty until loaded).
    const std::string& spriteName() const { return spriteName_; }

private:
    eng::Routine DownloadImage(std::string url);
    void OnGui(services::ImmediateGui& gui);

    std::string spriteName_;
    uint64_t pass_ = 0;
};

