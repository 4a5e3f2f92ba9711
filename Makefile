# The two commands of the README: `make run` and `make test`.
# Every target first installs the groups of packages it uses (scripts/install-deps):
# run to build and start the program; test, fuzz, bench, package and test-package add theirs.

# Every build is configured through a preset of CMakePresets.json, whose binaryDir is
# its directory; scripts/bauordner reads it from there, with sh and awk only, before
# anything is installed. A preset it cannot read stops make here, so that no directory is
# ever empty (make clean removes them).
bauordner = $(or $(shell scripts/bauordner $(1)),$(error no build directory for the preset $(1)))
BUILD       := $(call bauordner,default)
ASAN_BUILD  := $(call bauordner,asan)
FUZZ_BUILD  := $(call bauordner,fuzz)
BENCH_BUILD := $(call bauordner,bench)
# No preset's: scripts/mutation configures a clone of its own in here, and with
# --windows one in the other (with the Linux tests' coverage build beside it).
MUTATION_BUILD := build-mutation
MUTATION_WINDOWS_BUILD := build-mutation-windows

INSTALL := scripts/install-deps

.PHONY: all deps build run test test-deps format-check skript-check format test-asan test-fuzz test-debian13 fuzz \
	bench bilder package package-deps test-package check-reproducible check-incremental \
	dauerlauf-meldungen windows test-windows test-cpus vergleich-dauerlauf \
	test-windows-uia bench-windows check-reproducible-windows arm64 test-arm64 \
	test-package-arm64 check-reproducible-arm64 mutation mutation-windows clean

all: build

# Every group at once.
deps:
	@$(INSTALL)

build:
	@$(INSTALL) run
	cmake --preset default
	cmake --build --preset default

# Only the program: its tests are built by make build and make test.
run:
	@$(INSTALL) run
	cmake --preset default
	cmake --build --preset default --target quelvo-brisalo
	$(BUILD)/Programm/quelvo-brisalo

test: test-deps format-check skript-check build test-asan test-fuzz
	ctest --preset default

# What make test uses, in one go before its first build.
test-deps:
	@$(INSTALL) run test fuzz

# Every C++ file laid out as .clang-format says (scripts/format-check); make format
# lays them out so.
format-check:
	@$(INSTALL) test
	scripts/format-check

format:
	@$(INSTALL) test
	scripts/format-check --schreiben

# Every shell script checked by shellcheck, every Python file by pyflakes3
# (scripts/skript-check).
skript-check:
	@$(INSTALL) test
	scripts/skript-check

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@$(INSTALL) run test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# make test once more on a fresh Debian 13 (trixie), in a chroot made once with
# debootstrap and cached outside the checkout (scripts/test-debian13). Needs root. Not
# part of CI, whose time goes to Debian 12 and Windows.
test-debian13:
	scripts/test-debian13

# Error boxes in a row, 100 in each run, some after a pause, under openbox and xfwm4 at 96,
# 120 and 144 ppi, three runs at once: every box must open over the calculator, whole on
# the screen (tests/e2e/meldungsdauerlauf.py). About 20 minutes; not part of CI.
dauerlauf-meldungen: build
	@$(INSTALL) test dauerlauf
	python3 -B tests/e2e/meldungsdauerlauf.py --programm $(BUILD)/Programm/quelvo-brisalo \
		--ausgabe $(BUILD)/dauerlauf

# The computation on arm64, armhf, ppc64el, s390x, riscv64 and i386: cross-built and run
# under qemu-user against a table of cases the x87 unit writes here (scripts/test-cpus).
test-cpus: build
	@$(INSTALL) cpus
	scripts/test-cpus $(BUILD)

# The portable computation against the x87 unit, step by step, on VERGLEICH_ANZAHL
# generated cases of seed VERGLEICH_SAAT, on every core (tests/x87/x87dauerlauf.cpp).
# About a quarter of an hour for 10^8 on two cores; not part of make test or CI.
VERGLEICH_ANZAHL ?= 100000000
VERGLEICH_SAAT ?= 1
vergleich-dauerlauf: build
	$(BUILD)/tests/x87/x87dauerlauf $(VERGLEICH_ANZAHL) $(VERGLEICH_SAAT)

# A short, bounded libFuzzer run of the number conversion and the angle computation.
test-fuzz:
	@$(INSTALL) fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# The same fuzzer for longer (FUZZ_SECONDS, ten minutes by default), growing the
