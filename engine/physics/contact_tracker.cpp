/*
 * Turns the pair lists of successive steps into enter, stay and exit events. Stored pairs and
 * incoming keys are both sorted, so update walks them side by side in one pass and lookups use
 * binary search; an unsorted list would break both.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

namespace eng {

void ContactTracker::update(const std::vector<ContactKey>& now, std::vector<ContactEvent>& out) {
    next_.clear();
    auto old = pairs_.begin();
    for (const ContactKey& key : now) {
        // Stored keys below the incoming one have stopped touching. With (1,2) and (1,3) stored
        // and (1,3) and (2,3) coming in, the result is exit (1,2), stay (1,3), enter (2,3).
        for (; old != pairs_.end() && old->key < key; ++old) out.push_back({ContactPhase::Exit, old->key, old->told});
        if (old != pairs_.end() && old->key == key) {
            // The whole entry is carried over, so its told bits last until the exit.
            next_.push_back(*old++);
            if (reportStay_) out.push_back({ContactPhase::Stay, key, 0});
        } else {
            next_.push_back({key, 0});
            out.push_back({ContactPhase::Enter, key, 0});
        }
    }
    for (; old != pairs_.end(); ++old) out.push_back({ContactPhase::Exit, old->key, old->told});
    pairs_.swap(next_);
}

template <class Pairs>
auto* ContactTracker::find(Pairs& pairs, ContactKey key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Entry& e, ContactKey k) { return e.key < k; });
    return it != pairs.end() && it->key == key ? &*it : nullptr;
}

bool ContactTracker::contains(ContactKey key) const { return find(pairs_, key) != nullptr; }

bool ContactTracker::markTold(ContactKey key, int side) {
    Entry* e = find(pairs_, key);
    if (!e) return false;
    e->told |= static_cast<std::uint8_t>(1u << side);
    return true;
}

void ContactTracker::removeCollider(std::uint64_t id, std::vector<ContactEvent>& exits) {
    std::erase_if(pairs_, [&](const Entry& e) {
        if (e.key.a != id && e.key.b != id) return false;
        exits.push_back({ContactPhase::Exit, e.key, e.told});
        return true;
    });
}

}  // namespace eng
