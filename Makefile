# The two commands of the quick start, and a few more for developers.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_HARNESSES := fuzz_dump fuzz_check fuzz_gift
# Each harness's seed corpus and dictionary, in tests/fuzz/: the quiz harnesses
# share theirs, the GIFT one has its own.
FUZZ_SEEDS_fuzz_dump := corpus quiz.dict
FUZZ_SEEDS_fuzz_check := corpus quiz.dict
FUZZ_SEEDS_fuzz_gift := corpus-gift gift.dict
fuzz_corpus = $(CURDIR)/tests/fuzz/$(word 1,$(FUZZ_SEEDS_$1))
fuzz_dict = $(CURDIR)/tests/fuzz/$(word 2,$(FUZZ_SEEDS_$1))

# The first finding of either sanitizer ends the run; leaks are reported except
# for the third-party ones listed, with their reasons, in the suppression file.
# Given to the build as well, so that the test discovery at build time runs
# under the same rules as the tests and the programs they start.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0

.PHONY: run test build configure deps bench creator package clean format format-check test-sanitize fuzz translations-update \
	fuzz-build fuzz-replay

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

# The editor's whole-text work, the sample's attachments converted for a web
# page, the whole web export and the page's first question in headless Chromium,
# reading and checking 1, 10 and 100 MB, importing a GIFT bank of 1, 10 and
# 36 MB, and
# the programs' start-up beside a minimal Qt Widgets window (on $$DISPLAY, or
# on a display of its own when there is none). BENCH_SIZES="1 10" for less.
BENCH_SIZES ?= 1 10 60 100
BENCH_STARTS ?= 20
bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIGHTQUILL_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target creator_bench reading_bench gift_import_bench read_floor startup_bench minimal_window quizplay quizmake
	cmake --build $(BUILD_DIR) -j $(JOBS) --target web_media_bench web_page_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/creator_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/web_media_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/web_page_bench
	QUIZMAKE=$(CURDIR)/$(BUILD_DIR)/bin/quizmake node web/tests/first_question_bench.mjs
	$(BUILD_DIR)/bin/reading_bench $(BUILD_DIR)/bin $(BENCH_SIZES)
	$(BUILD_DIR)/bin/gift_import_bench $(BUILD_DIR)/bin
	cd $(BUILD_DIR)/bin && $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24") ./startup_bench $(BENCH_STARTS) \
	  minimal=$$PWD/minimal_window "quizplay=$$PWD/quizplay $$(ls $$PWD/samples/solar_system.thq $$PWD/solar_system.thq 2>/dev/null | head -1)" quizmake=$$PWD/quizmake

# LeakSanitizer's own tracer crashes at the exit of the test that plays a
# video window, while GStreamer's threads wind down ("Tracer caught signal
# 11"): that test runs with the other two sanitizers only, every other test
# with all three; a test the tracer crashed elsewhere runs again, up to three
# times in all, so a real leak or fault still fails every time.
LSAN_CRASHES_TRACER := ^MediaPlayerControlTest\.PlaysAVideoInItsOwnWindowAndTellsOfItsEnd$$
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIGHTQUILL_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --repeat until-pass:3 -E '$(LSAN_CRASHES_TRACER)'
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R '$(LSAN_CRASHES_TRACER)'

# The fuzz harnesses need clang's libFuzzer, in a build of their own.
fuzz-build: deps
	CXX=clang++ CC=clang cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIGHTQUILL_FUZZ=ON
	$(SANITIZER_ENV) cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_harnesses

# Each harness for FUZZ_SECONDS, starting from the corpus; new inputs go to
# $(FUZZ_DIR)/corpus-<harness>, findings to $(FUZZ_DIR)/findings.
fuzz: fuzz-build
	mkdir -p $(FUZZ_DIR)/findings
	$(foreach h,$(FUZZ_HARNESSES), \
	  mkdir -p $(FUZZ_DIR)/corpus-$h && \
	  $(SANITIZER_ENV) $(FUZZ_DIR)/fuzz/$h -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	    -dict=$(call fuzz_dict,$h) -artifact_prefix=$(FUZZ_DIR)/findings/$h- \
	    $(FUZZ_DIR)/corpus-$h $(call fuzz_corpus,$h) || exit 1;)

# Every input of each harness's corpus, regression inputs included, once.
fuzz-replay: fuzz-build
	$(foreach h,$(FUZZ_HARNESSES), \
	  $(SANITIZER_ENV) $(FUZZ_DIR)/fuzz/$h -runs=0 $(call fuzz_corpus,$h) || exit 1;)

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
format: deps
	scripts/format.sh

format-check: deps
	scripts/format.sh --check

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-package $(SANITIZE_DIR) $(FUZZ_DIR)

	rm -rf $(BUILD_DIR) $(BUILD_DIR)-package

# Refreshes translations/*.ts from the code: new texts are added unfinished,
# existing translations are kept, texts the code no longer has are dropped.
translations-update: configure
	cmake --build $(BUILD_DIR) --target translations_lupdate
