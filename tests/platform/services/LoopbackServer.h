#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

/// A small HTTP server on the loopback, on a port of its own, for the client's requests to meet:
///   /hello      200 "hello"               /missing   404 "none"
///   /moved      302 to /hello             /echo      POST: 201 with the body, and X-Token back as X-Seen
///   /held-body  200 whose head comes at once and whose body waits until `releaseBody()`
///   /line/N     the Nth of `lineLength` requests, answered "N" in the order of N, each only once as many are in
///               line as may be open at once (`lineWidth`, or all that are left)
///   /hang       answers only once the server is going away
class LoopbackServer {
public:
    static constexpr auto patience = std::chrono::seconds(5);

    explicit LoopbackServer(int lineLength = 0, int lineWidth = 0) : lineLength_(lineLength), lineWidth_(lineWidth) {
        // A worker for each request that may be held at once, so that the server is never the bottleneck.
        server_.new_task_queue = [] { return new httplib::ThreadPool(80); };
        route();
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not started listening yet would leave it listening for ever.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }
    int bodiesSent() const { return bodiesSent_; }
    /// The numbers of the /line requests in the order they arrived, and the most that were in line at once.
    std::vector<int> lineArrivals() {
        std::lock_guard lock(mutex_);
        return lineArrivals_;
    }
    int mostInLine() {
        std::lock_guard lock(mutex_);
        return mostInLine_;
    }
    void releaseBody() {
        {
            std::lock_guard lock(mutex_);
            bodyReleased_ = true;
        }
        changed_.notify_all();
    }

private:
    void route() {
        server_.Get("/hello", [this](const auto&, auto& res) {
            arrive("/hello");
            res.set_content("hello", "text/plain");
        });
        server_.Get("/missing", [this](const auto&, auto& res) {
            arrive("/missing");
            res.status = 404;
            res.set_content("none", "text/plain");
        });
        server_.Get("/moved", [this](const auto&, auto& res) {
            arrive("/moved");
            res.set_redirect("/hello");
        });
        server_.Post("/echo", [this](const httplib::Request& req, auto& res) {
            arrive("/echo");
            res.status = 201;
            res.set_header("X-Seen", req.get_header_value("X-Token"));
            res.set_content(req.body, "application/octet-stream");
        });
        server_.Get("/held-body", [this](const auto&, httplib::Response& res) {
            arrive("/held-body");
            res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                waitFor([this] { return bodyReleased_; });
                sink.write("part1", 5);
                sink.write("part2", 5);
                sink.done();
                ++bodiesSent_;
                return true;
            });
        });
        server_.Get(R"(/line/(\d+))", [this](const httplib::Request& req, auto& res) {
            int n = std::stoi(req.matches[1]);
            {
                std::lock_guard lock(mutex_);
                lineArrivals_.push_back(n);
                mostInLine_ = std::max(mostInLine_, ++inLine_);
            }
            changed_.notify_all();
            bool turn = waitFor([&] { return n == lineNext_ && inLine_ >= std::min(lineWidth_, lineLength_ - n); });
            {
                std::lock_guard lock(mutex_);
                --inLine_;
                if (turn) ++lineNext_;
            }
            changed_.notify_all();
            res.status = turn ? 200 : 503;
            res.set_content(turn ? std::to_string(n) : "out of turn", "text/plain");
        });
        server_.Get("/hang", [this](const auto&, auto& res) {
            arrive("/hang");
            waitFor([] { return false; });
            res.set_content("late", "text/plain");
        });
    }

    void arrive(const std::string& path) {
        {
            std::lock_guard lock(mutex_);
            ++hits_[path];
        }
        changed_.notify_all();
    }

    // Waits until `ready` holds or the server closes; false when it never held.
    template <class Ready>
    bool waitFor(Ready ready) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, patience, [&] { return closing_ || ready(); });
        return ready();
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    int lineLength_;
    int lineWidth_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> hits_;
    bool bodyReleased_ = false;
    std::vector<int> lineArrivals_;
    int inLine_ = 0;
    int mostInLine_ = 0;
    int lineNext_ = 0;
    bool closing_ = false;
    std::atomic<int> bodiesSent_{0};
};
