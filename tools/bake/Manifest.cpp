#include "Manifest.h"

#include <QList>

namespace {

const QByteArray kHeader = "tavrin-bake manifest 1";

}  // namespace

// One line a fact, tab-separated, sorted by path, so the file itself is stable:
//   tool HASH / output PATH HASH / <tab>input PATH HASH
Manifest Manifest::parse(const QByteArray& text) {
    Manifest m;
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines[0] != kHeader) return {};
    Entry* current = nullptr;
    for (const QByteArray& line : lines.mid(1)) {
        QList<QByteArray> f = line.split('\t');
        if (f.size() == 2 && f[0] == "tool") {
            m.tool = f[1];
        } else if (f.size() == 3 && f[0] == "output") {
            current = &m.outputs[QString::fromUtf8(f[1])];
            current->output = f[2];
        } else if (f.size() == 4 && f[0].isEmpty() && f[1] == "input" && current) {
            current->inputs[QString::fromUtf8(f[2])] = f[3];
        } else if (!line.isEmpty()) {
            return {};  // damaged: bake everything rather than trust it
        }
    }
    return m;
}

QByteArray Manifest::text() const {
    QByteArray out = kHeader + "\n" + "tool\t" + tool + "\n";
    for (const auto& [path, entry] : outputs) {
        out += "output\t" + path.toUtf8() + "\t" + entry.output + "\n";
        for (const auto& [input, hash] : entry.inputs) out += "\tinput\t" + input.toUtf8() + "\t" + hash + "\n";
    }
    return out;
}
