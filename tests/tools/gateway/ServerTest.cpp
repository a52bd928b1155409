#include <cstdint>
#include <cstdlib>

#include "GatewayFixture.h"

namespace {
// The kernel's figures of a connection, as far as the count of segments that brought data in. The kernel only ever
// adds to their end; the C library's copy of them stops before that count.
struct SegmentsIn {
    tcp_info common;
    std::uint64_t pacingRate, maxPacingRate, bytesAcked, bytesReceived;
    std::uint32_t segmentsOut, segmentsIn, notSent, minRoundTrip, withData;
};

// Reads one whole answer of a stated length; false when the connection ends first.
bool readAnswer(int sock) {
    std::string answer;
    char chunk[4096];
    for (;;) {
        std::size_t end = answer.find("\r\n\r\n");
        if (end != std::string::npos) {
            std::size_t length = answer.find("Content-Length: ");
            if (length == std::string::npos) return false;
            if (answer.size() >= end + 4 + std::strtoul(answer.c_str() + length + 16, nullptr, 10)) return true;
        }
        ssize_t n = ::recv(sock, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        answer.append(chunk, std::size_t(n));
    }
}
}  // namespace

class ServerTest : public GatewayFixture {};

// A head and its body go out in one write, and so in one segment: written apart, on a kept connection the body
// waited for the client to acknowledge the head, tens of milliseconds for every command.
TEST_F(ServerTest, EachAnswerOnAKeptConnectionComesInOneSegment) {
    std::string body =
        packing::compress(envelope({.eventType = 3, .command = "TIME_STAMP", .data = {{"packetId", 2}}}));
    std::string request =
        "POST /gateway HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{READ_TIMEOUT_S, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    constexpr std::uint32_t answers = 3;
    for (std::uint32_t i = 0; i < answers; ++i) {
        ASSERT_EQ(::send(sock, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
        ASSERT_TRUE(readAnswer(sock)) << "answer " << i;
    }
    SegmentsIn figures{};
    socklen_t size = sizeof figures;
    ASSERT_EQ(::getsockopt(sock, IPPROTO_TCP, TCP_INFO, &figures, &size), 0);
    ::close(sock);
    ASSERT_GE(size, sizeof figures) << "this kernel does not count the segments";
    EXPECT_EQ(figures.withData, answers);
}
