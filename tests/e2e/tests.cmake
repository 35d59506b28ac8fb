# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary played through a real X server, from the title to a saved
# game loaded again and a combat fought to its end.
add_executable(varkoth_regions tests/e2e/regions.cpp)
target_link_libraries(varkoth_regions PRIVATE X11::X11)
add_executable(varkoth_frames tests/e2e/frames.cpp)
target_link_libraries(varkoth_frames PRIVATE X11::X11 X11::Xdamage)
add_executable(varkoth_repaints tests/e2e/repaints.cpp)
target_link_libraries(varkoth_repaints PRIVATE X11::X11 X11::Xdamage)
add_test(NAME EndToEndTest
  COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/play.sh $<TARGET_FILE:varkoth> $<TARGET_FILE:varkoth_wmclose>
          $<TARGET_FILE:varkoth_regions> $<TARGET_FILE:varkoth_frames> $<TARGET_FILE:varkoth_repaints>
          ${VARKOTH_DATA_DIR})
set_tests_properties(EndToEndTest PROPERTIES TIMEOUT 300)

# How the real binary ends from outside: no display, and the quit signals,
# also in the middle of a synchronous sound.
add_test(NAME SignalsTest COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/signals.sh $<TARGET_FILE:varkoth> $<TARGET_FILE:varkoth_repaints>
                                  ${VARKOTH_DATA_DIR})
set_tests_properties(SignalsTest PROPERTIES TIMEOUT 120)

# The game installed into a read-only prefix and played from there with a
# fresh HOME: saved from the camp, loaded from the title.
add_test(NAME InstalledGameTest COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/installed.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                                        $<TARGET_FILE:varkoth_regions> $<TARGET_FILE:varkoth_repaints>)
set_tests_properties(InstalledGameTest PROPERTIES TIMEOUT 120)

# The sound module on the real binary: what it and the game link, a sound
# server that never answers, a missing or broken module, and the install.
add_executable(varkoth_silentserver tests/e2e/silentserver.cpp)
add_test(NAME SoundTest COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/sound.sh $<TARGET_FILE:varkoth> $<TARGET_FILE:varkoth_sound>
                                ${VARKOTH_LIBRARY_RELATIVE} $<TARGET_FILE:varkoth_silentserver> ${VARKOTH_DATA_DIR}
                                ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(SoundTest PROPERTIES TIMEOUT 120)

# What the X server sees of the game's windows, event by event: the tool
# that shows how a hand-over reaches the screen.
add_executable(varkoth_xlog tests/e2e/xlog.cpp)
target_link_libraries(varkoth_xlog PRIVATE X11::X11 X11::Xdamage)
# The screen as the player sees it: Xvfb's framebuffer, read from its file.
add_executable(varkoth_screen tests/e2e/screen.cpp)
target_link_libraries(varkoth_screen PRIVATE Qt6::Gui)

# The game's windows under a window manager, read from the framebuffer:
# placed, minimized and restored, dragged, and destroyed from outside.
add_test(NAME WindowsTest
  COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/windows.sh $<TARGET_FILE:varkoth> $<TARGET_FILE:varkoth_wmclose>
          $<TARGET_FILE:varkoth_screen> ${VARKOTH_DATA_DIR})
set_tests_properties(WindowsTest PROPERTIES TIMEOUT 300)
