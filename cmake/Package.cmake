# Installs the library, its public headers and a CMake package that finds them from wherever the prefix is moved to:
#
#     find_package(OrvaneDataModel 1 REQUIRED)
#     target_link_libraries(printer_driver PRIVATE Orvane::DataModel)
#
# Expat and the threads library stay the library's own business: a host needs neither their headers nor their
# packages.

include(CMakePackageConfigHelpers)

set(orvane_package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaneDataModel)

install(TARGETS OrvaneDataModel EXPORT OrvaneDataModelTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/orvane TYPE INCLUDE)
install(EXPORT OrvaneDataModelTargets NAMESPACE Orvane:: DESTINATION ${orvane_package_folder})

configure_package_config_file(cmake/OrvaneDataModelConfig.cmake.in OrvaneDataModelConfig.cmake
    INSTALL_DESTINATION ${orvane_package_folder})
# A host built against 1.x runs with any later 1.y.
write_basic_package_version_file(OrvaneDataModelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvaneDataModelConfig.cmake ${PROJECT_BINARY_DIR}/OrvaneDataModelConfigVersion.cmake
    DESTINATION ${orvane_package_folder})
