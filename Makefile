# Front door for newcomers: `make play` and `make test` on a fresh Debian machine.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps build play test bench fuzz soak game-soak save-sweep boss-runs clean

deps:
	@./scripts/deps.sh

build: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j $(JOBS) --target pulsewing

play: build
	./build/release/pulsewing $(ARGS)

test: deps
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPULSEWING_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	cd build/test && ctest -j $(JOBS) --output-on-failure

bench: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j $(JOBS)
	@set -e -o pipefail; { \
	  for b in build/release/bench/*_bench; do [ "$$b" = build/release/bench/combat_bench ] || { echo "== $$b"; $$b; }; done; \
	  echo "== bench/startup/startup.sh"; ./bench/startup/startup.sh build/release/pulsewing; \
	  echo "== build/release/bench/combat_bench"; ./build/release/bench/combat_bench; \
	} 2>&1 | tee build/release/bench.log
	@echo "== the figures that count"
	@grep -E "^(heavy frame|heavy field|heavy warm-up|limit frame|windowed|trigger grid|b2DynamicTree|physics|bullets (raw|entries|ours)|combat (raw|bullet|frame))" build/release/bench.log

# The built-in player through the four chapters, headless and in parallel,
# and chapter 1 once more with the sanitizer build of `make test` (see
# scripts/soak.sh); SOAK_FRAMES bounds each run.
SOAK_FRAMES ?= 400000
soak: build
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPULSEWING_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS) --target pulsewing
	@SOAK_SANITIZED=build/test/pulsewing ./scripts/soak.sh build/release/pulsewing $(SOAK_FRAMES)

# The whole game from a fresh folder: the tutorial, the first run, the menu,
# the hangar and the four worlds through the map (see scripts/game-soak.sh);
# GAME_SOAK_DAYS=N plays N days of the daily loop instead.
game-soak: build
	@./scripts/game-soak.sh build/release/pulsewing

# Every saved key and data file damaged in turn, one launch each (see
# scripts/save-sweep.sh); SWEEP_SANITIZED=1 uses the sanitizer build instead.
save-sweep: build
	@./scripts/deps.sh sweep
	@if [[ -n "$${SWEEP_SANITIZED:-}" ]]; then \
	  cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPULSEWING_SANITIZE=ON >/dev/null && \
	  cmake --build build/test -j $(JOBS) --target pulsewing && \
	  SWEEP_GROW_BIN=build/release/pulsewing ./scripts/save-sweep.sh build/test/pulsewing 40000; \
	else ./scripts/save-sweep.sh build/release/pulsewing; fi

# The sixteen boss fights started on their waves (see scripts/boss-runs.sh).
boss-runs: build
	@./scripts/boss-runs.sh build/release/pulsewing

# Fuzzes what the game reads from outside (remote values, saved dates and tick
# counts) for FUZZ_SECONDS per target with clang's libFuzzer under the sanitizers.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = remote_config date_time
fuzz:
	@./scripts/deps.sh fuzz
	@cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@set -e; for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; mkdir -p build/fuzz/corpus/$$t; \
	  build/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -print_final_stats=1 \
	    build/fuzz/corpus/$$t fuzz/seeds/$$t > build/fuzz/$$t.log 2>&1 || { tail -40 build/fuzz/$$t.log; exit 1; }; \
	  grep -E "^Done|number_of_executed_units" build/fuzz/$$t.log; \
	done

clean:
	rm -rf build
