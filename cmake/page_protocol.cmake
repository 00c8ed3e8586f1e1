# The numbers the front-end module and its page scripts agree on, read from one table (see
# ui/framework/browser/page_protocol.txt) into a C++ header and into the scripts' text.

# Writes `header` from `table` and sets, in the caller's scope, one variable Group_Name per number
# and MG_PAGE_PROTOCOL_NAMES, the list of them.
function(mg_page_protocol table header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines)
  set(body "")
  set(group "")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    elseif(line MATCHES "^\\[([A-Za-z]+) (enum|constants) ([A-Za-z_:0-9]+)\\]$")
      if(NOT group STREQUAL "")
        string(APPEND body "};\n")
      endif()
      set(group ${CMAKE_MATCH_1})
      set(form ${CMAKE_MATCH_2})
      set(type ${CMAKE_MATCH_3})
      if(form STREQUAL "enum")
        string(APPEND body "\nenum class ${group} : ${type} {\n")
      else()
        string(APPEND body "\nstruct ${group} {\n")
      endif()
    elseif(NOT group STREQUAL ""
           AND line MATCHES "^([A-Za-z]+)[ \t]+(0x[0-9A-Fa-f]+|[0-9]+)[ \t]*(.*)$")
      set(name ${CMAKE_MATCH_1})
      set(value ${CMAKE_MATCH_2})
      set(note "${CMAKE_MATCH_3}")
      if(form STREQUAL "enum")
        string(APPEND body "  ${name} = ${value},")
      else()
        string(APPEND body "  static constexpr ${type} ${name} = ${value};")
      endif()
      if(NOT note STREQUAL "")
        string(APPEND body "  // ${note}")
      endif()
      string(APPEND body "\n")
      set(${group}_${name} ${value} PARENT_SCOPE)
      list(APPEND names ${group}_${name})
    else()
      message(FATAL_ERROR "${table}: cannot read the line \"${line}\"")
    endif()
  endforeach()
  string(APPEND body "};\n")
  file(CONFIGURE OUTPUT ${header} @ONLY CONTENT
"#pragma once
// Generated at configure time from ui/framework/browser/page_protocol.txt.

#include <cstdint>

namespace mg::ui::browser {
${body}
}  // namespace mg::ui::browser
")
  set(MG_PAGE_PROTOCOL_NAMES ${names} PARENT_SCOPE)
endfunction()

# Sets `variable` to the page script at `path` with each @Group_Name@ replaced by its number; a
# name the table lacks stops the configure rather than leaving a hole in the script.
function(mg_page_script path variable)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} text)
  string(REGEX MATCHALL "@[A-Za-z_]+@" used "${text}")
  foreach(placeholder IN LISTS used)
    string(REGEX REPLACE "^@(.*)@$" "\\1" name ${placeholder})
    if(NOT name IN_LIST MG_PAGE_PROTOCOL_NAMES)
      message(FATAL_ERROR "${path}: ${placeholder} is not in the page protocol's table")
    endif()
  endforeach()
  string(CONFIGURE "${text}" text @ONLY)
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
