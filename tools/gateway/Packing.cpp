/*
 * Unpacks and checks request bodies and packs replies. A body passes through bounded
 * decompression, then JSON parsing that does not throw, then a check of each member's kind; the
 * first failure ends the reading with no envelope. The unpacked text is kept beside the parsed
 * members, since dumping the JSON again could order or space it differently from what was signed.
 */
#include "Packing.h"

#include <climits>

#include <zlib.h>

namespace packing {
std::string compress(std::string_view bytes) {
    // The worst-case size for this input; zlib then overwrites it with the size really written, to
    // which the string is cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    ::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
               static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

std::optional<std::string> decompress(std::string_view bytes, std::size_t longest) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Tested after each chunk, so a small body that unpacks to a huge one is dropped at most
        // 16384 bytes past the limit.
        if (out.size() > longest) break;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream stops short
    }
    inflateEnd(&stream);
    // The size is tested again because the chunk that crosses the limit may also be the one that
    // ends the stream.
    if (status != Z_STREAM_END || out.size() > longest) return std::nullopt;
    return out;
}
}  // namespace packing

namespace {
// An event type is a small whole number; one that an int cannot hold is no event type at all.
std::optional<int> smallWhole(const nlohmann::json& value) {
    // Large unsigned values need their own branch: read as a long long, 18446744073709551615 would
    // become −1 and pass the range test below.
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() > INT_MAX) return std::nullopt;
    } else if (!value.is_number_integer() || value.get<long long>() < INT_MIN || value.get<long long>() > INT_MAX) {
        return std::nullopt;
    }
    return value.get<int>();
}
}  // namespace

std::optional<Envelope> Envelope::read(std::string_view body, std::size_t longest) {
    auto text = packing::decompress(body, longest);
    if (!text) return std::nullopt;
    // With exceptions off, bad JSON gives a discarded value, which the object test then refuses.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto type = json.find("eventType"), command = json.find("command"), data = json.find("data");
    auto eventType = type == json.end() ? std::nullopt : smallWhole(*type);
    if (!eventType) return std::nullopt;
    if (command == json.end() || !command->is_string()) return std::nullopt;
    // Missing data is allowed and leaves the envelope's empty object in place.
    if (data != json.end() && !data->is_object()) return std::nullopt;
    Envelope envelope;
    envelope.eventType = *eventType;
    envelope.command = command->get<std::string>();
    if (data != json.end()) envelope.data = *data;
    envelope.text = std::move(*text);
    return envelope;
}

std::optional<long long> Envelope::packetId() const {
    auto found = data.find("packetId");
    if (found == data.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<long long>();
}

std::string packReply(const nlohmann::json& reply) { return packing::compress(reply.dump()); }
