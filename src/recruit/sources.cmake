# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_CORE_SOURCES
  src/recruit/RecruitRules.cpp
)
list(APPEND VARKOTH_UI_SOURCES
  src/recruit/recru.cpp
  src/recruit/recru.h
)
