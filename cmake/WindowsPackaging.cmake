# The Windows install: one folder that runs on a Windows machine with nothing else installed, and
# the setup program and portable zip made of it (target ktx37_windows_packages).
#
#   bin/          ktx37prog.exe, ktx37ctl.exe, the Qt DLLs they load, the compiler's runtime
#                 DLLs, libZXing.dll, libpq.dll, and the Qt plugins that Qt loads for them in
#                 platforms/, styles/, imageformats/
#   share/ktx37/  default.tbl as shipped: the start table (the program's folder bin/ stays free
#                 for a portable program's own default.tbl)
#   LICENSE.txt, README.txt
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
if(KTX37_CORE_ONLY)
  return()
endif()

# The libraries that the programs load, from where the Qt of this build keeps them: Qt's, and
# zxing-cpp (labels, from the same prefix as Qt). Another library the programs load joins the list.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
find_package(ZXing 1.4 REQUIRED CONFIG)
set(KTX37_SHIPPED_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::SerialPort Qt6::PrintSupport ZXing::ZXing)
install(IMPORTED_RUNTIME_ARTIFACTS ${KTX37_SHIPPED_LIBRARIES} RUNTIME DESTINATION bin)
# libpq, PostgreSQL's client library, with which ktx37ctl reaches the shop's database: its DLL
# beside its import library's folder, and its licence.
# (The library that job/shop/ found, cached.)
get_filename_component(libpq_prefix ${PostgreSQL_LIBRARY_RELEASE} DIRECTORY)
get_filename_component(libpq_prefix ${libpq_prefix} DIRECTORY)
if(NOT EXISTS ${libpq_prefix}/bin/libpq.dll)
  message(FATAL_ERROR "libpq.dll is not in ${libpq_prefix}/bin, beside the import library ${PostgreSQL_LIBRARY_RELEASE}")
endif()
install(FILES ${libpq_prefix}/bin/libpq.dll DESTINATION bin)
if(EXISTS ${libpq_prefix}/share/licenses/libpq/COPYRIGHT)
  install(FILES ${libpq_prefix}/share/licenses/libpq/COPYRIGHT DESTINATION share/licenses/libpq)
endif()
# The plugins that Qt loads for them: the window system (ktx37ctl paints labels on it too), the
# Windows look (qwindowsvistastyle up to Qt 6.6, qmodernwindowsstyle from Qt 6.7), and the .ico
# reader for the window's icon.
foreach(plugin QWindowsIntegrationPlugin QWindowsVistaStylePlugin QModernWindowsStylePlugin QICOPlugin)
  # Qt 6.1 imports the plugins of a shared Qt only when asked; later versions with their modules.
  if(NOT TARGET Qt6::${plugin})
    find_package(Qt6${plugin} CONFIG QUIET HINTS ${Qt6Gui_DIR} ${Qt6Widgets_DIR})
  endif()
  set(plugin Qt6::${plugin})
  if(TARGET ${plugin})
    get_target_property(type ${plugin} QT_PLUGIN_TYPE)
    install(IMPORTED_RUNTIME_ARTIFACTS ${plugin} LIBRARY DESTINATION bin/${type})
  endif()
endforeach()

# MinGW: Qt's DLLs and the programs load the compiler's runtime DLLs. The compiler knows where
# they are (Debian keeps them in its library folders, MSYS2 and Qt's MinGW beside the compiler).
set(KTX37_RUNTIME_DLLS)
if(MINGW)
  get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      find_file(found_${dll} ${dll} HINTS ${compiler_dir} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
      set(found ${found_${dll}})
    endif()
    if(NOT EXISTS "${found}")
      message(FATAL_ERROR "The compiler's runtime DLL ${dll} was not found")
    endif()
    get_filename_component(found ${found} ABSOLUTE)
    list(APPEND KTX37_RUNTIME_DLLS ${found})
  endforeach()
  install(PROGRAMS ${KTX37_RUNTIME_DLLS} DESTINATION bin)
  # Debian's runtime DLLs carry their symbols (libstdc++ 23 MB of 2); --strip leaves them out.
  if(CMAKE_STRIP)
    foreach(dll ${KTX37_RUNTIME_DLLS})
      get_filename_component(name ${dll} NAME)
      install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${name}\")
endif()")
    endforeach()
  endif()
elseif(MSVC)
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION bin)
  include(InstallRequiredSystemLibraries)
