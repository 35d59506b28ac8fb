varkoth_add_test(IncomeTest tests/board/IncomeTest.cpp)
varkoth_add_test(BoardTest tests/board/BoardTest.cpp)
