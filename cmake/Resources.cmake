# Builds everything the game loads from its resource folder into ${WOBBLECORK_RESOURCES}:
# the property lists (copied), every picture of resources/art/manifest.txt (its SVG rasterised at
# 2x, JPEG where the name ends in .jpg) and the sounds (synthesised by tools/SoundGen).
# One build rule per file, so only what changed is rebuilt and everything runs in parallel.
# The manifest is the one list of pictures: a line there needs resources/art/<name>.svg of that size.

set(WOBBLECORK_ART_DIR ${CMAKE_SOURCE_DIR}/resources/art)
set(WOBBLECORK_ART_MANIFEST ${WOBBLECORK_ART_DIR}/manifest.txt)
set(art_scratch ${CMAKE_BINARY_DIR}/art-scratch)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: the pictures are rasterised with it; run scripts/install-deps.sh (package librsvg2-bin)")
endif()

# --- build-time tools -------------------------------------------------------------------------
# The tools run during the build, so they take the warnings but not the sanitizers: a leak report
# from a media library inside a tool would fail the build without saying anything about the game.
add_library(wobble_tool_options INTERFACE)
target_compile_options(wobble_tool_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(WOBBLECORK_WERROR)
  target_compile_options(wobble_tool_options INTERFACE -Werror)
endif()

add_executable(png_to_jpeg tools/PngToJpeg.cpp)
target_link_libraries(png_to_jpeg PRIVATE wobble_tool_options PkgConfig::SDL2)

add_executable(sound_gen tools/SoundGen.cpp)
target_link_libraries(sound_gen PRIVATE wobble_tool_options PkgConfig::SNDFILE)

set(resource_outputs)

# --- property lists ---------------------------------------------------------------------------
file(GLOB resource_plists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.plist)
foreach(plist IN LISTS resource_plists)
  get_filename_component(plist_name ${plist} NAME)
  add_custom_command(OUTPUT ${WOBBLECORK_RESOURCES}/${plist_name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plist} ${WOBBLECORK_RESOURCES}/${plist_name}
                     DEPENDS ${plist}
                     COMMENT "Copying ${plist_name}")
  list(APPEND resource_outputs ${WOBBLECORK_RESOURCES}/${plist_name})
endforeach()

# --- pictures ---------------------------------------------------------------------------------
if(NOT EXISTS ${WOBBLECORK_ART_MANIFEST})
  message(FATAL_ERROR "Missing ${WOBBLECORK_ART_MANIFEST}: it lists every picture with its size in points")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WOBBLECORK_ART_MANIFEST})
file(STRINGS ${WOBBLECORK_ART_MANIFEST} manifest_lines)
file(MAKE_DIRECTORY ${WOBBLECORK_RESOURCES} ${art_scratch})

set(manifest_svgs)
set(line_number 0)
foreach(line IN LISTS manifest_lines)
  math(EXPR line_number "${line_number} + 1")
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z0-9_.-]+\\.(png|jpg))[ \t]+([0-9]+)[ \t]+([0-9]+)$")
    message(FATAL_ERROR "${WOBBLECORK_ART_MANIFEST}:${line_number}: expected \"<name>.png|.jpg <width> <height>\", got \"${line}\"")
  endif()
  set(image ${CMAKE_MATCH_1})
  set(kind ${CMAKE_MATCH_2})
  set(width ${CMAKE_MATCH_3})
  set(height ${CMAKE_MATCH_4})
  string(REGEX REPLACE "\\.(png|jpg)$" ".svg" svg_name ${image})
  set(svg ${WOBBLECORK_ART_DIR}/${svg_name})
  list(APPEND manifest_svgs ${svg})

  # The SVG's own size decides the picture's size (it is zoomed by 2), so it must agree with the
  # manifest, which is what layouts and hit tests were planned against.
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "${WOBBLECORK_ART_MANIFEST}:${line_number}: ${image} has no source ${svg}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
  file(READ ${svg} svg_head LIMIT 600)
  if(NOT svg_head MATCHES "<svg[^>]*[ \t\n]width=\"([0-9]+)\"[^>]*[ \t\n]height=\"([0-9]+)\"")
    message(FATAL_ERROR "${svg}: the <svg> element needs width=\"N\" and height=\"N\" in points, in that order")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL width OR NOT CMAKE_MATCH_2 EQUAL height)
    message(FATAL_ERROR "${svg} is ${CMAKE_MATCH_1}x${CMAKE_MATCH_2} but the manifest says ${image} is ${width}x${height}")
  endif()

  set(output ${WOBBLECORK_RESOURCES}/${image})
  if(kind STREQUAL "png")
    add_custom_command(OUTPUT ${output}
                       COMMAND ${RSVG_CONVERT} --zoom 2 --format png --output ${output} ${svg}
                       DEPENDS ${svg}
                       COMMENT "Drawing ${image}")
  else()
    set(scratch_png ${art_scratch}/${svg_name}.png)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${RSVG_CONVERT} --zoom 2 --format png --output ${scratch_png} ${svg}
                       COMMAND png_to_jpeg ${scratch_png} ${output}
                       DEPENDS ${svg} png_to_jpeg
                       BYPRODUCTS ${scratch_png}
                       COMMENT "Drawing ${image}")
  endif()
  list(APPEND resource_outputs ${output})