# corpus in $(FUZZ_BUILD)/fuzz/korpus across runs.
FUZZ_SECONDS ?= 600
fuzz:
	@$(INSTALL) fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	cd $(FUZZ_BUILD)/fuzz && ./fuzz_winkelberechnung -max_total_time=$(FUZZ_SECONDS) \
		-print_final_stats=1 -dict=$(CURDIR)/fuzz/winkel.dict korpus

# Fault injection (scripts/mutation, docs/mutation.md): one line of the product's C++
# changed at a time, in a clone of the committed state in $(MUTATION_BUILD)/, and the
# tests run on each change; prints each change with its verdict and how many the tests
# catch. MUTATION_SAAT and MUTATION_ANZAHL choose the sample, MUTATION_OPTIONEN passes
# more (--nur-einheit, --nur-ueberlebende). Not part of make test or CI, for its time.
# make mutation-windows does the same for the Windows program (scripts/mutation --windows,
# in $(MUTATION_WINDOWS_BUILD)/): over the files only Windows builds and the shared lines
# no Linux test executes, as a coverage build of the Linux tests measures once per
# commit; each change cross-built, then the Windows unit tests under Wine and, for what
# they let through, the Wine scenarios, MUTATION_JOBS side by side.
MUTATION_SAAT ?= 20261218
MUTATION_ANZAHL ?= 60
MUTATION_JOBS ?= 8
mutation:
	@$(INSTALL) run test
	scripts/mutation --saat $(MUTATION_SAAT) --anzahl $(MUTATION_ANZAHL) \
		--arbeitsordner $(MUTATION_BUILD) $(MUTATION_OPTIONEN)

mutation-windows:
	@$(INSTALL) run test windows test-windows
	$(WINDOWS_QT) scripts/mutation --windows --saat $(MUTATION_SAAT) \
		--anzahl $(MUTATION_ANZAHL) --jobs $(MUTATION_JOBS) \
		--arbeitsordner $(MUTATION_WINDOWS_BUILD) $(MUTATION_OPTIONEN)

# The computation's benchmark, the time a window waits for its pictures at each scale, then
# start-up time and memory against two floors with their goals, a Qt window with one line
# of text in the program's font (at 96, 120 and 144 ppi) and the agreement window's own
# widgets and texts in a plain Qt window, and the click-to-result time (bench/start.sh),
# built for Release in a directory of its own.
bench:
	@$(INSTALL) run bench
	cmake --preset bench
	cmake --build $(BENCH_BUILD) --target rechenzeit bildzeit quelvo-brisalo startuhr leerfenster klickzeit
	$(BENCH_BUILD)/bench/Rechenzeit/rechenzeit
	$(BENCH_BUILD)/bench/Bildzeit/bildzeit
	bench/start.sh $(BENCH_BUILD)

# The Debian package, built with CPack from the normal build. Its files carry the time of
# the commit (SOURCE_DATE_EPOCH, unless set already), so one commit gives the same package
# wherever and whenever it is built (check-reproducible).
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
package: package-deps build
	rm -f $(BUILD)/quelvo-brisalo_*.deb
	cd $(BUILD) && $(if $(SOURCE_DATE_EPOCH),SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH)) cpack -G DEB

# The packaging tools come before the build is configured: dpkg-buildflags gives its hardening flags.
package-deps:
	@$(INSTALL) run package

# Starts the program installed into a scratch root with the source tree hidden; then checks
# the package with lintian and hardening-check, installs it on this machine, starts and quits
# the installed program under Xvfb, reads its manual pages, and removes the package again;
# last, that the committed state gives the same package twice (check-reproducible), and
# that one build after an edit rebuilds all it reaches (check-incremental).
test-package: package
	@$(INSTALL) test-package
	scripts/check-install-tree $(BUILD)
	scripts/test-package $(BUILD)/quelvo-brisalo_*.deb $(BUILD)
	scripts/check-reproducible
	scripts/check-incremental

# The committed state's package built twice, in two fresh clones at paths of different
# lengths, and the two .deb files compared byte for byte (scripts/check-reproducible).
check-reproducible: package-deps
	scripts/check-reproducible

# In a fresh clone of the committed state, built once: each input of the windows edited in
# turn (both layouts, the program's facts, a picture), then configured and built once; the
# program and the window tests must show every edit (scripts/check-incremental).
check-incremental:
	@$(INSTALL) run test
	scripts/check-incremental

