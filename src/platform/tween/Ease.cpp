/*
 * Turns a share of time into a share of the way: linear and hold are answered directly, the others
 * by a Qt curve looked up in a table by enumeration value.
 */
#include "Ease.h"

#include <QEasingCurve>
#include <array>

namespace {
// In the order of the enumeration.
constexpr std::array curves{
    QEasingCurve::Linear,     QEasingCurve::InQuad,     QEasingCurve::OutQuad,     QEasingCurve::InOutQuad,
    QEasingCurve::InCubic,    QEasingCurve::OutCubic,   QEasingCurve::InOutCubic,  QEasingCurve::InQuart,
    QEasingCurve::OutQuart,   QEasingCurve::InOutQuart, QEasingCurve::InQuint,     QEasingCurve::OutQuint,
    QEasingCurve::InOutQuint, QEasingCurve::InSine,     QEasingCurve::OutSine,     QEasingCurve::InOutSine,
    QEasingCurve::InExpo,     QEasingCurve::OutExpo,    QEasingCurve::InOutExpo,   QEasingCurve::InCirc,
    QEasingCurve::OutCirc,    QEasingCurve::InOutCirc,  QEasingCurve::InBack,      QEasingCurve::OutBack,
    QEasingCurve::InOutBack,  QEasingCurve::InElastic,  QEasingCurve::OutElastic,  QEasingCurve::InOutElastic,
    QEasingCurve::InBounce,   QEasingCurve::OutBounce,  QEasingCurve::InOutBounce,
};
// Checks the count, not the order. hold stands after bounceInOut and has no curve, so eased() must
// answer it before the table is indexed.
static_assert(curves.size() == static_cast<std::size_t>(Ease::bounceInOut) + 1);

// An elastic curve swings out to its full way and settles in three tenths of its time.
constexpr double elasticAmplitude = 1.0;
constexpr double elasticPeriod = 0.3;

QEasingCurve curveOf(Ease ease) {
    QEasingCurve curve(curves[static_cast<std::size_t>(ease)]);
    // Relies on the elastic values being neighbours in the enumeration.
    if (ease >= Ease::elasticIn && ease <= Ease::elasticInOut) {
        curve.setAmplitude(elasticAmplitude);
        curve.setPeriod(elasticPeriod);
    }
    return curve;
}
}  // namespace

double eased(Ease ease, double t) {
    if (ease == Ease::linear) return t;
    if (ease == Ease::hold) return t < 1 ? 0 : 1;
    // Both ends are exact, so a curve that overshoots on the way still sets out from 0 and lands
    // on 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curveOf(ease).valueForProgress(t);
}
