// The cross-promotion button: a real download on a worker thread from a small
// HTTP server this test runs on 127.0.0.1, and the corner placement.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/ImageDownload.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "services/KZPROMO.h"
#include "services/Services.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

namespace {

// A PNG of w x h pixels in one colour, as bytes.
std::string MakePng(const std::filesystem::path& dir, int w, int h, SDL_Color c) {
    // The RGBA32 format stores the bytes in the order r, g, b, a on any machine, so the colour
    // read back can be compared channel by channel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // The file stays in the directory after the bytes are returned; tests load it again through a
    // file address.
    const auto file = dir / "banner.png";
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    // Binary mode keeps the bytes exactly as written, which a PNG needs to remain readable.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Serves one body for GET /banner.png and 404 for anything else, on loopback.
class TinyHttpServer {
public:
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns; it waits in the backlog until Serve accepts it.
    explicit TinyHttpServer(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // The number chosen is read back below for Url.
        a.sin_port = 0;
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(fd_, 4), 0);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        // Set before the socket is shut down: a request being held leaves its wait, and the loop
        // in Serve ends instead of accepting again. The join would otherwise wait on a held
        // request.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }
    // While held, a request is read and counted but not answered.
    void Hold() { held_ = true; }
    void Release() { held_ = false; }

private:
    void Serve() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            // Accept fails once the destructor has shut the listening socket down, which is how a
            // thread idling here gets to finish.
            if (c < 0) return;
            std::string req;
            char buf[1024];
            // A request may arrive in several pieces, so bytes are collected until the blank line
            // that ends the headers. A closed or failed connection ends the loop with whatever has
            // arrived.
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            // Counted before the hold is looked at, so a test can see that a request has arrived
            // while it is still unanswered.
            ++requests_;
            while (held_ && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A prefix match. The space after the name makes the path exact: "/banner.png2" gets
            // the 404.
            const bool found = req.rfind("GET /banner.png ", 0) == 0;
            const std::string body = found ? body_ : "not here";
            std::string head = std::string(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                               "Content-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\n\r\n";
            std::string all = head + body;
            // A send may take only part of the data, so the offset moves on by what was taken.
            // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a
            // signal that would end the test process.
            for (size_t off = 0; off < all.size();) {
                ssize_t n = ::send(c, all.data() + off, all.size() - off, MSG_NOSIGNAL);
                if (n <= 0) break;
                off += static_cast<size_t>(n);
            }
            ::close(c);
        }
    }
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    // These three are shared between the test's thread and the server's, hence atomic. The body
    // and the port are set before the thread starts and not changed afterwards.
    std::atomic<bool> stop_{false};
    std::atomic<bool> held_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Steps frames until pred holds, giving the download's thread real time to
// run. Headless frames cost next to nothing, so the bound is wall-clock time,
// generous enough for a loaded machine under the sanitizers.
bool WaitFor(test::HeadlessWorld& hw, const std::function<bool()>& pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        // Checked before stepping, so a condition that already holds costs no frame.
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        hw.Step();
    }
    // One last look, because the final frame may have met the condition just as the time ran out.
    return pred();
}

// The order of the members matters: the world provides the directory the picture is written to,
// and the picture's bytes are then given to the server.
class PromotionTest : public ::testing::Test {
protected:
    PromotionTest() : png(MakePng(hw.dataDir(), 64, 32, {200, 40, 90, 255})), server(png) {
        hw.BuildScene("s", [this] { promo = eng::NewObject("KZPROMO")->AddComponent<KZPROMO>(); });
        hw.Step();
    }
    test::HeadlessWorld hw;
    std::string png;
    TinyHttpServer server;
    KZPROMO* promo = nullptr;
};

TEST_F(PromotionTest, DownloadsThePictureFromAnHttpServer) {
    // Held, so the frames going on while the server has not answered show the
    // download is not waited for on the main thread.
    server.Hold();
    promo->SetupCrossPromotion("https://example.org/game", server.Url("/banner.png"), 200, 100,
                               CrossPromotionPosition::TopRight);
    // Once the server has the request, the download is known to be under way. The three frames
    // after it run to their end with no answer, which a blocking download would not allow.
    ASSERT_TRUE(WaitFor(hw, [&] { return server.requests() == 1; }));
    hw.Step(3);
    EXPECT_FALSE(promo->TextureLoaded);
    server.Release();
    ASSERT_TRUE(WaitFor(hw, [&] { return promo->TextureLoaded != nullptr; }));
    // Many frames have passed by now, yet the picture was asked for only once.
    EXPECT_EQ(server.requests(), 1);
    // The picture keeps its own 64 x 32 pixels; 200 x 100 is only the size of the button.
    EXPECT_EQ(promo->TextureLoaded->width, 64);
    EXPECT_EQ(promo->TextureLoaded->height, 32);
    const eng::Color c = promo->TextureLoaded->At(10, 10);
    EXPECT_NEAR(c.r, 200 / 255.0f, 0.01f);
    EXPECT_NEAR(c.b, 90 / 255.0f, 0.01f);
    EXPECT_FALSE(promo->spriteName().empty());
    EXPECT_FALSE(promo->canShow) << "set up is not shown";
}

TEST_F(PromotionTest, FileAddressesWorkAndFailuresLeaveNoPicture) {
    struct Case {
        const char* name;
        std::string url;
        bool loads;
    };
    const Case cases[] = {
        {"file", "file://" + (hw.dataDir() / "banner.png").string(), true},
        {"http 404", server.Url("/missing.png"), false},
        {"not a picture", "file://" + (hw.dataDir() / "prefs.db").string(), false},
        {"scheme not allowed", "ftp://127.0.0.1/banner.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so that a failure logged by an earlier one does not end the
        // wait of the next.
        eng::LogCapture log;
        auto* p = eng::NewObject(c.name)->AddComponent<KZPROMO>();
        p->SetupCrossPromotion("https://example.org/game", c.url, 200, 100, CrossPromotionPosition::TopLeft);
        // Ends on the picture or on the first log line about a failure, so the failing cases need
        // not sit out the whole minute. The result is not checked here because the next line
        // judges the outcome.
        WaitFor(hw, [&] { return p->TextureLoaded != nullptr || log.Count("promotion:") + log.Count("image:") > 0; });
        EXPECT_EQ(p->TextureLoaded != nullptr, c.loads);
    }
}

TEST_F(PromotionTest, NothingLoadsWithoutBothAddresses) {
    // The picture address is valid and only the link is empty; the server's count proves that no
    // request was made at all.
    promo->SetupCrossPromotion("", server.Url("/banner.png"), 200, 100, CrossPromotionPosition::TopLeft);
    hw.Step(20);
    EXPECT_EQ(server.requests(), 0);
}

TEST(Promotion, ShownButtonIsDrawnOverEverythingAndAClickOpensTheLink) {
    test::HeadlessWorld hw;
    eng::RecordingPlatform platform;
    // Records the opened address instead of starting a browser.
    eng::Platform::Use(&platform);
    eng::Input input(hw.world());
    // Has to agree with the harness's window size, or the pointer positions below would not match
    // the button as drawn.
    input.SetScreenSize(1280, 720);
    test::UiHarness ui(hw, {1280, 720});
    ui.ui().AttachInput(input);
    KZPROMO* promo = nullptr;
    hw.BuildScene("s", [&] { promo = eng::NewObject("KZPROMO")->AddComponent<KZPROMO>(); });
    const std::string png = MakePng(hw.dataDir(), 8, 8, {10, 200, 10, 255});
    promo->SetupCrossPromotion("https://example.org/game", "file://" + (hw.dataDir() / "banner.png").string(), 200,
                               100, CrossPromotionPosition::BottomRight);
    ASSERT_TRUE(WaitFor(hw, [&] { return promo->TextureLoaded != nullptr; }));

    EXPECT_EQ(ui.Draw().Find(promo->spriteName()), nullptr) << "hidden until shown";
    promo->ShowPromotion();
    const test::RecordingCanvas drawn = ui.Draw();
    const auto* item = drawn.Find(promo->spriteName());
    ASSERT_NE(item, nullptr);
    // (1070, 610) .. (1270, 710) in window pixels, on the 1920 x 1080 reference.
    EXPECT_NEAR(item->rect.x, 1070 * 1.5f, 0.01f);
    EXPECT_NEAR(item->rect.y, 610 * 1.5f, 0.01f);
    // The size is scaled like the position: 1920 / 1280 is 1.5, so 200 x 100 becomes 300 x 150.
    EXPECT_NEAR(item->rect.w, 300, 0.01f);
    EXPECT_NEAR(item->rect.h, 150, 0.01f);

    input.InjectPointer(0, eng::PointerPhase::Down, {100, 100});  // elsewhere
    input.InjectPointer(0, eng::PointerPhase::Up, {100, 100});
    hw.Step();
    ui.Draw();
    EXPECT_TRUE(platform.openedUrls.empty());
    // Inside the button, which spans 1070 to 1270 across and 610 to 710 down. The first click at
    // (100, 100) was outside and must have opened nothing.
    input.InjectPointer(0, eng::PointerPhase::Down, {1200, 650});
    input.InjectPointer(0, eng::PointerPhase::Up, {1200, 650});
    hw.Step();
    ui.Draw();
    // Comparing the whole list also shows that one click opens the link once.
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"https://example.org/game"});
    eng::Platform::Use(nullptr);
}

TEST(Promotion, ButtonSitsInItsCornerWithATenPixelMargin) {
    const eng::Vector2 screen{1280, 720}, size{200, 100};
    struct Case {
        CrossPromotionPosition corner;
        float x, y;
    };
    // The far edges are screen minus size minus margin: 1280 - 200 - 10 = 1070 and 720 - 100 - 10
    // = 610. The y axis runs downwards, so the top corners have y = 10.
    const Case cases[] = {
        {CrossPromotionPosition::TopLeft, 10, 10},
        {CrossPromotionPosition::BottomLeft, 10, 610},
        {CrossPromotionPosition::TopRight, 1070, 10},
        {CrossPromotionPosition::BottomRight, 1070, 610},
    };
    for (const Case& c : cases) {
        const eng::UiRect r = KZPROMO::ButtonRect(c.corner, size, screen);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.w, 200);
        EXPECT_EQ(r.h, 100);
    }
}

