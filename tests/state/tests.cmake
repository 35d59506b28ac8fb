varkoth_add_test(CatalogueTest tests/state/CatalogueTest.cpp)
varkoth_add_test(SaveGameTest tests/state/SaveGameTest.cpp)
