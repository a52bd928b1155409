/*
 * Collects the `--` arguments into one object of texts per runtime, and works the window size out
 * of it anew at each call of `size`. `read` has to run first, or there is no size to find.
 */
#include "LaunchOptions.h"

#include <charconv>

#include "../core/Runtime.h"

namespace {
// Sizes beyond this are typing mistakes, not windows.
constexpr int LARGEST_SIDE = 16384;

std::optional<int> side(std::string_view text) {
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number from 1 to 16384: "640px" leaves characters over and "0" is
    // too small, so neither is a side.
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > LARGEST_SIDE) return std::nullopt;
    return n;
}
}  // namespace

LaunchOptions& LaunchOptions::current() { return Runtime::current().single<LaunchOptions>(); }

void LaunchOptions::read(const std::vector<std::string>& arguments) {
    for (const auto& arg : arguments) {
        if (!arg.starts_with("--") || arg.size() == 2) continue;
        auto equals = arg.find('=');
        // An equals sign at index 2 follows the dashes directly, as in `--=5`, which has no key.
        if (equals == 2) continue;
        if (equals == std::string::npos) {
            parameters_.set(arg.substr(2), "true");
        } else {
            parameters_.set(arg.substr(2, equals - 2), arg.substr(equals + 1));
        }
    }
}

std::string LaunchOptions::version() { return TAVRIN_VERSION; }

std::optional<LaunchOptions::Size> LaunchOptions::size() const {
    const std::string& text = parameters_["size"].text();
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = side(std::string_view(text).substr(0, x));
    // Only the first x splits, so "640x960x2" leaves "960x2" as the height and gives no size.
    auto h = side(std::string_view(text).substr(x + 1));
    if (!w || !h) return std::nullopt;
    return Size{*w, *h};
}
