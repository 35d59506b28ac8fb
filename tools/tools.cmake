# SPDX-License-Identifier: GPL-3.0-or-later
# The game's own pictures and sounds, painted and synthesised at build time
# from the same tables the game reads.
add_executable(varkoth_artgen
  tools/artgen.cpp
  tools/ArtKit.h
  tools/ArtKit.cpp
  tools/TerrainArt.cpp
  tools/CreatureArt.cpp
  tools/DesignArt.cpp
  tools/IconArt.cpp
  tools/SoundArt.cpp
  tools/GifWriter.cpp
)
target_link_libraries(varkoth_artgen PRIVATE varkoth_core Qt6::Gui GIF::GIF)
set_target_properties(varkoth_artgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

set(VARKOTH_ART_STAMP "${CMAKE_BINARY_DIR}/tools/art.stamp")
set(VARKOTH_DESIGN_DIR "${CMAKE_BINARY_DIR}/design")
add_custom_command(
  OUTPUT "${VARKOTH_ART_STAMP}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${VARKOTH_DATA_DIR}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:varkoth_artgen> "${VARKOTH_DATA_DIR}" "${VARKOTH_DESIGN_DIR}"
    "${VARKOTH_ICON_DIR}" "${VARKOTH_APP_ID}"
  COMMAND ${CMAKE_COMMAND} -E touch "${VARKOTH_ART_STAMP}"
  DEPENDS varkoth_artgen
  COMMENT "Painting the game's pictures and sounds"
  VERBATIM)

# The screens' own pictures, the icons and the pointer are compiled in, from
# the list the generator writes beside them. qt_add_resources reads that list
# at configure time, so it must be no rule's output (the build would depend
# on itself through every target's moc step): the resources wait for the
# generator instead, and an empty list stands in until it first runs.
set(VARKOTH_DESIGN_LIST "${VARKOTH_DESIGN_DIR}/design.qrc")
if(NOT EXISTS "${VARKOTH_DESIGN_LIST}")
  file(WRITE "${VARKOTH_DESIGN_LIST}" "<!DOCTYPE RCC><RCC version=\"1.0\"/>\n")
endif()
qt_add_resources(VARKOTH_DESIGN_SOURCES "${VARKOTH_DESIGN_LIST}")
add_custom_command(OUTPUT ${VARKOTH_DESIGN_SOURCES} APPEND DEPENDS "${VARKOTH_ART_STAMP}")
target_sources(varkoth_ui PRIVATE ${VARKOTH_DESIGN_SOURCES})
# Wine's Tahoma and MS Sans Serif keep the designs' metrics, but Debian puts
# them where fontconfig does not look: the game folder carries a copy.
set(VARKOTH_WINE_FONTS tahoma.ttf ms_sans_serif.ttf)
find_path(VARKOTH_WINE_FONT_DIR tahoma.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH REQUIRED)
set(VARKOTH_FONT_FILES)
foreach(font IN LISTS VARKOTH_WINE_FONTS)
  add_custom_command(
    OUTPUT "${VARKOTH_DATA_DIR}/fonts/${font}"
    COMMAND ${CMAKE_COMMAND} -E copy "${VARKOTH_WINE_FONT_DIR}/${font}" "${VARKOTH_DATA_DIR}/fonts/${font}"
    DEPENDS "${VARKOTH_WINE_FONT_DIR}/${font}"
    VERBATIM)
  list(APPEND VARKOTH_FONT_FILES "${VARKOTH_DATA_DIR}/fonts/${font}")
endforeach()

# Their copyright and licence travel beside them.
set(VARKOTH_FONT_LICENCES
  "/usr/share/doc/fonts-wine/copyright|COPYRIGHT.fonts-wine"
  "/usr/share/common-licenses/LGPL-2.1|LGPL-2.1")
foreach(entry IN LISTS VARKOTH_FONT_LICENCES)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 name)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "${source} is missing: the fonts' licence cannot be carried with them")
  endif()
  add_custom_command(
    OUTPUT "${VARKOTH_DATA_DIR}/fonts/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${VARKOTH_DATA_DIR}/fonts/${name}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND VARKOTH_FONT_FILES "${VARKOTH_DATA_DIR}/fonts/${name}")
endforeach()

add_custom_target(varkoth_data ALL DEPENDS "${VARKOTH_ART_STAMP}" ${VARKOTH_FONT_FILES})
add_dependencies(varkoth varkoth_data)
