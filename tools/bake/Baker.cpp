/*
 * Brings the output folder in line with the art sources and reports what was written, kept or
 * removed. Listers turn each source file into jobs, an output path with a deferred bake; `run`
 * skips the jobs whose manifest entry still holds, bakes the rest into memory, and touches the
 * disk only if no error came up. Listing and baking share one `ArtFiles`, whose read log restarts
 * before each bake so that the manifest records that output's own inputs. The manifest goes to
 * disk last, after the outputs it describes.
 */
#include "Baker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <map>
#include <set>

#include "BakeError.h"
#include "ClipWriter.h"
#include "Expander.h"
#include "Mp3Encoder.h"
#include "PictureBaker.h"
#include "TuneSynth.h"

namespace {

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray readFile(const QString& path, bool* found = nullptr) {
    QFile f(path);
    bool ok = f.open(QIODevice::ReadOnly);
    if (found) *found = ok;
    return ok ? f.readAll() : QByteArray();
}

const Element& rootOf(ArtFiles& files, const QString& file, const QString& tag) {
    const Element& root = files.xml(file);
    if (root.name != tag) throw BakeError(file, root.line, QString("this file holds a <%1>").arg(tag));
    return root;
}

/// An output path as a source gives it: under one of `roots` (`assets/` unless given), with no way out of it,
/// ending in one of `endings`.
QString outputPath(const Element& e, const QStringList& endings, const QStringList& roots = {"assets/"}) {
    QString path = e.attribute("path", "");
    bool ends = std::any_of(endings.begin(), endings.end(), [&](const QString& x) { return path.endsWith(x); });
    bool rooted = std::any_of(roots.begin(), roots.end(), [&](const QString& x) { return path.startsWith(x); });
    // The prefix alone is not enough: `assets/../x.png` starts with `assets/` and ends with
    // `.png`, yet would land outside that folder. A missing path is empty and fails the prefix
    // test.
    if (!rooted || path.contains("..") || path.contains('\\') || path.contains("//") || !ends)
        throw BakeError(e.file, e.line,
                        QString("path=\"%1\" must be under %2 and end with %3")
                            .arg(path, roots.join(" or "), endings.join(" or ")));
    return path;
}

}  // namespace

Baker::Baker(const QString& artDir, const QString& outDir, const QByteArray& tool)
    : outDir_(QDir(outDir).absolutePath()), tool_(tool), files_(artDir) {}

Baker::Report Baker::run() {
    Report report;
    Manifest old = Manifest::parse(readFile(outDir_ + "/" + kManifest));
    Manifest next;
    next.tool = tool_;
    std::map<QString, QByteArray> pending;
    std::set<QString> reported;
    for (Job& job : jobs(report.errors)) {
        auto previous = old.outputs.find(job.output);
        // Baking is skipped only if the same tool made the output, its recorded inputs hash the
        // same and the file on disk still matches. The old entry is carried over, since the
        // cleanup below deletes what `next` does not name.
        if (previous != old.outputs.end() && old.tool == tool_ && unchanged(previous->second, job.output)) {
            next.outputs[job.output] = previous->second;
            report.kept << job.output;
            continue;
        }
        try {
            // Reads made while listing are dropped here, so a bake has to fetch its sources
            // through `files_` itself to have them recorded.
            files_.begin();
            QByteArray bytes = job.bake();
            Manifest::Entry& entry = next.outputs[job.output];
            for (const QString& input : files_.finish()) entry.inputs[input] = files_.hash(input);
            entry.output = hashOf(bytes);
            bool exists = false;
            QByteArray current = readFile(outDir_ + "/" + job.output, &exists);
            // A rebake can give the same bytes, say after a change of tool. The file is then left
            // alone, but its new input hashes still enter the manifest.
            if (exists && current == bytes)
                report.kept << job.output;
            else
                pending[job.output] = std::move(bytes);
        } catch (const BakeError& e) {
            // A mistake in the kit shows in every screen that uses it; once is enough.
            QString message = QString::fromUtf8(e.what());
            if (reported.insert(message).second) report.errors << message;
        }
    }
    // From here on the disk changes. One error in listing or baking leaves outputs and manifest as
    // they were, and keeps the cleanup from deleting the file of a job that failed.
    if (!report.ok()) return report;

    for (const auto& [path, bytes] : pending) {
        QString full = outDir_ + "/" + path;
        QDir().mkpath(QFileInfo(full).absolutePath());
        QSaveFile file(full);
        // `QSaveFile` replaces the target only in `commit`. Stopping here leaves the old manifest
        // in place, so the next run still sees the changed sources and bakes their outputs again;
        // those already replaced then match the disk and count as kept.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            report.errors << QString("%1: cannot write: %2").arg(full, file.errorString());
            return report;
        }
        report.written << path;
    }
    // An output of the old manifest that no job made this time has lost its source. Files that the
    // manifest does not list are left alone.
    for (const auto& [path, entry] : old.outputs) {
        if (next.outputs.count(path)) continue;
        QFile::remove(outDir_ + "/" + path);
        report.removed << path;
    }
    QByteArray manifest = next.text();
    if (readFile(outDir_ + "/" + kManifest) != manifest) {
        QDir().mkpath(outDir_);
        QSaveFile file(outDir_ + "/" + kManifest);
        if (!file.open(QIODevice::WriteOnly) || file.write(manifest) != manifest.size() || !file.commit())
            report.errors << QString("%1/%2: cannot write").arg(outDir_, kManifest);
    }
    return report;
}

