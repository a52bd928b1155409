#pragma once

#include <cstdint>
#include <string>

#include "../core/Callback.h"
#include "../core/Object.h"

/// Reads a whole file on a worker; the bytes or the reason they could not be read arrive on a later turn. While
/// it runs it keeps itself and the owners of its answers alive; after `cancel()` nothing arrives.
///
///     make<FileLoad>("ui/skins.xml", assetRoot)->onComplete({this, &Assets::onSkins}).start();
class FileLoad : public Object {
public:
    /// A relative `path` is taken from `root`; an absolute one as it is.
    explicit FileLoad(std::string path, std::string root = {});

    FileLoad& onComplete(Callback<const std::string&> answer);
    /// The path and why it could not be read.
    FileLoad& onError(Callback<const std::string&> answer);

    void start();
    void cancel();

    /// The path that is read.
    const std::string& path() const noexcept { return path_; }
    bool running() const noexcept { return job_ != 0; }

private:
    struct Outcome {
        std::string bytes;
        std::string error;
    };
    void arrive(Outcome& outcome);
    void end();

    std::string path_;
    std::uint64_t job_ = 0;
    bool started_ = false;
    Callback<const std::string&> onComplete_;
    Callback<const std::string&> onError_;
};
