/*
 * Checks when a world calls the hooks of its components, and how activation, destruction,
 * reparenting, scene switches and lookups behave. Probe writes each hook call to one shared
 * journal, which a test clears just before the action it watches, so a comparison catches a
 * missing or extra call as well as a wrong order. A frame runs in phases over all components:
 * starts, updates, late updates, then the deferred destructions. Awake and the enable and disable
 * hooks run at once, inside the call that causes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

std::vector<std::string> journal;

struct Probe : eng::Component {
    std::string id;
    explicit Probe(std::string n = "probe") : id(std::move(n)) {}
    void note(const char* what) { journal.push_back(id + "." + what); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives each fixture, so entries left by one test would otherwise turn up in
    // the next.
    void SetUp() override { journal.clear(); }
    TestWorld tw{false};
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, RunsInEngineOrderAndStartsOnce) {
    auto* o = tw.create("A");
    o->AddComponent<Probe>("a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    tw.step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    o->SetActive(false);
    o->SetActive(true);
    tw.step();
    // Switching off and on repeats OnEnable, but neither Awake nor Start: both run once in a
    // component's life.
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationCascadesAndInactiveObjectsWaitForAwake) {
    auto* parent = tw.create("P");
    auto* child = tw.create("C", parent->transform());
    child->AddComponent<Probe>("c");
    auto* sleeper = tw.create("S", parent->transform());
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>("s");  // inactive: no Awake yet
    journal.clear();

    parent->SetActive(false);
    // activeSelf is the object's own switch; activeInHierarchy also needs every ancestor to be on.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
    journal.clear();

    // Turning the parent on wakes only the child. The sleeper's own switch is still off, so its
    // Awake comes with the next line.
    parent->SetActive(true);
    sleeper->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "s.Awake", "s.OnEnable"}));
    journal.clear();
    tw.step();
    // Neither has run a frame yet, so both start now, in the order they were enabled.
    EXPECT_EQ(journal, (Journal{"c.Start", "s.Start", "c.Update", "s.Update", "c.LateUpdate", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButObjectStaysActive) {
    auto* o = tw.create("A");
    auto* p = o->AddComponent<Probe>("a");
    tw.step();
    journal.clear();
    p->setEnabled(false);
    tw.step();
    EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
    EXPECT_TRUE(o->activeInHierarchy());
}

// Destroys another object and then its own from inside Update, where an immediate removal would
// pull components out from under the running loop.
struct Destroyer : eng::Component {
    eng::GameObject* victim = nullptr;
    void Update() override {
        eng::Destroy(victim);
        eng::Destroy(gameObject());
        eng::Destroy(gameObject());  // twice is harmless
    }
};

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndSafeDuringUpdate) {
    auto* killer = tw.create("Killer");
    auto* victim = tw.create("Victim");
    victim->AddComponent<Probe>("v");
    tw.create("VictimChild", victim->transform())->AddComponent<Probe>("vc");
    auto* d = killer->AddComponent<Destroyer>();
    d->victim = victim;
    journal.clear();
    // Late updates follow all updates, so the LateUpdate entries below come after the Destroy
    // calls and prove that destruction waits for the end of the frame. OnDisable goes from parent
    // to child, OnDestroy the other way.
    tw.step();
    // The victim still updates in the frame of its destruction, then goes: children's OnDestroy first.
    EXPECT_EQ(journal, (Journal{"v.Start", "vc.Start", "v.Update", "vc.Update", "v.LateUpdate", "vc.LateUpdate",
                                "v.OnDisable", "vc.OnDisable", "vc.OnDestroy", "v.OnDestroy"}));
    EXPECT_EQ(tw.world().Find("Victim"), nullptr);
    EXPECT_EQ(tw.world().Find("Killer"), nullptr);
    // One more frame, in which a list still holding a destroyed component would touch it.
    tw.step();
}

TEST_F(LifecycleTest, TransformsKeepOrResetWorldPositionOnReparent) {
    auto* a = tw.create("A");
    a->transform()->setLocalPosition({10, 0, 0});
    a->transform()->setLocalEulerZ(90);
    a->transform()->setLocalScale({2, 2, 1});
    auto* b = tw.create("B");
    b->transform()->setLocalPosition({1, 1, 0});

    // Passing true keeps the world pose, so the local values must cancel A's. B lies (-9, 1) from
    // A; turned back by 90 degrees that is (1, 9), and halved for the scale it gives a local
    // position of (0.5, 4.5).
    b->transform()->SetParent(a->transform(), true);
    eng::Vec3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(b->transform()->eulerZ(), 0, 1e-4);
    EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-4);

    auto* c = tw.create("C");
    c->transform()->setLocalPosition({1, 0, 0});
    c->transform()->SetParent(a->transform(), false);
    p = c->transform()->position();  // local (1,0) rotated 90 and scaled 2 from (10,0)
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // Find takes a path of names joined by slashes, so C is now reached through its new parent.
    EXPECT_EQ(tw.world().Find("A/C"), c);
}

TEST_F(LifecycleTest, SurvivorsStayAcrossSceneSwitchAndFindsSeeThem) {
    auto* keeper = tw.create("Keeper");
    keeper->AddComponent<Probe>("k");
    tw.world().DontDestroyOnLoad(keeper);
    tw.create("Temp")->AddComponent<Probe>("t");
    journal.clear();
    // The old scene is destroyed inside this call, not at a frame's end: the journal is complete
    // without a step.
    tw.world().switchScene(std::make_unique<eng::Scene>("Next", 1));
    EXPECT_EQ(journal, (Journal{"t.OnDisable", "t.OnDestroy"}));
    EXPECT_EQ(tw.world().FindObjectOfType<Probe>(), keeper->GetComponent<Probe>());
    keeper->SetActive(false);
    // Inactive objects are skipped unless the argument is true.
    EXPECT_EQ(tw.world().FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(tw.world().FindObjectOfType<Probe>(true), keeper->GetComponent<Probe>());
}

TEST_F(LifecycleTest, ComponentLookupsWalkChildrenAndParents) {
    auto* root = tw.create("Root");
    auto* mid = tw.create("Mid", root->transform());
    auto* leaf = tw.create("Leaf", mid->transform());
    auto* probe = leaf->AddComponent<Probe>("l");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), probe);
    // The search towards the parents begins at the object itself, so the leaf's own transform is
    // found before that of Mid.
    EXPECT_EQ(leaf->GetComponentInParent<eng::Transform>(), leaf->transform());
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    // Switching off the middle object is enough to hide the probe one level further down.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), probe);
}

}  // namespace
