# Turns style sheets into a C++ source file, so that every page carries its style
# sheet inline while the style sheets stay CSS files in the source tree.
#
#   cmake -DSTYLES="a.css;b.css" -DHEADER=site/page_css.h -DOUTPUT=page_css.cpp
#         -P embed_styles.cmake
#
# Each file FOO_BAR.css becomes `const std::string_view FOO_BAR_CSS` in namespace
# pitboard, declared by HEADER. Its /* comments */ are left out (with the line end after them) and CR LF
# reads as LF, so a checkout with either line end gives the same pages.
cmake_minimum_required(VERSION 3.24)

set(BYTES_PER_LINE 32)
set(source "// Made from the style sheets by cmake/embed_styles.cmake: edit those instead.\n")
string(APPEND source "#include \"${HEADER}\"\n\nnamespace pitboard {\n")
foreach(style IN LISTS STYLES)
  file(READ "${style}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/\n?" "" text "${text}")
  string(LENGTH "${text}" size)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" hexSize)
  math(EXPR hexPerLine "${BYTES_PER_LINE} * 2")
  set(lines "")
  foreach(offset RANGE 0 ${hexSize} ${hexPerLine})
    string(SUBSTRING "${hex}" ${offset} ${hexPerLine} piece)
    if(piece STREQUAL "")
      break()
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" piece "${piece}")
    string(APPEND lines "\n    \"${piece}\"")
  endforeach()
  get_filename_component(stem "${style}" NAME_WE)
  string(TOUPPER "${stem}_CSS" name)
  string(APPEND source "\nconst std::string_view ${name}(${lines},\n    ${size});\n")
endforeach()
string(APPEND source "\n}  // namespace pitboard\n")

# Rewritten only when it changes, so that touching a style sheet without changing
# what it gives rebuilds nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${source}" @ONLY)
