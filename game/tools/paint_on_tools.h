#pragma once
// The drag tools of the paint-on tasks: each is a PaintTool (paint_surface.h) for its controller,
// with its threshold (strictly below), its gate and its spray and working sound.
#include "game/tools/paint_on_tasks.h"
#include "game/tools/paint_surface.h"

namespace glowcare {

class UlcerCreamDrag : public PaintTool<UlcerRemover, &UlcerRemover::OnCompleterCreaming> {
public:
    UlcerCreamDrag() : PaintTool({}, 0.2f) {}
    static void fields(eng::Fields<UlcerCreamDrag> f);
};

class SerumStoneDrag : public PaintTool<SerumController, &SerumController::OnCompleterCreaming> {
public:
    SerumStoneDrag() : PaintTool({}, 0.15f) {}
    static void fields(eng::Fields<SerumStoneDrag> f);
};

/// The makeup brush; locked once done, it ignores releases too.
class MakeupToolDrag : public PaintTool<MakeupManager, &MakeupManager::MakeUpComplete> {
public:
    MakeupToolDrag() : PaintTool({.releaseGated = true}, 0.2f) {}
    static void fields(eng::Fields<MakeupToolDrag> f);
};

/// The multi-item makeup kit, for a MakeupManager or a MulMakeupManager.
class MulMakeupKitDrag : public PaintTool<MakeupManager, &MakeupManager::MakeUpComplete> {
public:
    MulMakeupKitDrag() : PaintTool({.releaseGated = true}, 0.2f) {}
    static void fields(eng::Fields<MulMakeupKitDrag> f);
};

/// The water spray: shows its mist and repeats its hiss while dragged.
class SprayDrag : public PaintTool<SprayController, &SprayController::OnSprayComplete> {
public:
    SprayDrag() : PaintTool({.sound = WorkingSound::OneShot}, 0.2f) {}
    static void fields(eng::Fields<SprayDrag> f);
};

/// The shower head of a paint-on shower.
class ShowerDrag : public PaintTool<ShowerManager, &ShowerManager::ShowerCompleted> {
public:
    ShowerDrag() : PaintTool({.sound = WorkingSound::OneShot}, 0.2f) {}
    static void fields(eng::Fields<ShowerDrag> f);
};

/// A detergent bottle working like the shower head.
class DetergentDrag : public PaintTool<ShowerManager, &ShowerManager::ShowerCompleted> {
public:
    DetergentDrag() : PaintTool({.sound = WorkingSound::OneShot}, 0.2f) {}
    static void fields(eng::Fields<DetergentDrag> f);
};

/// The foam can: its sound source (if any) is stopped on every release.
class ShavingFoamDrag : public PaintTool<ShavingFoam, &ShavingFoam::OnFoamComplete> {
public:
    ShavingFoamDrag() : PaintTool({}, 0.2f) {}
    static void fields(eng::Fields<ShavingFoamDrag> f);
};

/// "sprayAnim" and "audioCleaning" of the spraying tools.
void sprayFields(eng::Fields<DragTool> f);

}  // namespace glowcare
