varkoth_add_test(IncomeTest tests/board/IncomeTest.cpp)
