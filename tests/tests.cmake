# SPDX-License-Identifier: GPL-3.0-or-later
# No test may reach a real player's saved game: the per-user data folder
# points where nothing can be made, and a test that saves gives itself a
# temporary one (tests/support/TemporaryPlayerFolder.h).
set(VARKOTH_TEST_DATA_HOME "XDG_DATA_HOME=/dev/null/varkoth-tests")

# One Qt Test program, run headless in the generated game folder so the real
# pictures and sounds are at hand.
function(varkoth_test_program name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} Qt6::Test)
  add_dependencies(${name} varkoth_data)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${VARKOTH_DATA_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;VARKOTH_DATA_DIR=${VARKOTH_DATA_DIR};${VARKOTH_TEST_DATA_HOME}"
    TIMEOUT 300)
endfunction()

# varkoth_add_test(<name> <sources...>): a test of the screens and the platform.
function(varkoth_add_test name)
  varkoth_test_program(${name} varkoth_test_support ${ARGN})
endfunction()

# varkoth_add_rules_test(<name> <sources...>): a test of the rules and the
# data, linked with the core alone, so the build proves they need no widgets.
function(varkoth_add_rules_test name)
  varkoth_test_program(${name} varkoth_test_core ${ARGN})
endfunction()

include(tests/state/tests.cmake)
include(tests/platform/tests.cmake)
include(tests/screens/tests.cmake)
include(tests/board/tests.cmake)
include(tests/recruit/tests.cmake)
include(tests/combat/tests.cmake)

include(tests/play/tests.cmake)
include(tests/wayland/tests.cmake)
# The real binary in a real X server, where the game is built for one.
if(VARKOTH_X11)
  add_executable(varkoth_wmclose tests/smoke/wmclose.cpp)
  target_link_libraries(varkoth_wmclose PRIVATE X11::X11)
  add_test(NAME SmokeTest COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/smoke.sh $<TARGET_FILE:varkoth> $<TARGET_FILE:varkoth_wmclose>)
  set_tests_properties(SmokeTest PROPERTIES TIMEOUT 60 ENVIRONMENT "${VARKOTH_TEST_DATA_HOME}")
  include(tests/e2e/tests.cmake)
endif()
