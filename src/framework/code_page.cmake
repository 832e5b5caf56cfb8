# The code pages of the system, by name, for log texts that aren't UTF-8: iconv
# on Linux, the Win32 API on Windows.
add_library(pitboard_code_page)
if(WIN32)
  target_sources(pitboard_code_page PRIVATE ${CMAKE_CURRENT_LIST_DIR}/win32/code_page_win32.cpp)
else()
  target_sources(pitboard_code_page PRIVATE ${CMAKE_CURRENT_LIST_DIR}/posix/code_page_posix.cpp)
endif()
target_include_directories(pitboard_code_page PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pitboard_code_page PUBLIC pitboard_model)

pitboard_tests(code_page_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/posix/code_page_posix_test.cpp
  LIBS pitboard_code_page)
