/*
 * Checks the text scripts that drive a running world: parsing turns text into commands with a
 * verb, arguments and a line number, and a runner then carries them out against a TestWorld. The
 * two stages fail separately. A malformed command is refused by parseScript, while a bad value or
 * an unmet expectation surfaces only from run(), so the tests assert the parse before they run.
 * Both stages report through the same error string, prefixed with the source line.
 */
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "engine/input/pointer.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(ScriptTest, ParsesCommandsAndReportsTheBadLine) {
    std::string error;
    auto ok =
        eng::parseScript("# start\nwait 1\nclick Privacy Accept\nexpect pref Sound 1\n\ndrag 1 2 3 4 0.5\n", &error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 4u);
    EXPECT_EQ((*ok)[1].verb, "click");
    // The rest of the line is one argument here, so a name with a space in it arrives whole.
    EXPECT_EQ((*ok)[1].args[0], "Privacy Accept");
    EXPECT_EQ((*ok)[3].line, 6);

    const std::pair<const char*, const char*> bad[] = {
        {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
        {"tap 10\n", "line 1: 'tap' takes 2 argument(s)"},
        {"\n\nclick\n", "line 3: 'click' needs an argument"},
    };
    for (auto& [text, expected] : bad) {
        EXPECT_FALSE(eng::parseScript(text, &error));
        EXPECT_EQ(error, expected);
    }
}

TEST(ScriptTest, RunsFramesDrivesThePointerAndStopsAtTheFailingLine) {
    TestWorld tw(false);
    tw.prefs().SetInt("Sound", 1);
    tw.create("Panel");
    std::string error;
    auto script = eng::parseScript(
        "wait 0.5\nexpect pref Sound 1\nexpect active Panel\npress 10 20\nexpect inactive Panel\nwait 1\n", &error);
    ASSERT_TRUE(script);
    eng::ScriptRunner runner(tw.world(), {});
    EXPECT_FALSE(runner.run(*script, &error));
    EXPECT_EQ(error, "line 5: expect inactive: it is active");
    EXPECT_EQ(tw.world().clock().frameCount, 31u);
    // The script holds no release, and a failed run does not let the pointer go by itself.
    EXPECT_TRUE(tw.pointer().isDown());
    EXPECT_EQ(tw.pointer().position(), (eng::Vec2{10, 20}));
    auto d = runner.dump();
    EXPECT_EQ(d["prefs"]["Sound"], 1);
    EXPECT_EQ(d["objects"][0], "Panel");
}

TEST(ScriptTest, TheHelpListsEveryCommandWithItsArguments) {
    const std::string help = eng::scriptHelp();
    const char* usages[] = {"wait SECONDS",
                            "frames N",
                            "tap X Y",
                            "press X Y",
                            "move X Y",
                            "release",
                            "drag X1 Y1 X2 Y2 SECONDS",
                            "click NAME",
                            "screenshot FILE.png",
                            "dump FILE.json",
                            "expect scene NAME",
                            "expect active PATH",
                            "expect inactive PATH",
                            "expect pref KEY VALUE",
                            "set internet on|off",
                            "set memory MB",
                            "focus on|off",
                            "pause on|off"};
    // The two leading spaces and the trailing one pin both ends of the usage, so "frames N" could
    // not match inside a longer text such as "frames NAME".
    for (const char* usage : usages) EXPECT_NE(help.find(std::string("  ") + usage + " "), std::string::npos) << usage;
}

// A span past a day of frames is refused by name; once it overflowed the frame count and the
// command stepped nothing and passed.
TEST(ScriptTest, ATooLongWaitIsRefusedNotSkipped) {
    TestWorld tw(false);
    // The limit itself is allowed: 86401 is the first whole number past it. The message quotes the
    // number as the script wrote it, 1e10 and not its expansion.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1e10\n", "line 1: wait: at most 86400 seconds (got 1e10)"},
        {"wait 86401\n", "line 1: wait: at most 86400 seconds (got 86401)"},
        {"drag 1 2 3 4 1e10\n", "line 1: drag: at most 86400 seconds (got 1e10)"},
        {"wait -1\n", "line 1: wait: expected seconds, 0 or more"},
    };
    for (auto& [text, expected] : cases) {
        std::string error;
        auto script = eng::parseScript(text, &error);
        // The range is checked when the command runs, so each of these scripts has to parse.
        ASSERT_TRUE(script) << error;
        eng::ScriptRunner runner(tw.world(), {});
        EXPECT_FALSE(runner.run(*script, &error)) << text;
        EXPECT_EQ(error, expected);
        // All cases share one world, so a frame stepped by an earlier case would show here too.
        EXPECT_EQ(tw.world().clock().frameCount, 0u) << text;
    }
}

// What the player reads: the dump lists each active text's string, and `expect text` checks one,
// naming the failing line and what the text really says.
TEST(ScriptTest, TheDumpShowsActiveTextsAndExpectTextNamesTheLine) {
    TestWorld tw(false);
    auto* title = tw.create("Title");
    title->AddComponent<eng::ui::Text>()->text = "Level 3 complete";
    auto* hidden = tw.create("Hidden");
    hidden->AddComponent<eng::ui::Text>()->text = "not shown";
    hidden->SetActive(false);
    std::string error;
    auto script =
        eng::parseScript("expect text Title Level 3 complete\nwait 0.1\nexpect text Title Level 4 complete\n", &error);
    ASSERT_TRUE(script) << error;
    eng::ScriptRunner runner(tw.world(), {});
    EXPECT_FALSE(runner.run(*script, &error));
    EXPECT_EQ(error, "line 3: expect text: text is 'Level 3 complete'");

    const std::pair<const char*, const char*> misses[] = {
        {"expect text Nowhere x\n", "line 1: expect text: no object at Nowhere"},
        {"expect text Title\n", "line 1: expect text: expected PATH VALUE"},
    };
    // The same runner is used again after a failed run; line numbers start from 1 because each
    // text is parsed on its own.
    for (auto& [text, expected] : misses) {
        auto bad = eng::parseScript(text, &error);
        ASSERT_TRUE(bad) << error;
        EXPECT_FALSE(runner.run(*bad, &error));
        EXPECT_EQ(error, expected);
    }
    auto d = runner.dump();
    // Comparing the whole object, not one key, also proves that the text on the inactive object is
    // left out.
    EXPECT_EQ(d["texts"], (eng::Json{{"Title", "Level 3 complete"}}));
}

// Found by fuzzing: a line of whitespace that is neither a space nor a tab read a word that is not
// there. Such a line is blank.
TEST(ScriptTest, ALineOfOtherWhitespaceIsBlank) {
    std::string error;
    for (const char* text : {"\v\n", "\f\n", "wait 1\n \v \f\nwait 2\n"}) {
        auto script = eng::parseScript(text, &error);
        ASSERT_TRUE(script) << error;
        // The first two texts give an empty script, so for them the successful parse is the whole
        // check; the third must keep its two waits and nothing else.
        for (auto& c : *script) EXPECT_EQ(c.verb, "wait");
    }
}
