varkoth_add_test(KingdomTest tests/screens/KingdomTest.cpp)
varkoth_add_test(OpeningScreensTest tests/screens/OpeningScreensTest.cpp)
varkoth_add_test(CaptionsFitTest tests/screens/CaptionsFitTest.cpp)
