# The autoplay player wins every shipped Skincare level through the pointer, from a fresh data
# directory (so the first start's privacy panel is part of the run).
set(autoplay_data ${CMAKE_CURRENT_BINARY_DIR}/autoplay-data)
add_test(NAME autoplay_fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${autoplay_data})
set_tests_properties(autoplay_fresh_data PROPERTIES FIXTURES_SETUP autoplay_data)
add_test(NAME autoplay_levels COMMAND glowcare --headless --data-dir ${autoplay_data} --autoplay 0 1 2 3 4 5)
set_tests_properties(autoplay_levels PROPERTIES FIXTURES_REQUIRED autoplay_data TIMEOUT 600
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=1")
