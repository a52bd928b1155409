#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

/// A file server on the loopback for the loaders to fetch from. It keeps every request it got and answers from
/// its files (404 for one it lacks) unless the test says otherwise for a request: another status, other bytes, or
/// nothing at all until the server goes away.
class TestFileServer {
public:
    struct Received {
        /// The path and query as they came.
        std::string target;
        std::string path;
        /// 1 for the first request the server got.
        std::size_t number = 0;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool silent = false;
    };
    /// Answers a request itself; none (an empty function) leaves it to the files.
    using Answer = std::function<std::optional<Reply>(const Received&)>;

    TestFileServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(8); };
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~TestFileServer() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    /// The address that relative paths go behind, ending in "/".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    void put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    void answer(Answer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void serve(const httplib::Request& req, httplib::Response& res) {
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            Received got{req.target, req.path, received_.size() + 1};
            received_.push_back(got);
            std::optional<Reply> chosen = answer_ ? answer_(got) : std::nullopt;
            auto file = files_.find(req.path.substr(1));
            reply = chosen ? *chosen : file != files_.end() ? Reply{200, file->second} : Reply{404, "not found"};
        }
        if (reply.silent) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return closing_; });
            return;
        }
        res.status = reply.status;
        res.set_content(reply.body, "application/octet-stream");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::string> files_;
    Answer answer_;
    std::vector<Received> received_;
    bool closing_ = false;
};
