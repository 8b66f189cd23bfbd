# Entry points: `make run` builds and starts the program in $(BUILD)/run/, `make test` builds with warnings as
# errors and runs every test twice, normally and under AddressSanitizer + UBSan, then each fuzz
# target for a few seconds, then the Windows build. `make windows` cross-builds the program and its
# installer for Windows and tests them under Wine.

# bash with pipefail, so that a step piped through tee fails make when the step fails.
SHELL       := bash
.SHELLFLAGS := -o pipefail -c

JOBS      ?= $(shell nproc)
BUILD     ?= build
ASAN      ?= build-asan
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

FUZZ      ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps build build-asan run demo test test-plain test-asan test-fuzz fuzz fuzz-build bench \
        format clean package install windows windows-build windows-cross windows-check \
        windows-prefix windows-deps windows-installer test-windows-cross windows-together

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARDI_WERROR=ON

$(ASAN)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DZARDI_WERROR=ON -DZARDI_SANITIZE=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)

# In a folder of its own under the build folder: started from a terminal the program keeps its
# memo (tools.dat) and the seasons it saves in the current folder, which is not the sources'.
# Only the program is built (its executable and its window module); the tests are `make test`'s.
# A shell without a login session has no runtime folder, which Qt would warn of and make in the
# system's temporary folder: the run folder holds one of its own then.
RUN_DIR   ?= $(BUILD)/run

run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zardi-ticket
	@mkdir -p $(RUN_DIR)
	@cd $(RUN_DIR) && if [ -z "$$XDG_RUNTIME_DIR" ]; then \
	  mkdir -p -m 700 runtime && export XDG_RUNTIME_DIR="$$PWD/runtime"; fi && \
	  $(abspath $(BUILD))/src/app/zardi-ticket

# The program against the loopback demo site of the game's pages (docs/user-guide.en.md, "Demo site").
demo: build
	@BUILD=$(BUILD) ./scripts/demo.sh

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The Windows build too: nothing else compiles the code for another C library. The plain build
# first; then its tests while the Windows build compiles (and the Wine prefix is set up), each
# part's output printed whole when it ends; then the sanitizer build with its tests, the fuzz
# targets, and the Windows program checked under Wine on a machine that builds nothing else. A run
# leaves nothing in $$HOME or the system's temporary folder: what came there during it and stays
# fails it.
test:
	@./scripts/leftovers.sh before $(BUILD)/leftovers.txt
	@$(MAKE) --no-print-directory -j3 -O test-plain test-windows-cross windows-prefix
	@$(MAKE) --no-print-directory test-asan test-fuzz windows-check
	@./scripts/leftovers.sh after $(BUILD)/leftovers.txt

# After the plain build, which has the Linux programs the Windows check compares against.
test-windows-cross: build windows-deps
	@$(MAKE) --no-print-directory windows-cross

# libFuzzer needs clang; each target starts from a copy of its committed seeds, so the run's own
# findings stay in the build folder.
$(FUZZ)/CMakeCache.txt: | deps
	cmake -S . -B $(FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DZARDI_FUZZ=ON -DZARDI_WERROR=ON

fuzz-build: deps $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_all

fuzz: fuzz-build
	./scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

test-fuzz: fuzz-build
	./scripts/run-fuzzers.sh $(FUZZ) 10

# The Debian package, in $(BUILD)/: install it with `apt-get install ./$(BUILD)/zardi-ticket_*.deb`.
package: build
	cmake --build $(BUILD) --target package

# Into PREFIX (/usr/local unless given), for a machine without the package tools.
PREFIX    ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The program cross-built for Windows (mingw-w64) and run under Wine: its suites, its command line
# held byte for byte against the Linux program, the window scenarios headless and through the
# Win32 controls on a virtual display, the WinHTTP page source against demo sites on the
# loopback, and the installer installed and uninstalled.
# The last line says "windows: N passed, M failed".
WINDOWS   ?= build-windows

# After deps: two package installs at once would fight over the package manager's lock.
windows-deps: deps
	@./scripts/install-windows-deps.sh

$(WINDOWS)/CMakeCache.txt: | windows-deps
	cmake -S . -B $(WINDOWS) $(CMAKE_GEN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DZARDI_WINDOWS_CORE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARDI_WERROR=ON

# The Wine prefix is set up (the first time) while the build compiles; each part's output is
# printed whole when it ends.
windows: deps windows-deps $(BUILD)/CMakeCache.txt $(WINDOWS)/CMakeCache.txt
	@$(MAKE) --no-print-directory -j2 -O windows-build windows-prefix
	@$(MAKE) --no-print-directory windows-check

# Wine's loader here has no preloader to keep the place of the page Wine shares with every process
# free of the loader's own heap, which the system lays at random from 0x7d000000 up: about one
# start in 2,000 finds the place taken and ends with 1 before the program runs. Laid out the same
# at every start, the heap begins at 0x7d005000, far below that place. Where the system refuses
# (no personality call), Wine runs as before.
WINE_LAYOUT := $(shell setarch $$(uname -m) -R true 2>/dev/null && echo setarch $$(uname -m) -R)

# The check alone, on what the builds made.
windows-check:
	@$(WINE_LAYOUT) ./scripts/windows-check.sh $(WINDOWS) $(BUILD)/src/app/zardi-ticket \
	  $(BUILD)/tools/demo_site/zardi-demo-site

# On what the builds made: the window scenarios through the Win32 controls three programs at a
# time on one display, as the check runs them, round after round (ROUNDS, 10 unless given).
ROUNDS    ?= 10
windows-together:
	@$(WINE_LAYOUT) ./scripts/windows-scenarios-together.sh $(WINDOWS) $(BUILD)/tools/demo_site/zardi-demo-site \
	  $(ROUNDS)

# The Linux programs the check compares against, then the Windows build and its installer.
windows-build: deps windows-deps $(BUILD)/CMakeCache.txt $(WINDOWS)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zardi-ticket zardi-demo-site
	@$(MAKE) --no-print-directory windows-cross

windows-cross: windows-deps $(WINDOWS)/CMakeCache.txt
	cmake --build $(WINDOWS) -j $(JOBS)
	$(MAKE) --no-print-directory windows-installer

windows-prefix: windows-deps
	@$(WINE_LAYOUT) ./scripts/windows-prefix.sh $(WINDOWS)

# The Windows installer and the portable archive: $(WINDOWS)/zardi-ticket-VERSION-setup.exe and
# $(WINDOWS)/zardi-ticket-VERSION-win64.zip.
windows-installer: windows-deps $(WINDOWS)/CMakeCache.txt
	cmake --build $(WINDOWS) -j $(JOBS) --target windows-installer

bench: deps
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DZARDI_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/zardi_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./build-bench/bench/zardi_site_bench --benchmark_repetitions=5 --benchmark_color=false \
	  --benchmark_report_aggregates_only=true | tee build-bench/site-bench.txt
	@# A yardstick that builds other widgets than the program fails the benchmark, not just its line.
	./scripts/bench-startup.sh build-bench > build-bench/startup.txt; status=$$?; \
	  cat build-bench/startup.txt; exit $$status
	./scripts/bench-cli.sh build-bench | tee build-bench/cli.txt
	@echo "--- goals: goal NAME RATIO LIMIT"
	@grep -h '^goal ' build-bench/site-bench.txt build-bench/startup.txt build-bench/cli.txt

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) build-bench $(WINDOWS)
