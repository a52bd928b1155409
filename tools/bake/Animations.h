#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "ArtFiles.h"
#include "Drawings.h"

/// The battle's frame animations of `animations/`: each `<set>` holds `<action>`s, and each action, painted frame
/// by frame from posed puppets and drawings, becomes one file under `ftData/` (see AnimationFile).
class Animations {
public:
    /// One action's file, as far as listing it needs: where it goes and where it comes from.
    struct Output {
        QString path;  // under the output folder
        QString file;  // the animations file
        QString set, label;
        size_t setIndex = 0, actionIndex = 0;  // in the file, once worked out
    };

    /// The labels of the actions, by action number.
    static const QStringList& labels();
    /// The actions that the battle asks for without the set's folder, the first time a figure plays them.
    static bool bare(const QString& label);

    Animations(ArtFiles& files, Drawings& drawings) : files_(files), drawings_(drawings) {}

    /// The outputs of one animations file. Throws BakeError on a mistake in the sets themselves.
    std::vector<Output> list(const QString& file);
    /// The bytes of one output.
    QByteArray bake(const Output& output);

private:
    ArtFiles& files_;
    Drawings& drawings_;
};
