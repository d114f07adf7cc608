// Remote values come from outside the game: sizes, nesting, ranges and file
// kinds that must give a value or a clear refusal, never a crash or a hang.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "services/offline/OfflineServices.h"
#include "services/offline/RemoteConfigFile.h"
#include "tests/support/BridgeFixture.h"

using services::DependencyStatus;
using services::RemoteConfigRead;

namespace {

// The object itself counts as one level, so Nested(2), which is {"game_max_energy": [[]]}, is
// three deep. That is why the limit minus one still passes below and the limit itself is refused.
std::string Nested(int depth) { return R"({"game_max_energy": )" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST(RemoteConfigFile, InputsGiveTheirScalarsOrARefusal) {
    using S = RemoteConfigRead::Status;
    // The error is matched as a part of the message. An empty string is found in any text, so the
    // Ok rows check only the status and the values.
    struct Case {
        const char* name;
        std::string text;
        S status;
        std::map<std::string, std::string> values;
        const char* error;
    };
    // Scalars keep the spelling they had in the file, so 2.50 stays "2.50" and null becomes the
    // text "null". Nested values are dropped without refusing the rest. The row over the size cap
    // is valid JSON, so only its length, the limit plus 9 bytes of wrapping, can get it refused.
    const Case cases[] = {
        {"scalars as text", R"({"a": 25, "b": "x", "c": 2.50, "d": true, "e": null, "f": -3})", S::Ok,
         {{"a", "25"}, {"b", "x"}, {"c", "2.50"}, {"d", "true"}, {"e", "null"}, {"f", "-3"}}, ""},
        {"nested values are skipped", R"({"a": [1, {"b": 2}], "c": 1})", S::Ok, {{"c", "1"}}, ""},
        {"last duplicate wins", R"({"a": 1, "a": 2})", S::Ok, {{"a", "2"}}, ""},
        {"just deep enough", Nested(services::kMaxRemoteConfigDepth - 1), S::Ok, {}, ""},
        {"one level too deep", Nested(services::kMaxRemoteConfigDepth), S::Refused, {}, "nests deeper"},
        {"30,000 nested arrays", Nested(30'000), S::Refused, {}, "nests deeper"},
        {"array at the top", "[1]", S::Refused, {}, "not a JSON object"},
        {"scalar at the top", "7", S::Refused, {}, "not a JSON object"},
        {"cut short", R"({"a": )", S::Refused, {}, "not valid JSON"},
        {"trailing bytes", R"({"a": 1} x)", S::Refused, {}, "not valid JSON"},
        {"over the size cap", "{\"a\": \"" + std::string(services::kMaxRemoteConfigBytes, 'x') + "\"}",
         S::Refused, {}, "more than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RemoteConfigRead r = services::ParseRemoteConfig(c.text);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.values, c.values);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// A value the readers can't live with is logged and the setting keeps the
// value it had (here one applied earlier).
TEST(RemoteConfig, ValuesOutsideTheirRangeKeepTheLastApplied) {
    struct Case {
        const char* key;
        const char* text;
        bool applied;
    };
    // Both ends of each range are tested with their neighbours: energy takes 1 to 100, the ad time
    // 0 to 86400. A refused number is not clamped, so 101 leaves the old value and does not become
    // 100.
    const Case cases[] = {
        {"game_max_energy", "-50", false},   {"game_max_energy", "0", false},
        {"game_max_energy", "1", true},      {"game_max_energy", "100", true},
        {"game_max_energy", "101", false},   {"game_time_show_ad", "-100", false},
        {"game_time_show_ad", "9200000000000000000", false},
        {"game_time_show_ad", "0", true},    {"game_time_show_ad", "86400", true},
        {"game_time_show_ad", "86401", false},
        // The switches read "0, else": 2 and -1 are settings like 1.
        {"game_control_side", "1", true},    {"game_control_side", "-1", true},
        {"game_control_side", "2", true},    {"game_rate_type", "1", true},
        {"game_rate_type", "2", true},       {"game_rate_type", "-1", true},
        {"game_allow_inter", "2", true},     {"game_allow_inter", "-1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        eng::LogCapture log;
        test::BridgeLaunch launch;
        KZFA& fa = launch.fa();
        // Values an earlier fetch left, none of them the one under test.
        fa.MaxEnergy = 30;
        fa.ControlSide = fa.RateType = fa.AllowInter = 0;
        // 60 here and 30 for the energy differ from the defaults 45 and 20, so a refusal that fell
        // back to the default would be noticed.
        KZAD::TimeShowAds = 60.0f;
        launch.fakes.analytics.CompleteCheckOnWorker(DependencyStatus::Available);
        launch.fakes.remote.CompleteFetchOnWorker({{c.key, c.text}});
        launch.hw.Step();
        const std::string key = c.key;
        // stoll throws on text that is not a number or does not fit, so each row needs a whole
        // number within 64 bits. The 9200000000000000000 row is just below that limit.
        const long long want = std::stoll(c.text);
        const long long got = key == "game_max_energy"     ? fa.MaxEnergy
                              : key == "game_control_side" ? fa.ControlSide
                              : key == "game_rate_type"    ? fa.RateType
                              : key == "game_allow_inter"  ? fa.AllowInter
                                                           : static_cast<long long>(KZAD::TimeShowAds.Get());
        // These must match the values set before the fetch: 30 for the energy, 60 for the ad time
        // and 0 for the switches.
        const long long before = key == "game_max_energy" ? 30 : key == "game_time_show_ad" ? 60 : 0;
        EXPECT_EQ(got, c.applied ? want : before);
        // The key followed by " = " is logged exactly when the value is refused, so an accepted
        // value must not log it.
        EXPECT_EQ(log.Contains(std::string(c.key) + " = "), !c.applied);
        if (key == "game_max_energy") {
            // The saved copy follows the value in force. After a refusal it must hold the kept 30,
            // or the next launch would start from a number outside the range.
            EXPECT_EQ(int(KZFA::LastMaxEnergy), c.applied ? want : 30);
        }
    }
}

TEST(RemoteConfig, AnOutOfRangeValueSavedByAnEarlierVersionReadsAsTheDefault) {
    test::HeadlessWorld hw;
    // The saved values have to be in place before the component is added, since its starting
    // values are read from them.
    KZFA::LastMaxEnergy = -50;
    KZFA::LastControlSide = -1;
    KZFA::LastRateType = 2;
    KZFA* fa = nullptr;
    hw.BuildScene("s", [&] { fa = eng::NewObject("fa")->AddComponent<KZFA>(); });
    EXPECT_EQ(fa->MaxEnergy, 20);
    // Switches keep any saved setting.
    EXPECT_EQ(fa->ControlSide, -1);
    EXPECT_EQ(fa->RateType, 2);
}

// Every kind of thing that can sit where a file is expected.
enum class Kind { Regular, Missing, Folder, Fifo, DevZeroLink, Huge };

// Puts the wanted kind of thing at the path. The content is used for a regular file only.
// ASSERT_EQ returns from this helper alone, so after a failed mkfifo the calling test carries on.
void Make(Kind k, const std::filesystem::path& p, const std::string& content) {
    switch (k) {
        case Kind::Regular: std::ofstream(p) << content; break;
        case Kind::Missing: break;
        case Kind::Folder: std::filesystem::create_directory(p); break;
        // Nothing ever writes to this pipe, so a reader that opened it the ordinary way would wait
        // for ever.
        case Kind::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
        // /dev/zero never ends, so reading it to the end would not finish. The path is a link, so
        // the check has to look at what it points to.
        case Kind::DevZeroLink: std::filesystem::create_symlink("/dev/zero", p); break;
        case Kind::Huge: {
            std::ofstream out(p);
            out << "{\"game_max_energy\": 30, \"pad\": \"";
            // 1000 times 100 characters make the file a little over 100,000 bytes. It stays valid
            // JSON with an energy of 30, so a launch that shows 20 has refused it for its size.
            for (int i = 0; i < 1000; ++i) out << std::string(100, 'x');
            out << "\"}";
            break;
        }
    }
}

TEST(FileKinds, OnlyRegularFilesAreReadOrAppendedToAndNothingBlocks) {
    struct Case {
        const char* name;
        Kind kind;
        eng::ReadStatus read;
        bool appends;
    };
    // Reading and appending differ in two rows. A missing file can't be read, but appending
    // creates it. The large one exceeds the 65,536 bytes allowed for reading, yet stays below the
    // 1,048,576 at which appending would rotate it.
    const Case cases[] = {
        {"regular", Kind::Regular, eng::ReadStatus::Ok, true},
        {"missing", Kind::Missing, eng::ReadStatus::Missing, true},
        {"folder", Kind::Folder, eng::ReadStatus::NotRegular, false},
        {"pipe", Kind::Fifo, eng::ReadStatus::NotRegular, false},
        {"link to /dev/zero", Kind::DevZeroLink, eng::ReadStatus::NotRegular, false},
        {"over the cap", Kind::Huge, eng::ReadStatus::TooBig, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir.path() / "f";
        Make(c.kind, file, R"({"a": 1})");
        EXPECT_EQ(eng::ReadRegularFile(file, 64 * 1024).status, c.read);
        std::string error;
        EXPECT_EQ(eng::AppendToFile(file, "line\n", 1 << 20, error), c.appends) << error;
    }
}

TEST(FileKinds, AnAppendedFileIsRotatedAtItsLimitKeepingOnePrevious) {
    test::TempDir dir;
    const auto file = dir.path() / "log";
    std::string error;
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(eng::AppendToFile(file, "0123456789\n", 100, error)) << error;
    // 11-byte lines, rotated once a file holds 100 bytes or more: 10 lines each.
    EXPECT_EQ(std::filesystem::file_size(file), 5u * 11);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "log.1"), 10u * 11);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "log.2"));
}

// The whole launch with the offline services: the game runs on the defaults,
// says why, and exits without hanging whatever sits where its files go.
TEST(FileKinds, TheOfflineServicesRefuseWhatIsNotARegularFile) {
    // An energy of 30 means the remote file was read, and 20 means the game runs on its default.
    // The analytics rows expect 30, so a refused analytics file must not disturb the remote
    // values.
    struct Case {
        const char* name;
        Kind remote, analytics;
        int maxEnergy;
        const char* line;
    };
    const Case cases[] = {
        {"remote config as a pipe", Kind::Fifo, Kind::Missing, 20, "it is not a regular file"},
        {"remote config linked to /dev/zero", Kind::DevZeroLink, Kind::Missing, 20, "it is not a regular file"},
        {"remote config of 100 KB", Kind::Huge, Kind::Missing, 20, "more than the limit"},
        {"remote config a folder", Kind::Folder, Kind::Missing, 20, "it is a folder"},
        {"analytics file as a pipe", Kind::Regular, Kind::Fifo, 30, "analytics: cannot append"},
        {"analytics file linked to /dev/zero", Kind::Regular, Kind::DevZeroLink, 30, "analytics: cannot append"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        test::HeadlessWorld hw;
        // The files have to be there before the services are created.
        Make(c.remote, hw.dataDir() / "remote_config.json", R"({"game_max_energy": 30})");
        Make(c.analytics, hw.dataDir() / "analytics.jsonl", "");
        {
            // Lives in an inner block so that it is destroyed while the world and the log still
            // exist. Its shutdown is part of the test: a worker stuck on a pipe would hang here.
            services::OfflineServices offline({}, true);
            hw.BuildScene("boot", [] { services::BuildServiceBridge(); });
            hw.Step(5);
            EXPECT_EQ(KZBridge::instance->GetMaxEnergy(), c.maxEnergy);
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
        }
    }
}

}  // namespace
