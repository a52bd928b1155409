#pragma once

/// The data formats a loader can hand back its content in.
struct ResourceType {
    static constexpr const char* TEXT_DATA_FORMAT = "text";
    static constexpr const char* XML_DATA_FORMAT = "xml";
    static constexpr const char* JSON_DATA_FORMAT = "json";
    static constexpr const char* BINARY_DATA_FORMAT = "binary";
    // Kept as text: these have no reading of their own.
    static constexpr const char* ASSET_FORMAT = "asset";
    static constexpr const char* STREAM_FORMAT = "stream";
    static constexpr const char* FONT_FORMAT = "font";
};
