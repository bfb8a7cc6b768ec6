# `make play` builds a release build and starts the game; `make test` builds a sanitised debug build
# and runs every test. Both first install whatever Debian packages are missing.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test deps build-release build-debug build-bench bench art format clean

deps:
	@./scripts/install-deps.sh

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWOBBLECORK_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build/release -j $(JOBS) --target wobblecork

play: build-release
	./build/release/wobblecork

build-debug: deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DWOBBLECORK_SANITIZE=ON -DWOBBLECORK_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/debug -j $(JOBS)

test: build-debug
	ctest --test-dir build/debug --output-on-failure -j $(JOBS)

# The benchmarks, built optimised beside the release game (build/release/bench/<name>) and run one
# after the other (`make bench BENCH=RunnerBench` runs one); `make build-bench` only compiles them,
# as CI does. The ones that open a window need a display (or SDL_VIDEODRIVER=offscreen).
BENCH_PROGRAMS = $(notdir $(basename $(wildcard bench/*.cpp)))
BENCH ?= $(BENCH_PROGRAMS)

build-bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWOBBLECORK_TESTS=OFF -DWOBBLECORK_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build/release -j $(JOBS) --target $(BENCH_PROGRAMS)

bench: build-bench
	@for b in $(BENCH); do echo "== $$b"; ./build/release/bench/$$b || exit 1; done

# The pictures' SVG sources and the manifest's sizes, drawn again from tools/art/ (commit the
# result); the tools.art test fails while they differ from the drawing code.
art:
	python3 tools/draw_art.py

# Every tracked C++ file laid out as .clang-format says; `make test` checks it (the format test).
format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf build
