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
# GCC 12's sanitizer runtime takes a block of dynamic thread-local storage
# for one with glibc 2.19's header whenever the block happens to begin 16
# bytes past a page, reads a bogus range from before it, and the leak
# check's tracer then dies at the program's end ("Tracer caught signal 11"):
# where the block lands moves with every change of the program's
# allocations. Without the interception the leak check skips those blocks.
mondakuru_sanitizer_option(ASAN_OPTIONS "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0")
mondakuru_sanitizer_option(UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
mondakuru_sanitizer_option(LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/reliability/lsan.supp")