endif()

# The shipped default.tbl is the start table, as the build's own `ktx37ctl new` writes it (a
# cross build runs it through its emulator, wine), so that the start table stays one fact.
set(KTX37_SHIPPED_TABLE ${PROJECT_BINARY_DIR}/shipped/default.tbl)
list(TRANSFORM KTX37_RUNTIME_DLLS REPLACE "/[^/]+$" "" OUTPUT_VARIABLE runtime_dirs)
set(dll_dirs $<TARGET_FILE_DIR:Qt6::Core> ${runtime_dirs})
list(REMOVE_DUPLICATES dll_dirs)
add_custom_command(OUTPUT ${KTX37_SHIPPED_TABLE}
                   COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ktx37ctl> -DOUTPUT=${KTX37_SHIPPED_TABLE}
                           "-DDLL_DIRS=${dll_dirs}" "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                           -DWINE_PREFIX=${PROJECT_BINARY_DIR}/wineprefix
                           -P ${PROJECT_SOURCE_DIR}/cmake/write_start_table.cmake
                   DEPENDS ktx37ctl ${PROJECT_SOURCE_DIR}/cmake/write_start_table.cmake
                   COMMENT "Writing the shipped default.tbl with ktx37ctl new"
                   VERBATIM)
add_custom_target(ktx37_shipped_table ALL DEPENDS ${KTX37_SHIPPED_TABLE})
install(FILES ${KTX37_SHIPPED_TABLE} DESTINATION share/ktx37)

# The setup program (NSIS, 64-bit) and the portable zip, both of the folder that `cmake --install`
# lays out in packages/ktx37-VERSION-win64/.
set(KTX37_PACKAGE_NAME ktx37-${PROJECT_VERSION}-win64)
set(packages ${PROJECT_BINARY_DIR}/packages)
set(KTX37_STAGING_DIR ${packages}/${KTX37_PACKAGE_NAME})
set(KTX37_SETUP_FILE ${packages}/${KTX37_PACKAGE_NAME}-setup.exe)
set(KTX37_ZIP_FILE ${packages}/${KTX37_PACKAGE_NAME}.zip)
set(KTX37_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/setup.nsi.in ${packages}/setup.nsi @ONLY)
# The setup program needs a makensis with the 64-bit (amd64-unicode) target, as Debian's has.
find_program(KTX37_MAKENSIS makensis)
set(setup_commands)
if(KTX37_MAKENSIS)
  set(setup_commands
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${KTX37_STAGING_DIR} -DOUTPUT_DIR=${packages}
              -P ${PROJECT_SOURCE_DIR}/cmake/write_nsis_file_lists.cmake
      COMMAND ${KTX37_MAKENSIS} -V2 -NOCD ${packages}/setup.nsi)
else()
  message(STATUS "No makensis: target ktx37_windows_packages makes the zip alone")
endif()
add_custom_target(ktx37_windows_packages
                  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KTX37_STAGING_DIR} ${KTX37_SETUP_FILE} ${KTX37_ZIP_FILE}
                  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --config $<CONFIG>
                          --prefix ${KTX37_STAGING_DIR} --strip
                  ${setup_commands}
                  COMMAND ${CMAKE_COMMAND} -E tar cf ${KTX37_ZIP_FILE} --format=zip ${KTX37_PACKAGE_NAME}
                  WORKING_DIRECTORY ${packages}
                  COMMENT "Making the setup program and the zip of ${KTX37_PACKAGE_NAME}"
                  VERBATIM)
add_dependencies(ktx37_windows_packages ktx37prog ktx37ctl ktx37_shipped_table)
