#pragma once
// A component that writes down every contact callback it gets, as "enter Tag", "stay Tag", ...
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"

namespace testing_support {

class ContactRecorder : public eng::Component {
public:
    std::vector<std::string> events;
    std::function<void(const std::string& what, eng::Collider2D& other)> onEvent;

    void OnTriggerEnter2D(eng::Collider2D& other) override { note("enter", other); }
    void OnTriggerStay2D(eng::Collider2D& other) override { note("stay", other); }
    void OnTriggerExit2D(eng::Collider2D& other) override { note("exit", other); }
    void OnCollisionEnter2D(eng::Collider2D& other) override { note("hit", other); }
    void OnCollisionExit2D(eng::Collider2D& other) override { note("part", other); }

    /// The events with runs of "stay X" folded into one "stay X" (their number varies with speed).
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (out.empty() || e != out.back() || e.rfind("stay", 0) != 0) out.push_back(e);
        return out;
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

private:
    void note(const std::string& what, eng::Collider2D& other) {
        events.push_back(what + " " + other.tag());
        if (onEvent) onEvent(what, other);
    }
};

}  // namespace testing_support
