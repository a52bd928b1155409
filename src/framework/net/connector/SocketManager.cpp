/*
 * Keeps one TCP connection to the game server, logs in over it and exchanges AMF3 messages in
 * length-prefixed frames. `login` prepares the login bytes and connects if needed, and
 * `onConnected` sends them. Until the login is accepted, `send` puts messages in `queue_`, which
 * `onLoginAccepted` empties. Incoming bytes pass from `onData` through `handleFrame` to the login
 * handlers or to `callHandler`, which finds the callbacks by message id. `endConnection` resets
 * the login state and the reader whenever a connection ends.
 */
#include "SocketManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Connector.h"
#include "SocketEvent.h"
#include "framework/core/Config.h"
#include "framework/utils/Debug.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Json.h"
#include "platform/core/Runtime.h"
#include "platform/time/TimerEvent.h"

namespace {
constexpr std::size_t lengthBytes = 2;
constexpr std::size_t initialBodyBytes = 1024;
constexpr double successCode = 200;
constexpr const char* loginTimeOutText = "Can't not login,time out";
constexpr const char* cannotConnectText = "Can't connect to the server.";
constexpr const char* closedText = "Connection closed.";

// High byte first: 300 is 0x012C and becomes the bytes 0x01 0x2C.
std::string bigEndian16(std::size_t n) { return {static_cast<char>((n >> 8) & 0xff), static_cast<char>(n & 0xff)}; }

// Needs two bytes from `at` on. The casts to unsigned char keep bytes from 0x80 up from turning
// negative before they are joined.
std::size_t readBigEndian16(const std::string& bytes, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}
}  // namespace

SocketManager::SocketManager() : loginTimer_(make<Timer>(LOGIN_TIMEOUT_MS, 1)) {
    body_.reserve(initialBodyBytes);
    loginTimer_->on(TimerEvent::TIMER, this, &SocketManager::loginTimedOut);
}

SocketManager::~SocketManager() = default;

SocketManager& SocketManager::instance() { return Runtime::current().single<SocketManager>(); }

void SocketManager::setSocket(Ref<TcpSocket> socket) {
    if (socket_) socket_->close();
    socket_ = std::move(socket);
    socket_->onConnected({this, &SocketManager::onConnected})
        .onData({this, &SocketManager::onData})
        .onClosed({this, &SocketManager::onClosed})
        .onError({this, &SocketManager::onError});
}

TcpSocket& SocketManager::socket() {
    if (!socket_) setSocket(TcpSocket::create());
    return *socket_;
}

bool SocketManager::connected() const { return socket_ && socket_->connected(); }

void SocketManager::connect() {
    // A new connection starts logged out, whatever the old one had reached.
    if (connected()) close();
    connecting_ = true;
    Debug::info("Starting connect.", this);
    // Bytes of a half-read frame from the old connection would otherwise be taken for the start of
    // the new stream.
    resetReader();
    socket().connect(host, port, CONNECT_TIMEOUT_MS);
}

void SocketManager::close() {
    if (socket_) socket_->close();
    endConnection();
}

// --- Logging in ---

void SocketManager::login(Value parameters) {
    if (loggedIn_) return;
    loginSends_ = 0;
    if (parameters.isNone()) parameters = Value{{"account", Config::getConfig("account")}};
    // The signature covers the parameters' JSON text, as a gateway request's covers its envelope.
    std::string header = Connector::generateHeader(Json::write(parameters));
    // Laid out as a two-byte header length, the header, then the parameters in AMF3. The bytes are
    // kept, so that resends and a later `onConnected` can use them again.
    loginData_ = bigEndian16(header.size()) + header + encode(parameters);
    // While a connection is still being made nothing is sent here; `onConnected` finds
    // `loginData_` and sends it.
    if (connected()) {
        sendLogin();
    } else if (!connecting_) {
        connect();
    }
}

Ref<SimpleTask> SocketManager::createLoginTask(Value parameters) {
    auto task = make<SimpleTask>(true, 0, LOGIN_TASK_TIMEOUT_S);
    // Held weakly, so a task that outlives the manager does nothing and does not keep it alive.
    Weak<SocketManager> self(this);
    task->addExecute([self, parameters = std::move(parameters)] {
        if (Ref<SocketManager> manager = self.lock()) manager->login(parameters);
    });
    loginTask_ = task;
    return task;
}

void SocketManager::sendLogin() {
    loggingIn_ = true;
    ++loginSends_;
    Debug::info("start login", this);
    sendFrame(Config::LOG_IN, loginData_);
    loginTimer_->reset();
    loginTimer_->start();
}

