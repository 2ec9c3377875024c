# The built-in link addresses are compiled from the shipped settings file's [links] section, so
# an address is written once and a missing file or key still opens the same page. The section's
# key lines must be plain `key=https://address`; anything else stops the configure step, as it
# would otherwise vanish from the built-in table unnoticed.
function(generate_link_table settings output)
  file(STRINGS ${settings} lines REGEX "^[[A-Za-z0-9_]")
  set(section "")
  set(rows "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[([^]]*)\\]")
      set(section "${CMAKE_MATCH_1}")
    elseif(section STREQUAL "links")
      if(NOT line MATCHES "^([a-z0-9_]+)=(https://[^ \t\r\"\\\\;#]+)$")
        message(FATAL_ERROR "${settings}: [links] line '${line}' is not key=https://address")
      endif()
      string(APPEND rows "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"},\n")
    endif()
  endforeach()
  if(rows STREQUAL "")
    message(FATAL_ERROR "${settings}: no [links] section")
  endif()
  # Rewritten only when the rows change, so a configure alone rebuilds nothing.
  file(CONFIGURE OUTPUT ${output} @ONLY CONTENT
    "// Made by cmake/LinkTable.cmake from config/settings.ini; edit the addresses there.\n@rows@")
endfunction()
