/*
 * Reads and writes files below one root folder that belongs to the runtime. Each name passes
 * through fileOf(), which checks it and makes the full path. Delayed writes run on a pool with a
 * single thread, and the direct file operations first wait for that pool, so they see the result
 * of the writes asked for before them. writeFile() does the work for both kinds of write and gives
 * an empty string on success.
 */
#include "Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <stdexcept>

#include <sys/xattr.h>

#include "../core/Runtime.h"
#include "../net/Deliveries.h"

namespace {
constexpr const char* appFolder = "tavrin";
constexpr const char* noBackupAttribute = "user.tavrin.noBackup";

// The folder and the one worker that writes into it, so that writes land in the order they were asked.
class Folder : public Object {
public:
    Folder() {
        root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/" + appFolder;
        // One thread is what keeps the order; with two, a later write of the same file could
        // finish first.
        writer.setMaxThreadCount(1);
    }
    ~Folder() override { writer.waitForDone(); }

    static Folder& current() { return Runtime::current().single<Folder>(); }
    // What was handed to the worker is on disk before anything else touches the folder.
    void settle() { writer.waitForDone(); }

    std::string root;
    QThreadPool writer;
};

// Throws std::invalid_argument unless the name is a relative path whose parts are all real names.
void checkName(std::string_view name) {
    auto refuse = [&](const char* why) {
        throw std::invalid_argument("storage name '" + std::string(name) + "' " + why);
    };
    if (name.empty()) refuse("is empty");
    if (name.front() == '/' || name.find('\\') != std::string_view::npos) refuse("is not a relative path");
    // The bound includes name.size() so that a trailing slash is caught: in "a/" the second round
    // starts at 2, finds an empty part and refuses it.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") refuse("has an empty, '.' or '..' part");
        start = end + 1;
    }
}

QString fileOf(std::string_view name) {
    checkName(name);
    return QString::fromStdString(Folder::current().root + "/" + std::string(name));
}

// Runs on the worker too: it touches nothing but the file system.
std::string writeFile(const QString& path, std::string_view bytes) {
    QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return "cannot make the folder " + folder.toStdString();
    // QSaveFile writes to a temporary file and replaces the target only in commit(); each earlier
    // return discards the temporary file and leaves the target alone.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return file.errorString().toStdString();
    if (!file.commit()) return file.errorString().toStdString();
    return {};
}

bool reportWrite(std::string_view name, const std::string& error) {
    if (error.empty()) return true;
    trace("WARN:[storage] cannot write " + std::string(name) + ": " + error);
    return false;
}
}  // namespace

std::string Storage::root() { return Folder::current().root; }

void Storage::setRoot(std::string dir) {
    Folder& folder = Folder::current();
    // Queued writes already carry paths made from the old root, so they are let finish there
    // before it changes.
    folder.settle();
    folder.root = QDir::cleanPath(QString::fromStdString(dir)).toStdString();
}

std::string Storage::pathOf(std::string_view name) { return fileOf(name).toStdString(); }

std::optional<std::string> Storage::read(std::string_view name) {
    QString path = fileOf(name);
    Folder::current().settle();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

bool Storage::exists(std::string_view name) {
    QString path = fileOf(name);
    Folder::current().settle();
    return QFileInfo(path).isFile();
}

bool Storage::remove(std::string_view name) {
    QString path = fileOf(name);
    Folder::current().settle();
    // A folder of that name gives false, since QFile::remove takes only files.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool Storage::write(std::string_view name, std::string_view bytes) {
    QString path = fileOf(name);
    // Without the wait, an older queued write of the same name could land after this one and bring
    // back old bytes.
    Folder::current().settle();
    return reportWrite(name, writeFile(path, bytes));
}

void Storage::writeLater(std::string_view name, std::string bytes, Callback<bool> done) {
    // The path is made here, not on the worker: a bad name throws to the caller, and a later
    // setRoot() does not redirect the write.
    QString path = fileOf(name);
    runInBackground<std::string>(
        Folder::current().writer, [path, bytes = std::move(bytes)] { return writeFile(path, bytes); },
        [name = std::string(name), done = std::move(done)](std::string& error) { done(reportWrite(name, error)); });
}

bool Storage::setNoBackup(std::string_view name, bool noBackup) {
    std::string path = pathOf(name);
    Folder::current().settle();
    // The flags of 0 let setxattr create the mark or replace one that is there, so marking twice
    // succeeds.
    int result = noBackup ? ::setxattr(path.c_str(), noBackupAttribute, "1", 1, 0)
                          : ::removexattr(path.c_str(), noBackupAttribute);
    // ENODATA means there was no mark to take off, which is the state asked for.
    return result == 0 || (!noBackup && errno == ENODATA);
}

bool Storage::isNoBackup(std::string_view name) {
    std::string path = pathOf(name);
    Folder::current().settle();
    // A size of 0 only asks for the value's length; a missing mark, a missing file or a file
    // system without attributes gives -1 and reads as unmarked.
    return ::getxattr(path.c_str(), noBackupAttribute, nullptr, 0) >= 0;
}
