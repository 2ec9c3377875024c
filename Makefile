# Two commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
# SANITIZE=1: a second build folder with AddressSanitizer and UndefinedBehaviorSanitizer.
# CLANG=1: a third one built with clang++, the fuzz targets included.
ifeq ($(SANITIZE),1)
BUILD ?= build-san
CONFIGURE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLEWOOD_SANITIZE=ON -DBRINDLEWOOD_BENCH=OFF
# Leaks at exit come from the system's graphics and font libraries, not from the game.
export ASAN_OPTIONS ?= detect_leaks=0:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
else ifeq ($(CLANG),1)
BUILD ?= build-clang
CONFIGURE_FLAGS = -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
# Named, so that a clang without libFuzzer fails the build instead of skipping them.
FUZZ_TARGETS = fuzz_settings_file fuzz_save_file
else
BUILD ?= build
CONFIGURE_FLAGS = -DCMAKE_BUILD_TYPE=Release
endif

.PHONY: all deps build run test bench format clean

all: build

deps:
	@CLANG=$(CLANG) bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CONFIGURE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)
	@cmake --build $(BUILD) -j $(JOBS)
ifneq ($(FUZZ_TARGETS),)
	@cmake --build $(BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
endif

run: build
	@./$(BUILD)/brindlewood

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

bench: build
	@bash scripts/run-benchmarks.sh $(BUILD)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD).configure.log
