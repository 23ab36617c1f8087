# The program's facts that CMakeLists.txt holds, for the code: appinfo.h in
# the build tree, made from cmake/appinfo.h.in, on the include path of the
# window, the tests and the benchmarks (the rules in game/ need none of it).
configure_file(${CMAKE_CURRENT_LIST_DIR}/appinfo.h.in ${PROJECT_BINARY_DIR}/appinfo/appinfo.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/appinfo)
