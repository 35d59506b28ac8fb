# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_UI_SOURCES
  src/screens/Game.cpp
  src/screens/GameScreens.cpp
  src/screens/intro.cpp
  src/screens/entnam.cpp
  src/screens/camp.cpp
)
