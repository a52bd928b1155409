#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "../core/Callback.h"

/// The app's private folder. Its place is set once at start from `--storage=DIR`; without that it is the
/// user's data folder for the app ("tavrin" under the XDG data home). Names are relative paths inside it, with
/// `/` between folders; a name that is absolute or climbs out with `..` is refused with `std::invalid_argument`.
/// Writes replace a file whole or not at all: a failed write leaves the old file as it was.
class Storage {
public:
    static std::string root();
    static void setRoot(std::string dir);
    /// The file's full path.
    static std::string pathOf(std::string_view name);

    static std::optional<std::string> read(std::string_view name);
    static bool exists(std::string_view name);
    /// True when the file is gone afterwards (also when there was none).
    static bool remove(std::string_view name);
    /// Writes the whole file under a temporary name, then puts it in the old one's place. False on failure.
    static bool write(std::string_view name, std::string_view bytes);
    /// The same, on a worker; `done` hears whether it worked on a later turn. Writes keep the order they were
    /// asked in, also with those made at once, and all of them are finished before the runtime is torn down.
    static void writeLater(std::string_view name, std::string bytes, Callback<bool> done = {});

    /// Marks a file as one that backups should leave out (it can be fetched again). The desktop has no backup of
    /// its own: the mark is kept as an extended attribute where the file system has them, for tools to honour.
    static bool setNoBackup(std::string_view name, bool noBackup = true);
    static bool isNoBackup(std::string_view name);
};
