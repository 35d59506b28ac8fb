# SPDX-License-Identifier: GPL-3.0-or-later
varkoth_add_test(PlatformTest tests/platform/PlatformTest.cpp)
# A close queued by the window system, as the toolkit's platform queues one.
if(VARKOTH_QT_PRIVATE)
  target_compile_definitions(PlatformTest PRIVATE VARKOTH_QT_PRIVATE)
  target_link_libraries(PlatformTest PRIVATE Qt6::GuiPrivate)
endif()
varkoth_add_test(ArtworkTest tests/platform/ArtworkTest.cpp)
