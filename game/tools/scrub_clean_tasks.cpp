#include "game/tools/scrub_clean_tasks.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/tools/scrub_clean_tools.h"

namespace glowcare {
namespace {

/// A surface shown whole again, to be erased from the start.
void layWhole(eng::ScratchSurface& s) {
    s.setMode(eng::ScratchMode::Erase);
    s.clearInstantly();
}

}  // namespace

void GrinderController::OnCleanComplete() {
    if (!closeOnce()) return;
    eng::SetActive(emoji, true);
    closeWithHaptic();
}

void HairDryManager::onArrived() {
    if (!water) return eng::Log::error(gameObject()->path() + ": HairDryManager has no 'water' surface");
    water->setMode(eng::ScratchMode::Erase);
    water->brushPoint = scratchPoint;
    water->clearInstantly();
    water->scrubSound = audio;
}

void ShavingManager::onArrived() {
    if (!foamCard || !beardHairs)
        return eng::Log::error(gameObject()->path() + ": ShavingManager needs 'foamCard' and 'beardHairs'");
    layWhole(*foamCard);
    foamCard->brushPoint = beardHairs->brushPoint;
    foamCard->scrubSound = beardHairs->scrubSound;
}

void Wiper::onArrived() {
    if (!dust || !water || !shampo)
        return eng::Log::error(gameObject()->path() + ": Wiper needs 'dust', 'water' and 'shampo'");
    for (eng::ScratchSurface* s : {shampo, water}) {
        layWhole(*s);
        s->setProgress(0);
        s->brushPoint = dust->brushPoint;
        s->brushScale = {kBrushScale, kBrushScale};
        s->eraseTexture = dust->eraseTexture;
    }
    auto* tool = holder ? holder->gameObject()->GetComponent<WiperDrag>() : nullptr;
    eng::AudioSource* sound = tool ? tool->getAudioSource() : nullptr;
    shampo->scrubSound = sound;
    water->scrubSound = sound;
}

void Wiper::CleanCarpet() {
    if (!closeOnce()) return;
    if (shampo) shampo->fillInstantly();
    closeWithHaptic();
}

void DandruffManager::onArrived() {
    if (!dandruff || !shampo)
        return eng::Log::error(gameObject()->path() + ": DandruffManager needs 'dandruff' and 'shampo'");
    layWhole(*shampo);
    shampo->brushPoint = dandruff->brushPoint;
    auto* tool = holder ? holder->gameObject()->GetComponent<ShowerShampoRemoveDrag>() : nullptr;
    eng::AudioSource* sound = tool ? tool->getAudioSource() : nullptr;
    shampo->scrubSound = sound;
    dandruff->scrubSound = sound;
}

void DoubleDirtRemover::onArrived() { eng::SetActive(tutorial, true); }

void DoubleDirtRemover::OnCleanComplete() {
    if (!closeOnce()) return;
    eng::SetActive(tutorial, false);
    closeWithHaptic();
}

void HairInteractor::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag("Trimmer")) return;
    isTrimmed = true;
    eng::SetActive(hairFx, true);
    StartRoutine(fall());
}

eng::Routine HairInteractor::fall() {
    std::vector<eng::SpriteRenderer*> sprites;
    if (hairFx) hairFx->GetComponentsInChildren(sprites);
    const float start = eng::Time::time();
    for (;;) {
        float elapsed = eng::Time::time() - start;
        for (eng::SpriteRenderer* s : sprites) s->color.a = 1.0f - eng::clamp01(elapsed / kFadeSeconds);
        if (elapsed >= kFadeSeconds) break;
        co_await eng::nextFrame();
    }
    co_await eng::seconds(kLingerSeconds);
    eng::Destroy(parent);
}

}  // namespace glowcare
