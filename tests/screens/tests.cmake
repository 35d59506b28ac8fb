# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_test(OpeningScreensTest tests/screens/OpeningScreensTest.cpp)
varkoth_add_test(CaptionsFitTest tests/screens/CaptionsFitTest.cpp)
