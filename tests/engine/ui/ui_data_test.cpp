// UI written in scene data: enum fields by name, and a clear error for a name that does not exist.
#include <gtest/gtest.h>

#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "support/test_world.h"

namespace {

// Loads small JSON scenes and checks how enum fields of UI components are read. A valid scene goes
// through the test world, and its objects are then looked up by path, such as Canvas/Bar. A bad
// one goes through SceneLoader directly, which returns no scene and puts the reason in a string.
TEST(UiData, EnumFieldsReadByNameOrNumber) {
    testing_support::TestWorld tw(false);
    tw.loadSceneJson(R"({"version":1,"objects":[{"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"Bar","components":[{"type":"UIImage","imageType":"Filled","fillMethod":"Horizontal","fillOrigin":"Right","fillAmount":0.25}]},
        {"name":"Ring","components":[{"type":"UIImage","fillMethod":2}]},
        {"name":"Label","components":[{"type":"Text","text":"00:30","alignment":"MiddleRight","fontSize":48}]}]}]})");
    auto* barImage = tw.world().Find("Canvas/Bar")->GetComponent<eng::ui::UIImage>();
    EXPECT_EQ(barImage->imageType, eng::ui::ImageType::Filled);
    EXPECT_EQ(barImage->fillMethod, eng::ui::FillMethod::Horizontal);
    EXPECT_EQ(barImage->fillOrigin, eng::ui::FillOrigin::Right);
    EXPECT_FLOAT_EQ(barImage->fillAmount, 0.25f);
    // The scene gives the number 2, which counts from 0 in the order Horizontal, Vertical,
    // Radial360.
    EXPECT_EQ(tw.world().Find("Canvas/Ring")->GetComponent<eng::ui::UIImage>()->fillMethod,
              eng::ui::FillMethod::Radial360);
    auto* label = tw.world().Find("Canvas/Label")->GetComponent<eng::ui::Text>();
    EXPECT_EQ(label->alignment, eng::ui::TextAnchor::MiddleRight);
    EXPECT_EQ(label->text, "00:30");
}

// The loader is built by hand because buildSceneFromJson hands back the error text as well as the
// scene. The JSON itself is well formed, so it parses and the load fails on the enum name.
TEST(UiData, AnUnknownEnumNameIsALoadErrorListingTheValidOnes) {
    testing_support::TestWorld tw(false);
    eng::SceneLoader loader(tw.world(), tw.resources(), tw.registry());
    std::string error;
    auto scene = loader.buildSceneFromJson(eng::Json::parse(R"({"version":1,"objects":[{"name":"Bar","components":[
        {"type":"UIImage","fillMethod":"Diagonal"}]}]})"),
                                           "Bad.json", "Bad", -1, &error);
    EXPECT_FALSE(scene);
    EXPECT_NE(error.find("fillMethod"), std::string::npos) << error;
    EXPECT_NE(error.find("expected one of Horizontal, Vertical, Radial360"), std::string::npos) << error;
}

}  // namespace
