/*
 * Builds a small playable level for the tool tests and drives it the way a player's finger would.
 * The constructor writes art, sounds and preferences into the test world, and load() then wraps a
 * task's JSON in a level with camera and managers. The input helpers turn world points into screen
 * points and step a frame each, while the counters read back what the level, haptics and audio
 * recorded. A scene must be loaded before input or counters are used, since both rely on objects
 * it creates.
 */
#include "game/tools/tool_scene.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/data/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "support/test_wav.h"

namespace tool_tests {
namespace {

// ASSERT_TRUE returns from this helper only. A failed write marks the test as failed, but the
// constructor that called it carries on with the next file.
void writePng(testing_support::TestWorld& tw, const std::string& relative, int w, int h, std::uint32_t rgba) {
    auto path = tw.contentDir() / relative;
    std::filesystem::create_directories(path.parent_path());
    eng::Image image(w, h, rgba);
    std::string error;
    ASSERT_TRUE(image.savePng(path.string(), &error)) << error;
}

}  // namespace

// Callers reach into the result by position: components[1] must remain the ScratchSurface.
eng::Json surfaceJson(const std::string& id, eng::Vec2 at, const std::string& brushPoint) {
    return {{"id", id},
            {"name", id},
            {"position", {at.x, at.y}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "art/test/cover"}},
              {{"type", "ScratchSurface"}, {"brushPoint", brushPoint}, {"eraseTexture", "art/test/brush"}}}}};
}

eng::Json toolJson(const std::string& id, eng::Vec2 at, eng::Json component) {
    return {{"id", id},
            {"name", id},
            {"position", {at.x, at.y}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}, {"sortingOrder", 10}},
              {{"type", "BoxCollider2D"}, {"size", {1, 1}}},
              std::move(component)}},
            {"children", {{{"name", "Tip"}, {"position", {0, 0.4}}}}}};
}

eng::Json taskJson(const std::string& controller, const std::string& holderKey, eng::Json toolComponent,
                   eng::Json surfaces, eng::Json controllerExtra) {
    eng::Json c = {
        {"type", controller}, {"tasksManager", "#level"}, {holderKey, "#tool"}, {"destPos", {kDest.x, kDest.y}}};
    // Merged last, so a key in controllerExtra replaces the default of the same name, "destPos"
    // for instance.
    c.update(controllerExtra);
    // Has to be a JSON array, possibly empty, because the tool is appended to it.
    eng::Json children = std::move(surfaces);
    eng::Json tool = toolJson("tool", {6, -3}, std::move(toolComponent));
    // Appended after the "Tip" that toolJson made, so the tip stays child 0.
    tool["children"].push_back(
        {{"name", "Dirty"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "art/test/tool"}}}}});
    tool["children"].push_back(
        {{"name", "Work"},
         {"components", {{{"type", "AudioSource"}, {"clip", "sounds/work"}, {"playOnAwake", false}}}}});
    children.push_back(tool);
    return {{"id", "task"}, {"name", "Task"}, {"components", {c}}, {"children", children}};
}

ToolScene::ToolScene() {
    writePng(tw, "art/test/cover.png", 100, 100, 0x8A5A3CFFu);
    writePng(tw, "art/test/brush.png", 20, 20, 0xFFFFFFFFu);
    writePng(tw, "art/test/tool.png", 100, 100, 0x3FA8F3FFu);
    tw.writeContent("sounds/pick.wav", testing_support::makeLevelWav(0.1f));
    tw.writeContent("sounds/dirt.wav", testing_support::makeLevelWav(0.1f));
    tw.writeContent("sounds/work.wav", testing_support::makeLevelWav(0.1f));
    for (const char* name : {"snip", "scrape", "clip", "sani"})
        tw.writeContent(std::string("sounds/") + name + ".wav", testing_support::makeLevelWav(0.1f));
    for (const char* name : {"comb", "suck"})
        tw.writeContent(std::string("sounds/") + name + ".wav", testing_support::makeLevelWav(5));
    // Both switches are turned on before any scene exists, so the managers find them set when they
    // are loaded.
    tw.prefs().SetInt("Sound", 1);
    tw.prefs().SetInt("Haptic", 1);
}

