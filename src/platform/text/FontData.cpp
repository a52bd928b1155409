/*
 * Registers font bytes with Qt and lists the families they carry.
 */
#include "FontData.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

#include "../core/Runtime.h"
#include "FontsPrivate.h"

std::vector<std::string> FontData::add(std::string_view bytes) {
    int id = QFontDatabase::addApplicationFontFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    std::vector<std::string> families;
    if (id < 0) return families;
    // A name that fell back to the text face earlier may be installed now, so the remembered
    // lookups are dropped.
    if (Runtime::exists()) Fonts::get().familiesAdded();
    for (const QString& family : QFontDatabase::applicationFontFamilies(id)) families.push_back(family.toStdString());
    return families;
}
