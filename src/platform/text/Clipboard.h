#pragma once

#include <string>

/// The system clipboard's text, in UTF-8.
class Clipboard {
public:
    static std::string text();
    static void setText(const std::string& text);
};
