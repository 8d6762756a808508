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
