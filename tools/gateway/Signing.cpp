/*
 * Reads the members of a JSON header and computes the signature for them. parse yields all five
 * texts or nothing, signingText joins four of them with the body into one line, and sign turns
 * that line into base64 of its HMAC-SHA1. The signature member takes no part in this, so comparing
 * it with the result is left to the caller.
 */
#include "Signing.h"

#include <nlohmann/json.hpp>

#include "Digest.h"

std::optional<Authorization> Authorization::parse(std::string_view header) {
    // With exceptions off, malformed JSON becomes a discarded value, which fails the object test
    // like any other non-object.
    auto json = nlohmann::json::parse(header, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto text = [&](const char* name) -> std::optional<std::string> {
        auto found = json.find(name);
        if (found == json.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
    auto key = text("oauth_consumer_key"), nonce = text("oauth_nonce"), timestamp = text("oauth_timestamp"),
         token = text("oauth_token"), signature = text("oauth_signature");
    if (!key || !nonce || !timestamp || !token || !signature) return std::nullopt;
    return Authorization{*key, *nonce, *timestamp, *token, *signature};
}

namespace signing {
namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not scanned again; `from`
    // must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep c >> 4 within 0 to 15, so 0xE4 becomes %E4; a negative char would give a
    // negative index.
    for (unsigned char c : text) {
        if (unreserved(c))
            out += static_cast<char>(c);
        else
            out += {'%', digits[c >> 4], digits[c & 0xF]};
    }
    return out;
}

std::string signingText(const Authorization& members, std::string_view body) {
    // Already in name order: consumer key, nonce, timestamp, token. The values go in unencoded; the whole line
    // is encoded once.
    std::string pairs = "oauth_consumer_key=" + members.consumerKey + "&oauth_nonce=" + members.nonce +
                        "&oauth_timestamp=" + members.timestamp + "&oauth_token=" + members.token;
    std::string text = percentEncode(pairs);
    if (body.empty()) return text;
    std::string encodedBody = percentEncode(body);
    // A literal plus is already %2B and a literal percent %25, so only blanks match: "a b+c" ends
    // as "a+b%2Bc".
    replaceAll(encodedBody, "%20", "+");
    return text + "&" + encodedBody;
}

std::string sign(std::string_view secret, const Authorization& members, std::string_view body) {
    return digest::base64(digest::hmacSha1(secret, signingText(members, body)));
}
}  // namespace signing