endforeach()

# A source nobody lists is most likely a forgotten manifest line.
file(GLOB art_svgs CONFIGURE_DEPENDS ${WOBBLECORK_ART_DIR}/*.svg)
foreach(svg IN LISTS art_svgs)
  if(NOT svg IN_LIST manifest_svgs)
    message(WARNING "${svg} is not listed in ${WOBBLECORK_ART_MANIFEST}, so it is not built")
  endif()
endforeach()

# --- sounds -----------------------------------------------------------------------------------
foreach(sound IN ITEMS click:click.caf buzz:buzz-short.caf music:background-music.mp3)
  string(REPLACE ":" ";" sound ${sound})
  list(GET sound 0 sound_kind)
  list(GET sound 1 sound_name)
  add_custom_command(OUTPUT ${WOBBLECORK_RESOURCES}/${sound_name}
                     COMMAND sound_gen ${sound_kind} ${WOBBLECORK_RESOURCES}/${sound_name}
                     DEPENDS sound_gen
                     COMMENT "Composing ${sound_name}")
  list(APPEND resource_outputs ${WOBBLECORK_RESOURCES}/${sound_name})
endforeach()

# --- the pictures each class names -------------------------------------------------------------
# Pictures.txt: one line per source file of the game that names pictures, its class first. The
# game decodes the next screen's pictures ahead from it; a picture missing there still loads.
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/*.cpp)
string(REPLACE ";" "|" picture_source_list "${picture_sources}")
add_custom_command(OUTPUT ${WOBBLECORK_RESOURCES}/Pictures.txt
                   COMMAND ${CMAKE_COMMAND} -DOUTPUT=${WOBBLECORK_RESOURCES}/Pictures.txt
                           -DSOURCES=${picture_source_list} -P ${CMAKE_SOURCE_DIR}/cmake/PictureTable.cmake
                   VERBATIM
                   DEPENDS ${picture_sources} ${CMAKE_SOURCE_DIR}/cmake/PictureTable.cmake
                   COMMENT "Listing the pictures each class names")
list(APPEND resource_outputs ${WOBBLECORK_RESOURCES}/Pictures.txt)

add_custom_target(resources ALL DEPENDS ${resource_outputs})

# The resource test scans the game's sources for the names it loads and reads the manifest, and it
# opens pictures and sounds itself. It is made in tests/, after this file runs, hence the deferral.
function(wobble_setup_resource_tests)
  if(TARGET resource_tests)
    target_compile_definitions(resource_tests PRIVATE
                               WOBBLECORK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               WOBBLECORK_ART_MANIFEST="${WOBBLECORK_ART_MANIFEST}")
    target_link_libraries(resource_tests PRIVATE PkgConfig::SDL2 PkgConfig::SNDFILE PkgConfig::FONTCONFIG)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL wobble_setup_resource_tests)
