/*
 * Checks that a component field still pointing at a destroyed object, transform or component gets
 * reported, and that nothing is reported when no such field is left. The fixture registers a
 * component with pointer fields of three shapes, loads a small scene and collects the messages in
 * a list. Each test destroys something directly or by switching scenes, steps the world, then
 * reads that list. Fields left dangling on purpose are cleared before the world steps again.
 */
#include "engine/data/reference_guard.h"

#include <gtest/gtest.h>

#include "engine/data/registry.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

struct Pointer : eng::Component {
    eng::GameObject* target = nullptr;
    std::vector<eng::Transform*> points;
    std::array<Pointer*, 2> pair{};

    static void fields(eng::Fields<Pointer> f) {
        f.add("target", &Pointer::target);
        f.add("points", &Pointer::points);
        f.add("pair", &Pointer::pair);
    }
};

class ReferenceGuardTest : public ::testing::Test {
protected:
    ReferenceGuardTest() {
        // The loader finds component types by name, so Pointer must be registered before the JSON
        // that uses it is loaded.
        tw.registry().add<Pointer>("Pointer");
        tw.reportDanglingTo([this](const std::string& m) { reports.push_back(m); });
        tw.loadSceneJson(R"({"version":1,"objects":[
            {"id":"holder","name":"Holder","components":[{"type":"Pointer"}],
             "children":[{"id":"inner","name":"Inner","components":[{"type":"Pointer","target":"#holder"}]}]},
            {"id":"a","name":"A","components":[{"type":"Pointer"}],"children":[{"name":"Tip"}]},
            {"id":"b","name":"B","components":[{"type":"Pointer","target":"#a"}]}]})");
        tw.step();
    }
    // Dereferences both lookups without a check, so the path must name a live object that has a
    // Pointer.
    Pointer& at(const char* path) { return *tw.world().Find(path)->GetComponent<Pointer>(); }
    TestWorld tw{false};
    std::vector<std::string> reports;
};

TEST_F(ReferenceGuardTest, ReportsEachKindOfReferenceLeftOnADestroyedObject) {
    struct Case {
        const char* name;
        std::function<void(Pointer& holder, eng::GameObject& a)> point;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"object", [](Pointer& h, eng::GameObject& a) { h.target = &a; }, "target"},
        {"child's transform in a list",
         [](Pointer& h, eng::GameObject& a) {
             // The null entry comes first to show that it causes no report of its own and does not
             // hide the dangling entry after it.
             h.points = {nullptr, a.transform()->Find("Tip")};
         },
         "points"},
        {"component in an array", [](Pointer& h, eng::GameObject& a) { h.pair[1] = a.GetComponent<Pointer>(); },
         "pair"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pointer& holder = at("Holder");
        eng::GameObject* a = tw.world().CreateObject("Doomed");
        a->AddComponent<Pointer>();
        tw.create("Tip", a->transform());
        c.point(holder, *a);
        reports.clear();
        eng::Destroy(a);
        tw.step();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("'Holder' (Pointer), field '" + std::string(c.field) + "'"), std::string::npos)
            << reports[0];
        // The closing quote is left out so that the text may go on after the name, since the list
        // case points at a child of Doomed.
        EXPECT_NE(reports[0].find("destroyed object 'Doomed"), std::string::npos) << reports[0];
        // Holder lives on into the next case, and a field left dangling here would add to that
        // case's count.
        holder.target = nullptr;
        holder.points.clear();
        holder.pair = {};
    }
}

TEST_F(ReferenceGuardTest, ReportsAReferenceToAComponentDestroyedOnItsOwn) {
    at("Holder").pair[0] = &at("A");
    // Only the component goes. B's target is the object A, which stays alive, so it adds no second
    // report.
    eng::Destroy(&at("A"));
    tw.step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("field 'pair' still points at destroyed Pointer of 'A'"), std::string::npos)
        << reports[0];
    at("Holder").pair[0] = nullptr;
}

TEST_F(ReferenceGuardTest, QuietWhenTheHolderGoesTooOrLetsGo) {
    // Inner points at its own parent: both go in one destroy.
    eng::Destroy(tw.world().Find("Holder"));
    tw.step();
    // The holder clears its field before the frame ends.
    eng::Destroy(tw.world().Find("A"));
    // The field is read after the Destroy call, during the step, so letting go between the two is
    // early enough.
    at("B").target = nullptr;
    tw.step();
    // A whole scene goes root by root; B, pointing at A, goes in the same switch.
    tw.loadSceneJson(R"({"version":1,"objects":[
        {"name":"B","components":[{"type":"Pointer","target":"#a"}]},{"id":"a","name":"A"}]})");
    tw.loadSceneJson(R"({"version":1,"objects":[]})");
    tw.step();
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ReferenceGuardTest, ReportsAReferenceThatOutlivesASceneSwitch) {
    eng::GameObject* keeper = tw.create("Keeper");
    // Must come before the load, or Keeper would go with the old scene and take its field along.
    tw.world().DontDestroyOnLoad(keeper);
    keeper->AddComponent<Pointer>()->target = tw.world().Find("A");
    tw.loadSceneJson(R"({"version":1,"objects":[]})");
    tw.step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("'Keeper' (Pointer), field 'target' still points at destroyed object 'A'"),
              std::string::npos)
        << reports[0];
    keeper->GetComponent<Pointer>()->target = nullptr;
}

}  // namespace
