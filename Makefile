# make run   - install missing Debian packages, build, and start the game
# make test  - install missing Debian packages, build, and run every test
# make package - build the Debian package pakta_<version>_<arch>.deb in $(BUILD)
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

# Every picture of the program, each tile face too, at 1x and 2x on one PNG for review.
.PHONY: contact-sheet
contact-sheet: build
	$(BUILD)/bin/pakta-contact-sheet $(BUILD)/contact-sheet.png

clean:
	rm -rf $(BUILD)
