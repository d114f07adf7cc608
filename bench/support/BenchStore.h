#pragma once
// A store on a real file in a private folder, installed for the saved
// properties while a benchmark runs, removed afterwards. Header-only: the
// bench folders each build one program, and this folder builds none.
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace bench {

class BenchStore {
public:
    explicit BenchStore(const std::string& name) {
        dir_ = std::filesystem::temp_directory_path() /
               ("pulsewing-" + name + "-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        store_.Open(dir_ / "prefs.db");
        eng::Prefs::Use(&store_);
    }
    ~BenchStore() {
        eng::Prefs::Use(nullptr);
        store_.Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    eng::KeyValueStore& store() { return store_; }

private:
    std::filesystem::path dir_;
    eng::KeyValueStore store_;
};

}  // namespace bench