bool Baker::unchanged(const Manifest::Entry& entry, const QString& output) {
    // A deleted source hashes to empty text, which differs from the hash recorded when it was
    // read.
    for (const auto& [input, hash] : entry.inputs)
        if (files_.hash(input) != hash) return false;
    bool exists = false;
    QByteArray current = readFile(outDir_ + "/" + output, &exists);
    return exists && hashOf(current) == entry.output;  // also catches an output edited or lost by hand
}

// Errors are collected for each source file, so one broken file does not hide the mistakes in the
// others. Jobs it added before throwing stay in the list, but nothing of them is written, because
// `run` stops at a noted error.
std::vector<Baker::Job> Baker::jobs(QStringList& errors) {
    std::vector<Job> all;
    using Lister = void (Baker::*)(const QString&, std::vector<Job>&);
    const std::pair<const char*, Lister> kinds[] = {{"skins", &Baker::skinJobs},
                                                    {"movies", &Baker::movieJobs},
                                                    {"pictures", &Baker::pictureJobs},
                                                    {"tunes", &Baker::tuneJobs},
                                                    {"animations", &Baker::animationJobs}};
    for (const auto& [folder, lister] : kinds) {
        for (const QString& file : files_.list(folder, ".xml")) {
            try {
                (this->*lister)(file, all);
            } catch (const BakeError& e) {
                errors << QString::fromUtf8(e.what());
            }
        }
    }
    std::map<QString, QString> seen;
    std::vector<Job> unique;
    for (Job& job : all) {
        // The first source keeps the path and the later job is dropped; the noted error stops the
        // run from writing either.
        if (!seen.emplace(job.output, job.output).second) {
            errors << QString("%1: two sources make this file").arg(job.output);
            continue;
        }
        unique.push_back(std::move(job));
    }
    return unique;
}

void Baker::skinJobs(const QString& file, std::vector<Job>& out) {
    const Element& root = rootOf(files_, file, "skin");
    std::set<QString> names;
    for (const Element& e : root.children) {
        if (e.name == "style") continue;
        if (e.name != "symbol") throw BakeError(file, e.line, "a <skin> holds only <symbol>s and <style>s");
        QString name = e.attribute("name", "");
        if (name.isEmpty() || name.contains('/')) throw BakeError(file, e.line, "a symbol needs a name without '/'");
        if (!names.insert(name).second) throw BakeError(file, e.line, QString("a second symbol '%1'").arg(name));
        QString output = "assets/skins/" + Resolver::qualifiedName(file, name) + ".clp";
        out.push_back({output, [this, file, name] { return ClipWriter::write(resolver_.symbol(file, name)); }});
    }
}

void Baker::movieJobs(const QString& file, std::vector<Job>& out) {
    const Element& root = rootOf(files_, file, "movies");
    for (size_t i = 0; i < root.children.size(); ++i) {
        const Element& e = root.children[i];
        if (e.name == "style" || e.name == "symbol") continue;
        if (e.name != "movie") throw BakeError(file, e.line, "a <movies> holds <movie>s, <symbol>s and <style>s");
        // The closure holds the index, which counts styles and symbols too, and asks `files_` for
        // the tree again: that call notes the file as an input of this movie.
        out.push_back({outputPath(e, {".clp"}),
                       [this, file, i] { return ClipWriter::write(resolver_.movie(files_.xml(file).children[i])); }});
    }
}

void Baker::pictureJobs(const QString& file, std::vector<Job>& out) {
    const Element& root = rootOf(files_, file, "pictures");
    for (size_t i = 0; i < root.children.size(); ++i) {
        const Element& e = root.children[i];
        if (e.name != "picture") throw BakeError(file, e.line, "a <pictures> holds only <picture>s");
        // The turn-order bar's pictures lie with the battle's animation files.
        QString path = outputPath(e, {".png", ".jpg"}, {"assets/", "ftData/"});
        out.push_back({path, [this, file, i, path] {
                           const Element& p = files_.xml(file).children[i];
                           std::vector<const Element*> svgs = p.childrenNamed("svg");
                           Art art;
                           if (!svgs.empty()) {
                               std::vector<Element> expanded = Expander::expand({*svgs[0]}, Scope());
                               art = drawings_.inlined(expanded.at(0));
                           } else {
                               Drawings::Arguments arguments;
                               // What is left after `path` and `src` goes to the drawing as
                               // parameters, and one that the drawing does not declare is an
                               // error.
                               for (const auto& a : p.attributes)
                                   if (a.first != "path" && a.first != "src") arguments.push_back(a);
                               QString src = p.attribute("src", "");
                               if (src.isEmpty())
                                   throw BakeError(p.file, p.line, "a <picture> needs a 'src' or an <svg>");
                               art = drawings_.fromFile(src, arguments, p.file, p.line);
                           }
                           return PictureBaker::bake(art, path.endsWith(".jpg") ? "jpg" : "png", p.file, p.line);
                       }});
    }
}

void Baker::tuneJobs(const QString& file, std::vector<Job>& out) {
    const Element& root = rootOf(files_, file, "tune");
    out.push_back({outputPath(root, {".mp3"}),
                   [this, file] { return Mp3Encoder::encode(TuneSynth::render(files_.xml(file)), TuneSynth::kRate); }});
}

void Baker::animationJobs(const QString& file, std::vector<Job>& out) {
    // `o` is copied into the closure, as the list it comes from is gone before the bake runs.
    for (const Animations::Output& o : animations_.list(file))
        out.push_back({o.path, [this, o] { return animations_.bake(o); }});
}
