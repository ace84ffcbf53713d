# The autoplay player wins every shipped Skincare level through the pointer. Without --data-dir it
# plays in a fresh scratch folder, so the first start's privacy panel is part of the run.
add_test(NAME autoplay_levels COMMAND glowcare --autoplay 0 1 2 3 4 5 10 17 20 24 25)
# The variant tray answered with a badged variant: its rewarded ad is watched to the end and closed.
add_test(NAME autoplay_rewarded_variant COMMAND glowcare --autoplay 24 --autoplay-rewarded)
set_tests_properties(autoplay_levels autoplay_rewarded_variant PROPERTIES TIMEOUT 600
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=1")

# The Sorting run buys every card from the menu (the scratch folder is seeded with the coins) and wins
# every shipped Sorting level with at least 30 % of its countdown left.
add_test(NAME autoplay_sorting_levels COMMAND glowcare --autoplay sorting 0 1 2 3 4 5)
set_tests_properties(autoplay_sorting_levels PROPERTIES TIMEOUT 600
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=1")

# A later start in the same folder: consent is done, so an app-open ad comes up on load; the player
# closes it as a person would and wins the level again.
add_test(NAME autoplay_reused_data_dir
  COMMAND sh -c "rm -rf \"$1\" && \"$0\" --autoplay 0 --data-dir \"$1\" && \"$0\" --autoplay 0 --data-dir \"$1\""
          $<TARGET_FILE:glowcare> ${CMAKE_CURRENT_BINARY_DIR}/autoplay_reused_data_dir)
set_tests_properties(autoplay_reused_data_dir PROPERTIES TIMEOUT 300
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=1")
