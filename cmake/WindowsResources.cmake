# What makes the programs the product on Windows: the product's name, publisher and copyright,
# which the programs' version resources and the setup program show, and each program's
# resources (the icon and the version from project()).
set(KTX37_PRODUCT_NAME "KTX37 Pager Programmer")
# The copyright line of the licence names the publisher: "Copyright (c) YEAR HOLDER".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE KTX37_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9, -]+ " "" KTX37_PUBLISHER "${KTX37_COPYRIGHT}")
set(KTX37_ICON ${PROJECT_SOURCE_DIR}/packaging/org.ktx37.ktx37prog.ico)

# Windows writes versions as four numbers: 3.88 is 3,88,0,0 in a resource and 3.88.0.0 in a setup.
set(KTX37_VERSION_PARTS)
foreach(part MAJOR MINOR PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    list(APPEND KTX37_VERSION_PARTS 0)
  else()
    list(APPEND KTX37_VERSION_PARTS ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN KTX37_VERSION_PARTS "," KTX37_RC_VERSION)
list(JOIN KTX37_VERSION_PARTS "." KTX37_VERSION_QUAD)

# Gives a program the product's icon and a version resource describing it as `description`.
function(ktx37_windows_resources program description)
  set(KTX37_RC_PROGRAM ${program})
  set(KTX37_RC_DESCRIPTION ${description})
  set(rc ${PROJECT_BINARY_DIR}/generated/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
endfunction()
