#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

/// Writes one action of a battle animation: its frames packed into one PNG atlas behind a table that says where
/// each frame lies in the atlas and where the sprite's origin lies in the frame. Big-endian throughout:
///
///     int16 format (1), int16 offX (0), int16 offY (0), int16 frame count,
///     a record a frame of six int16: width, height, ox, oy, x, y,
///     int32 atlas length, the atlas.
///
/// The game places a frame's top-left corner at (-ox, -oy) from the sprite's origin.
class AnimationFile {
public:
    static constexpr int kFormat = 1;
    static constexpr int kHeaderBytes = 8;
    static constexpr int kRecordBytes = 12;
    /// Wide enough for a figure's whole action in a few rows, narrow enough for any phone's texture limit.
    static constexpr int kAtlasWidth = 2048;

    struct Frame {
        QImage image;        // already cropped to its paint
        int ox = 0, oy = 0;  // where the origin lies in it, in pixels
    };

    /// Frames that come out the same share one rectangle of the atlas. `file:line` is who asked, for errors.
    static QByteArray write(const std::vector<Frame>& frames, const QString& file, int line);
};