TEST(Promotion, DroppingADownloadCancelsIt) {
    // A server that accepts and never answers: the drop must not wait for the timeout.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Accept is not called: the system completes the connection from the backlog, and the client
    // is left waiting for a reply that does not come.
    ASSERT_EQ(::listen(fd, 1), 0);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    const auto start = std::chrono::steady_clock::now();
    {
        services::Download d("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/slow.png");
        // Gives the transfer time to get going, so that the end of this block drops a download in
        // progress and not one that has yet to begin.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(d.done());
    }
    // Well under the 30 s transfer timeout, with room for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    ::close(fd);
}

}  // namespace

// Headless runs are synchronous: the picture is in on the frame that asked for
// it, every run, with no waiting on wall-clock time.
TEST_F(PromotionTest, SynchronousServicesGiveThePictureOnAFixedFrame) {
    // The answer still comes from the server's own thread, so waiting for it on the main thread
    // does not block the test.
    services::Services::SetSynchronous(true);
    promo->SetupCrossPromotion("https://example.org/game", server.Url("/banner.png"), 200, 100,
                               CrossPromotionPosition::TopLeft);
    hw.Step();
    // The setting is static and outlives this test, so it is switched back before the first ASSERT
    // that could return early.
    services::Services::SetSynchronous(false);
    ASSERT_TRUE(promo->TextureLoaded);
    EXPECT_EQ(promo->TextureLoaded->width, 64);
}
