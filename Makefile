# Front door for newcomers: `make play` and `make test` on a fresh Debian machine.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps build play test bench clean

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
	@set -e; for b in build/release/bench/*_bench; do [ "$$b" = build/release/bench/combat_bench ] || { echo "== $$b"; $$b; }; done
	@echo "== build/release/bench/combat_bench"; ./build/release/bench/combat_bench

clean:
	rm -rf build
