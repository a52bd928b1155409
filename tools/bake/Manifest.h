#pragma once

#include <QByteArray>
#include <QString>
#include <map>

/// What the last bake made from what: for each output, its content hash and the hashes of the sources it read.
/// An output whose sources all kept their hashes is not baked again.
class Manifest {
public:
    struct Entry {
        QByteArray output;
        std::map<QString, QByteArray> inputs;  // path under the art folder -> hash
    };

    /// An empty manifest when the text is missing or from another version of the format.
    static Manifest parse(const QByteArray& text);
    QByteArray text() const;

    QByteArray tool;                   // the baker that made it; another baker bakes everything again
    std::map<QString, Entry> outputs;  // path under the output folder -> entry
};
