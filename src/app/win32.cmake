# Pitboard.exe: the dialog program (Unicode entry point, GUI subsystem, one static file).
enable_language(RC)

add_executable(Pitboard WIN32
  pitboard_app.cpp
  pitboard_dlg.cpp
  file_choosers_win32.cpp
  pitboard.rc)
# The resource script finds the icon under res/ of this folder.
target_include_directories(Pitboard PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(Pitboard PRIVATE pitboard_app pitboard_league_build pitboard_framework_win32
                                       pitboard_code_page)
target_link_options(Pitboard PRIVATE -municode)
