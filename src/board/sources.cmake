# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_CORE_SOURCES
  src/board/BoardPage1Rules.cpp
  src/board/Income.cpp
  src/board/SquareTurn.cpp
  src/board/SquareDisplay.cpp
)
list(APPEND VARKOTH_UI_SOURCES
  src/board/BoardPage.cpp
  src/board/mainbrd1.cpp
  src/board/mainbrd2.cpp
  src/board/mainbrd3.cpp
)
