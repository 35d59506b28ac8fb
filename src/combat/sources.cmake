# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_CORE_SOURCES
  src/combat/EnemyTiers.cpp
  src/combat/CombatRules.cpp
)
list(APPEND VARKOTH_UI_SOURCES
  src/combat/EnemyRows.cpp
  src/combat/combt.cpp
  src/combat/cascom.cpp
  src/combat/comdisp.cpp
  src/combat/comres.cpp
  src/combat/vict.cpp
  src/combat/pded.cpp
)
