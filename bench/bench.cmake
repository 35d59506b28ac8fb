# Benchmarks: build with the bench preset and run build/bench/bin/varkoth_bench.
find_package(benchmark REQUIRED)

add_library(varkoth_bench_support STATIC bench/BenchSupport.cpp bench/BenchSupport.h)
target_link_libraries(varkoth_bench_support PUBLIC Qt6::Widgets)
target_include_directories(varkoth_bench_support PUBLIC bench)
target_compile_definitions(varkoth_bench_support PRIVATE VARKOTH_DATA_RELATIVE="${VARKOTH_DATA_RELATIVE}")

# The baseline: a bare Qt Widgets window, built like the game.
add_executable(varkoth_bare_window bench/BareWindow.cpp)
target_link_libraries(varkoth_bare_window PRIVATE varkoth_bench_support)

# The game's own start-up, and whole games, in a process of their own.
add_executable(varkoth_game_probe bench/GameProbe.cpp)
target_link_libraries(varkoth_game_probe PRIVATE varkoth_ui varkoth_bench_support)

add_executable(varkoth_bench bench/varkoth_bench.cpp)
target_link_libraries(varkoth_bench PRIVATE varkoth_ui varkoth_bench_support benchmark::benchmark)
add_dependencies(varkoth_bench varkoth_data varkoth_bare_window varkoth_game_probe)
