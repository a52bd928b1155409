/*
 * Computes animation curves in closed form, taking time and progress both as shares of one, and
 * looks curves up by their exact, case-sensitive names.
 */
#include "Ease.h"

namespace {
// The usual overshoot of a "back" curve: about a tenth past the end.
constexpr double kBackOvershoot = 1.70158;
}  // namespace

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return 1 - (1 - t) * (1 - t);
        case Ease::inOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::back: {
            double u = t - 1;
            // With u running from -1 to 0, the ends give 0 and 1, while t = 0.5 gives about 1.088.
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::hold: return t < 1 ? 0 : 1;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::linear;
    if (name == "in") return Ease::in;
    if (name == "out") return Ease::out;
    if (name == "inOut") return Ease::inOut;
    if (name == "back") return Ease::back;
    if (name == "hold") return Ease::hold;
    return std::nullopt;
}
