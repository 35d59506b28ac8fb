# SPDX-License-Identifier: GPL-3.0-or-later
# What tests and benchmarks share in tests/support: the headers, for the
# rule tests with the core alone; the game's wiring and the stand-in screen,
# for whatever plays through the screens. The wiring needs no Qt Test, so a
# benchmark program links nothing the game does not.
add_library(varkoth_test_core INTERFACE)
target_link_libraries(varkoth_test_core INTERFACE varkoth_core)
target_include_directories(varkoth_test_core INTERFACE ${CMAKE_SOURCE_DIR}/tests)

add_library(varkoth_test_support STATIC
  tests/support/GameWiring.cpp
  tests/support/GameWiring.h
  tests/support/Placeholder.cpp
  tests/support/Placeholder.h
  tests/support/RecordingSound.h
  tests/support/SilentSound.h
)
target_link_libraries(varkoth_test_support PUBLIC varkoth_ui varkoth_test_core)
