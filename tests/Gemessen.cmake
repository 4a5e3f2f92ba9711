# What the windows make of the designed lengths at the resolutions besides 120 ppi, as
# measured: one table, gemessen.json, which the end-to-end scenarios read too
# (e2e/szenario.py). An entry of two numbers is a client or picture size (width, height),
# one of four a component's rectangle (left, top, width, height). The tests built for
# Windows and arm64 run under Wine and qemu, away from the sources, so the table goes into
# the test programs: written here, in its order, as the two tables of Fensterhilfe.h into
# the header erzeugt/Gemessen.h, which qb_test lets every test program include. Only a
# changed table rewrites it.
set(qb_tabelle ${CMAKE_CURRENT_SOURCE_DIR}/gemessen.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qb_tabelle})
file(READ ${qb_tabelle} qb_json)
string(JSON qb_anzahl LENGTH "${qb_json}")
if(qb_anzahl EQUAL 0)
    message(FATAL_ERROR "${qb_tabelle}: no entries")
endif()
set(qb_eintraege_2)
set(qb_namen_2)
set(qb_eintraege_4)
set(qb_namen_4)
set(qb_gesehen)
math(EXPR qb_letzter "${qb_anzahl} - 1")
foreach(qb_i RANGE ${qb_letzter})
    string(JSON qb_ppi GET "${qb_json}" ${qb_i} ppi)
    string(JSON qb_typ TYPE "${qb_json}" ${qb_i} ppi)
    string(JSON qb_name GET "${qb_json}" ${qb_i} name)
    string(JSON qb_zahl_werte LENGTH "${qb_json}" ${qb_i} entworfen)
    string(JSON qb_zahl_gemessen LENGTH "${qb_json}" ${qb_i} gemessen)
    set(qb_ort "${qb_tabelle}, entry ${qb_i} (${qb_name} at ${qb_ppi} ppi)")
    # At 120 ppi every length stays as designed and nothing looks an entry up.
    if(NOT qb_typ STREQUAL "NUMBER" OR NOT qb_ppi MATCHES "^[0-9]+$" OR qb_ppi EQUAL 120)
        message(FATAL_ERROR "${qb_ort}: ppi a whole number other than 120")
    endif()
    if(qb_name STREQUAL "" OR qb_name MATCHES "[\n;]")
        message(FATAL_ERROR "${qb_ort}: a name on one line, without \";\"")
    endif()
    if(NOT qb_zahl_werte EQUAL qb_zahl_gemessen OR NOT qb_zahl_werte MATCHES "^[24]$")
        message(FATAL_ERROR "${qb_ort}: two numbers or four, designed and measured alike")
    endif()
    foreach(qb_seite entworfen gemessen)
        set(qb_${qb_seite})
        math(EXPR qb_letzte_zahl "${qb_zahl_werte} - 1")
        foreach(qb_j RANGE ${qb_letzte_zahl})
            string(JSON qb_wert GET "${qb_json}" ${qb_i} ${qb_seite} ${qb_j})
            string(JSON qb_typ TYPE "${qb_json}" ${qb_i} ${qb_seite} ${qb_j})
            if(NOT qb_typ STREQUAL "NUMBER" OR NOT qb_wert MATCHES "^-?[0-9]+$")
                message(FATAL_ERROR "${qb_ort}: ${qb_seite} ${qb_wert} not a whole number")
            endif()
            list(APPEND qb_${qb_seite} ${qb_wert})
        endforeach()
        list(JOIN qb_${qb_seite} ", " qb_${qb_seite})
    endforeach()
    # The C++ tests take the first entry of a design, the scenarios the last: one each.
    if("${qb_ppi}: ${qb_entworfen}" IN_LIST qb_gesehen)
        message(FATAL_ERROR "${qb_ort}: ${qb_entworfen} measured twice at ${qb_ppi} ppi")
    endif()
    list(APPEND qb_gesehen "${qb_ppi}: ${qb_entworfen}")
    list(APPEND qb_eintraege_${qb_zahl_werte} "{${qb_ppi}, {${qb_entworfen}}, {${qb_gemessen}}},")
    list(APPEND qb_namen_${qb_zahl_werte} "${qb_name}")
endforeach()
# One entry a line, its name in a comment.
foreach(qb_zahl_werte 2 4)
    if(NOT qb_eintraege_${qb_zahl_werte})
        message(FATAL_ERROR "${qb_tabelle}: no entry of ${qb_zahl_werte} numbers")
    endif()
    set(qb_zeilen_${qb_zahl_werte} "")
    foreach(qb_eintrag qb_name IN ZIP_LISTS qb_eintraege_${qb_zahl_werte} qb_namen_${qb_zahl_werte})
        string(APPEND qb_zeilen_${qb_zahl_werte} "    ${qb_eintrag} // ${qb_name}\n")
    endforeach()
endforeach()
set(QB_GEMESSEN_ORDNER ${CMAKE_CURRENT_BINARY_DIR}/erzeugt)
file(CONFIGURE OUTPUT ${QB_GEMESSEN_ORDNER}/Gemessen.h @ONLY CONTENT
"// Generated from tests/gemessen.json by tests/Gemessen.cmake; do not edit, edit the JSON.
// The measured sizes and rectangles of tests/Fensterhilfe.h, which includes this header
// after its Gemessen<T>.
#pragma once

inline const Gemessen<QSize> gemesseneGroessen[] = {
${qb_zeilen_2}};
inline const Gemessen<QRect> gemesseneRechtecke[] = {
${qb_zeilen_4}};
")
