# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_test(RandomPlayTest tests/play/RandomPlayTest.cpp tests/play/RandomPlay.cpp tests/play/RandomPlay.h)
varkoth_add_test(BadFilesTest tests/play/BadFilesTest.cpp)
