/*
 * Finds the first system in a world that implements the review interface, or null when none does.
 */
#include "engine/platform/in_app_review.h"

#include "engine/core/world.h"

namespace eng {

InAppReview* InAppReview::of(const World& world) {
    for (const auto& system : world.systems())
        if (auto* review = dynamic_cast<InAppReview*>(system.get())) return review;
    return nullptr;
}

}  // namespace eng
