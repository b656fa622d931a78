# Build rules shared by every folder of the project.

# ccache with a base dir, so a clone in another folder still hits the cache.
find_program(KORV_CCACHE ccache)
if(KORV_CCACHE)
  # The engine targets use precompiled headers: ccache caches their users only with
  # this sloppiness and, under gcc, -fpch-preprocess, under clang a header without its
  # build time stamp (else every such file recompiles).
  set(_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${KORV_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# lld links our test programs several times faster than GNU ld; CI links some 470.
find_program(KORV_LLD ld.lld)
if(KORV_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Sources are UTF-8; narrow literals are GBK like every text the client reads and writes.
set(KORV_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=GBK)

option(KORV_FUZZ "Build the fuzz targets with clang and libFuzzer" OFF)
if(KORV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KORV_FUZZ needs clang (libFuzzer)")
  endif()
  # clang has no GBK execution charset: narrow literals stay UTF-8 in this tree.
  # Finding crashes does not depend on their bytes.
  set(KORV_CHARSET_FLAGS -finput-charset=UTF-8)
  # clang's precompiled headers hold the build folder's absolute path, so their users
  # miss ccache in every new clone; parsing the headers again costs less than that.
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
  # Coverage for everything we compile; the fuzzer runtime links into the targets only.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(korv_fuzzers)
  # libbacktrace's headers sit among GCC's own (stddef.h, intrinsics) that clang
  # must not see: give clang a folder with those two only.
  set(_bt ${CMAKE_BINARY_DIR}/backtrace-include)
  foreach(_h backtrace.h backtrace-supported.h)
    configure_file(/usr/lib/gcc/x86_64-linux-gnu/12/include/${_h} ${_bt}/${_h} COPYONLY)
  endforeach()
  set(KORV_BACKTRACE_INCLUDE ${_bt} CACHE PATH "libbacktrace headers" FORCE)
  include_directories(SYSTEM ${_bt})
endif()

if(KORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Apply the project's own flags to one of its targets (not to third-party code).
function(korv_target_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<COMPILE_LANGUAGE:CXX>:${KORV_CHARSET_FLAGS}>)
endfunction()

# korv_library(NAME dir-relative SOURCES globbed from src/, headers from include/)
function(korv_library name)
  cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  korv_target_flags(${name})
endfunction()

# korv_test(NAME name SOURCES ... LIBS ... [LABEL unit|gl|e2e])
function(korv_test)
  cmake_parse_arguments(A "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT KORV_BUILD_TESTS)
    return()
  endif()
  if(NOT A_LABEL)
    set(A_LABEL unit)
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} GTest::gmock GTest::gtest_main)
  korv_target_flags(${A_NAME})
  gtest_discover_tests(${A_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${A_LABEL})
endfunction()

# One test program per subfolder of tests/ (tests/<component>/*.cpp).
function(korv_component_tests prefix)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/tests/*)
  foreach(_dir ${_dirs})
    if(IS_DIRECTORY ${_dir})
      get_filename_component(_comp ${_dir} NAME)
      file(GLOB _src CONFIGURE_DEPENDS ${_dir}/*.cpp)
      if(_src)
        set(_label unit)
        if(EXISTS ${_dir}/LABEL)
          file(STRINGS ${_dir}/LABEL _label LIMIT_COUNT 1)
        endif()
        korv_test(NAME ${prefix}_${_comp}_tests SOURCES ${_src} LIBS ${A_LIBS} LABEL ${_label})
      endif()
    endif()
  endforeach()
endfunction()

# korv_bench(NAME name SOURCES ... LIBS ...)
function(korv_bench)
  cmake_parse_arguments(A "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} benchmark::benchmark)
  korv_target_flags(${A_NAME})
endfunction()

# korv_fuzzer(NAME name SOURCES ... LIBS ... CORPUS dir [DICT file] [RUNS n])
# The target defines LLVMFuzzerTestOneInput. Under g++ it links the project's
# replay driver, which runs every corpus file and then a bounded run of seeded
# mutations; the short run is registered as a unit test. In the fuzz tree
# (KORV_FUZZ, clang) the same sources link libFuzzer instead, and the target
# goes into build/fuzz/fuzzers.txt for tools/fuzz-all.sh.
function(korv_fuzzer)
  cmake_parse_arguments(A "" "NAME;CORPUS;DICT;RUNS" "SOURCES;LIBS" ${ARGN})
  if(NOT A_RUNS)
    set(A_RUNS 20000)
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  korv_target_flags(${A_NAME})
  if(KORV_FUZZ)
    target_link_libraries(${A_NAME} PRIVATE ${A_LIBS})
    target_link_options(${A_NAME} PRIVATE -fsanitize=fuzzer)
    add_dependencies(korv_fuzzers ${A_NAME})
    if(NOT A_DICT)
      set(A_DICT "-")
    endif()
    set_property(GLOBAL APPEND PROPERTY KORV_FUZZ_MANIFEST "${A_NAME}\t$<TARGET_FILE:${A_NAME}>\t${A_CORPUS}\t${A_DICT}")
    return()
  endif()
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} korv_fuzz_driver)
  if(KORV_BUILD_TESTS)
    add_test(NAME ${A_NAME}_short COMMAND ${A_NAME} --runs=${A_RUNS} ${A_CORPUS})
    set_tests_properties(${A_NAME}_short PROPERTIES LABELS unit TIMEOUT 300)
  endif()
endfunction()

# The list of fuzz targets, written once every folder has added its own.
function(korv_write_fuzz_manifest)
  get_property(_lines GLOBAL PROPERTY KORV_FUZZ_MANIFEST)
  list(JOIN _lines "\n" _text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzzers.txt CONTENT "${_text}\n")
endfunction()
if(KORV_FUZZ)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korv_write_fuzz_manifest)
endif()
