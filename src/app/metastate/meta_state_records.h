#pragma once

namespace Nimbra {

/// Base of the data handed to a context when it is entered.
struct MetaStateTransitionData {
    virtual ~MetaStateTransitionData() = default;
};

/// Base of the record stored with a context at its registration.
struct MetaStateUserData {};

/// Base of the services handed to every context.
struct SharedMetastateContextVars {
    virtual ~SharedMetastateContextVars() = default;
};

/// Base of the services handed to every screen.
struct SharedUIVars {
    virtual ~SharedUIVars() = default;
};

} // namespace Nimbra
