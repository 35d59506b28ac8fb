# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary played through a real X server. The scripts find the game
# and their X tools in the build's program folder.
add_executable(varkoth_regions tests/e2e/regions.cpp)
target_link_libraries(varkoth_regions PRIVATE X11::X11)
add_executable(varkoth_watch tests/e2e/watch.cpp)
target_link_libraries(varkoth_watch PRIVATE X11::X11 X11::Xdamage)

# varkoth_e2e_test(<name> <script> <timeout> [arguments...]): a script run
# with the program folder, the game folder and the arguments given.
function(varkoth_e2e_test name script timeout)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/${script} $<TARGET_FILE_DIR:varkoth> ${VARKOTH_DATA_DIR} ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${VARKOTH_TEST_DATA_HOME}")
endfunction()

# From the title to a saved game loaded again and a combat fought to its end.
varkoth_e2e_test(EndToEndTest play.sh 600)
# How the real binary ends from outside: no display, and the quit signals,
# also in the middle of a synchronous sound.
varkoth_e2e_test(SignalsTest signals.sh 300)
# The game's window closed while a synchronous sound holds the game, by the
# window manager and from outside: the sound's wait ends, the title is back.
varkoth_e2e_test(CloseDuringSoundTest closing.sh 300)
# The X server gone under the game, a sound playing included: one line, 1.
varkoth_e2e_test(DisplayLostTest display.sh 300)
# Clicks made while the game is busy are dropped: one click, one turn.
varkoth_e2e_test(StrayClickTest stray.sh 300)
# The same double-clicks with no sound device, where nothing holds a turn.
varkoth_e2e_test(SilentStrayClickTest stray.sh 300 silent)
# The player's folder after a save: the player's own files stay, and a game
# whose lord's name an earlier version took loads and saves back mended.
varkoth_e2e_test(SaveFilesTest savefiles.sh 300)
# The sound module on the real binary: what it and the game link, a sound
# server that never answers or stops answering mid-game, ALSA, a missing or
# broken module, and the install.
add_executable(varkoth_silentserver tests/e2e/silentserver.cpp)
add_executable(varkoth_stallproxy tests/e2e/stallproxy.cpp)
varkoth_e2e_test(SoundTest sound.sh 300 $<TARGET_FILE:varkoth_sound> ${VARKOTH_LIBRARY_RELATIVE} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
# The game installed into a read-only prefix and played from there with a
# fresh HOME: saved from the camp, loaded from the title; and the game built
# and installed in Debian's games layout, some 200 s of a compiler's time.
varkoth_e2e_test(InstalledGameTest installed.sh 600 ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})

# The screen as the player sees it: Xvfb's framebuffer, read from its file.
add_executable(varkoth_screen tests/e2e/screen.cpp)
target_link_libraries(varkoth_screen PRIVATE Qt6::Gui)
# The game's windows under a window manager, read from the framebuffer:
# placed, minimized and restored, dragged, and destroyed from outside.
varkoth_e2e_test(WindowsTest windows.sh 300)
