# The two commands of the quick start, and a few more for developers.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build configure deps bench creator package clean format format-check

# Running builds the two programs and their data, not the tests.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quizplay
	cd $(BUILD_DIR)/bin && ./quizplay

creator: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quizmake
	cd $(BUILD_DIR)/bin && ./quizmake

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The editor's whole-text work, reading and checking 1, 10 and 100 MB, and
# the programs' start-up beside a minimal Qt Widgets window (on $$DISPLAY, or
# on a display of its own when there is none). BENCH_SIZES="1 10" for less.
BENCH_SIZES ?= 1 10 100
BENCH_STARTS ?= 20
bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIGHTQUILL_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target creator_bench reading_bench read_floor startup_bench minimal_window quizplay quizmake
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/creator_bench
	$(BUILD_DIR)/bin/reading_bench $(BUILD_DIR)/bin $(BENCH_SIZES)
	cd $(BUILD_DIR)/bin && $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24") ./startup_bench $(BENCH_STARTS) \
	  minimal=$$PWD/minimal_window "quizplay=$$PWD/quizplay $$(ls $$PWD/samples/solar_system.thq $$PWD/solar_system.thq 2>/dev/null | head -1)" quizmake=$$PWD/quizmake

# The .deb, from a build of its own without tests and with Debian's hardening
# flags: brightquill_<version>_<arch>.deb here.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	@scripts/install-deps.sh --checks
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(BUILD_DIR)-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD_DIR)-package -j $(JOBS)
	cd $(BUILD_DIR)-package && cpack -G DEB
	cp $(BUILD_DIR)-package/brightquill_*.deb .

# Formats every C++ source in place; format-check only reports, and fails on
# a file that is not formatted.
format:
	scripts/format.sh

format-check:
	scripts/format.sh --check

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-package
