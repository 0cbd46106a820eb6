# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZE = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
ASAN_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
             -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
# Tests run side by side, one per core up to 8: most take well under a
# second, and those that start a desktop of their own count as two.
TEST_JOBS ?= $(shell n=$$(nproc 2> /dev/null || echo 2); echo $$((n < 8 ? n : 8)))
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: deps build test test-plain test-sanitized run display package clean fuzz bench

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD)

# Every test twice: in the normal build, then once more with the address and
# undefined-behaviour sanitizers, failing on any report.
test: test-plain test-sanitized

test-plain: build
	@cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

test-sanitized: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja $(ASAN_FLAGS) > /dev/null
	@cmake --build $(ASAN_BUILD)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(TEST_JOBS)

# A machine without a display hears so before the build, not after it.
run: display
	@$(MAKE) --no-print-directory build
	@bash scripts/run.sh $(BUILD)/app/quorrix

display:
	@bash scripts/run.sh --check-display

# The Debian package quorrix_<version>_<arch>.deb, here, for
# `sudo apt install ./quorrix_*.deb`.
package: build
	@rm -f $(BUILD)/quorrix_*.deb
	@cd $(BUILD) && cpack -G DEB
	@cp $(BUILD)/quorrix_*.deb .
	@ls quorrix_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)

# Fuzzes the test file reader for SECONDS seconds (clang, libFuzzer, address
# and undefined-behaviour sanitizers). New inputs go to build-fuzz/corpus;
# the seeds in fuzz/corpus are only read. fuzz/corpus/grown holds what a run
# of 15 minutes found, cut down to the inputs that reach code the seeds do
# not: the seeds copied to an empty folder, then
# `build-fuzz/fuzz_readtest -merge=1 <folder> build-fuzz/corpus`, and the new
# files of the folder moved to grown/. `make test` replays them all.
FUZZ_BUILD ?= build-fuzz
SECONDS ?= 60

fuzz: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build $(FUZZ_BUILD)
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts
	$(FUZZ_BUILD)/fuzz_readtest -max_total_time=$(SECONDS) -timeout=10 \
		-dict=fuzz/readtest.dict -artifact_prefix=$(FUZZ_BUILD)/artifacts/ \
		$(FUZZ_BUILD)/corpus fuzz/corpus

# Runs every benchmark beside its floors in a Release build of its own and
# prints the figures (see bench/README.md); the build takes as many jobs as
# the machine has cores, or JOBS.
BENCH_BUILD ?= build-bench

bench: deps
	@BENCH_BUILD=$(CURDIR)/$(BENCH_BUILD) bash bench/run-all.sh
