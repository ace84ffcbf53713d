/*
 * Builds a small playable scene in a test world and drives it the way a finger would. The
 * constructor writes the sprite and sounds to disk, so it must run before load, which refers to
 * them by path. load then puts the caller's objects behind a fixed camera, managers and floor. The
 * touch helpers turn world points into screen points through the main camera and step a frame
 * after each action, so they work only once a scene is loaded. Sounds are checked afterwards from
 * the recorded audio.
 */
#include "game/sorting/sorting_scene.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/data/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "support/test_wav.h"

namespace sorting_tests {

eng::Json itemJson(const std::string& id, eng::Vec2 at, eng::Json fields) {
    eng::Json obj = {{"type", "DragObj"}};
    // The caller's fields are laid over the DragObj entry, so a field given there wins over one
    // already set.
    obj.update(fields);
    return {{"id", id},
            {"name", id},
            {"position", {at.x, at.y}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "art/test/item"}, {"sortingOrder", 1}},
              {{"type", "Rigidbody2D"}, {"bodyType", "Static"}},
              {{"type", "BoxCollider2D"}, {"size", {1, 1}}},
              obj}}};
}

SortingScene::SortingScene() {
    auto path = tw.contentDir() / "art/test/item.png";
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    // 100 x 100 pixels give the 1 x 1 unit sprite that matches the box collider in itemJson.
    EXPECT_TRUE(eng::Image(100, 100, 0xFFBF2FFFu).savePng(path.string(), &error)) << error;
    for (const char* name : {"pick", "sparkle", "click", "unlock", "done"})
        tw.writeContent(std::string("sounds/") + name + ".wav", testing_support::makeLevelWav(0.1f));
    // Sound and haptics are switched on in the preferences before any scene is loaded, so the
    // managers find them set.
    tw.prefs().SetInt("Sound", 1);
    tw.prefs().SetInt("Haptic", 1);
}

void SortingScene::load(const eng::Json& objects) {
    eng::Json all = {
        {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
        {{"name", "AudioManager"},
         {"components",
          {{{"type", "AudioManager"},
            {"m_AudioData",
             {{{"ClipName", "itemPick"}, {"Clips", {"sounds/pick"}}},
              {{"ClipName", "Sparkle"}, {"Clips", {"sounds/sparkle"}}},
              {{"ClipName", "UIClick"}, {"Clips", {"sounds/click"}}},
              {{"ClipName", "LevelUnlock"}, {"Clips", {"sounds/unlock"}}},
              {{"ClipName", "taskComplete"}, {"Clips", {"sounds/done"}}}}}}}}},
        {{"name", "HapticManager"}, {"components", {{{"type", "HapticManager"}}}}},
        {{"id", "floor"},
         {"name", "Floor"},
         {"tag", "Boundry"},
         {"position", {0, -5.5}},
         {"components",
          {{{"type", "Rigidbody2D"}, {"bodyType", "Static"}}, {{"type", "BoxCollider2D"}, {"size", {10, 1}}}}}}};
    // The given objects come after the fixed ones. The floor above them is centred at -5.5 and 1
    // high, which puts its top at y = -5.
    for (const auto& o : objects) all.push_back(o);
    tw.loadSceneJson(eng::Json{{"version", 1}, {"objects", all}}.dump());
    tw.step();
}

void SortingScene::press(const std::string& path) {
    // The position is read at the moment of the press, so an object that is falling or flying is
    // still hit at its centre.
    eng::Vec2 s = eng::Camera::main()->WorldToScreenPoint(object(path)->transform()->position());
    tw.press(s.x, s.y);
    tw.step();
}

void SortingScene::moveFingerTo(eng::Vec3 world) {
    eng::Vec2 s = eng::Camera::main()->WorldToScreenPoint(world);
    tw.moveTo(s.x, s.y);
    tw.step();
}

void SortingScene::release() {
    tw.release();
    tw.step();
}

void SortingScene::dragTo(const std::string& path, eng::Vec3 to) {
    // The press is on the centre, so there is no pick-up offset and the object's centre ends at
    // `to`, unless its bounds hold it back.
    press(path);
    moveFingerTo(to);
    release();
    tw.run(0.6f);
}

int SortingScene::oneShots(const std::string& clip) const {
    int n = 0;
    // Counts over the whole recording, so a test sees the total since its scene was created and
    // not the plays since the last check.
    for (const auto& r : eng::AudioSystem::current()->recording()->records())
        n += r.kind == eng::AudioRecord::Kind::OneShot && r.clip == clip ? 1 : 0;
    return n;
}

}  // namespace sorting_tests
