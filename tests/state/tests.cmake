# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_rules_test(KingdomTest tests/state/KingdomTest.cpp)
varkoth_add_rules_test(CatalogueTest tests/state/CatalogueTest.cpp)
varkoth_add_rules_test(SaveGameTest tests/state/SaveGameTest.cpp)
# Games saving into one player's folder at once, for SaveGameTest.
add_executable(varkoth_saverace tests/state/SaveRace.cpp)
target_link_libraries(varkoth_saverace PRIVATE varkoth_core)
add_dependencies(SaveGameTest varkoth_saverace)
