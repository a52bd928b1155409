#pragma once

#include <map>
#include <string>

#include "framework/net/connector/FileConnector.h"
#include "framework/net/connector/JsonConnector.h"
#include "platform/core/Callback.h"
#include "platform/events/EventDispatcher.h"

class TaskEvent;

/// The requests outside the game's own rules: the login sequence, the table downloads, entering the game, role
/// creation and the world poll. Each is sent once, with no wait indicator and no resend; a failed command shows a
/// red toast, except after an HTTP 403 and for table downloads.
class ServerManager : public EventDispatcher {
public:
    using Reply = Callback<const Value&>;
    using TableReply = Callback<const std::string&, const Value&>;

    static ServerManager& inst();

    /// Sends one command; `packetId` is added to the arguments. The success callback gets the reply's data, the
    /// error callback the code of a refusal, or none when no usable reply came.
    Ref<JsonConnector> callServer(const std::string& command, Value args = {}, Reply success = {}, Reply error = {},
                                  int type = 2);
    /// Downloads one table; the callbacks get (table name, table) or (table name, none).
    void requestData(const std::string& table, FileConnector::RecordMaker dataType = {}, TableReply success = {},
                     TableReply error = {});
    /// The time stamp, then the login command; "loginSuccess" when both went through, "loginFailed" when either
    /// was refused, got no usable reply or was turned away.
    void login(Value args = {});
    /// Nothing sets an expiry, so this answers false.
    bool isValid() const;
    /// Stops every request in flight, table downloads and the login too, and forgets their callbacks: back at the
    /// login screen, no late answer of the account that left goes on with its start-up or enters its game.
    void dropAll();

    static constexpr const char* LOGIN_SUCCESS = "loginSuccess";
    static constexpr const char* LOGIN_FAILED = "loginFailed";
    static constexpr const char* CONNECT_FAILED = "连接服务器异常";

    // Event types of the envelope.
    static constexpr int LOGIN_TYPE = 1;
    static constexpr int COMMAND_TYPE = 2;
    static constexpr int UNSIGNED_TYPE = 3;

private:
    struct Pending {
        Ref<Connector> connector;
        Reply success;
        Reply error;
    };
    struct PendingTable {
        Ref<FileConnector> connector;
        TableReply success;
        TableReply error;
    };

    void onComplete(TaskEvent& e);
    void onError(TaskEvent& e);
    void onClose(Event& e);
    Pending take(const Connector& connector);
    void onTable(TaskEvent& e);
    void onTableError(TaskEvent& e);
    PendingTable takeTable(const Connector& connector);

    void onTimeStamp(const Value& reply);
    void onLogin(const Value& reply);
    void onLoginFailed(const Value&);

    int pktId_ = 0;
    Value loginData_;
    // The step of the login in flight, so that a 403 on it ends the login too.
    const Connector* loginStep_ = nullptr;
    double expiredTime_ = 0;
    std::map<const Connector*, Pending> pending_;
    std::map<const Connector*, PendingTable> tables_;
};
