#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// Without a windowing system there is no clipboard: it reads as empty.
QClipboard* board() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }
}  // namespace

std::string Clipboard::text() {
    QClipboard* board = ::board();
    return board ? board->text().toStdString() : std::string();
}

void Clipboard::setText(const std::string& text) {
    if (QClipboard* board = ::board()) board->setText(QString::fromStdString(text));
}
