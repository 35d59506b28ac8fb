varkoth_add_test(EnemyTiersTest tests/combat/EnemyTiersTest.cpp)
varkoth_add_test(CombatRulesTest tests/combat/CombatRulesTest.cpp)
varkoth_add_test(CombatScreensTest tests/combat/CombatScreensTest.cpp)
