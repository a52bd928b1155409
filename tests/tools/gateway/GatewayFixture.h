#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "Packing.h"
#include "Server.h"
#include "Signing.h"

/// A practice gateway on a real loopback port with a fresh state folder, and a client that signs as the game's
/// own does.
class GatewayFixture : public testing::Test {
protected:
    static constexpr const char* SECRET = "test-secret";
    static constexpr const char* CONSUMER = "test-client";
    static constexpr int READ_TIMEOUT_S = 3;
    static constexpr int START_S = 5;

    struct Sent {
        int eventType = 2;
        std::string command;
        nlohmann::json data = nlohmann::json::object();
        std::string token;
        long long clockSkewS = 0;
        std::string secret = SECRET;
        std::string consumer = CONSUMER;
        bool authorize = true;
    };

    /// The HTTP status and, when it unpacks, the JSON reply.
    struct Received {
        int status = 0;
        std::string body;
        std::optional<nlohmann::json> json;
    };

    void SetUp() override {
        state_ =
            std::filesystem::temp_directory_path() / ("gateway-test-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(state_);
        start();
    }

    void TearDown() override {
        stop();
        std::filesystem::remove_all(state_);
    }

    void start() {
        server_ = std::make_unique<Server>(GatewayConfig{TAVRIN_GATEWAY_TABLES, state_.string(), 7, SECRET, CONSUMER});
        port_ = server_->bind(0);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->run(); });
        // A stop before the server accepts would be lost; wait for it, briefly.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(START_S);
        while (!server_->running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(server_->running());
    }

    void stop() {
        if (!server_) return;
        server_->stop();
        thread_.join();
        server_.reset();
    }

    void restart() {
        stop();
        start();
    }

    httplib::Client client(int timeoutS = READ_TIMEOUT_S) const {
        httplib::Client c("127.0.0.1", port_);
        c.set_read_timeout(timeoutS, 0);
        return c;
    }

    static long long nowS() {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }

    static std::string envelope(const Sent& sent) {
        return nlohmann::json{{"eventType", sent.eventType}, {"command", sent.command}, {"data", sent.data}}.dump();
    }

    static std::string authorization(const Sent& sent, const std::string& body) {
        Authorization members{sent.consumer, "0.41286", std::to_string(nowS() + sent.clockSkewS), sent.token, ""};
        members.signature = signing::sign(sent.secret, members, body);
        return nlohmann::json{{"oauth_consumer_key", members.consumerKey},
                              {"oauth_nonce", members.nonce},
                              {"oauth_timestamp", members.timestamp},
                              {"oauth_token", members.token},
                              {"oauth_signature", members.signature}}
            .dump();
    }

    Received send(const Sent& sent, int timeoutS = READ_TIMEOUT_S) const {
        std::string body = envelope(sent);
        httplib::Headers headers;
        if (sent.authorize) headers.emplace("Authorization", authorization(sent, body));
        auto c = client(timeoutS);
        auto result = c.Post("/gateway", headers, packing::compress(body), "application/octet-stream");
        if (!result) return {};
        Received received{result->status, result->body, std::nullopt};
        if (auto text = packing::decompress(result->body)) received.json = nlohmann::json::parse(*text);
        return received;
    }

    /// The reply's data after the client's own start: time stamp, login; the token it was given.
    std::string login(const std::string& account) const {
        auto reply = send({.eventType = 1, .command = "", .data = {{"account", account}, {"packetId", 3}}});
        EXPECT_EQ(reply.status, 200);
        return reply.json ? (*reply.json)["data"].value("token", "") : "";
    }

    /// Logs the player in and makes its hero, a swordsman, as a new player's first minutes do.
    void newHero() {
        token_ = login("player");
        ASSERT_EQ(call("CREATE", {{"account", "player"}, {"name", "云中鹤"}, {"job", 1001}, {"sex", 1}}).code, 200);
    }
    /// The player's game as the practice gateway keeps it, and a game to keep in its place.
    nlohmann::json state() const {
        auto result = client().Get("/practice/state?account=player");
        return result ? nlohmann::json::parse(result->body) : nlohmann::json();
    }
    void setState(const nlohmann::json& game) { practice("state", {{"account", "player"}, {"state", game}}); }

    /// A command's answer: its code and its data.
    struct Reply {
        int code = 0;
        nlohmann::json data;
    };
    /// Sends a command as the client does in the game, numbered after the ones before, as whoever `token` is.
    Reply call(const std::string& command, nlohmann::json data, const std::string& token) {
        data["packetId"] = ++packet_;
        auto received = send({.command = command, .data = data, .token = token});
        EXPECT_TRUE(received.json) << command;
        if (!received.json) return {};
        return {(*received.json)["code"].get<int>(), (*received.json)["data"]};
    }
    /// The same as the account logged in last.
    Reply call(const std::string& command, nlohmann::json data = nlohmann::json::object()) {
        return call(command, std::move(data), token_);
    }

    /// Whether the practice tables' cfg_error words the refusal `code`.
    static bool worded(int code) {
        std::ifstream in(std::string(TAVRIN_GATEWAY_TABLES) + "/cfg_error.json");
        for (const auto& row : nlohmann::json::parse(in))
            if (row["recordId"] == code && !row["content"].get<std::string>().empty()) return true;
        return false;
    }
    /// Expects the command to be refused with `code`, a code that cfg_error words; `name` tells the case.
    void refused(const char* name, const char* command, const nlohmann::json& data, int code) {
        EXPECT_EQ(call(command, data).code, code) << name;
        EXPECT_TRUE(worded(code)) << name;
    }

    /// The HTTP status that a request written out by hand gets, 0 for none; `megabytes` of filler follow it.
    int exchange(const std::string& request, int megabytes = 0) const {
        int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{READ_TIMEOUT_S, 0};
        ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto sendAll = [&](const std::string& bytes) {
            return ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
        };
        bool sent = ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && sendAll(request);
        const std::string filler(1 << 20, 'x');
        for (int i = 0; sent && i < megabytes; ++i) sent = sendAll(filler);
        // Only the head of the answer: the connection may be kept open after it.
        std::string answer;
        char chunk[4096];
        for (ssize_t n; answer.find("\r\n\r\n") == std::string::npos && (n = ::recv(sock, chunk, sizeof chunk, 0)) > 0;)
            answer.append(chunk, std::size_t(n));
        ::close(sock);
        // "HTTP/1.1 200 OK"
        return answer.size() > 12 ? std::atoi(answer.substr(9, 3).c_str()) : 0;
    }

    nlohmann::json practice(const std::string& path, const nlohmann::json& body) const {
        auto result = client().Post(("/practice/" + path).c_str(), body.dump(), "application/json");
        EXPECT_TRUE(result && result->status == 200) << path;
        return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
    }

    std::string token_;
    long long packet_ = 10;
    std::filesystem::path state_;
    std::unique_ptr<Server> server_;
    std::thread thread_;
    int port_ = -1;
};
