# The fuzz build: every library instrumented for libFuzzer's coverage and checked by
# AddressSanitizer and UndefinedBehaviorSanitizer; the fuzz targets link the fuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUANDREL_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()
target_compile_options(quandrel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                       -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_compile_definitions(quandrel_options INTERFACE _GLIBCXX_ASSERTIONS)
target_link_options(quandrel_options INTERFACE -fsanitize=address,undefined)
# The saved crash inputs are replayed by ctest in this build.
enable_testing()
