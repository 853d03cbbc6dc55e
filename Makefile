# Thin wrapper over the CMake presets; see README.md.
.PHONY: run test build deps asan bench fuzz clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

run: build
	@build/release/src/pennantry

# The sanitizer pass runs the whole suite a second time under ASan and UBSan.
test: build
	@ctest --preset release
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz:
	@scripts/install-deps --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@scripts/run-fuzz build/fuzz

clean:
	@rm -rf build
