# The Windows programs' version resources. The resource compiler is enabled here,
# in the top folder, because src/app and src/cli both use it.
if(WIN32)
  enable_language(RC)
endif()

# pitboard_version_resource(TARGET DESCRIPTION): gives a Windows program its
# VERSIONINFO resource, from the project's version and copyright, with
# DESCRIPTION as its file description.
function(pitboard_version_resource target description)
  set(PITBOARD_RC_DESCRIPTION "${description}")
  get_target_property(output_name ${target} OUTPUT_NAME)
  if(NOT output_name)
    set(output_name ${target})
  endif()
  set(PITBOARD_RC_INTERNAL_NAME "${output_name}")
  set(PITBOARD_RC_FILE_NAME "${output_name}.exe")
  set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/version.rc.in" "${rc_file}" @ONLY)
  target_sources(${target} PRIVATE "${rc_file}")
endfunction()
