#include "Base64.h"

#include <QByteArray>

namespace {
QByteArray bytesOf(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }
}  // namespace

std::string Base64::encode(std::string_view bytes) { return bytesOf(bytes).toBase64().toStdString(); }

std::optional<std::string> Base64::decode(std::string_view text) {
    // Qt forgives a missing end; we do not, so that a cut-off text is seen as such.
    if (text.size() % 4 != 0) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(bytesOf(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decoded.decoded.toStdString();
}
