/*
 * Hands raw bytes to Qt's SHA-1, HMAC and hex routines by way of a `QByteArray` copy and returns
 * the result as a `std::string`.
 */
#include "Crypto.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {
QByteArray bytesOf(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }
}  // namespace

std::string Crypto::hmacSha1(std::string_view key, std::string_view message) {
    // Qt takes the message first and the key second, the reverse of this method's order.
    return QMessageAuthenticationCode::hash(bytesOf(message), bytesOf(key), QCryptographicHash::Sha1).toStdString();
}

std::string Crypto::sha1(std::string_view bytes) {
    return QCryptographicHash::hash(bytesOf(bytes), QCryptographicHash::Sha1).toStdString();
}

std::string Crypto::hex(std::string_view bytes) { return bytesOf(bytes).toHex().toStdString(); }
