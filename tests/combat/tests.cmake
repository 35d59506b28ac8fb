# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_rules_test(EnemyTiersTest tests/combat/EnemyTiersTest.cpp)
varkoth_add_rules_test(CombatRulesTest tests/combat/CombatRulesTest.cpp)
varkoth_add_test(CombatScreensTest tests/combat/CombatScreensTest.cpp)
