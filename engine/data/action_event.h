#pragma once
// A click or animation event: calls persisted in data (target component, registered method, one
// optional argument) followed by listeners added in code.
//   "onClick": [ { "target": "#splash", "component": "Splash", "method": "OnPolicyAccepted" },
//                { "target": "#ui", "component": "UIManager", "method": "RewardCoins", "arg": 100 } ]
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace eng {

struct PersistentCall {
    Component* target = nullptr;
    std::string component;  // registered type name of the target
    std::string method;
    CallArg arg;
};

class ActionEvent {
public:
    std::vector<PersistentCall> calls;

    HandlerId AddListener(std::function<void()> fn) { return listeners_.add(std::move(fn)); }
    void RemoveListener(HandlerId id) { listeners_.remove(id); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    /// Persisted calls first, in order, then the code listeners.
    void Invoke();

private:
    Event<> listeners_;
};

template <>
struct FieldCodec<ActionEvent> {
    static void read(const Json& j, ActionEvent& v, LoadContext& ctx);
    static Json write(const ActionEvent& v);
    static void copy(const ActionEvent& from, ActionEvent& to, const CloneContext& c);
};

Json callArgToJson(const CallArg& arg);
CallArg callArgFromJson(const Json& j);

}  // namespace eng
