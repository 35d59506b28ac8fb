# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_CORE_SOURCES
  src/state/GameState.cpp
  src/state/Dice.cpp
  src/state/TerrainCatalogue.cpp
  src/state/CreatureTable.cpp
  src/state/Artwork.cpp
  src/state/Kingdom.cpp
  src/state/SaveGame.cpp
  src/state/PlayerFiles.cpp
)
