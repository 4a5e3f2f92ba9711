# Cross-building for 64-bit ARM (Debian's arm64) on another Debian machine, with Debian's
# cross compiler (g++-aarch64-linux-gnu) against the arm64 libraries that multiarch
# installs beside the build machine's own (`dpkg --add-architecture arm64`; the arm64
# group of scripts/install-deps). There is no separate sysroot: the arm64 headers and
# libraries lie in the multiarch folders of /usr, which dpkg-architecture names.
# Qt's tools (moc, uic, rcc) are the build machine's: QT_HOST_PATH (CMakePresets.json).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

# The Debian architecture the program is built for: Haertung.cmake asks dpkg-buildflags
# for its flags, Paket/ names it in the package and lets dpkg-shlibdeps look there.
set(QB_DEBIAN_ARCHITEKTUR arm64)

find_program(QB_DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
foreach(qb_frage DEB_HOST_GNU_TYPE DEB_HOST_MULTIARCH)
    execute_process(COMMAND ${QB_DPKG_ARCHITECTURE} -a${QB_DEBIAN_ARCHITEKTUR} -q${qb_frage}
        OUTPUT_VARIABLE qb_antwort OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    set(QB_${qb_frage} ${qb_antwort})
endforeach()

set(CMAKE_C_COMPILER ${QB_DEB_HOST_GNU_TYPE}-gcc)
set(CMAKE_CXX_COMPILER ${QB_DEB_HOST_GNU_TYPE}-g++)
# Libraries and CMake packages (Qt's among them) from /usr/lib/<multiarch> only, so that
# none of the build machine's is taken by mistake; programs from the build machine.
set(CMAKE_LIBRARY_ARCHITECTURE ${QB_DEB_HOST_MULTIARCH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config (which Qt's CMake files use for some of the libraries Qt links) through the
# wrapper that reads the arm64 libraries' .pc files: the plain one gives this machine's.
set(ENV{PKG_CONFIG} ${QB_DEB_HOST_GNU_TYPE}-pkg-config)
