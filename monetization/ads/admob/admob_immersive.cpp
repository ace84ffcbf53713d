/*
 * Keeps a round of immersive ads, one per entry of Y_POSITIONS, loaded and placed on a host
 * canvas. LoadMultipleImmersiveAds starts a round, LoadImmersiveAd requests one position, and
 * OnLoaded either places the ad or schedules a retry for that position. Each request carries the
 * generation it was made in, which lets results and retries of an older round be recognised and
 * dropped. SetCanvas has to come before the ads arrive, because placement happens once, on load.
 */
#include "monetization/ads/admob/admob_immersive.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/ads/lifetime_notice.h"
#include "monetization/ads/retry_backoff.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr float kAspectRatio = 16.0f / 5.0f;
constexpr float kScale = 3.25f;

std::string yText(float y) { return textOf(y); }
}  // namespace

void AdmobImmersive::SetCanvas(eng::GameObject* canvasObj) {
    canvasObject = canvasObj;
    // The old canvas's flag is dropped first, so a null canvas leaves no flag and OnLoaded skips
    // placement.
    canvasAlive_.reset();
    if (!canvasObj) return;
    auto* notice = canvasObj->GetComponent<LifetimeNotice>();
    if (!notice) notice = canvasObj->AddComponent<LifetimeNotice>();
    canvasAlive_ = notice->alive();
}

void AdmobImmersive::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadMultipleImmersiveAds();
}

void AdmobImmersive::ClearAllAds() {
    for (auto& ad : immersiveAds) ad->Destroy();
    immersiveAds.clear();
}

void AdmobImmersive::LoadMultipleImmersiveAds() {
    ClearAllAds();
    // Requests in flight cannot be recalled, so they are outdated instead: a result sent out under
    // generation 1 no longer matches once this makes it 2.
    ++generation_;
    retryAttempt_.clear();
    for (float y : Y_POSITIONS) LoadImmersiveAd(y);
}

void AdmobImmersive::LoadImmersiveAd(float y) {
    const int generation = generation_;
    // A plain request: the immersive format takes no extras.
    OutsideServices::admob().LoadImmersiveAd(
        adUnitId, ImmersiveAdKind::DisplayCanvas, kAspectRatio, AdRequest{},
        onMainThread([this, y, generation](const std::shared_ptr<IImmersiveAd>& ad, const std::string& error) {
            OnLoaded(y, generation, ad, error);
        }));
}

void AdmobImmersive::OnLoaded(float y, int generation, std::shared_ptr<IImmersiveAd> ad, const std::string& error) {
    if (generation != generation_) {
        // The stale ad is in no list, so ClearAllAds would not reach it; it has to be destroyed
        // here.
        if (ad) ad->Destroy();
        return;
    }
    if (!ad) {
        eng::Log::warning("Failed to load immersive ad at Y=" + yText(y) + ": " + error);
        // A missing entry starts at 0, so the first failure at a position counts 1 and the third
        // in a row 3. The key is the same float passed along unchanged, so the lookup matches
        // exactly.
        const int failures = ++retryAttempt_[y];
        after(retryBackoffSeconds(failures), [this, y, generation] {
            if (generation == generation_) LoadImmersiveAd(y);
        });
        return;
    }
    retryAttempt_[y] = 0;
    immersiveAds.push_back(ad);
    ImmersiveAdEvents events;
    events.OnAdPaid = onMainThread(
        [this](const AdValue& value) { reportAdmobRevenue(AdFormat::Immersive, adUnitId, value, placementName); });
    events.OnAdClicked = onMainThread([y] {
        AdsManager::ExtendAppOpenTime();
        eng::Log::info("Immersive (native) ad clicked at Y=" + yText(y));
    });
    ad->SetEvents(std::move(events));
    // canvasObject is a raw pointer, so the shared flag is tested before it is used. For y = -1503
    // the offset becomes +1503, downwards on the screen.
    if (canvasAlive_ && *canvasAlive_) {
        // Top centre of the canvas, `y` above its top edge (the layout counts upwards; the screen
        // counts downwards).
        ad->Place(canvasObject, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, -y}, kScale});
    }
    ad->Show();
    eng::Log::info("Immersive ad loaded at Y=" + yText(y));
}

bool AdmobImmersive::HasImmersiveAd(bool doRequest) {
    // One held ad is enough to answer true, even while other positions are still loading or
    // retrying.
    if (!immersiveAds.empty()) return true;
    // Starting a new round also discards results still on their way from the previous one.
    if (doRequest && !IsAdUnitEmpty()) LoadMultipleImmersiveAds();
    return false;
}

void AdmobImmersive::ShowImmersive(const std::string& placement) {
    placementName = placement;
    for (auto& ad : immersiveAds) ad->Show();
}

}  // namespace ov
