# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_rules_test(KingdomTest tests/state/KingdomTest.cpp)
varkoth_add_rules_test(CatalogueTest tests/state/CatalogueTest.cpp)
varkoth_add_rules_test(SaveGameTest tests/state/SaveGameTest.cpp)
