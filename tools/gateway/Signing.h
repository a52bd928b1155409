#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The members of a request's Authorization header: a JSON object of OAuth-style texts.
struct Authorization {
    std::string consumerKey;
    std::string nonce;
    std::string timestamp;
    std::string token;
    std::string signature;

    /// Reads the header's JSON text; nothing when it is not an object of the five texts.
    static std::optional<Authorization> parse(std::string_view header);
};

/// How the client signs a request, so that the gateway can check it.
namespace signing {
/// Leaves A-Z, a-z, 0-9 and - _ . ! ~ * ' ( ) alone and writes every other byte as %XX (upper-case hex).
std::string percentEncode(std::string_view text);
/// The text that is signed: the encoded name=value pairs in name order, then, when there is a body, "&" and the
/// encoded body with its blanks as "+".
std::string signingText(const Authorization& members, std::string_view body);
/// Base64 of HMAC-SHA1 of the signing text under the secret.
std::string sign(std::string_view secret, const Authorization& members, std::string_view body);
}  // namespace signing