# The Windows program, cross-built with Debian's mingw-w64 against a static Qt that
# scripts/windows-qt builds once from Debian's own qt6-base source (cached outside the
# checkout): $(WINDOWS_BUILD)/quelvo-brisalo.exe and its installer
# $(WINDOWS_BUILD)/quelvo-brisalo-<version>-setup.exe.
WINDOWS_BUILD := $(call bauordner,windows)
WINDOWS_QT = QB_WINDOWS_QT="$$(scripts/windows-qt)" && export QB_WINDOWS_QT &&
# A build folder configured against another Qt (other options) is configured afresh:
# CMake would keep looking for Qt's packages in the old one.
windows:
	@$(INSTALL) run windows
	$(WINDOWS_QT) frisch=$$(grep -qsxF "CMAKE_FIND_ROOT_PATH:UNINITIALIZED=$$QB_WINDOWS_QT" \
		$(WINDOWS_BUILD)/CMakeCache.txt || echo --fresh) && \
		cmake --preset windows $$frisch && \
		cmake --build --preset windows --target quelvo-brisalo installer

# The committed state's quelvo-brisalo.exe and installer built twice, in two fresh clones
# at paths of different lengths, compared byte for byte and searched for the build
# machine's folders (scripts/check-reproducible windows). Not part of CI, for its time.
check-reproducible-windows:
	@$(INSTALL) run windows
	scripts/check-reproducible windows

# Its tests under Wine: the unit and window tests in an X display of their own, the
# program file's headers, and the real .exe and installer driven under openbox.
test-windows: windows
	@$(INSTALL) test-windows
	$(WINDOWS_QT) cmake --build --preset windows && \
		xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ctest --preset windows

# Both windows as a Windows screen reader finds them, through UI Automation: the .exe built
# here and our tree walker under Debian 13's Wine 10, in a copy of the chroot of
# test-debian13 (scripts/test-windows-uia); Debian 12's Wine 8 cannot walk the tree. Needs
# root. Not part of CI.
test-windows-uia: windows
	$(WINDOWS_QT) cmake --build --preset windows --target automationsbaum
	scripts/test-windows-uia $(WINDOWS_BUILD)

# Start-up of the Windows program under Wine against an empty static Qt window and a text
# floor built alike, timed by the Linux stopwatch (bench/wine-start.sh).
bench-windows: windows
	@$(INSTALL) run bench test-windows
	cmake --preset bench
	cmake --build $(BENCH_BUILD) --target startuhr
	$(WINDOWS_QT) cmake --build --preset windows --target leerfenster
	bench/wine-start.sh $(BENCH_BUILD) $(WINDOWS_BUILD)

# The program for 64-bit ARM (Debian's arm64), cross-built with Debian's g++-aarch64-linux-gnu
# against the arm64 Qt that multiarch installs beside this machine's (cmake/debian-arm64.cmake):
# $(ARM64_BUILD)/Programm/quelvo-brisalo, its tests, and its Debian package
# $(ARM64_BUILD)/quelvo-brisalo_<version>_arm64.deb, made as make package makes the amd64 one.
ARM64_BUILD := $(call bauordner,arm64)
arm64:
	@$(INSTALL) run package arm64
	cmake --preset arm64
	cmake --build --preset arm64
	rm -f $(ARM64_BUILD)/quelvo-brisalo_*.deb
	cd $(ARM64_BUILD) && $(if $(SOURCE_DATE_EPOCH),SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH)) cpack -G DEB

# Its tests under qemu-user: the unit and window tests on Qt's offscreen platform, and the
# end-to-end scenarios with the arm64 program under Xvfb, plainly and under openbox.
test-arm64: arm64
	@$(INSTALL) test arm64
	ctest --preset arm64

# The arm64 package checked as the amd64 one is, but for installing it, which this machine
# cannot (scripts/test-package says why): lintian, hardening-check, versions, contents and
# dependencies; then the committed state gives the same package twice.
test-package-arm64: arm64
	@$(INSTALL) test-package
	scripts/test-package $(ARM64_BUILD)/quelvo-brisalo_*_arm64.deb $(ARM64_BUILD)
	scripts/check-reproducible arm64

# The committed state's arm64 package built twice, in two fresh clones at paths of different
# lengths, and compared byte for byte (scripts/check-reproducible arm64).
check-reproducible-arm64:
	@$(INSTALL) run package arm64
	scripts/check-reproducible arm64

# Draws the pictures in Bilder/ anew with our own generator; commit them with the change.
bilder:
	@$(INSTALL) run
	cmake --preset default
	cmake --build $(BUILD) --target bilder-erzeugen
	$(BUILD)/Bilderzeugung/bilder-erzeugen Bilder

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(MUTATION_BUILD) $(MUTATION_WINDOWS_BUILD)
