#pragma once

#include <string>
#include <string_view>

/// The few digests the gateway needs, written out here so that it stands on its own: SHA-1 and HMAC-SHA1 for the
/// request signatures, MD5 for the table versions, and Base64 to carry the signature as text.
namespace digest {
/// The 20 raw bytes of SHA-1 (FIPS 180-4).
std::string sha1(std::string_view bytes);
/// The 20 raw bytes of HMAC-SHA1 (RFC 2104) of `message` under `key`.
std::string hmacSha1(std::string_view key, std::string_view message);
/// The 16 raw bytes of MD5 (RFC 1321).
std::string md5(std::string_view bytes);
/// Raw bytes as lower-case hex, two digits each.
std::string hex(std::string_view bytes);
/// Standard Base64 (RFC 4648) with its trailing "=", no line breaks.
std::string base64(std::string_view bytes);
}  // namespace digest
