#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Animations.h"
#include "ArtFiles.h"
#include "Drawings.h"
#include "Manifest.h"
#include "Resolver.h"

/// Turns the art folder into the build's assets and battle animations. Every output is baked in memory first; only when
/// all of them succeeded are the changed ones written, each under a temporary name and then renamed, so a failed bake
/// leaves the last good assets as they were.
class Baker {
public:
    struct Report {
        QStringList written, kept, removed;  // output paths
        QStringList errors;                  // "FILE:LINE: message"
        bool ok() const { return errors.isEmpty(); }
    };

    static constexpr const char* kManifest = ".bake-manifest";

    /// `tool` identifies this baker (a hash of its program), so that a changed baker bakes everything again.
    Baker(const QString& artDir, const QString& outDir, const QByteArray& tool);
    Report run();

private:
    struct Job {
        QString output;  // under the output folder
        std::function<QByteArray()> bake;
    };

    std::vector<Job> jobs(QStringList& errors);
    void skinJobs(const QString& file, std::vector<Job>& out);
    void movieJobs(const QString& file, std::vector<Job>& out);
    void pictureJobs(const QString& file, std::vector<Job>& out);
    void tuneJobs(const QString& file, std::vector<Job>& out);
    void animationJobs(const QString& file, std::vector<Job>& out);
    bool unchanged(const Manifest::Entry& entry, const QString& output);

    QString outDir_;
    QByteArray tool_;
    ArtFiles files_;
    Drawings drawings_{files_};
    Resolver resolver_{files_, drawings_};
    Animations animations_{files_, drawings_};
};
