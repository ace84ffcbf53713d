# The tests whose code meets the ad and service libraries' threads (the SDK and the simulated
# services), built alone under ThreadSanitizer: configure with -DGLOWCARE_TSAN=ON (and without the
# address sanitizer) and build the target glowcare_tsan_tests. scripts/test.sh runs it.
if(GLOWCARE_TSAN)
  file(GLOB_RECURSE tsan_test_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/monetization/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/services/*.cpp)
  # Tests that run the built game in a process of their own are left to the main test run.
  foreach(source ${tsan_test_sources})
    file(READ ${source} text)
    if(text MATCHES "GLOWCARE_BINARY")
      list(REMOVE_ITEM tsan_test_sources ${source})
    endif()
  endforeach()
  # So are the tests of the game's own panels: they draw generated art, which this build does not
  # make, and they run on the main thread alone.
  list(REMOVE_ITEM tsan_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/monetization/consent/panel_content_test.cpp)
  # Only the fixtures these tests use: the level and shell fixtures belong to the game's tests. The
  # game's types are registered because the SDK runtime tests boot through the game's "Boot" scene.
  # The preference store's background writer is the game's own thread.
  list(APPEND tsan_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/engine/data/prefs_test.cpp)
  add_executable(glowcare_tsan_tests ${tsan_test_sources}
    ${CMAKE_CURRENT_SOURCE_DIR}/support/test_world.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/tap_task.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/sdk_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/ads_fixture.cpp)
  target_include_directories(glowcare_tsan_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(glowcare_tsan_tests PRIVATE glowcare_game glowcare_services GTest::gtest GTest::gmock GTest::gtest_main
                        glowcare_warnings)
  target_compile_definitions(glowcare_tsan_tests PRIVATE GLOWCARE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
endif()
