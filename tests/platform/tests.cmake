varkoth_add_test(PlatformTest tests/platform/PlatformTest.cpp)
