# The two entry points: `make run` starts the program, `make test` runs the whole suite.
# Both first install any missing Debian package (tools/setup), then configure and build.
PRESET ?= release

.PHONY: setup build run test

setup:
	@tools/setup

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

run: build
	build/$(PRESET)/window/orvanne

test: build
	ctest --preset $(PRESET)
