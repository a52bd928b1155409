#pragma once

#include <string>
#include <string_view>

/// The digests that signing the gateway's requests needs.
class Crypto {
public:
    /// The 20 raw bytes of HMAC-SHA1 (RFC 2104) of `message` under `key`.
    static std::string hmacSha1(std::string_view key, std::string_view message);
    static std::string sha1(std::string_view bytes);
    /// Bytes as lower-case hex, two digits each.
    static std::string hex(std::string_view bytes);
};
