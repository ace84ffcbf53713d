// A level template that lost a required reference does not load, and says where; a value the outer
// file supplies through an override counts, since the check runs on the finished object.
#include <gtest/gtest.h>

#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "support/test_world.h"

namespace {

class LevelRequiredFieldsTest : public ::testing::Test {
protected:
    /// Writes level_01 as "templates/test/level_N.json" (a new N each time: parsed files are cached)
    /// with its task list changed by `edit`; returns the template path.
    std::string writeLevel(const std::function<void(eng::Json& tasksManager)>& edit) {
        std::string path = "test/level_" + std::to_string(written++);
        auto doc = tw.resources().jsonFile("templates/levels/level_01.json");
        if (!doc) {
            ADD_FAILURE() << "no level_01";
            return path;
        }
        eng::Json level = *doc;
        for (auto& c : level["root"]["components"])
            if (c["type"] == "LevelTasksManager") edit(c);
        tw.writeContent("templates/" + path + ".json", level.dump());
        return path;
    }
    std::string instantiate(const std::string& path) {
        eng::SceneLoader loader(tw.world(), tw.resources(), tw.registry());
        std::string error;
        eng::GameObject* root = loader.instantiate(path, nullptr, &error);
        EXPECT_EQ(root == nullptr, !error.empty());
        return error;
    }
    testing_support::TestWorld tw;
    int written = 0;
};

TEST_F(LevelRequiredFieldsTest, AMissingTaskListFailsNamingFileObjectAndField) {
    const std::vector<std::pair<const char*, std::function<void(eng::Json&)>>> cases = {
        {"removed", [](eng::Json& c) { c.erase("AllTasks"); }},
        {"empty", [](eng::Json& c) { c["AllTasks"] = eng::Json::array(); }},
        {"null entry",
         [](eng::Json& c) {
             c["AllTasks"] = eng::Json::array({"#shave", nullptr});
         }},
        {"empty reference",
         [](eng::Json& c) {
             c["AllTasks"] = eng::Json::array({"", "#dry_face"});
         }},
    };
    for (auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        std::string path = writeLevel(edit);
        EXPECT_EQ(instantiate(path), "templates/" + path +
                                         ".json: object 'Level_01_SmoothShave (LevelTasksManager)', "
                                         "field 'AllTasks': required field has no value");
    }
    std::string unresolved = writeLevel([](eng::Json& c) { c["AllTasks"] = eng::Json::array({"#shave", "#nowhere"}); });
    EXPECT_NE(instantiate(unresolved).find("field 'AllTasks': reference '#nowhere' matches no object"),
              std::string::npos);
    EXPECT_EQ(instantiate(writeLevel([](eng::Json&) {})), "");
}

TEST_F(LevelRequiredFieldsTest, TheOuterFileNamesTheNestedObjectOrSuppliesTheValue) {
    std::string level = writeLevel([](eng::Json& c) { c.erase("AllTasks"); });
    tw.writeContent("templates/test/holder.json", R"({"version": 1, "root": {"name": "Holder", "children": [
        {"template": ")" + level + R"(", "id": "lvl", "name": "Level"}]}})");
    EXPECT_EQ(instantiate("test/holder"),
              "templates/test/holder.json: object 'Holder/Level (LevelTasksManager)', field 'AllTasks': "
              "required field has no value");

    tw.writeContent("templates/test/supplied.json", R"({"version": 1, "root": {"name": "Holder", "children": [
        {"template": ")" + level + R"(", "id": "lvl", "name": "Level",
         "overrides": {"": {"LevelTasksManager": {"AllTasks": ["#lvl/Shave", "#lvl/DryFace"]}}}}]}})");
    EXPECT_EQ(instantiate("test/supplied"), "");
    // A copy of a loaded level is not checked again; it keeps the loaded values.
    eng::GameObject* loaded = tw.world().Find("Holder/Level", true);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(eng::Instantiate(*loaded));
}

}  // namespace
