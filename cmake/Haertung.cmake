# Hardening: the flags Debian builds every package with, added to qb_optionen, which each of
# our targets links (CMakeLists.txt). They are read from dpkg-buildflags with all of its
# hardening features on (stack protector, fortify, format checks, RELRO, BIND_NOW, PIE);
# without dpkg-buildflags, the same set as Debian 12 gives it. Optimisation, debug
# information and path mapping stay with CMAKE_BUILD_TYPE, so those flags are left out.
#
# _FORTIFY_SOURCE needs optimisation (glibc warns without it), so only the optimising build
# types get it; the sanitizer and fuzz builds leave it out, as the fortified wrappers would
# check memory accesses in place of AddressSanitizer and hide them from it.
#
# No -fcf-protection: Debian 12's C start files carry no CET marks, so the linker drops the
# mark from the program and the flag would only add instructions. Where dpkg-buildflags
# gives it (later Debian releases), it comes with the flags read here.
#
# Cross-built for another Debian architecture (cmake/debian-arm64.cmake), the flags are
# those dpkg-buildflags gives for that architecture.
#
# For Windows (mingw-w64) the same compile flags, and in place of the ELF link flags
# what Windows checks in the PE header: relocatable at a random high-entropy address
# (ASLR), no code run from data pages (DEP). The program links statically, so it
# needs none of mingw's runtime DLLs beside it.
include_guard(GLOBAL)
include(CheckPIESupported)

if(WIN32)
    target_compile_options(qb_optionen INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>
        -fstack-protector-strong -Wformat -Werror=format-security)
    target_link_options(qb_optionen INTERFACE -static -fstack-protector-strong
        -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
    message(STATUS "Hardening: -D_FORTIFY_SOURCE=2 -fstack-protector-strong, ASLR, DEP")
    return()
endif()

set(QB_HAERTUNG_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
set(QB_HAERTUNG_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
set(QB_HAERTUNG_LDFLAGS -Wl,-z,relro -Wl,-z,now)

find_program(QB_DPKG_BUILDFLAGS dpkg-buildflags)
if(QB_DPKG_BUILDFLAGS)
    set(qb_architektur)
    if(QB_DEBIAN_ARCHITEKTUR)
        set(qb_architektur DEB_HOST_ARCH=${QB_DEBIAN_ARCHITEKTUR})
    endif()
    foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${qb_architektur} ${QB_DPKG_BUILDFLAGS} --get ${art}
            OUTPUT_VARIABLE qb_flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${art} failed")
        endif()
        separate_arguments(qb_flags UNIX_COMMAND "${qb_flags}")
        list(FILTER qb_flags EXCLUDE REGEX "^-(g|O).*|^-f(file|debug|macro)-prefix-map=")
        set(QB_HAERTUNG_${art} ${qb_flags})
    endforeach()
endif()

if(QB_SANITIZE OR QB_FUZZ)
    list(FILTER QB_HAERTUNG_CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
foreach(flag IN LISTS QB_HAERTUNG_CPPFLAGS)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        target_compile_options(qb_optionen INTERFACE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
    else()
        target_compile_options(qb_optionen INTERFACE ${flag})
    endif()
endforeach()
target_compile_options(qb_optionen INTERFACE ${QB_HAERTUNG_CXXFLAGS})
target_link_options(qb_optionen INTERFACE ${QB_HAERTUNG_LDFLAGS})

# Position-independent executables, also where the compiler does not default to them.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

set(qb_flags ${QB_HAERTUNG_CPPFLAGS} ${QB_HAERTUNG_CXXFLAGS} ${QB_HAERTUNG_LDFLAGS})
list(JOIN qb_flags " " qb_flags)
message(STATUS "Hardening: ${qb_flags}, PIE")
unset(qb_flags)
