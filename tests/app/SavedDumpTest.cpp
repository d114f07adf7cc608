/*
 * Fills a temporary store and folder, dumps both into one JSON file and compares the result with
 * the expected object. Store keys and data files share the top level, files being named by their
 * path relative to the folder. The dump is written into the folder it describes, which is why a
 * second run is checked too.
 */
#include "app/SavedDump.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/Json.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/HeadlessWorld.h"

namespace {

TEST(SavedDumpTest, EveryKeyAndDataFileAsOneObject) {
    test::TempDir dir;
    eng::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.path() / "prefs.db"));
    store.SetFloat("Coin", 200.0f);
    store.SetFloat("PlayerHpData", 0.1f);
    store.SetInt("TutorialPlay", 0);
    store.SetString("DailyReward", "0:12/20/2017");
    // The byte C3 opens a two-byte UTF-8 sequence that never completes, so the dump must replace
    // it with U+FFFD.
    store.SetString("Odd", "caf\xC3");  // not UTF-8: still a valid dump
    store.SetInt("Gone", 3);
    store.DeleteKey("Gone");
    ASSERT_TRUE(store.Commit());
    std::ofstream(dir.path() / "StoryInfo.txt") << "{\"Items\":[]}";
    std::filesystem::create_directories(dir.path() / "Saves");
    std::ofstream(dir.path() / "Saves" / "a.txt") << "x";
    // A half-written temporary file, hidden by its leading dot, must not appear in the dump.
    std::ofstream(dir.path() / ".StoryInfo.txt.tmp-1234") << "half";
    const auto target = dir.path() / "dump.json";

    ASSERT_TRUE(app::WriteSavedDump(store, dir.path(), target));
    auto read = [&] {
        std::ifstream in(target);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string text = read();
    auto json = eng::ParseJson(text, "dump");
    ASSERT_TRUE(json);
    // Neither the deleted key nor the temporary file is in the expected object. The float 0.1f
    // must come out as 0.1, without the extra digits of its wider form.
    EXPECT_EQ(json->dump(), eng::Json::parse(R"({"Coin":200,"DailyReward":"0:12/20/2017","Odd":"caf\ufffd",
        "PlayerHpData":0.1,"Saves/a.txt":"x","StoryInfo.txt":"{\"Items\":[]}","TutorialPlay":0})").dump());
    EXPECT_NE(text.find("\"Coin\": 200,"), std::string::npos);  // written as the number the game saved

    // A second dump leaves the first one out rather than nesting it.
    ASSERT_TRUE(app::WriteSavedDump(store, dir.path(), target));
    auto again = eng::ParseJson(read(), "dump");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *json);
    store.Close();
}

}  // namespace
