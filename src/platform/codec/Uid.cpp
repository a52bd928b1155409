#include "Uid.h"

#include <QUuid>

std::string Uid::create() {
    // A version 4 id: its random bits come from the operating system's source.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}
