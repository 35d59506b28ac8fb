# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_test(PlatformTest tests/platform/PlatformTest.cpp)
varkoth_add_test(ArtworkTest tests/platform/ArtworkTest.cpp)
