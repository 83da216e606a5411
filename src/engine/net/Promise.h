#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

/// Why a promise was rejected.
struct PromiseError {
    std::string message;
    /// For callers that tell failures apart: for a web request, the status of the reply, or 0 when no
    /// reply came at all.
    int code = 0;
};

/// A result that comes later: resolved once with a `T` (or with nothing, for `Promise<void>`), or rejected
/// once with a `PromiseError`. Each callback is tied to an owner and dropped unrun once the owner is gone;
/// one attached to a promise that has already settled runs at once. Callbacks run on the main thread, where
/// the promise must be settled, and an exception from one is logged and goes no further, so the rest still
/// run. A copy of a promise is the same promise.
template <class T>
class Promise {
    /// What a resolved promise holds; `void` holds nothing.
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    /// A promise that is still pending.
    Promise() : state(std::make_shared<State>()) {}

    static Promise Rejected(PromiseError error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    /// Settles the promise with `value`; a promise that has already settled ignores it.
    template <class... V>
    requires(sizeof...(V) == (std::is_void_v<T> ? 0 : 1)) void Resolve(V&&... value) {
        Settle(Value(std::forward<V>(value)...));
    }
    void Reject(PromiseError error) { Settle(std::move(error)); }

    bool IsPending() const { return std::holds_alternative<Pending>(state->outcome); }

    /// Runs `onValue` with the value (by const reference; with nothing for `Promise<void>`) once resolved.
    template <class Callback>
    Promise Then(Owner owner, Callback onValue) {
        Attach({owner,
                [onValue = std::move(onValue)](const Value& value) mutable {
                    if constexpr (std::is_void_v<T>)
                        onValue();
                    else
                        onValue(value);
                },
                nullptr});
        return *this;
    }

    /// Runs `onError` with the reason once rejected.
    template <class Callback>
    Promise Catch(Owner owner, Callback onError) {
        Attach({owner, nullptr, std::move(onError)});
        return *this;
    }

private:
    struct Handler {
        Owner owner;
        std::function<void(const Value&)> onValue;
        std::function<void(const PromiseError&)> onError;
    };
    struct Pending {};
    using Outcome = std::variant<Pending, Value, PromiseError>;
    struct State {
        Outcome outcome;
        std::vector<Handler> handlers;
    };

    void Settle(Outcome outcome) {
        if (!IsPending()) return;
        state->outcome = std::move(outcome);
        // Taken out first: a handler may attach more, and the handlers' captures must not keep the state
        // alive for ever.
        std::vector<Handler> handlers = std::move(state->handlers);
        state->handlers.clear();
        for (Handler& handler : handlers) Run(handler);
    }

    void Attach(Handler handler) {
        if (IsPending())
            state->handlers.push_back(std::move(handler));
        else
            Run(handler);
    }

    void Run(Handler& handler) {
        if (!handler.owner.IsAlive()) return;
        // The state is held for the duration, in case the callback drops the last other copy of it.
        std::shared_ptr<State> keep = state;
        if (auto* value = std::get_if<Value>(&keep->outcome)) {
            if (handler.onValue) Contain("promise", [&] { handler.onValue(*value); });
        } else if (auto* error = std::get_if<PromiseError>(&keep->outcome)) {
            if (handler.onError) Contain("promise", [&] { handler.onError(*error); });
        }
    }

    std::shared_ptr<State> state;
};

}  // namespace Quenvar
