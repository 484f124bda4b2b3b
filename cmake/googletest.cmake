# GoogleTest, for the tests and for the test helpers the benchmarks share.
if(CMAKE_CROSSCOMPILING)
  # There are no GoogleTest binaries for the target: build Debian's sources
  # (package googletest) with the cross compiler. Win32 threading primitives
  # rather than winpthread inside GoogleTest.
  set(MARLOVEX_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${MARLOVEX_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
