// Buttons and the UI pointer layer: the UI takes presses before the world, a click needs a press
// and a release on the same interactable button, and onClick runs data calls then code listeners.
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/data/registry.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "ui_test_support.h"

namespace {

using Strings = std::vector<std::string>;

/// The target of persisted calls: one method per argument kind.
struct ClickProbe : eng::Component {
    Strings heard;
    void Ping() { heard.push_back("ping"); }
    void TakeInt(int v) { heard.push_back("int " + std::to_string(v)); }
    void TakeFloat(float v) { heard.push_back("float " + std::to_string(v)); }
    void TakeBool(bool v) { heard.push_back(v ? "bool true" : "bool false"); }
    void TakeText(const std::string& v) { heard.push_back("text " + v); }

    static void fields(eng::Fields<ClickProbe> f) {
        f.method("Ping", &ClickProbe::Ping);
        f.method("TakeInt", &ClickProbe::TakeInt);
        f.method("TakeFloat", &ClickProbe::TakeFloat);
        f.method("TakeBool", &ClickProbe::TakeBool);
        f.method("TakeText", &ClickProbe::TakeText);
    }
};

constexpr const char* kScene = R"({"version":1,"objects":[
  {"id":"canvas","name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"id":"play","name":"PlayButton","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],
       "anchoredPosition":[100,100],"sizeDelta":[200,100]},
      {"type":"UIImage","color":"#ff8800"},
      {"type":"Button","onClick":[
        {"target":"#probe","component":"ClickProbe","method":"TakeInt","arg":100},
        {"target":"#probe","component":"ClickProbe","method":"TakeFloat","arg":2.5},
        {"target":"#probe","component":"ClickProbe","method":"TakeBool","arg":true},
        {"target":"#probe","component":"ClickProbe","method":"TakeText","arg":"Coins"},
        {"target":"#probe","component":"ClickProbe","method":"Ping"}]}],
      "children":[{"name":"Label","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
        {"type":"Text","text":"Play"}]}]},
    {"name":"Backdrop","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],
       "anchoredPosition":[600,100],"sizeDelta":[200,100]},
      {"type":"UIImage"}]},
    {"name":"Decoration","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],
       "anchoredPosition":[100,600],"sizeDelta":[200,100]},
      {"type":"UIImage","raycastTarget":false}]}]},
  {"id":"probe","name":"Probe","components":[{"type":"ClickProbe"}]}]})";

/// Notes the pointer events its object gets; `onDown` runs inside the next press.
struct PointerLog : eng::Component {
    std::string name;
    Strings* log = nullptr;
    std::function<void()> onDown;

    void OnPointerDown(const eng::PointerEventData&) override {
        log->push_back(name + " down");
        if (auto fn = std::exchange(onDown, nullptr)) fn();
    }
    void OnPointerUp(const eng::PointerEventData&) override { log->push_back(name + " up"); }
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        tw.registry().add<ClickProbe>("ClickProbe");
        tw.loadSceneJson(kScene);
        tw.step();
        button = tw.world().Find("Canvas/PlayButton")->GetComponent<eng::ui::Button>();
        probe = tw.world().Find("Probe")->GetComponent<ClickProbe>();
    }
    void gesture(eng::Vec2 from, eng::Vec2 to) { ui_test::gesture(tw, from, to); }
    void tap(eng::Vec2 at) { gesture(at, at); }

    testing_support::TestWorld tw{false};
    ui_test::WorldStub world{tw};
    eng::ui::Button* button = nullptr;
    ClickProbe* probe = nullptr;
};

TEST_F(ButtonTest, PersistedCallsPassEachArgumentKindThenListenersRun) {
    int listened = 0;
    button->onClick.AddListener([&] {
        ++listened;
        probe->heard.push_back("listener");
    });
    tap({200, 150});
    EXPECT_EQ(probe->heard, (Strings{"int 100", "float 2.500000", "bool true", "text Coins", "ping", "listener"}));

    button->onClick.RemoveAllListeners();
    probe->heard.clear();
    tap({200, 150});
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(probe->heard.size(), 5u);
}

TEST_F(ButtonTest, TheUiTakesPressesOnItsRaycastTargetsBeforeTheWorld) {
    tap({150, 120});  // the button (its label is a raycast target too)
    tap({700, 150});  // a plain image blocks as well
    EXPECT_EQ(world.downs, 0);

    tap({200, 650});   // an image that is not a raycast target
    tap({900, 1800});  // empty screen
    EXPECT_EQ(world.downs, 2);

    auto& ui = tw.world().require<eng::ui::UiSystem>();
    EXPECT_TRUE(ui.canvases(false).hitTest({200, 150}));
    EXPECT_FALSE(ui.canvases(false).hitTest({200, 650}));
    EXPECT_EQ(probe->heard.size(), 5u);  // hit tests do not click
}

