#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Value.h"

/// A gateway on the loopback for the connectors to talk to. It inflates and reads every request, keeps what came,
/// and answers as the test says: a compressed JSON reply, raw bytes, a bare status, or nothing at all until it is
/// let through (or the gateway goes away).
class TestGateway {
public:
    struct Received {
        Value envelope;
        /// The envelope's text as it came, inflated.
        std::string body;
        std::string authorization;
        bool signedRequest = false;
        /// 1 for the first request the gateway got.
        std::size_t number = 0;
    };
    struct Reply {
        int status = 200;
        Value json;
        /// Sent as they are, instead of compressed JSON, when set.
        std::string raw;
        bool rawSet = false;
        /// The reply waits until `open(gate)`; "never" is never opened.
        std::string gate;
    };
    using Answer = std::function<Reply(const Received&)>;

    static Reply json(Value reply) { return {.json = std::move(reply)}; }
    static Reply ok(Value data) { return json(Value{{"code", 200}, {"data", std::move(data)}}); }
    static Reply refused(Value code) { return json(Value{{"code", std::move(code)}}); }
    static Reply bytes(std::string raw) { return {.raw = std::move(raw), .rawSet = true}; }
    static Reply status(int code) { return {.status = code, .raw = "", .rawSet = true}; }
    static Reply silent() { return {.gate = "never"}; }
    static Reply heldUntil(std::string gate, Reply reply) {
        reply.gate = std::move(gate);
        return reply;
    }

    explicit TestGateway(Answer answer = [](const Received&) { return ok(Value::object()); })
        : answer_(std::move(answer)) {
        // A worker for each request that may be held at once.
        server_.new_task_queue = [] { return new httplib::ThreadPool(24); };
        // One request a connection, so that going away does not wait on an idle connection.
        server_.set_keep_alive_max_count(1);
        server_.Post("/gateway", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not started listening yet would leave it listening for ever.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~TestGateway() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gateway"; }

    void answer(Answer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    void open(const std::string& gate) {
        {
            std::lock_guard lock(mutex_);
            opened_.insert(gate);
        }
        changed_.notify_all();
    }
    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return received_.size();
    }
    /// Replies that have left the gateway.
    int answered() {
        std::lock_guard lock(mutex_);
        return answered_;
    }

private:
    void serve(const httplib::Request& req, httplib::Response& res) {
        Received got;
        got.signedRequest = req.has_header("Authorization");
        got.authorization = req.get_header_value("Authorization");
        Zlib::Result body = Zlib::uncompress(req.body, 1 << 20);
        got.body = body.bytes;
        got.envelope = body ? Json::parse(body.bytes).value : Value("not zlib");
        Reply reply;
        {
            std::unique_lock lock(mutex_);
            got.number = received_.size() + 1;
            received_.push_back(got);
            reply = answer_(got);
        }
        changed_.notify_all();
        if (!reply.gate.empty()) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return closing_ || opened_.contains(reply.gate); });
            if (closing_) return;
        }
        res.status = reply.status;
        res.set_content(reply.rawSet ? reply.raw : Zlib::compress(Json::write(reply.json)), "application/octet-stream");
        std::lock_guard lock(mutex_);
        ++answered_;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    Answer answer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    std::set<std::string> opened_;
    int answered_ = 0;
    bool closing_ = false;
};
