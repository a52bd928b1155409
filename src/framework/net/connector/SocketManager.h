#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/tasks/SimpleTask.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/Timer.h"

/// The client of a lasting connection to a game server: logs in with a signed login message, sends messages as
/// AMF3 values in frames of a 16-bit length, a type byte and the value, holds back what is sent before the login
/// has been accepted, and routes each reply to the handlers registered under its id. It tells of its connection
/// and its failures by socket events; none of them is shown to the player.
class SocketManager : public EventDispatcher {
public:
    SocketManager();
    ~SocketManager() override;

    /// The one instance, made at first use.
    static SocketManager& instance();

    std::string host;
    std::uint16_t port = 0;

    bool connected() const;
    void connect();
    /// Connects when needed and sends the login; does nothing once logged in. No parameters: the account of the
    /// configuration.
    void login(Value parameters = {});
    /// A task whose run is `login`, completed or failed by the login's outcome.
    Ref<SimpleTask> createLoginTask(Value parameters = {});

    /// Handlers that stay for every message of the id: the server's own notices use ids below 101.
    void registerMessage(std::int64_t id, WeakCallback<const Value&> onSuccess, WeakCallback<const Value&> onFailure);
    /// Sends the parameters as a message of `type`, at once when logged in, else after the login. With both
    /// handlers, the reply to the parameters' `id` goes to them: its data on success, its code on failure.
    void send(int type, const Value& parameters, Callback<const Value&> onSuccess = {},
              Callback<const Value&> onFailure = {});
    /// Closes the connection without a word; a later `login` connects anew.
    void close();

    /// The connection to talk through; the system's TCP socket unless one is given before the first use.
    void setSocket(Ref<TcpSocket> socket);

    static constexpr int CONNECT_TIMEOUT_MS = 30000;
    static constexpr std::int64_t LOGIN_TIMEOUT_MS = 25000;
    static constexpr double LOGIN_TASK_TIMEOUT_S = 30;
    /// The login goes again after each time-out until it has gone this many times more.
    static constexpr int LOGIN_RESENDS = 3;
    /// Replies to ids from here up answer one request each; the framework numbers its requests from here.
    static constexpr std::int64_t FIRST_ONE_SHOT_ID = 101;
    /// The length field has 16 bits: a body (type byte and value) must stay below this.
    static constexpr std::size_t BODY_LIMIT = 65536;

private:
    struct Handlers {
        std::function<void(const Value&)> success;
        std::function<void(const Value&)> failure;
    };

    TcpSocket& socket();
    void sendLogin();
    void loginTimedOut();
    void sendFrame(int type, std::string_view payload);
    void sendQueued();
    static std::string encode(const Value& value);

    // What the socket tells.
    void onConnected();
    void onData(const std::string& bytes);
    void onClosed();
    void onError(const std::string& why);
    void endConnection();
    void resetReader();

    // What the server tells.
    void handleFrame(const std::string& body);
    void onLoginAccepted(const Value& reply);
    void onLoginRefused(const Value& reply);
    void onMessage(const Value& message);
    void callHandler(const Value& id, const Value& message);

    void completeLoginTask();
    void failLoginTask();

    Ref<TcpSocket> socket_;

    // The frame reader: the body length still awaited (0 while waiting for a length) and the body so far.
    std::string input_;
    std::size_t pending_ = 0;
    std::string body_;
    // Counts resets of the reader, so that a handler that closes the connection stops the reading.
    std::uint64_t readerRun_ = 0;

    std::deque<std::pair<int, std::string>> queue_;
    std::map<std::int64_t, Handlers> handlers_;

    bool loggedIn_ = false;
    bool connecting_ = false;
    bool loggingIn_ = false;
    std::string loginData_;
    Ref<SimpleTask> loginTask_;
    int loginSends_ = 0;
    Ref<Timer> loginTimer_;
};
