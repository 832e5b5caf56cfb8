# Read by cpack once per generator. The .deb also installs the component
# "debian": lintian's overrides, which would mean nothing in the other packages.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 pitboard_build_dir)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${pitboard_build_dir};Pitboard;debian;/")
endif()
