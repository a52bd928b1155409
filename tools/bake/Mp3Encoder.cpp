#include "Mp3Encoder.h"

#include <cstring>
#include <stdexcept>

#include <lame/lame.h>

QByteArray Mp3Encoder::encode(const std::vector<float>& samples, int rate) {
    lame_t lame = lame_init();
    if (!lame) throw std::runtime_error("the MP3 encoder does not start");
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kKbps);
    lame_set_quality(lame, 2);
    // No tags with encoder versions or dates: the same tune must give the same bytes.
    lame_set_write_id3tag_automatic(lame, 0);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder refuses its settings");
    }
    // LAME's own bound on the output of one call.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), int(samples.size()), out.data(),
                                          int(out.size()));
    int tail = n < 0 ? n : lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    if (n < 0 || tail < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder failed");
    }
    QByteArray mp3(reinterpret_cast<const char*>(out.data()), n + tail);
    // The first frame was kept free for the info frame, which is only known now.
    unsigned char tag[2880];
    size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= size_t(mp3.size())) std::memcpy(mp3.data(), tag, tagSize);
    lame_close(lame);
    return mp3;
}
