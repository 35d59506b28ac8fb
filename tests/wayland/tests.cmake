# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland compositor of its own: its screens played in-process
# under Qt's Wayland platform, then the real binary started and ended there.
if(VARKOTH_WAYLAND)
  add_executable(WaylandTest tests/wayland/WaylandTest.cpp)
  target_link_libraries(WaylandTest PRIVATE varkoth_test_support Qt6::Test Qt6::GuiPrivate)
  add_dependencies(WaylandTest varkoth_data)
  add_test(NAME WaylandGameTest
    COMMAND ${CMAKE_SOURCE_DIR}/tests/wayland/wayland.sh $<TARGET_FILE:varkoth> $<TARGET_FILE:WaylandTest> ${VARKOTH_DATA_DIR})
  # 77: weston cannot start here.
  set_tests_properties(WaylandGameTest PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT "${VARKOTH_TEST_DATA_HOME}")
endif()
# The real binary ended from outside on a weston drawn into an Xvfb, where
# xdotool reaches Qt's own close box: closed during a sound, and the
# compositor gone.
if(VARKOTH_WAYLAND AND VARKOTH_X11)
  add_test(NAME WaylandEndingsTest
    COMMAND ${CMAKE_SOURCE_DIR}/tests/wayland/endings.sh $<TARGET_FILE_DIR:varkoth> ${VARKOTH_DATA_DIR})
  set_tests_properties(WaylandEndingsTest PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT "${VARKOTH_TEST_DATA_HOME}")
endif()