void ToolScene::load(const eng::Json& task, const eng::Json& extra) {
    // The task is nested under "Level", which is why test paths begin with "Level/Task". The
    // level's list holds only "#task", so a task object with another id would not be resolved.
    eng::Json objects = {
        {{"id", "cam"}, {"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
        {{"id", "audio"},
         {"name", "AudioManager"},
         {"components",
          {{{"type", "AudioManager"},
            {"m_AudioData",
             {{{"ClipName", "itemPick"}, {"Clips", {"sounds/pick"}}},
              {{"ClipName", "DirtPick"}, {"Clips", {"sounds/dirt"}}},
              {{"ClipName", "massClipper"}, {"Clips", {"sounds/snip"}}},
              {{"ClipName", "waxClean"}, {"Clips", {"sounds/scrape"}}},
              {{"ClipName", "nailCut"}, {"Clips", {"sounds/clip"}}},
              {{"ClipName", "Sanitizer"}, {"Clips", {"sounds/sani"}}},
              {{"ClipName", "hairComb"}, {"Clips", {"sounds/comb"}}},
              {{"ClipName", "waterSuck"}, {"Clips", {"sounds/suck"}}}}}}}}},
        {{"id", "haptic"}, {"name", "HapticManager"}, {"components", {{{"type", "HapticManager"}}}}},
        {{"id", "level"},
         {"name", "Level"},
         {"components", {{{"type", "LevelTasksManager"}, {"AllTasks", {"#task"}}}}},
         {"children", {task}}}};
    // Extras become root objects next to "Level", not children of it, and their paths start at
    // their own names.
    for (const auto& o : extra) objects.push_back(o);
    tw.loadSceneJson(eng::Json{{"version", 1}, {"objects", objects}}.dump());
    tw.step();
}

// Needs the scene's main camera, so it works only after load().
eng::Vec2 ToolScene::screenOf(eng::Vec3 world) const { return eng::Camera::main()->WorldToScreenPoint(world); }

void ToolScene::press(const std::string& path) {
    // Aims at the transform's position, which is the collider's centre as long as the collider has
    // no offset.
    eng::Vec2 s = screenOf(object(path)->transform()->position());
    tw.press(s.x, s.y);
    tw.step();
}

void ToolScene::moveFingerTo(eng::Vec3 world) {
    eng::Vec2 s = screenOf(world);
    tw.moveTo(s.x, s.y);
    tw.step();
}

void ToolScene::release() {
    tw.release();
    tw.step();
}

// Takes two frames, one for the press and one for the release, so the tool sees them as separate
// events. Tests use it to trigger a tool's release check after setting a surface's progress.
void ToolScene::tap(const std::string& path) {
    press(path);
    release();
}

// The task index serves as the counter: it is 0 after loading and 1 once the single task has
// reported.
int ToolScene::reports() const { return get<glowcare::LevelTasksManager>("Level")->currentTaskIndex; }

int ToolScene::haptics(const std::string& kind) const {
    int n = 0;
    for (const auto& r : tw.world().require<eng::Haptics>().recorded()) n += r.kind == kind ? 1 : 0;
    return n;
}

// One-shots and ordinary plays are separate record kinds, so a clip started one way is not counted
// when asking for the other.
int ToolScene::played(const std::string& clip, bool oneShot) const {
    int n = 0;
    auto kind = oneShot ? eng::AudioRecord::Kind::OneShot : eng::AudioRecord::Kind::Play;
    for (const auto& r : eng::AudioSystem::current()->recording()->records())
        n += r.kind == kind && r.clip == clip ? 1 : 0;
    return n;
}

}  // namespace tool_tests
