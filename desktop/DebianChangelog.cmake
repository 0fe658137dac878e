# Writes CHANGELOG.md as a Debian changelog: each "## VERSION (YYYY-MM-DD)"
# section becomes one entry, its "- " items the entry's "* " lines.
# cmake -DCHANGELOG=... -DOUTPUT=... -DPACKAGE=... -DMAINTAINER=... -P DebianChangelog.cmake
file(STRINGS "${CHANGELOG}" lines ENCODING UTF-8)
set(out "")
set(version "")

macro(close_entry)
  if(version)
    # dpkg wants the RFC 2822 form with the weekday.
    execute_process(COMMAND date -u -R -d "${date} 00:00:00 UTC"
      OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND out "\n -- ${MAINTAINER}  ${stamp}\n")
  endif()
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    close_entry()
    if(version)
      string(APPEND out "\n")
    endif()
    set(version "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}")
    string(APPEND out "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
  elseif(version AND line MATCHES "^- (.*)$")
    string(APPEND out "  * ${CMAKE_MATCH_1}\n")
  elseif(version AND line MATCHES "^  +(.*)$")
    string(APPEND out "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
close_entry()
if(NOT version)
  message(FATAL_ERROR "${CHANGELOG} has no \"## VERSION (YYYY-MM-DD)\" section")
endif()
file(WRITE "${OUTPUT}" "${out}")
