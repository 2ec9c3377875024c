# The built-in link addresses are compiled from the shipped settings file's [links] section, so
# an address is written once and a missing file or key still opens the same page. The section's
# key lines must be plain `key=https://address`, and every key the game opens (KEYS) must be
# there; anything else stops the configure step, naming the line or the key, as a button would
# otherwise open nothing unnoticed.
function(generate_link_table settings output)
  cmake_parse_arguments(PARSE_ARGV 2 LINKS "" "" "KEYS")
  # An edit of the file configures again, so a broken [links] section stops the next build.
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings})
  endif()
  file(STRINGS ${settings} lines REGEX "^[[A-Za-z0-9_]")
  set(section "")
  set(rows "")
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[([^]]*)\\]")
      set(section "${CMAKE_MATCH_1}")
    elseif(section STREQUAL "links")
      if(NOT line MATCHES "^([a-z0-9_]+)=(https://[^ \t\r\"\\\\;#]+)$")
        message(FATAL_ERROR "${settings}: [links] line '${line}' is not key=https://address")
      endif()
      string(APPEND rows "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"},\n")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(rows STREQUAL "")
    message(FATAL_ERROR "${settings}: no [links] section")
  endif()
  foreach(key IN LISTS LINKS_KEYS)
    if(NOT key IN_LIST found)
      message(FATAL_ERROR "${settings}: [links] has no line for '${key}', which the game opens")
    endif()
  endforeach()
  # Rewritten only when the rows change, so a configure alone rebuilds nothing.
  file(CONFIGURE OUTPUT ${output} @ONLY CONTENT
    "// Made by cmake/LinkTable.cmake from config/settings.ini; edit the addresses there.\n@rows@")
endfunction()
