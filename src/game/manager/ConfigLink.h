#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// What a table load needs from the rest of the client: the two gateway commands, the wait indicator and the
/// failure message. The game's own link goes through `ServerManager`; tests give a fake one.
class ConfigLink : public Object {
public:
    /// Answers with one argument: whether the player has been told of the failure already.
    using Failed = Callback<bool>;

    /// DATA_VERSION, unsigned, with no arguments; the reply's data on success.
    virtual void askVersions(Callback<const Value&> done, Failed failed) = 0;
    /// CFG_FILE for one table; (table name, its rows as plain objects) on success.
    virtual void fetchTable(const std::string& name, Callback<const std::string&, const Value&> done,
                            Failed failed) = 0;

    virtual void showWait() = 0;
    virtual void removeWait() = 0;
    /// "连接服务器异常".
    virtual void showFailure() = 0;
};
