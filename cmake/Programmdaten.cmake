# The program's facts (top-level CMakeLists.txt) for everything that needs them:
#   <build>/erzeugt/Programmdaten.h   for the C++ code, through qb::wurzel
#   <build>/erzeugt/Bilddateiliste.cpp  the pictures and their sets, for bildzeichnung
#   <build>/programmdaten.json        for the Python tests
#   <build>/programmdaten.sh          for the shell scripts (bench/, scripts/)
# The windows' layouts and the manual pages are configured from them where they are
# built.
set(QB_ERZEUGT ${PROJECT_BINARY_DIR}/erzeugt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Programmdaten.h.in ${QB_ERZEUGT}/Programmdaten.h @ONLY)
target_include_directories(qb_wurzel INTERFACE ${QB_ERZEUGT})

string(REPLACE ";" ", " QB_SYMBOLGROESSEN_JSON "${QB_SYMBOLGROESSEN}")
string(REPLACE ";" " " QB_SYMBOLGROESSEN_SH "${QB_SYMBOLGROESSEN}")
set(QB_STARTFORMULAR_UI ${PROJECT_BINARY_DIR}/Startformular/Startformular.ui)
set(QB_FORMULAR_UI ${PROJECT_BINARY_DIR}/Formular/Formular.ui)
configure_file(${CMAKE_CURRENT_LIST_DIR}/programmdaten.json.in
    ${PROJECT_BINARY_DIR}/programmdaten.json @ONLY)
# The shell scripts also get what scripts/start-check looks at in the agreement window,
# read from its layout: the client size, and the logo's and "Programm beenden"'s boxes.
set(qb_vorlage ${PROJECT_SOURCE_DIR}/Startformular/Startformular.ui.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qb_vorlage})
file(READ ${qb_vorlage} qb_entwurf)
set(qb_zahl "([0-9]+)")
string(CONCAT qb_rechteck "<property name=\"geometry\"><rect><x>${qb_zahl}</x><y>${qb_zahl}</y>"
    "<width>${qb_zahl}</width><height>${qb_zahl}</height>")
set(qb_namen frmStart bild_1 btnBeenden)
set(qb_variablen QB_STARTFENSTER_RECHTECK QB_STARTFENSTER_LOGO QB_STARTFENSTER_BEENDEN)
foreach(qb_name qb_variable IN ZIP_LISTS qb_namen qb_variablen)
    if(NOT qb_entwurf MATCHES "name=\"${qb_name}\">[ \n]*${qb_rechteck}")
        message(FATAL_ERROR "${qb_vorlage}: no rectangle for ${qb_name}")
    endif()
    set(${qb_variable} "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/programmdaten.sh.in
    ${PROJECT_BINARY_DIR}/programmdaten.sh @ONLY)

# What the pictures take from the calculator's layout (Bildzeichnung/Formularentwurf.h):
# the window font's designed height, and the caption above the lens sample strip (lbl_5)
# with its box, read from the layout and written into a source of bildzeichnung.
set(qb_vorlage ${PROJECT_SOURCE_DIR}/Formular/Formular.ui.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qb_vorlage})
file(READ ${qb_vorlage} qb_entwurf)
# The window's own properties come before its first widget, one a line.
if(NOT qb_entwurf MATCHES "name=\"frm\">([^<]*<property [^\n]*\n)*[^<]*<property name=\"schrifthoehe\" stdset=\"0\"><number>${qb_zahl}</number>")
    message(FATAL_ERROR "${qb_vorlage}: no font height for the window")
endif()
set(QB_RECHNER_SCHRIFTHOEHE ${CMAKE_MATCH_2})
if(NOT qb_entwurf MATCHES "name=\"lbl_5\">[ \n]*${qb_rechteck}</rect></property>[ \n]*<property name=\"text\"><string notr=\"true\">([^<\"\\&]+)</string>")
    message(FATAL_ERROR "${qb_vorlage}: no box and plain text for lbl_5")
endif()
set(QB_STREIFEN_TITEL_RECHTECK "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
set(QB_STREIFEN_TITEL "${CMAKE_MATCH_5}")
set(QB_FORMULARENTWURF_QUELLE ${QB_ERZEUGT}/Formularentwurf.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Formularentwurf.cpp.in ${QB_FORMULARENTWURF_QUELLE} @ONLY)

# The icon of each size, as Bilderzeugung/ writes it: the program (Programm/), the
# desktop entry (Paket/) and the Windows icon file (Windows/) take their files from here.
set(QB_SYMBOLDATEIEN)
foreach(groesse IN LISTS QB_SYMBOLGROESSEN)
    list(APPEND QB_SYMBOLDATEIEN ${PROJECT_SOURCE_DIR}/Bilder/icons/quelvo-brisalo-${groesse}.png)
endforeach()

# The windows' pictures and the sets built in (QB_BILDER, QB_BILDSAETZE): their table
# for Bildzeichnung/, written into a source of bildzeichnung, and every file of every
# set in Bilder/ for Fensterbilder/ to build into the program.
set(qb_zeilen)
set(QB_BILDERDATEIEN)
foreach(qb_bild IN LISTS QB_BILDER)
    if(NOT qb_bild MATCHES "^(([a-z0-9_]+)\\.(bmp|png)):([A-Za-z]+):([0-9]+)$")
        message(FATAL_ERROR "QB_BILDER: '${qb_bild}' is no file.bmp|png:function:quality")
    endif()
    string(APPEND qb_zeilen "        {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_3}\", "
        "${CMAKE_MATCH_5}, ${CMAKE_MATCH_4}},\n")
    list(APPEND QB_BILDERDATEIEN ${PROJECT_SOURCE_DIR}/Bilder/${CMAKE_MATCH_1})
endforeach()
set(QB_BILDER_ZEILEN "${qb_zeilen}")
set(qb_zeilen)
foreach(qb_satz IN LISTS QB_BILDSAETZE)
    if(NOT qb_satz MATCHES "^([0-9]+):([0-9]+)$")
        message(FATAL_ERROR "QB_BILDSAETZE: '${qb_satz}' is no ppi:folder")
    endif()
    set(qb_ordner ${CMAKE_MATCH_2})
    string(APPEND qb_zeilen "        {${CMAKE_MATCH_1}, ${qb_ordner}},\n")
    foreach(qb_bild IN LISTS QB_BILDER)
        string(REGEX REPLACE ":.*" "" qb_datei "${qb_bild}")
        list(APPEND QB_BILDERDATEIEN ${PROJECT_SOURCE_DIR}/Bilder/${qb_ordner}/${qb_datei})
    endforeach()
endforeach()
set(QB_BILDSAETZE_ZEILEN "${qb_zeilen}")
set(QB_BILDDATEILISTE_QUELLE ${QB_ERZEUGT}/Bilddateiliste.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Bilddateiliste.cpp.in ${QB_BILDDATEILISTE_QUELLE} @ONLY)
