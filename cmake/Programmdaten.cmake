# The program's facts (top-level CMakeLists.txt) for everything that needs them:
#   <build>/erzeugt/Programmdaten.h   for the C++ code, through qb::wurzel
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
configure_file(${CMAKE_CURRENT_LIST_DIR}/programmdaten.sh.in
    ${PROJECT_BINARY_DIR}/programmdaten.sh @ONLY)

# The icon of each size, as Bilder/erzeugen writes it: the program (Programm/), the
# desktop entry (Paket/) and the Windows icon file (Windows/) take their files from here.
set(QB_SYMBOLDATEIEN)
foreach(groesse IN LISTS QB_SYMBOLGROESSEN)
    list(APPEND QB_SYMBOLDATEIEN ${PROJECT_SOURCE_DIR}/Bilder/icons/quelvo-brisalo-${groesse}.png)
endforeach()
