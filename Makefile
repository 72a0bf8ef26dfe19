# Two entry points for a fresh Debian 12 machine (run as root, or with sudo available):
#   make run   installs what is missing, builds a release build and starts the program
#   make test  installs what is missing, builds and runs every test through CTest

PACKAGES := g++ cmake make pkg-config qt6-base-dev qt6-translations-l10n libgl-dev fonts-ipafont-gothic fonts-ipafont-mincho \
            googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb xauth
BUILD    := build
JOBS     := $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build asan-test deps clean

run: build
	./$(BUILD)/kelvo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every core test (the file readers: damaged files must never crash; the flood routing; the network
# calculation; the report of damaged files) and the screens' walks, window refreshes and print
# windows under AddressSanitizer and UBSan. Not part of `make test` (the sanitizer build doubles the
# build time); CI runs it after `make test`.
asan-test: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DKELVO_SANITIZE=ON -DKELVO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-asan -j $(JOBS) --target kelvo_core_tests kelvo_sanitized_screen_tests
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS) -L 'core|sanitized-screens'

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# Installs the Debian packages that are not there yet (apt-get update once, then install).
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD) $(BUILD)-asan
