# The two commands of the README: `make run` and `make test`.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build test run clean fuzz bench

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure

run: build
	@bash scripts/run.sh $(BUILD)/app/quorrix

clean:
	rm -rf $(BUILD)

# Fuzzes the test file reader for SECONDS seconds (clang, libFuzzer, address
# and undefined-behaviour sanitizers). New inputs go to build-fuzz/corpus;
# the seeds in fuzz/corpus are only read.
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

# Runs the benchmarks in a Release build of their own (see bench/README.md).
BENCH_BUILD ?= build-bench

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
	@cmake --build $(BENCH_BUILD) --target bench_testfile
	$(BENCH_BUILD)/bench/bench_testfile