void SocketManager::loginTimedOut() {
    // `login` sets the count to 0 and each send adds one, so there are `LOGIN_RESENDS` + 1 sends
    // in all. If the limit were 2, timeouts after sends 1 and 2 would send again and the one after
    // send 3 would give up.
    if (loginSends_ <= LOGIN_RESENDS) {
        sendLogin();
        return;
    }
    loggedIn_ = false;
    loggingIn_ = false;
    dispatch(SocketEvent(SocketEvent::LOGIN_ERROR, loginTimeOutText));
    failLoginTask();
}

void SocketManager::completeLoginTask() {
    // The member is emptied before the task is told, so a listener may create a new login task,
    // and a second outcome finds no task to end.
    if (Ref<SimpleTask> task = std::exchange(loginTask_, nullptr)) task->taskComplete();
}

void SocketManager::failLoginTask() {
    if (Ref<SimpleTask> task = std::exchange(loginTask_, nullptr)) task->taskError();
}

// --- Sending ---

void SocketManager::registerMessage(std::int64_t id, WeakCallback<const Value&> onSuccess,
                                    WeakCallback<const Value&> onFailure) {
    // Registering an id again replaces its handlers. Those below `FIRST_ONE_SHOT_ID` stay for
    // further messages, the others go with their first reply.
    handlers_[id] = {[onSuccess](const Value& data) { onSuccess(data); },
                     [onFailure](const Value& code) { onFailure(code); }};
}

void SocketManager::send(int type, const Value& parameters, Callback<const Value&> onSuccess,
                         Callback<const Value&> onFailure) {
    std::string payload = encode(parameters);
    // The added one is the type byte, which the frame length counts too. The check comes before
    // the handlers are stored, so a refused message leaves none behind.
    if (payload.size() + 1 >= BODY_LIMIT) {
        Debug::error("A message of {0} bytes is too long to send.", this, payload.size() + 1);
        return;
    }
    // Stored before the frame goes out, so the reply finds them. Without a numeric id or without
    // both callbacks, the message is sent with no handler of its own.
    if (onSuccess && onFailure && !std::isnan(parameters["id"].toNumber()))
        handlers_[parameters["id"].toInt64()] = {[onSuccess](const Value& data) { onSuccess(data); },
                                                 [onFailure](const Value& code) { onFailure(code); }};
    if (connected() && loggedIn_) {
        sendFrame(type, payload);
    } else {
        // The payload is already encoded, so later changes to the caller's parameters do not reach
        // a queued message.
        queue_.emplace_back(type, std::move(payload));
    }
}

void SocketManager::sendFrame(int type, std::string_view payload) {
    std::size_t length = payload.size() + 1;
    if (length >= BODY_LIMIT) {
        Debug::error("A message of {0} bytes is too long to send.", this, length);
        return;
    }
    // A payload of 4 bytes gives the length 5, so the frame is 0x00 0x05, the type byte and the
    // payload, 7 bytes in all.
    std::string frame = bigEndian16(length);
    frame += static_cast<char>(static_cast<std::int8_t>(type));
    frame += payload;
    socket().send(frame);
}

// Queued messages go in the order they were sent, before anything a listener of the login sends.
void SocketManager::sendQueued() {
    // The connection is tested before each message, so whatever is left when it drops stays queued
    // for the next login.
    while (!queue_.empty() && connected()) {
        auto [type, payload] = std::move(queue_.front());
        queue_.pop_front();
        sendFrame(type, payload);
    }
}

std::string SocketManager::encode(const Value& value) {
    Amf3Writer writer;
    writer.write(AmfValue::from(value));
    return writer.take();
}

// --- The connection ---

void SocketManager::onConnected() {
    connecting_ = false;
    Debug::info("Connected to the server!", this);
    dispatch(SocketEvent(SocketEvent::CONNECTION));
    // A `CONNECTION` listener may already have called `login` or closed the connection, hence the
    // tests of `loggingIn_` and `connected`. Login bytes left from an earlier connection are sent
    // again here, so a reconnection logs in by itself.
    if (!loggingIn_ && !loginData_.empty() && connected()) sendLogin();
}

void SocketManager::onClosed() {
    // The state is reset before the event goes out, so a listener that calls `connect` starts from
    // a clean state and its new attempt is not undone afterwards.
    endConnection();
    Debug::info("Connection closed", this);
    dispatch(SocketEvent(SocketEvent::CONNECTION_LOST, Value{{"msg", closedText}}));
}

void SocketManager::onError(const std::string& why) {
    endConnection();
    Debug::error("{0}", this, why);
    failLoginTask();
    dispatch(SocketEvent(SocketEvent::CONNECTION_LOST, Value{{"msg", cannotConnectText}}));
}

// `queue_`, `handlers_` and `loginData_` are left alone, so they carry over to the next
// connection.
void SocketManager::endConnection() {
    loggedIn_ = false;
    connecting_ = false;
    loggingIn_ = false;
    loginTimer_->reset();
    resetReader();
}

