#pragma once
// The set of collider pairs touching (or overlapping) after the last step, and what changed since the
// step before. Each side of a pair remembers whether it has been told the contact began, so that a
// side switched off before hearing of it is not told it ended either.
#include <compare>
#include <cstdint>
#include <vector>

namespace eng {

/// Two collider ids, lower first.
struct ContactKey {
    std::uint64_t a = 0, b = 0;
    static ContactKey of(std::uint64_t x, std::uint64_t y) { return x < y ? ContactKey{x, y} : ContactKey{y, x}; }
    auto operator<=>(const ContactKey&) const = default;
};

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    ContactKey key;
    std::uint8_t told;  // for exits: bit 0 side a, bit 1 side b was told of the enter
};

class ContactTracker {
public:
    explicit ContactTracker(bool reportStay) : reportStay_(reportStay) {}

    /// `now` is this step's set (sorted, no duplicates). Appends enters, stays and exits in key order.
    void update(const std::vector<ContactKey>& now, std::vector<ContactEvent>& out);
    bool contains(ContactKey key) const;
    /// Records that `side` (0 = a, 1 = b) is being told of the enter; false when the pair is gone.
    bool markTold(ContactKey key, int side);
    /// Drops every pair of collider `id`, appending their exits.
    void removeCollider(std::uint64_t id, std::vector<ContactEvent>& exits);
    std::size_t size() const { return pairs_.size(); }

private:
    struct Entry {
        ContactKey key;
        std::uint8_t told;
    };
    template <class Pairs>
    static auto* find(Pairs& pairs, ContactKey key);

    bool reportStay_;
    std::vector<Entry> pairs_;  // sorted by key
    std::vector<Entry> next_;
};

}  // namespace eng
