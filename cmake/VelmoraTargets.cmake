# Every text inside the system is GBK (code page 936). The sources are UTF-8; the system's own
# code is compiled with GBK as its execution character set, so that a literal such as "说明"
# is the very bytes the documentation holds. The Qt layer keeps UTF-8 and converts at its edge.
set(VELMORA_WARNINGS -Wall -Wextra -Wpedantic)
if(VELMORA_WERROR)
  list(APPEND VELMORA_WARNINGS -Werror)
endif()

function(velmora_gbk_target target)
  target_compile_options(${target} PRIVATE ${VELMORA_WARNINGS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
  endif()
endfunction()

function(velmora_system_library target)
  add_library(${target} STATIC ${ARGN})
  velmora_gbk_target(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

function(velmora_utf8_target target)
  target_compile_options(${target} PRIVATE ${VELMORA_WARNINGS})
endfunction()

# velmora_unit_test(<name> SOURCES <files...> LIBS <targets...>): a GoogleTest executable over the
# system's GBK code, discovered by CTest.
function(velmora_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  velmora_gbk_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# velmora_embed(<target> <symbol> <file>): compiles the file's bytes into <target> as
# `const std::string_view <symbol>` (a qualified name such as velmora::artwork::kSplashPicture,
# declared extern in a header of the target's own). Regenerated when the file changes.
set(VELMORA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)
function(velmora_embed target symbol file)
  string(MAKE_C_IDENTIFIER "${symbol}" stem)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSYMBOL=${symbol} -DINPUT=${file} -DOUTPUT=${output}
            -P ${VELMORA_EMBED_SCRIPT}
    DEPENDS ${file} ${VELMORA_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# The layer whose folder (under src/) holds `path`: the one with the longest folder that begins it.
function(velmora_layer_of path out)
  set(owner "")
  set(ownerLength 0)
  foreach(layer folder IN ZIP_LISTS layers folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}/" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER ownerLength)
      set(owner ${layer})
      set(ownerLength ${length})
    endif()
  endforeach()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# velmora_check_layers(<libraries...>): the libraries from the bottom up, each in its own folder
# under src/. Each may link only libraries listed before it, so their graph has no cycle, and its
# sources may include only headers of its own folder and of the libraries it links, directly or
# through them. A breach of either fails the configure and names both ends.
function(velmora_check_layers)
  set(layers ${ARGN})
  set(folders "")
  foreach(library IN LISTS layers)
    get_target_property(dir ${library} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${dir})
    list(APPEND folders ${folder})
  endforeach()
  set(below "")
  foreach(library folder IN ZIP_LISTS layers folders)
    get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    get_target_property(type ${library} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${library} LINK_LIBRARIES)
      list(APPEND links ${direct})
    endif()
    set(reach "")
    foreach(link IN LISTS links)
      if(NOT link IN_LIST layers)
        continue()
      endif()
      if(NOT link IN_LIST below)
        message(FATAL_ERROR "${library} links ${link}, which is not below it")
      endif()
      list(APPEND reach ${link} ${reach_${link}})
    endforeach()
    set(reach_${library} ${reach})
    list(APPEND below ${library})

    file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR}/src
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.h ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      get_filename_component(sourceFolder ${source} DIRECTORY)
      velmora_layer_of(${sourceFolder} sourceLayer)
      if(NOT sourceLayer STREQUAL library)
        continue()  # a library of its own inside this folder
      endif()
      file(STRINGS ${PROJECT_SOURCE_DIR}/src/${source} includes
           REGEX "^#include \"[a-z0-9_/]+/[a-z0-9_]+\\.h\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"(.*)/[a-z0-9_]+\\.h\"$" "\\1" included "${line}")
        velmora_layer_of(${included} includedLayer)
        if(includedLayer AND NOT includedLayer STREQUAL library AND NOT includedLayer IN_LIST reach)
          message(FATAL_ERROR "src/${source} (${library}) includes a header of ${includedLayer}, "
                              "which ${library} does not link: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
