# The system's own code sees the platform only through its interfaces: no Qt header outside the
# Qt layer. Run as: cmake -DROOT=<source dir> -P check_no_qt.cmake
file(GLOB_RECURSE sources
  ${ROOT}/src/app/* ${ROOT}/src/store/* ${ROOT}/src/search/* ${ROOT}/src/ui/*
  ${ROOT}/src/convert/* ${ROOT}/src/text/*)
file(GLOB interfaces ${ROOT}/src/platform/*.h ${ROOT}/src/platform/*.cpp)
set(offenders "")
foreach(file IN LISTS sources interfaces)
  if(NOT file MATCHES "\\.(h|cpp)$")
    continue()
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt[A-Za-z]*/)")
  if(includes)
    list(APPEND offenders "${file}: ${includes}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Qt headers outside src/platform/qt:\n${report}")
endif()
message(STATUS "no Qt header in the system's code")
