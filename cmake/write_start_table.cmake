# Writes the start table to OUTPUT with the build's own `ktx37ctl new` (PROGRAM), at build time:
# through EMULATOR (wine) when cross-building, else directly, with DLL_DIRS (the folders of the
# DLLs that it loads) on the search path: WINEPATH under wine, PATH on Windows.
#   cmake -DPROGRAM=... -DOUTPUT=... -DDLL_DIRS=DIR;... [-DEMULATOR=wine64 -DWINE_PREFIX=DIR] -P write_start_table.cmake
cmake_minimum_required(VERSION 3.22)
set(output ${OUTPUT})
if(EMULATOR)
  # Wine's drive Z: is the root of this machine's file system.
  list(TRANSFORM DLL_DIRS PREPEND "Z:")
  list(JOIN DLL_DIRS ";" wine_path)
  set(ENV{WINEPATH} "${wine_path}")
  set(output "Z:${OUTPUT}")
  # The build's own wine prefix unless one is given; quiet, without the Mono and Gecko installers
  # that a new prefix would offer.
  if(NOT DEFINED ENV{WINEPREFIX})
    set(ENV{WINEPREFIX} ${WINE_PREFIX})
  endif()
  if(NOT DEFINED ENV{WINEDEBUG})
    set(ENV{WINEDEBUG} -all)
  endif()
  if(NOT DEFINED ENV{WINEDLLOVERRIDES})
    set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
  endif()
elseif(CMAKE_HOST_WIN32)
  file(TO_NATIVE_PATH "${DLL_DIRS}" native_dirs)
  set(ENV{PATH} "${native_dirs};$ENV{PATH}")
endif()

get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} new --force ${output} RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} new did not write ${OUTPUT} (${status})")
endif()
file(SIZE ${OUTPUT} size)
if(NOT size EQUAL 258)
  message(FATAL_ERROR "${OUTPUT} holds ${size} bytes, not a table file's 258")
endif()
