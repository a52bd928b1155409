#pragma once

#include "platform/clip/Clip.h"
#include "platform/core/Value.h"

/// The guide's talk bubble: the first of a step's lines, in the middle of the screen just below its centre.
class GuideTalk {
public:
    /// A bubble for the first of `lines`, or empty when there is no line or it is "0" (the table's word for none).
    static Ref<Clip> create(const Value::List& lines);
    /// A bubble for `line` as it stands, even "0"; an empty text without lines.
    static Ref<Clip> show(const std::string& line);

    static constexpr const char* SYMBOL = "guideTlak";
    static constexpr const char* NO_LINE = "0";

    GuideTalk() = delete;
};
