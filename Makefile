# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install missing Debian packages, build, and start the game
# make test  - install missing Debian packages, build, and run every test
# make package - build the Debian package pakta_<version>_<arch>.deb in $(BUILD)
# make test-sanitize - build with AddressSanitizer and UndefinedBehaviorSanitizer in
#                build-asan and run every test there (LeakSanitizer on, Qt's own leaks suppressed)
# make fuzz    - build the libFuzzer targets with clang in build-fuzz and run each for
#                FUZZ_SECONDS (default 60); crashes land in fuzz/regressions/<target>/; every
#                target runs, and the run fails at the end if any of them found something
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	@sh tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/pakta

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $$(find $(BUILD)/bench -name '*_bench' -type f -executable); do $$b; done

package: build
	cd $(BUILD) && cpack -G DEB

# Every picture of the program, each domino's face too, at 1x, 1.5x and 2x on one PNG for review.
.PHONY: contact-sheet
contact-sheet: build
	$(BUILD)/bin/pakta-contact-sheet $(BUILD)/contact-sheet.png

clean:
	rm -rf $(BUILD)

# Sanitized build and test run. The options go to the build too: building runs the test
# programs to list their tests. strict_string_checks stays off: libxkbcommon-x11 hands strtol()
# strings that are not NUL-terminated but are bounded by their length, which that check reports
# as an overflow, so the program could not start on any X server.
SANITIZE_BUILD ?= build-asan
SANITIZE_CTEST_ARGS ?=
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:check_initialization_order=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0

.PHONY: test-sanitize
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAKTA_SANITIZE=ON -DPAKTA_BUILD_BENCH=OFF >/dev/null
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} \
		ctest --output-on-failure -j $(JOBS) $(SANITIZE_CTEST_ARGS)

# Fuzzing: each target runs FUZZ_SECONDS on the kept corpus plus what it finds (kept in the
# build folder); a crash is written to fuzz/regressions/<target>/. A finding does not stop the
# run: the others still run, and all findings are listed at the end.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= help_text example_picture deal_text wav_file

.PHONY: fuzz
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPAKTA_FUZZ=ON -DPAKTA_BUILD_TESTS=OFF -DPAKTA_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@found=""; \
	for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/found/$$t fuzz/regressions/$$t && \
		echo "fuzzing $$t for $(FUZZ_SECONDS) s" && \
		if ! QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			-rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=fuzz/regressions/$$t/ \
			$(FUZZ_BUILD)/found/$$t fuzz/corpus/$$t; then \
			found="$$found $$t"; \
		fi; \
	done; \
	if [ -n "$$found" ]; then \
		echo "fuzzing found problems in:$$found"; \
		for t in $$found; do ls -1 fuzz/regressions/$$t/ | sed "s|^|  fuzz/regressions/$$t/|"; done; \
		exit 1; \
	fi; \
	echo "fuzzing found nothing in: $(FUZZ_TARGETS)"
