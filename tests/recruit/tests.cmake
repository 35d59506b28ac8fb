# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_rules_test(CreatureTableTest tests/recruit/CreatureTableTest.cpp)
varkoth_add_rules_test(RecruitRulesTest tests/recruit/RecruitRulesTest.cpp)
varkoth_add_test(RecruitScreenTest tests/recruit/RecruitScreenTest.cpp)
