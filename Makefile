# The two commands of the quick start, and a few more for developers.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench creator clean format format-check

run: build
	cd $(BUILD_DIR)/bin && ./quizplay

creator: build
	cd $(BUILD_DIR)/bin && ./quizmake

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIGHTQUILL_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target creator_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/creator_bench

# Formats every C++ source in place; format-check only reports, and fails on
# a file that is not formatted.
format:
	scripts/format.sh

format-check:
	scripts/format.sh --check

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
