# The Windows build: no SVG renderer and no CUPS. The icon is drawn from its
# SVG at build time, as PNGs for the window and an .ico that the resource
# compiler puts into the program for Explorer, the Start menu and .pzm files.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/servicelength.svg)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(pngs "")
foreach(side 16 24 32 48 64 128 256)
  set(png ${icon_dir}/servicelength-${side}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${RSVG_CONVERT} -w ${side} -h ${side} -o ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  list(APPEND pngs ${png})
endforeach()
add_custom_command(OUTPUT ${icon_dir}/servicelength.ico
  COMMAND ${ICOTOOL} -c -o ${icon_dir}/servicelength.ico ${pngs}
  DEPENDS ${pngs} VERBATIM)
qt_add_resources(ui icons PREFIX /icons BASE ${icon_dir} FILES ${pngs})

set(icon ${icon_dir}/servicelength.ico)
# The window's caption in the composition's language, from the program's texts.
file(STRINGS ${PROJECT_SOURCE_DIR}/model/ProgramTexts.h title_line REGEX "^ *\\.title = u\"" LIMIT_COUNT 1
  ENCODING UTF-8)
string(REGEX REPLACE ".*u\"([^\"]*)\".*" "\\1" windowsTitle "${title_line}")
# The holders the Debian package's copyright file names.
file(STRINGS ${PROJECT_SOURCE_DIR}/desktop/copyright copyright_line REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: " "" windowsCopyright "${copyright_line}")
configure_file(resources/servicelength.rc.in ${CMAKE_CURRENT_BINARY_DIR}/servicelength.rc @ONLY)
target_sources(servicelength PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/servicelength.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/servicelength.rc PROPERTIES
  OBJECT_DEPENDS ${icon})
# The resource's texts pass the preprocessor, whose warnings mean a broken text.
if(WARNINGS_AS_ERRORS)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/servicelength.rc PROPERTIES
    COMPILE_OPTIONS --preprocessor-arg=-Werror)
endif()
# A window program: no console opens beside it.
set_target_properties(servicelength PROPERTIES WIN32_EXECUTABLE ON)

# The spooler's answers, whether a queue is paused.
target_link_libraries(ui PRIVATE winspool)
