# The two libraries, their headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/QorvelParser)

install(TARGETS qorvel_host qorvel_parser EXPORT QorvelParser LIBRARY FILE_SET HEADERS)
# The headers need the standard library and Boost's headers, which the package finds before its targets.
install(EXPORT QorvelParser NAMESPACE Qorvel:: FILE QorvelParserTargets.cmake DESTINATION ${package_folder})
install(FILES cmake/QorvelParserConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(QorvelParserConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QorvelParserConfigVersion.cmake DESTINATION ${package_folder})

# Relative to the file's own place, so that `cmake --install --prefix` works.
file(RELATIVE_PATH pkgconfig_to_includes ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/qorvel-parser.pc.in qorvel-parser.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qorvel-parser.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