void SocketManager::resetReader() {
    // The new number tells an `onData` loop further up the call stack that its buffers are gone.
    ++readerRun_;
    input_.clear();
    pending_ = 0;
    body_.clear();
}

// --- Reading ---

void SocketManager::onData(const std::string& bytes) {
    // TCP keeps no frame borders, so a chunk may hold part of a frame or several. With 0x00 0x03
    // and two body bytes, `pending_` is 3 and `body_` holds 2; the next chunk's first byte
    // completes the frame.
    input_ += bytes;
    std::uint64_t run = readerRun_;
    std::size_t at = 0;
    while (true) {
        if (pending_ == 0) {
            if (input_.size() - at < lengthBytes) break;
            pending_ = readBigEndian16(input_, at);
            at += lengthBytes;
            body_.clear();
            if (pending_ == 0) continue;  // an empty frame carries nothing
        }
        std::size_t take = std::min(pending_ - body_.size(), input_.size() - at);
        body_.append(input_, at, take);
        at += take;
        if (body_.size() < pending_) break;
        // Zero means that a length comes next; it is set before the handler runs, so the reader is
        // already between frames.
        pending_ = 0;
        handleFrame(body_);
        // `resetReader` has emptied `input_`, so `at` no longer fits it and the erase below must
        // not run.
        if (run != readerRun_) return;  // the handler closed the connection and with it this reading
    }
    input_.erase(0, at);
}

// The body holds at least the type byte, because `onData` skips empty frames. Exceptions end here,
// so one unreadable message does not stop the frames behind it.
void SocketManager::handleFrame(const std::string& body) {
    try {
        auto type = static_cast<std::int8_t>(body[0]);
        Amf3Reader reader(std::string_view(body).substr(1));
        Amf3Reader::Result read = reader.read();
        if (!read) throw std::runtime_error("unreadable message of type " + std::to_string(type) + ": " + read.error);
        Value value = read.value.toValue();
        switch (type) {
            case Config::LOG_IN_SUCCESS: onLoginAccepted(value); break;
            case Config::LOG_IN_FAILURE: onLoginRefused(value); break;
            case Config::NETWORK_MESSAGE: onMessage(value); break;
            default: break;
        }
    } catch (const std::exception& e) {
        Debug::error("{0}", this, e.what());
    }
}

void SocketManager::onLoginAccepted(const Value& reply) {
    if (!reply.isObject()) throw std::runtime_error("a login reply that is not an object");
    loggingIn_ = false;
    loginTimer_->reset();
    // Request signatures take their timestamp from this clock, so the server's time is adopted at
    // login.
    if (reply["timestamp"].isNumber()) Config::setSystemTime(reply["timestamp"].toNumber());
    if (reply.has("token")) Config::internal().token = reply["token"].toText();
    Debug::info("Login success", this);
    // A repeated acceptance only sets the clock and the token again.
    if (loggedIn_) return;
    loggedIn_ = true;
    sendQueued();
    dispatch(SocketEvent(SocketEvent::LOGIN, reply));
    completeLoginTask();
}

void SocketManager::onLoginRefused(const Value& reply) {
    loggingIn_ = false;
    loggedIn_ = false;
    loginTimer_->reset();
    Debug::error("Login error: {0}", this, reply);
    dispatch(SocketEvent(SocketEvent::LOGIN_ERROR, reply));
    failLoginTask();
}

void SocketManager::onMessage(const Value& message) {
    if (!message.isObject()) throw std::runtime_error("a message that is not an object");
    const Value& id = message["id"];
    try {
        callHandler(id, message);
    } catch (const std::exception& e) {
        Debug::error("Process Message {0} error {1}", this, id.toText(), e.what());
    }
}

void SocketManager::callHandler(const Value& id, const Value& message) {
    double number = id.toNumber();
    // An id that is not a number counts as unregistered and is not converted to an integer.
    auto found = std::isnan(number) ? handlers_.end() : handlers_.find(id.toInt64());
    if (found == handlers_.end()) {
        Debug::warn("Message {0} hasn't been registered.", this, id.toText());
        return;
    }
    // A copy, because the erase below, or a handler that registers the same id, would otherwise
    // destroy the functions while they are in use.
    Handlers handlers = found->second;
    // Taken out before the call, so that a handler may register the id again.
    if (found->first >= FIRST_ONE_SHOT_ID) handlers_.erase(found);
    const Value& code = message["code"];
    if (code.toNumber() == successCode) {
        handlers.success(message["data"]);
    } else {
        handlers.failure(code);
        dispatch(SocketEvent(SocketEvent::SESSION_MESSAGE_ERROR, code));
    }
}
