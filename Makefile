JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# Tests draw only for pictures, but that needs a display, and must not need the user's.
ON_DISPLAY := xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24"

.PHONY: run release test shots bench fuzz format setup clean

run: release
	build/release/qelvo $(ARGS)

release: build/release/build.ninja
	cmake --build build/release -j $(JOBS)

test: build/test/build.ninja
	tools/format.sh --check
	cmake --build build/test -j $(JOBS)
	$(ON_DISPLAY) ctest --test-dir build/test -j $(JOBS) --output-on-failure

# The game's figures, for the release build in a window of 1280 x 720 on the lowest quality tier, which a software
# renderer gets.
bench: release
	$(ON_DISPLAY) build/release/qelvo-bench $(ARGS)

# The pictures of one window size go into a folder of their own: make shots SHOT_SIZE=2400x1080
SHOT_SIZE ?= 1280x720
shots: build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	QELVO_SHOTS=$(CURDIR)/build/shots/$(SHOT_SIZE) QELVO_SHOT_SIZE=$(SHOT_SIZE) $(ON_DISPLAY) ctest --test-dir build/test -j $(JOBS) --output-on-failure

fuzz: build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	cd build/fuzz && for fuzzer in fuzz_*; do ./$$fuzzer -max_total_time=$(FUZZ_SECONDS) || exit; done

format: setup
	tools/format.sh

build/%/build.ninja: | setup
	cmake --preset $*

setup:
	@tools/setup.sh

clean:
	rm -rf build
