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
