# The commands of the quick start: `make run`, `make test` and `make package`. Each first
# installs the Debian packages the build needs that are missing (as root, or through sudo).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Qt Charts' CMake package needs Qt OpenGL's, which Debian only recommends: named here.
# qt6-tools-dev and qt6-l10n-tools build the translations; qt6-translations-l10n holds Qt's
# own, for the standard buttons and dialogs in the player's language.
PACKAGES := build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite fonts-dejavu-core clang-format \
            python3 qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools \
            qt6-translations-l10n
# What CPack needs to fill in the package's library dependencies.
PACKAGE_TOOLS := dpkg-dev file

.PHONY: all setup configure build run test package clean

all: build

# Installs the Debian packages of $(1) that are missing, as root or through sudo.
define install_missing
	@missing=""; \
	for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	    $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $$missing; \
	fi
endef

setup:
	$(call install_missing,$(PACKAGES))

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/bin/mavo

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# The Debian package, left in $(BUILD_DIR).
package: build
	$(call install_missing,$(PACKAGE_TOOLS))
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
