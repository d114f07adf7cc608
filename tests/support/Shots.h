#pragma once
// What the disabled look-tests share: the art, a software renderer and the UI
// at 1280 x 720 (or another size) over the test world, and where the PNGs go ($PULSEWING_SHOTS,
// else the test's own data folder).
#include <cstdlib>
#include <string>

#include "art/ArtBook.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

inline std::string ShotsDir(HeadlessWorld& hw) {
    const char* dir = std::getenv("PULSEWING_SHOTS");
    return dir ? dir : hw.dataDir().string();
}

struct ShotRig {
    explicit ShotRig(HeadlessWorld& hw, int width = 1280, int height = 720)
        : out((art::RegisterArtBook(), ShotsDir(hw))),
          renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, width, height}),
          ui(hw.world()) {
        ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
    std::string out;
    eng::Renderer renderer;
    eng::Ui ui;
};

}  // namespace test
