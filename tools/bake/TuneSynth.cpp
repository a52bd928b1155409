#include "TuneSynth.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "BakeError.h"
#include "Expression.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// How long a string rings on after its note ends, and how fast it fades then.
constexpr double kStringRing = 1.2;
constexpr double kStringFade = 0.25;
// A sound (not a loop) that sets no length lets its last note ring this long.
constexpr double kSoundTail = 1.0;
// A sound ends with a fade this short, so the player's stop is not a click.
constexpr double kEndFade = 0.005;

[[noreturn]] void fail(const Element& e, const QString& message) { throw BakeError(e.file, e.line, message); }

double number(const Element& e, const QString& key, double fallback, double least, double most) {
    const QString* v = e.attribute(key);
    if (!v) return fallback;
    double n;
    if (!Value::parseNumber(*v, &n) || n < least || n > most)
        fail(
            e,
            QString("%1=\"%2\" is not a number from %3 to %4").arg(key, *v, Value::format(least), Value::format(most)));
    return n;
}

/// Deterministic noise, so that the same source always gives the same file.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

struct Note {
    double start, length, frequency;  // seconds, seconds, Hz
};

using Buffer = std::vector<float>;

void add(Buffer& out, size_t at, size_t i, float v) {
    if (at + i >= out.size()) out.resize(at + i + 1, 0.0f);
    out[at + i] += v;
}

// Karplus–Strong: a burst of noise circulating in a delay line one period long, softened a little each trip.
void pluck(Buffer& out, const Note& n, Noise& noise) {
    size_t period = std::max<size_t>(2, size_t(std::lround(TuneSynth::kRate / n.frequency)));
    std::vector<float> line(period);
    float previous = 0;
    for (float& s : line) s = previous = 0.5f * (previous + noise.next());  // a darker burst sounds less harsh
    size_t total = size_t((n.length + kStringRing) * TuneSynth::kRate);
    size_t held = size_t(n.length * TuneSynth::kRate);
    size_t at = size_t(n.start * TuneSynth::kRate);
    for (size_t i = 0; i < total; ++i) {
        size_t k = i % period;
        float s = line[k];
        line[k] = 0.996f * 0.5f * (s + line[(k + 1) % period]);
        double fade = i < held ? 1.0 : std::exp(-double(i - held) / (kStringFade * TuneSynth::kRate));
        add(out, at, i, float(s * fade));
    }
}

// Two inharmonic modes that die within a few hundredths of a second, and a tick of noise for the strike.
void block(Buffer& out, const Note& n, Noise& noise) {
    size_t at = size_t(n.start * TuneSynth::kRate);
    size_t total = size_t(0.15 * TuneSynth::kRate);
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / TuneSynth::kRate;
        double v = std::sin(kTwoPi * n.frequency * t) * std::exp(-t / 0.025) +
                   0.5 * std::sin(kTwoPi * 2.76 * n.frequency * t) * std::exp(-t / 0.012) +
                   0.3 * noise.next() * std::exp(-t / 0.002);
        add(out, at, i, float(v));
    }
}

// A skin drum: a tone that falls quickly to its pitch and fades, over a short thud of noise.
void drum(Buffer& out, const Note& n, Noise& noise) {
    size_t at = size_t(n.start * TuneSynth::kRate);
    size_t total = size_t(0.8 * TuneSynth::kRate);
    double phase = 0;
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / TuneSynth::kRate;
        phase += kTwoPi * n.frequency * (1 + 1.5 * std::exp(-t / 0.03)) / TuneSynth::kRate;
        double v = std::sin(phase) * std::exp(-t / 0.25) + 0.3 * noise.next() * std::exp(-t / 0.01);
        add(out, at, i, float(v));
    }
}

