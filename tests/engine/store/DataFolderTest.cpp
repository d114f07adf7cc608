/*
 * Checks where the game keeps its data: the default folder worked out from the environment, and
 * the paths built under a folder that was set. The environment belongs to the whole process, so
 * each case changes it through a scoped guard that puts the old values back.
 */
#include "engine/store/DataFolder.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace eng {
namespace {

using storetest::LevelLog;
using storetest::TempDir;

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string because setenv may invalidate the pointer getenv returned. The
        // optional stays empty for a variable that was not set, so the destructor can tell that
        // from one set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsTheEnvironment) {
    // A null pointer means the variable is unset. A relative XDG_DATA_HOME is passed over in
    // favour of HOME, and without either the folder lies under the working directory.
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } const cases[] = {
        {"/x/data", "/home/u", "/x/data/pulsewing"},
        {"", "/home/u", "/home/u/.local/share/pulsewing"},
        {"relative/dir", "/home/u", "/home/u/.local/share/pulsewing"},
        {nullptr, "/home/u", "/home/u/.local/share/pulsewing"},
        {nullptr, nullptr, "./pulsewing-data"},
        {"", "", "./pulsewing-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, PathOfStaysInsideTheFolder) {
    TempDir dir;
    const auto folder = dir / "persist/data";
    ASSERT_TRUE(DataFolder::Set(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(DataFolder::Get(), folder);

    // The leading slash has to go before joining: std::filesystem's "/" operator drops the left
    // side when the right one is absolute.
    EXPECT_EQ(DataFolder::PathOf("/StoryInfo.txt"), folder / "StoryInfo.txt");
    EXPECT_EQ(DataFolder::PathOf("StoryInfo.txt"), folder / "StoryInfo.txt");
    EXPECT_EQ(DataFolder::PathOf("//Saves/slot1.json"), folder / "Saves/slot1.json");
    EXPECT_EQ(DataFolder::PathOf("a..b/..c"), folder / "a..b/..c");  // dots inside names are fine

    // Any ".." component is refused, even in "a/..", which would only lead back to the folder
    // itself.
    for (const char* bad : {"../x", "/../x", "a/../../x", "a/..", "..", "Saves/../../../etc/passwd"}) {
        SCOPED_TRACE(bad);
        LevelLog log;
        EXPECT_TRUE(DataFolder::PathOf(bad).empty());
        EXPECT_TRUE(log.Has(LogLevel::Error, "refused")) << log.All();
    }
}

}  // namespace
}  // namespace eng
