# Thin front door over CMake presets. `make play` and `make test` install what the build needs.
PRESET ?= debug
WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test bench balance deps build format

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) -DLANEHOLD_WERROR=$(WERROR)
	cmake --build --preset $(PRESET) -j $(JOBS)

play:
	@$(MAKE) --no-print-directory build PRESET=release
	./build/release/lanehold

test:
	@$(MAKE) --no-print-directory build PRESET=$(PRESET) WERROR=$(WERROR)
	ctest --preset $(PRESET) -j $(JOBS)

bench:
	@$(MAKE) --no-print-directory build PRESET=release
	./build/release/lanehold_bench

# The balance report (docs/balance.md and its chart): every level at both autoplayer settings.
# Both the game and the chart's SVG rasteriser come from the release build.
balance: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target lanehold lanehold_svgpreview
	bash tools/balance/balance-report.sh

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
