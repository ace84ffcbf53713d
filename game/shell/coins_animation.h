#pragma once
// The burst of coins that fly along an arc to the coin counter when coins are paid. Coins come from
// a pool made in advance; a burst that needs more makes them on demand, and they join the pool when
// they land. The balance itself is changed by the caller.
#include <deque>
#include <memory>
#include <random>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/data/scene_loader.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace glowcare {

class CoinsAnimation : public eng::Component {
public:
    eng::ui::Canvas* mainCanvas = nullptr;
    eng::ui::RectTransform* coinTarget = nullptr;
    eng::ui::RectTransform* coinSpawnArea = nullptr;
    std::shared_ptr<eng::Template> coinPrefab;
    int coinsPerBurst = 10;
    float spawnRadius = 100;
    float flyDuration = 0.8f;
    float spawnInterval = 0.05f;
    eng::Ease flyEase = eng::Ease::InOutQuad;
    eng::Vec2 arcOffset{0, 200};  // lift of the path's middle point (y up)
    int poolSize = 20;
    std::deque<eng::GameObject*> pool;

    void PlayCoinRewardAnimation(int rewardAmount);
    eng::GameObject* GetFromPool();
    void ReturnToPool(eng::GameObject* coin);
    /// Coins created so far (pooled and flying).
    int createdCount() const { return created_; }

    void Awake() override;

    static void fields(eng::Fields<CoinsAnimation> f);

private:
    eng::GameObject* createCoin();
    eng::Routine burst(int count);
    void launch(eng::GameObject* coin);

    std::minstd_rand random_{7};
    int created_ = 0;
};

}  // namespace glowcare
