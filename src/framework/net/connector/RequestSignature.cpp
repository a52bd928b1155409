/*
 * Builds the Authorization value of a request. `current` gathers the fields, `signingText` joins
 * and encodes them with the body, `sign` computes the HMAC, and `header` writes the fields
 * together with the signature. The same `Fields` object must serve both the signing and the
 * header, since each call of `current` draws a new nonce.
 */
#include "RequestSignature.h"

#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "framework/core/Config.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/core/Value.h"

namespace {
constexpr double msPerSecond = 1000;

bool keptAsIs(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

// Expects text that `encode` has already treated: "a%20b" becomes "a+b". A plus in the source is
// "%2B" by then and a literal "%20" is "%2520", so neither is mistaken for a blank.
std::string blanksAsPlus(std::string encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded.compare(i, 3, "%20") == 0) {
            out += '+';
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}
}  // namespace

RequestSignature::Fields RequestSignature::current() {
    const auto& keys = Config::internal();
    // The clock counts milliseconds and the cast drops the fraction: 1999 gives "1".
    auto seconds = static_cast<std::int64_t>(Config::systemTime() / msPerSecond);
    return {keys.consumerKey, nonce(), std::to_string(seconds), keys.token};
}

// A random real in [0, 1) with five significant digits, trailing zeros kept ("0.072310").
std::string RequestSignature::nonce() {
    std::random_device seed;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return fmt::format("{:#.5g}", unit(seed));
}

std::string RequestSignature::encode(std::string_view text) {
    std::string out;
    // Read as unsigned, so bytes from 0x80 up give two hex digits: 0xE4 becomes "%E4". Multi-byte
    // characters are encoded byte by byte.
    for (unsigned char c : text) out += keptAsIs(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return out;
}

std::string RequestSignature::signingText(const Fields& fields, std::string_view body) {
    // The fields in the order of their names.
    std::string pairs = "oauth_consumer_key=" + fields.consumerKey + "&oauth_nonce=" + fields.nonce +
                        "&oauth_timestamp=" + fields.timestamp + "&oauth_token=" + fields.token;
    // Encoding the joined text also turns its separators into "%3D" and "%26"; the "&" before the
    // body is added afterwards and stays plain.
    std::string text = encode(pairs);
    if (!body.empty()) text += "&" + blanksAsPlus(encode(body));
    return text;
}

std::string RequestSignature::sign(std::string_view secret, std::string_view signingText) {
    return Base64::encode(Crypto::hmacSha1(secret, signingText));
}

std::string RequestSignature::header(const Fields& fields, std::string_view secret, std::string_view body) {
    return Json::write(Value{{"oauth_consumer_key", fields.consumerKey},
                             {"oauth_timestamp", fields.timestamp},
                             {"oauth_nonce", fields.nonce},
                             {"oauth_token", fields.token},
                             {"oauth_signature", sign(secret, signingText(fields, body))}});
}
