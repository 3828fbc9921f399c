# The two commands a user needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test bench fuzz deps configure build clean format install package web serve web-deps dist

# The program finds the pictures of its intro in the folder it starts in.
run: build
	cd $(BUILD) && ./umlaufkurven $(ARGS)

test: build
	cd $(BUILD) && ctest --progress --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DUMLAUF_BENCH=ON -DUMLAUF_TESTS=OFF
	cmake --build $(BUILD)-bench --target umlauf_bench -j $(JOBS)
	./$(BUILD)-bench/bench/umlauf_bench $(BENCH_ARGS)

# The program, its pictures, menu entry, icon, manual page and README under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same files under /usr: build/umlaufkurven_VERSION_ARCH.deb.
package: build
	cmake --build $(BUILD) --target package

# The fuzz targets of tests/fuzz, built with clang and libFuzzer, each run for FUZZ_SECONDS.
fuzz:
	@sh tools/install-deps.sh clang libclang-rt-dev
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DUMLAUF_FUZZ=ON -DUMLAUF_TESTS=OFF
	cmake --build $(BUILD)-fuzz --target umlauf_fuzz -j $(JOBS)
	sh tests/fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

deps:
	@sh tools/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The browser edition in $(WEB_BUILD)/site/, a folder of only its files: the page, the program
# as .js and .wasm, the intro's pictures. The font tables and pictures come from the native
# build's generators.
WEB_BUILD ?= build-web
PORT ?= 8000
# Debian's emscripten runs its JavaScript tools on node, which must find Debian's node modules.
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

web: build web-deps
	@if [ ! -f $(WEB_BUILD)/build.ninja ]; then emcmake cmake -S . -B $(WEB_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release -DUMLAUF_TESTS=OFF -DUMLAUF_NATIVE_BUILD=$(abspath $(BUILD)); fi
	cmake --build $(WEB_BUILD) -j $(JOBS)

web-deps:
	@if ! command -v em++ >/dev/null 2>&1; then \
	  if [ "$$(id -u)" = 0 ]; then DEBIAN_FRONTEND=noninteractive apt-get install -y -qq emscripten; \
	  else echo "Install emscripten with:  sudo apt-get install emscripten" >&2; exit 1; fi; fi

serve: web
	@echo "Serving $(WEB_BUILD)/site/ on http://127.0.0.1:$(PORT)/"
	@if command -v python3 >/dev/null 2>&1; then \
	  python3 -m http.server $(PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site; \
	else node tests/web/server.js $(WEB_BUILD)/site $(PORT); fi

# The release files in dist/out/: the Debian package, the served edition as a zip (its files in
# the folder umlaufkurven-web/), the single file, and SHA256SUMS of the three.
DIST ?= dist/out
UMLAUF_VERSION := $(shell sed -n '/^project.umlaufkurven/s/.*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist: package web
	rm -rf $(DIST) $(WEB_BUILD)/umlaufkurven-web
	mkdir -p $(DIST)
	cp $(BUILD)/umlaufkurven_$(UMLAUF_VERSION)_*.deb $(DIST)/
	cp -r $(WEB_BUILD)/site $(WEB_BUILD)/umlaufkurven-web
	cd $(WEB_BUILD) && cmake -E tar cf $(abspath $(DIST))/umlaufkurven-web-$(UMLAUF_VERSION).zip --format=zip \
	  --mtime=2000-01-01 umlaufkurven-web
	rm -rf $(WEB_BUILD)/umlaufkurven-web
	cp $(WEB_BUILD)/umlaufkurven.html $(DIST)/
	cd $(DIST) && sha256sum umlaufkurven_$(UMLAUF_VERSION)_*.deb umlaufkurven-web-$(UMLAUF_VERSION).zip umlaufkurven.html > SHA256SUMS
	@echo "Release files in $(DIST)/:" && ls $(DIST)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(WEB_BUILD)
