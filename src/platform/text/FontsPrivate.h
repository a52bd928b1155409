#pragma once

// Private to the platform: which installed family a format's face stands for, and the font to draw it with.

#include <QFont>
#include <QString>
#include <map>

#include "../core/Object.h"
#include "TextFormat.h"

/// The two faces the game is set in, looked up among the installed families when first needed. The skins name them
/// "title" (the brush face, for titles and buttons) and "text" (running text, and every digit, since the brush
/// face's 9 reads as q); any face that is not installed is set in the running-text face.
class Fonts : public Object {
public:
    Fonts();

    /// The single instance of the running runtime.
    static Fonts& get();

    QString family(const std::string& face) const;
    /// Whether the face is drawn in the brush face, whose digits must come from the running-text face.
    bool isTitle(const std::string& face) const { return family(face) == title_ && title_ != text_; }
    QFont font(const TextFormat& format) const;
    /// Fonts registered from data during the run: faces asked for by name are looked up afresh.
    void familiesAdded() { named_.clear(); }

private:
    QString title_;
    QString text_;
    // Faces asked for by name, and the family each is drawn in.
    mutable std::map<std::string, QString> named_;
};
