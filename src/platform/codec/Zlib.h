#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// zlib streams (RFC 1950: a small header, deflated data, an Adler-32 check), as the gateway's packets use them.
class Zlib {
public:
    struct Result {
        std::string bytes;
        /// Why it failed; empty on success.
        std::string error;
        explicit operator bool() const noexcept { return error.empty(); }
    };

    static std::string compress(std::string_view bytes);
    /// Fails, without growing past it, on a stream that inflates to more than `limit` bytes; fails as well on a
    /// broken or cut-off stream and on bytes after its end.
    static Result uncompress(std::string_view bytes, std::size_t limit);
};
