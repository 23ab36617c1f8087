# Read by CTest (not by CMake) in the sanitizer build, before any test runs:
# the sanitizers' settings for every test of the tree, whoever starts CTest.
# A report fails the test that made it; the leaks let through are those of
# lsan.supp. A setting of the user's own comes after ours, and so wins.
macro(mondakuru_sanitizer_option var value)
  if("$ENV{${var}}" STREQUAL "")
    set(ENV{${var}} "${value}")
  else()
    set(ENV{${var}} "${value}:$ENV{${var}}")
  endif()
endmacro()
mondakuru_sanitizer_option(ASAN_OPTIONS "detect_leaks=1:abort_on_error=1")
mondakuru_sanitizer_option(UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
mondakuru_sanitizer_option(LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/reliability/lsan.supp")
