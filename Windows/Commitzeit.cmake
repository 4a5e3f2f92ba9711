# Gives a file the time of the commit it is built from: SOURCE_DATE_EPOCH where the build
# sets it, else the time of the checkout's last commit; outside a checkout, the file keeps
# its own time.
#
#   cmake -DDATEI=<file> -DQUELLE=<source folder> -P Commitzeit.cmake
set(zeit "$ENV{SOURCE_DATE_EPOCH}")
if(zeit STREQUAL "")
    find_program(QB_GIT git)
    if(QB_GIT)
        execute_process(COMMAND ${QB_GIT} -C ${QUELLE} log -1 --format=%ct
            OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
endif()
if(NOT zeit STREQUAL "")
    execute_process(COMMAND touch -d @${zeit} ${DATEI} COMMAND_ERROR_IS_FATAL ANY)
endif()
