/*
 * Reads one whole file on the global thread pool and hands either its bytes or a message to one of
 * two callbacks. start() queues the job and keeps its number in job_, and the outcome comes back
 * through arrive(). A job_ of zero means nothing is running; cancel() and arrive() both test that
 * first, and both finish through end().
 */
#include "FileLoad.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "../core/Runtime.h"
#include "../net/Deliveries.h"

namespace {
std::string resolve(const std::string& path, const std::string& root) {
    // With an empty root a relative path stays relative, so the process's working directory
    // decides where it points.
    if (root.empty() || QDir::isAbsolutePath(QString::fromStdString(path))) return path;
    return QDir(QString::fromStdString(root)).filePath(QString::fromStdString(path)).toStdString();
}
}  // namespace

FileLoad::FileLoad(std::string path, std::string root) : path_(resolve(path, root)) {}

FileLoad& FileLoad::onComplete(Callback<const std::string&> answer) {
    onComplete_ = std::move(answer);
    return *this;
}

FileLoad& FileLoad::onError(Callback<const std::string&> answer) {
    onError_ = std::move(answer);
    return *this;
}

void FileLoad::start() {
    if (started_) throw std::logic_error("a file load is started once: " + path_);
    started_ = true;
    QString path = QString::fromStdString(path_);
    // The worker lambda holds its own copy of the path and touches no member; the Ref in the
    // second lambda keeps this object alive until then.
    job_ = runInBackground<Outcome>(
        *QThreadPool::globalInstance(),
        [path] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) return Outcome{{}, file.errorString().toStdString()};
            QByteArray bytes = file.readAll();
            // readAll() returns whatever it got even when reading broke off, so the error has to
            // be asked for afterwards.
            if (file.error() != QFileDevice::NoError) return Outcome{{}, file.errorString().toStdString()};
            return Outcome{bytes.toStdString(), {}};
        },
        [self = Ref<FileLoad>(this)](Outcome& outcome) { self->arrive(outcome); });
}

void FileLoad::cancel() {
    if (!running()) return;
    Deliveries::drop(job_);
    end();
}

void FileLoad::arrive(Outcome& outcome) {
    if (!running()) return;
    // The callbacks are copied first because end() resets them; by the time one runs, running() is
    // already false.
    Callback<const std::string&> complete = onComplete_, failed = onError_;
    end();
    // The error text decides, not the bytes: an empty file completes with an empty string.
    if (outcome.error.empty()) {
        complete(outcome.bytes);
    } else {
        trace("WARN:[file] cannot read " + path_ + ": " + outcome.error);
        failed(path_ + ": " + outcome.error);
    }
}

void FileLoad::end() {
    job_ = 0;
    onComplete_.reset();
    onError_.reset();
}
