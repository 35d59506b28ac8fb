# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks: build with the bench preset and run build/bench/bin/varkoth_bench.
find_package(benchmark REQUIRED)
if(NOT TARGET X11::Xdamage)
  message(FATAL_ERROR "the benchmarks need libxdamage-dev (scripts/install-deps)")
endif()

add_library(varkoth_bench_support STATIC bench/BenchSupport.cpp bench/BenchSupport.h)
target_link_libraries(varkoth_bench_support PUBLIC Qt6::Widgets)
target_include_directories(varkoth_bench_support PUBLIC bench)

# The moments timed, on the real screens.
add_library(varkoth_bench_scenarios STATIC bench/Scenarios.cpp bench/Scenarios.h)
target_link_libraries(varkoth_bench_scenarios PUBLIC varkoth_test_support varkoth_bench_support)

# The baseline: a bare Qt Widgets window, built like the game.
add_executable(varkoth_bare_window bench/BareWindow.cpp)
target_link_libraries(varkoth_bare_window PRIVATE varkoth_bench_support)

# The game's own start-up, whole games, turns and fights in a process of their own.
add_executable(varkoth_game_probe bench/GameProbe.cpp)
target_link_libraries(varkoth_game_probe PRIVATE varkoth_bench_scenarios)

add_executable(varkoth_bench bench/varkoth_bench.cpp bench/XServer.cpp bench/XServer.h)
target_link_libraries(varkoth_bench PRIVATE varkoth_bench_scenarios benchmark::benchmark X11::Xdamage)
add_dependencies(varkoth_bench varkoth varkoth_data varkoth_bare_window varkoth_game_probe)

# Its options are checked before anything runs.
if(BUILD_TESTING)
  add_test(NAME BenchOptionsTest COMMAND ${CMAKE_SOURCE_DIR}/bench/options.sh $<TARGET_FILE:varkoth_bench>)
  set_tests_properties(BenchOptionsTest PROPERTIES TIMEOUT 60)
endif()
