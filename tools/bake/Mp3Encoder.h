#pragma once

#include <QByteArray>
#include <vector>

/// Encodes mono samples (-1 to 1, at the synth's rate) as a constant-rate MP3 with an info frame, which tells a
/// gapless player how much silence the encoder added at each end.
class Mp3Encoder {
public:
    static constexpr int kKbps = 96;

    static QByteArray encode(const std::vector<float>& samples, int rate);
};
