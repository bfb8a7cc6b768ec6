# `make play` builds a release build and starts the game; `make test` builds a sanitised debug build
# and runs every test. Both first install whatever Debian packages are missing.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test deps build-release build-debug format clean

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

# Every tracked C++ file laid out as .clang-format says; `make test` checks it (the format test).
format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf build
