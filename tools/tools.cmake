# The game's own pictures and sounds, painted and synthesised at build time
# from the same tables the game reads.
add_executable(varkoth_artgen
  tools/artgen.cpp
  tools/ArtKit.h
  tools/ArtKit.cpp
  tools/TerrainArt.cpp
  tools/CreatureArt.cpp
  tools/DesignArt.cpp
  tools/SoundArt.cpp
  tools/GifWriter.cpp
)
target_link_libraries(varkoth_artgen PRIVATE varkoth_core Qt6::Gui GIF::GIF)
set_target_properties(varkoth_artgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

set(VARKOTH_ART_STAMP "${CMAKE_BINARY_DIR}/tools/art.stamp")
add_custom_command(
  OUTPUT "${VARKOTH_ART_STAMP}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${VARKOTH_DATA_DIR}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:varkoth_artgen> "${VARKOTH_DATA_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${VARKOTH_ART_STAMP}"
  DEPENDS varkoth_artgen
  COMMENT "Painting the game's pictures and sounds"
  VERBATIM)
add_custom_target(varkoth_data ALL DEPENDS "${VARKOTH_ART_STAMP}")
add_dependencies(varkoth varkoth_data)
