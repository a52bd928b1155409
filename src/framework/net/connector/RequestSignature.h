#pragma once

#include <string>
#include <string_view>

/// The Authorization value of a gateway request: four OAuth-style fields and a signature over them and the body.
/// The gateway checks it its own way, which is not standard OAuth: the field values are joined unencoded, the whole
/// joined text is percent-encoded once, and the body follows with its blanks as "+".
class RequestSignature {
public:
    struct Fields {
        std::string consumerKey;
        std::string nonce;
        std::string timestamp;
        std::string token;
    };

    /// The fields of a request sent now: the signing settings, the login token, the server clock in whole seconds
    /// and a fresh nonce.
    static Fields current();

    /// What is signed: the encoded pairs, then "&" and the encoded body when there is a body.
    static std::string signingText(const Fields& fields, std::string_view body);
    /// Base64 of HMAC-SHA1 over the signing text, keyed with the secret.
    static std::string sign(std::string_view secret, std::string_view signingText);
    /// The header's value: a JSON object of the four fields and `oauth_signature`.
    static std::string header(const Fields& fields, std::string_view secret, std::string_view body);

    /// Percent-encoding that leaves letters, digits and - _ . ! ~ * ' ( ) alone.
    static std::string encode(std::string_view text);

private:
    static std::string nonce();
};
