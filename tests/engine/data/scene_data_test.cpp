/*
 * Checks how JSON scenes and templates become live objects: field values, references, stored
 * calls, error texts, overrides, copies and scene switches. Several tests load JSON through the
 * test world, look objects up by path and read a Holder, whose registered fields cover the kinds
 * of value under test. Others call SceneLoader directly to get its error text, or drive
 * SceneManager by calling endFrame by hand. Component types must be registered, and template and
 * scene files written, before the load that names them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/action_event.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/data/scene_manager.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct Holder : eng::Component {
    int count = 1;
    float speed = 2.5f;
    std::string label = "none";
    eng::Vec2 destPos{};
    eng::GameObject* partner = nullptr;
    eng::Transform* tool = nullptr;
    Holder* other = nullptr;
    std::vector<eng::GameObject*> items;
    eng::ActionEvent onClick;
    // Filled by the three methods below, in call order. It is not registered in fields(), so scene
    // data has no key for it.
    std::vector<std::string> heard;

    void Ping() { heard.push_back("ping"); }
    void Take(int v) { heard.push_back("int " + std::to_string(v)); }
    void Say(const std::string& s) { heard.push_back("say " + s); }

    // The strings given here are the keys and method names that scene JSON uses. A key that is not
    // registered fails the load, as the "cuont" case shows, so renaming one breaks the JSON in
    // these tests.
    static void fields(eng::Fields<Holder> f) {
        f.add("count", &Holder::count);
        f.add("speed", &Holder::speed);
        f.add("label", &Holder::label);
        f.add("destPos", &Holder::destPos);
        f.add("partner", &Holder::partner);
        f.add("tool", &Holder::tool);
        f.add("other", &Holder::other);
        f.add("items", &Holder::items);
        f.add("onClick", &Holder::onClick);
        f.method("Ping", &Holder::Ping);
        f.method("Take", &Holder::Take);
        f.method("Say", &Holder::Say);
    }
};

class SceneDataTest : public ::testing::Test {
protected:
    SceneDataTest() { tw.registry().add<Holder>("Holder"); }
    TestWorld tw{false};
};

// A refers to B and to B's child before B appears in the list, so references can only be resolved
// once the objects exist, not while A is being read.
TEST_F(SceneDataTest, LoadsFieldsReferencesAndKeepsDefaults) {
    tw.loadSceneJson(R"({"version":1,"objects":[
        {"id":"a","name":"A","components":[{"type":"Holder","count":3,"destPos":[1.5,-2],
            "partner":"#b","tool":"#b/Tip","other":"#b","items":["#b","#a"]}]},
        {"id":"b","name":"B","position":[1,2],"components":[{"type":"Holder","label":"bee"}],
         "children":[{"name":"Tip"}]}]})");
    auto* a = tw.world().Find("A")->GetComponent<Holder>();
    auto* b = tw.world().Find("B")->GetComponent<Holder>();
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 2.5f) << "a missing key keeps the default";
    EXPECT_EQ(a->destPos, (eng::Vec2{1.5f, -2}));
    // The field's type decides what a reference yields: the same "#b" gives the object here and
    // the Holder on it for "other". In "#b/Tip" the id is followed by a child's name, and a
    // Transform field receives that child's transform.
    EXPECT_EQ(a->partner, b->gameObject());
    EXPECT_EQ(a->tool, tw.world().Find("B/Tip")->transform());
    EXPECT_EQ(a->other, b);
    ASSERT_EQ(a->items.size(), 2u);
    EXPECT_EQ(a->items[1], a->gameObject());
    EXPECT_EQ(b->label, "bee");
}

TEST_F(SceneDataTest, PersistedCallsPassEachArgumentKindThenListeners) {
    tw.loadSceneJson(R"({"version":1,"objects":[
        {"id":"t","name":"T","components":[{"type":"Holder"}]},
        {"id":"btn","name":"Btn","components":[{"type":"Holder","onClick":[
            {"target":"#t","component":"Holder","method":"Ping"},
            {"target":"#t","component":"Holder","method":"Take","arg":7},
            {"target":"#t","component":"Holder","method":"Take","arg":2.9},
            {"target":"#t","component":"Holder","method":"Say","arg":"hi"}]}]}]})");
    auto* btn = tw.world().Find("Btn")->GetComponent<Holder>();
    auto* target = tw.world().Find("T")->GetComponent<Holder>();
    btn->onClick.AddListener([&] { target->heard.push_back("listener"); });
    btn->onClick.Invoke();
    // Calls stored in the scene run first, in file order, and the listener added in code comes
    // last. The argument 2.9 reaches Take as 2: it is cut, not rounded to 3.
    EXPECT_EQ(target->heard, (std::vector<std::string>{"ping", "int 7", "int 2", "say hi", "listener"}));
    // Drops only the listener added in code. The four stored calls stay, so the next Invoke gives
    // 4 entries instead of 5.
    btn->onClick.RemoveAllListeners();
    target->heard.clear();
    btn->onClick.Invoke();
    EXPECT_EQ(target->heard.size(), 4u);
}

TEST_F(SceneDataTest, LoadErrorsNameFileObjectAndField) {
    struct Case {
        const char* json;
        // A part of the message, not the whole of it; the file name is checked separately for each
        // case.
        const char* expected;
    };
    const Case cases[] = {
        {R"({"version":1,"objects":[{"name":"A","components":[{"type":"Holder","count":"x"}]}]})",
         "object 'A (Holder)', field 'count': expected a whole number"},
        {R"({"version":1,"objects":[{"name":"A","components":[{"type":"Holder","cuont":1}]}]})",
         "field 'cuont': unknown field"},
        {R"({"version":1,"objects":[{"name":"A","components":[{"type":"Nope"}]}]})", "unknown component type 'Nope'"},
        {R"({"version":1,"objects":[{"name":"A","components":[{"type":"Holder","partner":"#ghost"}]}]})",
         "field 'partner': reference '#ghost' matches no object"},
        {R"({"version":1,"objects":[{"name":"A","template":"missing/thing"}]})", "template 'missing/thing'"},
        {R"({"objects":[]})", "missing \"version\""},
        {R"({"version":1,"objects":[{"id":"x"},{"id":"x"}]})", "duplicate id 'x'"},
    };
    for (auto& c : cases) {
        eng::SceneLoader loader(tw.world(), tw.resources(), tw.registry());
        std::string error;
        auto scene = loader.buildSceneFromJson(eng::Json::parse(c.json), "scenes/Bad.json", "Bad", -1, &error);
        // One bad field, type, reference or id fails the whole scene. The caller gets null plus
        // the error text, not a scene with the faulty object left out.
        EXPECT_EQ(scene, nullptr) << c.json;
        EXPECT_NE(error.find("scenes/Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// Two templates deep: the scene places tasks/clean, which places tools/sponge as its child. The
// instance is named Task1 in place of the template's Clean, so the tree reads Task1/Sponge/Tip.
TEST_F(SceneDataTest, TemplatesNestAndInstancesOverrideAFewFields) {
    tw.writeContent("templates/tools/sponge.json", R"({"version":1,"root":{"name":"Sponge","position":[6,-2],
        "components":[{"type":"Holder","label":"sponge","tool":"#tip"}],
        "children":[{"id":"tip","name":"Tip","position":[0,-0.5]}]}})");
    tw.writeContent("templates/tasks/clean.json", R"({"version":1,"root":{"name":"Clean",
        "components":[{"type":"Holder","partner":"#sp"}],
        "children":[{"id":"sp","template":"tools/sponge"}]}})");
    // Override keys are paths below the instance's root. Under such a path, a component's type
    // name opens that component's fields, while keys like "position" belong to the object itself.
    // So Sponge moves from [6,-2] to [1,1] and its count goes from the default 1 to 9, while its
    // label is not mentioned and stays.
    tw.loadSceneJson(R"({"version":1,"objects":[
        {"id":"task","template":"tasks/clean","name":"Task1","overrides":{
            "Sponge":{"position":[1,1],"Holder":{"count":9}},
            "Sponge/Tip":{"active":false}}},
        {"name":"Watcher","components":[{"type":"Holder","other":"#task/Sponge","tool":"#task/Sponge/Tip"}]}]})");
    auto* sponge = tw.world().Find("Task1/Sponge", true);
    ASSERT_NE(sponge, nullptr);
    auto* h = sponge->GetComponent<Holder>();
    EXPECT_EQ(h->label, "sponge") << "template value kept";
    EXPECT_EQ(h->count, 9) << "override applied";
    EXPECT_EQ(sponge->transform()->localPosition(), (eng::Vec3{1, 1, 0}));
    // Tip was switched off by its override, and Find with true as second argument still returns
    // it. The id "#tip" was written inside the sponge template and resolves within this nested
    // instance.
    EXPECT_EQ(h->tool, tw.world().Find("Task1/Sponge/Tip", true)->transform()) << "template-internal reference";
    EXPECT_FALSE(tw.world().Find("Task1/Sponge/Tip", true)->activeSelf());
    // The id "sp" stands on the nested template's entry, so the reference lands on the root object
    // built from that template.
    EXPECT_EQ(tw.world().Find("Task1")->GetComponent<Holder>()->partner, sponge);
    EXPECT_EQ(tw.world().Find("Watcher")->GetComponent<Holder>()->other, h);
}

TEST_F(SceneDataTest, TemplateThatIncludesItselfIsAnError) {
    // The only child of "loop" is "loop" again, so building it without a check would never end.
    tw.writeContent("templates/loop.json", R"({"version":1,"root":{"name":"L","children":[{"template":"loop"}]}})");
    eng::SceneLoader loader(tw.world(), tw.resources(), tw.registry());
    eng::LogCapture log;
    std::string error;
    EXPECT_EQ(loader.instantiate("loop", nullptr, &error), nullptr);
    EXPECT_NE(error.find("includes itself"), std::string::npos) << error;
}

TEST_F(SceneDataTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    tw.loadSceneJson(R"({"version":1,"objects":[
        {"id":"outside","name":"Outside"},
        {"id":"p","name":"Prefab","components":[{"type":"Holder","count":4,"tool":"#p/Tip","partner":"#outside",
            "onClick":[{"target":"#p/Tip","component":"Holder","method":"Ping"}]}],
         "children":[{"name":"Tip","components":[{"type":"Holder"}]}]}]})");
    auto* original = tw.world().Find("Prefab");
    // The tool field and the click target lie inside the copied tree and must move to the copy's
    // own Tip. Outside is not part of that tree, so partner goes on pointing at the same object.
    auto* copy = eng::Instantiate(*original);
    ASSERT_NE(copy, original);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->count, 4);
    EXPECT_EQ(h->tool, copy->transform()->Find("Tip")) << "inner reference points into the copy";
    EXPECT_EQ(h->partner, tw.world().Find("Outside")) << "outer reference kept";
    h->onClick.Invoke();
    // Stored calls are remapped like fields: the click on the copy is heard once by the copy's Tip
    // and not at all by the original's.
    EXPECT_EQ(copy->transform()->Find("Tip")->gameObject()->GetComponent<Holder>()->heard.size(), 1u);
    EXPECT_TRUE(original->transform()->Find("Tip")->gameObject()->GetComponent<Holder>()->heard.empty());
    EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(SceneDataTest, HeldActivationSwitchesOnTheFrameAfterBothAreTrue) {
    // A scene's place in this list is its build index, counted from 0, so One is 0 and Two is 1.
    // The load below asks for index 1.
    tw.writeContent("scenes/build.json", R"({"version":1,"scenes":["One","Two"]})");
    tw.writeContent("scenes/One.json", R"({"version":1,"objects":[{"name":"First"}]})");
    tw.writeContent("scenes/Two.json", R"({"version":1,"objects":[{"name":"Second"}]})");
    eng::SceneManager scenes(tw.world());
    ASSERT_TRUE(scenes.LoadSceneNow("One"));
    auto op = scenes.LoadSceneAsync(1);
    op->allowSceneActivation = false;
    // Ten frames are more than the load needs, so what holds the switch back is the flag alone.
    // Progress waits at 0.9 and One stays active.
    for (int i = 0; i < 10; ++i) scenes.endFrame(tw.world());
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(tw.world().activeScene().name(), "One");
    op->allowSceneActivation = true;
    // The load is finished and the flag is now set, yet this frame still ends in One. The switch
    // comes with the next endFrame, so code that sets the flag can finish its frame in the old
    // scene.
    scenes.endFrame(tw.world());
    EXPECT_EQ(tw.world().activeScene().name(), "One") << "not in the same frame";
    scenes.endFrame(tw.world());
    EXPECT_EQ(tw.world().activeScene().name(), "Two");
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(tw.world().activeScene().buildIndex(), 1);
    EXPECT_NE(tw.world().Find("Second"), nullptr);
    EXPECT_EQ(tw.world().Find("First"), nullptr);
}

TEST_F(SceneDataTest, ABrokenSceneLeavesTheCurrentOneRunning) {
    tw.writeContent("scenes/build.json", R"({"version":1,"scenes":["Good","Broken"]})");
    tw.writeContent("scenes/Good.json", R"({"version":1,"objects":[{"name":"Alive"}]})");
    tw.writeContent("scenes/Broken.json", R"({"version":1,"objects":[{"name":"X","components":[{"type":"Nope"}]}]})");
    eng::SceneManager scenes(tw.world());
    ASSERT_TRUE(scenes.LoadSceneNow("Good"));
    // Starts after the good load and must stay in scope across endFrame, where the broken scene is
    // read and its error logged.
    eng::LogCapture log;
    auto op = scenes.LoadSceneAsync("Broken");
    scenes.endFrame(tw.world());
    EXPECT_TRUE(op->failed);
    // The new scene is built before the old one is given up, so a failed build leaves Alive where
    // it was.
    EXPECT_NE(tw.world().Find("Alive"), nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "scenes/Broken.json: object 'X'"));
}

TEST_F(SceneDataTest, EveryRegisteredTypeCanBeCreatedFromAnEmptyObject) {
    TestWorld full(true);
    for (auto& type : full.registry().types()) {
        // The raw string is closed around the type's name and opened again, which gives an entry
        // such as {"type":"Holder"} with no fields set.
        std::string json = R"({"version":1,"objects":[{"name":"O","components":[{"type":")" + type->name + R"("}]}]})";
        eng::SceneLoader loader(full.world(), full.resources(), full.registry());
        std::string error;
        auto scene = loader.buildSceneFromJson(eng::Json::parse(json), "t.json", "T", -1, &error);
        // A type with a required field cannot load without it, and says so.
        bool needsValue = std::any_of(type->table.fields.begin(), type->table.fields.end(),
                                      [](const eng::FieldInfo& f) { return f.required; });
        if (needsValue)
            EXPECT_NE(error.find("required field has no value"), std::string::npos) << type->name << ": " << error;
        else
            EXPECT_NE(scene, nullptr) << type->name << ": " << error;
        // The world takes over ownership of the scene. After a failed load there is nothing to
        // switch to, and the steps below run on the scene already active.
        if (scene) full.world().switchScene(std::move(scene));
        // Building is not enough: two steps also run the new component with nothing but its
        // default values.
        full.step(2);
    }
}

}  // namespace
