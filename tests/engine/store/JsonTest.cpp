/*
 * Checks that JSON text is parsed into values, and that bad text gives an empty optional and an
 * Error naming its source instead of an exception.
 */
#include "engine/store/Json.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using storetest::LevelLog;

TEST(Json, ParsesWellFormedText) {
    auto j = ParseJson(R"({"ship": {"hp": 3, "name": "Kite"}, "scores": [1, 2.5]})", "test");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["ship"]["hp"], 3);
    EXPECT_EQ((*j)["ship"]["name"], "Kite");
    EXPECT_EQ((*j)["scores"][1], 2.5);
}

TEST(Json, MalformedTextIsLoggedNotThrown) {
    // "{} trailing" starts with a complete object, but the whole text has to be one value.
    for (const char* bad : {"", "{", "{\"a\":}", "[1, 2", "nul", "{} trailing", "{'a': 1}", "\xff"}) {
        SCOPED_TRACE(bad);
        LevelLog log;
        std::optional<Json> j;
        EXPECT_NO_THROW(j = ParseJson(bad, "Settings.json"));
        EXPECT_FALSE(j.has_value());
        EXPECT_TRUE(log.Has(LogLevel::Error, "Settings.json")) << log.All();
    }
}

}  // namespace
}  // namespace eng
