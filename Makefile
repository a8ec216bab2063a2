# Every target does its own set-up: it installs missing packages, configures and builds.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools examples -name '*.cpp' -o -name '*.h')

.PHONY: run test test-asan test-tsan bench format check-format packages dev-packages clean

run: packages
	cmake --preset release
	cmake --build --preset release --target sudsway -j $(JOBS)
	build/sudsway $(ARGS)

test: dev-packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

test-asan: dev-packages
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Only the ad revenue's way between threads, which needs none of the game.
test-tsan: dev-packages
	cmake --preset tsan
	cmake --build --preset tsan --target mediation_tests -j $(JOBS)
	build-tsan/mediation_tests --gtest_filter='RevenueThread*'

# The game's log goes to build/bench.log. The busiest level is searched for once, and its budgets measured.
bench: dev-packages
	cmake --preset release
	cmake --build --preset release --target bench -j $(JOBS)
	@echo; build/bench balance 2>build/bench.log || { tail -1 build/bench.log; exit 1; }
	@echo; busiest=$$(build/bench busiest 2>build/bench.log) || { tail -1 build/bench.log; exit 1; }; \
	echo "$$busiest"; level=$$(echo "$$busiest" | cut -d ' ' -f 2); \
	for part in simulation drawing; do \
		echo; build/bench $$part --level $$level 2>build/bench.log || { tail -1 build/bench.log; exit 1; }; \
	done
	@echo; build/bench memory 2>build/bench.log || { tail -1 build/bench.log; exit 1; }

format: dev-packages
	@clang-format -i $(SOURCES)

check-format: dev-packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages

dev-packages:
	@tools/install-packages --dev

clean:
	rm -rf build build-asan build-tsan