/// The frequency of the key's tonic in `octave` (scientific numbering: A4 is 440 Hz).
double tonic(const Element& tune, int octave) {
    static const QRegularExpression written("^([A-G])([#b]?)$");
    QString key = tune.attribute("key", "D");
    auto m = written.match(key);
    if (!m.hasMatch()) fail(tune, QString("key=\"%1\" is not a note like D, F# or Bb").arg(key));
    static const int classes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int pitchClass = classes[m.captured(1)[0].unicode() - 'A'];
    if (m.captured(2) == "#") ++pitchClass;
    if (m.captured(2) == "b") --pitchClass;
    int midi = 12 * (octave + 1) + pitchClass;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// "1 2 3 5 | 6' - . 5," as notes: degrees of the pentatonic scale, ' an octave up, , an octave down,
/// - holds the note before, . rests, | only helps the eye.
std::vector<Note> notes(const Element& voice, double base, double stepSeconds, double* end) {
    static const QRegularExpression token("^([12356])(['’]*|,*)$");
    static const int semitones[] = {0, 0, 2, 4, 0, 7, 9};
    std::vector<Note> out;
    double time = 0;
    bool holding = false;
    for (const QString& t : voice.innerText().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        if (t == "|") continue;
        if (t == "-") {
            if (!holding) fail(voice, "'-' holds nothing");
            out.back().length += stepSeconds;
        } else if (t == ".") {
            holding = false;
        } else {
            auto m = token.match(t);
            if (!m.hasMatch()) fail(voice, QString("'%1' is not a note: 1 2 3 5 6 (with ' or ,), - or .").arg(t));
            int degree = m.captured(1).toInt();
            int shift = m.captured(2).startsWith(',') ? -int(m.captured(2).size()) : int(m.captured(2).size());
            out.push_back({time, stepSeconds, base * std::pow(2.0, (semitones[degree] + 12 * shift) / 12.0)});
            holding = true;
        }
        time += stepSeconds;
    }
    *end = time;
    return out;
}

}  // namespace

std::vector<float> TuneSynth::render(const Element& tune) {
    if (tune.name != "tune") fail(tune, "a tune source is a <tune>");
    for (const auto& [key, value] : tune.attributes)
        if (!QStringList{"path", "tempo", "key", "seconds", "beats", "loop", "volume"}.contains(key))
            fail(tune, QString("<tune> has no attribute '%1'").arg(key));
    double tempo = number(tune, "tempo", 120, 20, 400);
    double beat = 60.0 / tempo;
    double volume = number(tune, "volume", 0.5, 0, 1);
    QString loopText = tune.attribute("loop", "false");
    if (loopText != "true" && loopText != "false") fail(tune, "loop is true or false");
    bool loop = loopText == "true";

    Buffer mix;
    double musicEnd = 0;
    int index = 0;
    for (const Element& voice : tune.children) {
        if (voice.name != "voice") fail(voice, "a <tune> holds only <voice>s");
        for (const auto& [key, value] : voice.attributes)
            if (!QStringList{"instrument", "step", "volume", "octave"}.contains(key))
                fail(voice, QString("<voice> has no attribute '%1'").arg(key));
        QString instrument = voice.attribute("instrument", "");
        // Each instrument sounds in its own register unless the voice moves it.
        int register_ = instrument == "pluck" ? 4 : instrument == "block" ? 6 : instrument == "drum" ? 2 : -1;
        if (register_ < 0) fail(voice, QString("instrument=\"%1\" is not pluck, block or drum").arg(instrument));
        int octave = register_ + int(number(voice, "octave", 0, -3, 3));
        double step = number(voice, "step", 0.5, 1.0 / 64, 64) * beat;
        float gain = float(number(voice, "volume", 1, 0, 1));
        Buffer own;
        Noise noise(++index);
        double end = 0;
        for (const Note& n : notes(voice, tonic(tune, octave), step, &end)) {
            if (instrument == "pluck") pluck(own, n, noise);
            if (instrument == "block") block(own, n, noise);
            if (instrument == "drum") drum(own, n, noise);
        }
        musicEnd = std::max(musicEnd, end);
        if (own.size() > mix.size()) mix.resize(own.size(), 0.0f);
        for (size_t i = 0; i < own.size(); ++i) mix[i] += gain * own[i];
    }

    double seconds = tune.attribute("seconds") ? number(tune, "seconds", 0, 0.01, 600)
                     : tune.attribute("beats") ? number(tune, "beats", 0, 0.25, 4096) * beat
                     : loop                    ? musicEnd
                                               : musicEnd + kSoundTail;
    size_t length = size_t(std::lround(seconds * kRate));
    if (length == 0) fail(tune, "the tune has no length");
    Buffer out(length, 0.0f);
    for (size_t i = 0; i < mix.size(); ++i) {
        // A loop's tail rings on into its head, so the seam sounds like any other moment.
        if (i < length)
            out[i] += mix[i];
        else if (loop)
            out[i % length] += mix[i];
    }
    if (!loop) {
        size_t fade = std::min(length, size_t(kEndFade * kRate));
        for (size_t i = 0; i < fade; ++i) out[length - 1 - i] *= float(i) / float(fade);
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : out) s *= float(volume) / peak;
    return out;
}
