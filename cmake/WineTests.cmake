# Tests of a Windows build made on Linux run under wine: in the build's own wine prefix, quietly,
# with Qt's DLLs and the compiler's runtime DLLs found on WINEPATH. (wine hands no QT_* variable
# to Windows programs: scripts/test-windows sets those in the prefix's registry.)
# Qt Test programs: on Linux QT_QPA_PLATFORM=offscreen reaches them; under wine they are told
# on their command line, and write their log to the console.
set(KTX37_QT_TEST_ARGS)
if(NOT (CMAKE_CROSSCOMPILING AND WIN32 AND KTX37_WINE))
  return()
endif()
set(KTX37_QT_TEST_ARGS -platform offscreen -o -,txt)

set(dll_dirs)
if(TARGET Qt6::Core)
  get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(qt_bin ${qt_core} DIRECTORY)
  list(APPEND dll_dirs ${qt_bin})
endif()
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found_dir ${found} DIRECTORY)
  get_filename_component(found_dir ${found_dir} REALPATH)
  list(APPEND dll_dirs ${found_dir})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
# wine reaches this machine's files through drive Z:.
list(TRANSFORM dll_dirs PREPEND "Z:")
string(REPLACE ";" "\\;" wine_path "${dll_dirs}")
set(KTX37_WINEPATH "${dll_dirs}" CACHE INTERNAL "Where Windows programs of this build find their DLLs under wine")

# The window's tests take Debian's faces with the metrics of Arial and Courier New (offscreen,
# Qt knows no font of the system).
set(test_fonts)
foreach(dir /usr/share/fonts/opentype/urw-base35 /usr/share/fonts/truetype/dejavu)
  if(IS_DIRECTORY ${dir})
    list(APPEND test_fonts Z:${dir})
  endif()
endforeach()
string(REPLACE ";" "\\;" test_fonts "${test_fonts}")

set(KTX37_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "The wine prefix that runs the tests of this build")
# Each program runs with per-user folders of its own (%APPDATA%, %LOCALAPPDATA%), never the prefix
# user's: wine_test.sh sets them inside wine, which would take the prefix's otherwise.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${KTX37_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
    "WINEPATH=${wine_path}" "KTX37_TEST_FONTS=${test_fonts}" WINE=${KTX37_WINE} sh
    ${PROJECT_SOURCE_DIR}/cmake/wine_test.sh)
