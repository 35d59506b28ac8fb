# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_rules_test(BoardRulesTest tests/board/BoardRulesTest.cpp)
varkoth_add_rules_test(IncomeTest tests/board/IncomeTest.cpp)
varkoth_add_test(BoardTest tests/board/BoardTest.cpp)
target_link_libraries(BoardTest PRIVATE Qt6::GuiPrivate)
