/*
 * Turns the face names of text formats into installed font families and builds the QFont for a
 * format. The constructor settles the title and text families once; other names are looked up on
 * demand in family() and remembered in named_, which familiesAdded() empties.
 */
#include <QFontDatabase>
#include <QStringList>
#include <cmath>

#include "../core/Runtime.h"
#include "FontsPrivate.h"

namespace {

const QString kTitleFamily = QStringLiteral("LXGW WenKai");
const QString kTextFamily = QStringLiteral("WenQuanYi Micro Hei");
constexpr double kFallbackSize = 20;

bool installed(const QStringList& families, const QString& family) {
    return families.contains(family, Qt::CaseInsensitive);
}

}  // namespace

Fonts::Fonts() {
    QStringList families = QFontDatabase::families();
    // Without the running-text face we can only hope that the system's default reads Chinese.
    text_ = installed(families, kTextFamily) ? kTextFamily : QFont().defaultFamily();
    // Without the title family both members are equal, and isTitle() is then false for every face.
    title_ = installed(families, kTitleFamily) ? kTitleFamily : text_;
}

Fonts& Fonts::get() { return Runtime::current().single<Fonts>(); }

QString Fonts::family(const std::string& face) const {
    if (face == "title") return title_;
    if (face == "text" || face.empty()) return text_;
    auto known = named_.find(face);
    if (known != named_.end()) return known->second;
    QString asked = QString::fromStdString(face);
    // A match gives back the stored spelling, so "lxgw wenkai" yields title_ itself and the exact
    // comparison in isTitle() holds.
    QString family = asked.compare(title_, Qt::CaseInsensitive) == 0  ? title_
                     : asked.compare(text_, Qt::CaseInsensitive) == 0 ? text_
                     : installed(QFontDatabase::families(), asked)    ? asked
                                                                      : text_;
    // Fallbacks are remembered too, so a missing face is searched for just once until new fonts
    // are added.
    named_.emplace(face, family);
    return family;
}

QFont Fonts::font(const TextFormat& f) const {
    QFont font;
    font.setFamilies({family(f.font.value_or("text"))});
    // Qt wants a pixel size above zero: 13.5 becomes 14, and 0.3 would round to 0 but is raised to
    // 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size.value_or(kFallbackSize)))));
    font.setBold(f.bold.value_or(false));
    font.setItalic(f.italic.value_or(false));
    font.setUnderline(f.underline.value_or(false));
    if (f.letterSpacing && *f.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, *f.letterSpacing);
    // Unhinted outlines keep widths the same at every scale, so a line wraps alike in every window size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
