#pragma once

#include <QString>
#include <stdexcept>

/// A mistake in an art source. It carries the place, so that the build can point the author at the line.
class BakeError : public std::runtime_error {
public:
    BakeError(const QString& file, int line, const QString& message)
        : std::runtime_error(where(file, line, message).toStdString()) {}

private:
    static QString where(const QString& file, int line, const QString& message) {
        if (file.isEmpty()) return message;
        if (line <= 0) return file + ": " + message;
        return file + ":" + QString::number(line) + ": " + message;
    }
};
