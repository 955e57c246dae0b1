# The installed libraries, and the Boost headers that theirs include.
include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74 CONFIG)
include(${CMAKE_CURRENT_LIST_DIR}/QorvelParserTargets.cmake)
