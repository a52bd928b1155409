/*
 * Compresses in one call and inflates piece by piece, so that the size of the output can be
 * checked as it grows. Corrupt data, a passed limit, a cut-off stream and trailing bytes come back
 * as an error with no bytes, while zlib failing to start or to compress throws.
 */
#include "Zlib.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <zlib.h>

namespace {
constexpr std::size_t chunkSize = 64 * 1024;

// zlib's input pointer is not const by default, though it only reads through it.
Bytef* input(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }

// An inflating stream that ends itself however the work leaves it.
class Inflater {
public:
    Inflater() {
        if (inflateInit(&stream_) != Z_OK) throw std::runtime_error("zlib could not start inflating");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
};

std::string brokenText(const z_stream& stream) {
    return fmt::format("broken zlib stream at byte {}: {}", stream.total_in, stream.msg ? stream.msg : "bad data");
}
}  // namespace

std::string Zlib::compress(std::string_view bytes) {
    // compressBound gives the worst case, so the output always fits. compress2 takes size as the
    // room available and sets it to the length written, hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size, input(bytes), static_cast<uLong>(bytes.size()),
                           Z_DEFAULT_COMPRESSION);
    if (result != Z_OK) throw std::runtime_error("zlib could not compress");
    out.resize(size);
    return out;
}

Zlib::Result Zlib::uncompress(std::string_view bytes, std::size_t limit) {
    Inflater inflater;
    z_stream& stream = inflater.stream();
    stream.next_in = input(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    Result result;
    std::vector<Bytef> chunk(chunkSize);
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = chunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) return {{}, brokenText(stream)};
        std::size_t produced = chunkSize - stream.avail_out;
        // Checked before appending, so the result never exceeds the limit. With a limit of 100000,
        // a first full chunk brings 65536 bytes and is kept; a second would make 131072 and is
        // refused.
        if (result.bytes.size() + produced > limit)
            return {{}, fmt::format("zlib stream inflates past its limit of {} bytes", limit)};
        result.bytes.append(reinterpret_cast<const char*>(chunk.data()), produced);
        // Without input left and without room used, the stream has stopped short of its end.
        if (status == Z_BUF_ERROR || (stream.avail_in == 0 && produced == 0 && status != Z_STREAM_END))
            return {{}, fmt::format("zlib stream cut off after {} bytes", stream.total_in)};
    }
    // inflate stops at the end of the stream and leaves what follows unread, so input left over
    // here is not part of it.
    if (stream.avail_in != 0) return {{}, fmt::format("{} bytes after the end of the zlib stream", stream.avail_in)};
    return result;
}