struct GestureCase {
    const char* name;
    eng::Vec2 from, to;
    bool clicks;
};

TEST_F(ButtonTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    const GestureCase cases[] = {
        {"tap", {200, 150}, {200, 150}, true},
        {"slide within the button", {110, 110}, {290, 190}, true},
        {"slide off the button", {200, 150}, {500, 150}, false},
        {"slide onto the button", {500, 150}, {200, 150}, false},
        {"slide onto another image", {200, 150}, {700, 150}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe->heard.clear();
        gesture(c.from, c.to);
        EXPECT_EQ(!probe->heard.empty(), c.clicks);
    }
}

TEST_F(ButtonTest, AFlickWithinOneFrameIsPressedWhereTheFingerWentDown) {
    tw.press(200, 150);
    tw.moveTo(500, 150);  // off the button before the frame runs
    tw.step();
    EXPECT_EQ(world.downs, 0);
    tw.moveTo(250, 150);  // back onto it: the press it took now clicks
    tw.step();
    tw.release();
    tw.step();
    EXPECT_EQ(probe->heard.size(), 5u);
    EXPECT_EQ(world.downs, 0);
}

TEST_F(ButtonTest, NonInteractableButtonsSwallowPressesWithoutClicking) {
    button->interactable = false;
    tap({200, 150});
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_EQ(world.downs, 0);
    EXPECT_EQ(button->targetGraphic->tint(), button->disabledColor);

    // A canvas group above locks it the same way.
    button->interactable = true;
    auto* group = tw.world().Find("Canvas")->AddComponent<eng::ui::CanvasGroup>();
    group->interactable = false;
    tap({200, 150});
    EXPECT_TRUE(probe->heard.empty());

    group->interactable = true;
    tap({200, 150});
    EXPECT_EQ(probe->heard.size(), 5u);
}

// What a button knows of the groups above it is kept, so it must follow every change of them.
TEST_F(ButtonTest, InteractabilityFollowsGroupsAndParentsAsTheyChange) {
    auto* canvas = tw.world().Find("Canvas");
    auto* panel = tw.create("LockedPanel", canvas->transform());
    auto* panelGroup = panel->AddComponent<eng::ui::CanvasGroup>();
    panelGroup->interactable = false;
    tw.step();
    EXPECT_TRUE(button->IsInteractable());

    button->transform()->SetParent(panel->transform(), false);
    EXPECT_FALSE(button->IsInteractable()) << "moved under a locked group";
    panelGroup->setEnabled(false);
    EXPECT_TRUE(button->IsInteractable()) << "a disabled group locks nothing";
    panelGroup->setEnabled(true);
    eng::Destroy(panelGroup);
    EXPECT_TRUE(button->IsInteractable()) << "a destroyed group locks nothing, at once";
    tw.step();

    auto* late = canvas->AddComponent<eng::ui::CanvasGroup>();
    late->interactable = false;
    EXPECT_FALSE(button->IsInteractable()) << "a group added above";
    button->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(button->IsInteractable()) << "moved out from under it";
}

TEST_F(ButtonTest, HeldButtonsTakeThePressedTintAndShrink) {
    tw.press(200, 150);
    tw.step(10);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(button->targetGraphic->tint(), button->pressedColor);
    EXPECT_FLOAT_EQ(button->visualScale(), 0.95f);
    // The squeeze is visible in the layout, around the pivot (the top-left corner).
    EXPECT_NEAR(eng::ui::nodeOf(*button->gameObject()).screenBounds().w, 190.0f, 1e-3f);

    tw.moveTo(500, 150);  // off the button: back to normal while still held
    tw.step(10);
    EXPECT_FALSE(button->pressed());
    EXPECT_FLOAT_EQ(button->visualScale(), 1.0f);
    tw.release();
    tw.step();
    EXPECT_EQ(button->targetGraphic->tint(), button->normalColor);
    EXPECT_TRUE(probe->heard.empty());
}

TEST_F(ButtonTest, AHandlerMayPressAgainAndTheFirstPressStillReachesTheRestOfItsObject) {
    Strings log;
    auto listen = [&](const char* object, const char* name) {
        auto* l = tw.world().Find(object)->AddComponent<PointerLog>();
        l->name = name;
        l->log = &log;
        return l;
    };
    auto& layer = tw.world().require<eng::ui::UiSystem>().canvases(false);
    listen("Canvas/Backdrop", "first")->onDown = [&] { layer.pointerDown({150, 120}); };
    listen("Canvas/Backdrop", "second");
    listen("Canvas/PlayButton", "button");
    tw.press(700, 150);
    tw.step();
    tw.release();
    tw.step();
    // The press made inside goes to the button's object; the one under way finishes with its own.
    EXPECT_EQ(log, (Strings{"first down", "button down", "second down", "button up"}));
}

}  // namespace
