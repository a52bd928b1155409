#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Every body on the wire is zlib-compressed (RFC 1950), both ways.
namespace packing {
std::string compress(std::string_view bytes);
/// Nothing when the bytes are not a whole zlib stream, or unpack to more than `longest` bytes.
std::optional<std::string> decompress(std::string_view bytes,
                                      std::size_t longest = std::numeric_limits<std::size_t>::max());
}  // namespace packing

/// A request as the client sends it: {eventType, command, data}, and the JSON text that was signed.
struct Envelope {
    static constexpr int LOGIN = 1;
    static constexpr int SIGNED = 2;
    static constexpr int UNSIGNED = 3;

    int eventType = 0;
    std::string command;
    nlohmann::json data = nlohmann::json::object();
    std::string text;

    /// Reads a compressed request body; nothing when it is not zlib, unpacks to more than `longest` bytes, is not
    /// JSON or not an envelope.
    static std::optional<Envelope> read(std::string_view body, std::size_t longest);
    /// The data's `packetId` when it has a whole one.
    std::optional<long long> packetId() const;
};

/// A command's answer, {code, data}, compressed for the wire.
std::string packReply(const nlohmann::json& reply);
