#include <QFile>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>
#include <lame/lame.h>

#include "ArtTree.h"
#include "BakeError.h"
#include "TuneSynth.h"
#include "XmlReader.h"

namespace {

/// The MP3's samples, decoded with the encoder's own decoder, without the silence the encoder added at each end.
std::vector<short> decode(QByteArray mp3) {
    hip_t hip = hip_decode_init();
    std::vector<short> all;
    std::vector<short> left(1152 * 8), right(1152 * 8);
    mp3data_struct info{};
    int delay = 0, padding = 0;
    constexpr int kChunk = 1024;
    for (int at = 0; at < mp3.size(); at += kChunk) {
        auto* bytes = reinterpret_cast<unsigned char*>(mp3.data() + at);
        size_t size = size_t(std::min<int>(kChunk, int(mp3.size()) - at));
        // One call decodes at most a frame; the rest waits for calls without new bytes.
        for (int n = hip_decode1_headersB(hip, bytes, size, left.data(), right.data(), &info, &delay, &padding); n > 0;
             n = hip_decode1_headersB(hip, bytes, 0, left.data(), right.data(), &info, &delay, &padding))
            all.insert(all.end(), left.begin(), left.begin() + n);
    }
    hip_decode_exit(hip);
    // The decoder itself lags 529 samples behind the encoder's delay.
    size_t skip = size_t(delay + 529), trim = size_t(std::max(0, padding - 529));
    if (all.size() < skip + trim) return {};
    return std::vector<short>(all.begin() + long(skip), all.end() - long(trim));
}

Element parse(const char* xml) { return XmlReader::parse(xml, "tunes/t.xml"); }

}  // namespace

// The game's own click, as the build bakes it from this repository's art folder.
TEST(Tune, TheClickIsAShortDecodableMp3) {
    QFile source(QString(TAVRIN_ART_DIR) + "/tunes/click.xml");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    Element tune = XmlReader::parse(source.readAll(), "tunes/click.xml");
    double seconds = tune.attribute("seconds")->toDouble();
    ArtTree tree;
    tree.write("tunes/click.xml", tune.markup().toUtf8());
    Baker::Report report = tree.bake();
    ASSERT_TRUE(report.ok()) << report.errors.join("\n").toStdString();
    std::vector<short> samples = decode(tree.output("assets/sound/click.mp3"));
    EXPECT_NEAR(double(samples.size()) / TuneSynth::kRate, seconds, 0.002);
    short peak = 0;
    for (short s : samples) peak = std::max<short>(peak, short(std::abs(s)));
    EXPECT_GT(peak, 8000);  // a knock, not silence
}

TEST(Tune, LastsItsBeatsAndALoopRingsIntoItsHead) {
    // Four beats at 120: two seconds; the last pluck rings on past the end of the loop.
    const char* source = R"~(<tune path="assets/sound/x.mp3" tempo="120" beats="4" loop="%1">
        <voice instrument="pluck" step="1">. . . 6'</voice></tune>)~";
    std::vector<float> loop = TuneSynth::render(parse(QString(source).arg("true").toUtf8()));
    std::vector<float> once = TuneSynth::render(parse(QString(source).arg("false").toUtf8()));
    ASSERT_EQ(loop.size(), size_t(2 * TuneSynth::kRate));
    auto energy = [](const std::vector<float>& s, size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += s[i] * s[i];
        return e;
    };
    EXPECT_GT(energy(loop, 0, 2000), 0.01);
    EXPECT_EQ(energy(once, 0, 2000), 0.0);
    // Across the seam the wave goes on like anywhere else: no jump larger than the wave's own steps.
    double step = 0;
    for (size_t i = loop.size() - 2000; i + 1 < loop.size(); ++i)
        step = std::max(step, double(std::abs(loop[i + 1] - loop[i])));
    EXPECT_LE(std::abs(loop.front() - loop.back()), step * 1.5);
}

TEST(Tune, MistakesNameTheirLine) {
    for (auto [xml, error] :
         {std::pair{"<tune>\n<voice instrument=\"harp\">1</voice></tune>", "tunes/t.xml:2: instrument"},
          std::pair{"<tune>\n<voice instrument=\"pluck\">1 4</voice></tune>", "tunes/t.xml:2: '4' is not"},
          std::pair{"<tune tempo=\"fast\"/>", "tunes/t.xml:1: tempo"}}) {
        try {
            TuneSynth::render(parse(xml));
            ADD_FAILURE() << xml;
        } catch (const BakeError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, strlen(error)), error);
        }
    }
}
