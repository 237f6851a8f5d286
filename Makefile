# The two everyday commands: `make run` starts Kelvane, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run run-lumoset run-ohmara run-board test test-asan fuzz tidy screenshots install clean

all: build

# Building and running need only the compiler, CMake and Qt; the tests and
# screenshots also need GoogleTest, Xvfb, xdotool, ImageMagick, poppler and a
# German locale, installed only for the targets that use them.
DEPS ?=
test test-asan screenshots: DEPS = --test
# The tests are built when a target needs them or GoogleTest is installed
# anyway; otherwise the programs alone (configuring tests without GoogleTest
# stops with an error).
TESTING = $(if $(DEPS)$(wildcard /usr/include/gtest/gtest.h),ON,OFF)

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_WERROR=ON -DBUILD_TESTING=$(TESTING) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-program $(BUILD) kelvane

run-lumoset: build
	@scripts/run-program $(BUILD) lumoset

run-ohmara: build
	@scripts/run-program $(BUILD) ohmara

run-board: build
	@scripts/run-program $(BUILD) kelvane-board docs/AP1.csv

test: build
	@cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

FUZZ_SECONDS ?= 60
fuzz:
	@scripts/fuzz $(FUZZ_SECONDS)

# clang-tidy over the programs' sources (.clang-tidy); slow, so not part of test.
tidy: build
	@scripts/tidy $(BUILD)

screenshots: build
	@scripts/screenshots $(BUILD)

install: build
	@cmake --install $(BUILD)

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
