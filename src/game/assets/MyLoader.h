#pragma once

#include <string>
#include <vector>

#include "Loaded.h"
#include "platform/core/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Delay.h"

class LoadManager;
class FileLoad;
class PictureDecode;

/// The load queue's record of one address: it fetches the address once, by the kind its text names, keeps the
/// result (or the failure) and answers everyone who asked, in the order they asked.
class MyLoader : public EventDispatcher {
public:
    using Answer = Callback<const Loaded&>;
    /// An answer that is handed back the object it was asked for.
    using TargetAnswer = Callback<const Loaded&, const Ref<Object>&>;
    /// Bytes in so far and in all, while a picture, movie or raw file arrives.
    using Progress = WeakCallback<std::int64_t, std::int64_t>;

    explicit MyLoader(std::string url);
    ~MyLoader() override;

    const std::string& url() const noexcept { return url_; }
    bool isLoading() const noexcept { return isLoading_; }
    /// On success and on failure alike.
    bool isComplete() const noexcept { return isComplete_; }
    const Loaded& result() const noexcept { return result_; }

    /// With `changeBitmap` a movie's result carries its frames as pictures as well.
    void setManager(LoadManager* manager, bool changeBitmap = false);
    /// Answers at once when complete; otherwise waits for the result.
    void load(Answer answer, Progress progress = {});
    void load(TargetAnswer answer, Ref<Object> target, Progress progress = {});
    /// Fetches the address; nothing when it is loading or complete already.
    void startLoad();
    /// Stops the fetch and forgets the answers, the result and the queue.
    void unLoadAndStop();
    /// Withdraws every answer owned by `owner`; true when there was one.
    bool unLoad(const Object* owner);
    /// Withdraws the first answer owned by `owner`; true when there was one.
    bool unLoadFirst(const Object* owner);
    /// Stops a fetch under way, keeping the answers: the load can be started again. Nothing once complete.
    void stop();
    /// Answers still waiting.
    std::size_t waiting() const noexcept { return answers_.size(); }

private:
    struct Registration {
        Answer answer;
        TargetAnswer targeted;
        Ref<Object> target;
        Progress progress;
        const Object* owner() const { return answer ? answer.owner() : targeted.owner(); }
        void operator()(const Loaded& loaded) const;
    };
    enum class Kind { Display, Sound, Bytes };
    static Kind kindOf(const std::string& url);
    static bool isMovie(const std::string& url);
    /// Where the address lies on disk: beside the art library, in the app's folder.
    static std::string appFolder();

    void fetchFile(Callback<const std::string&> bytes);
    void decodePicture(const std::string& bytes);
    void keepPixels(const Ref<Pixels>& pixels);
    void keepBytes(const std::string& bytes);
    void loadMovie();
    void progress(std::int64_t loaded, std::int64_t total) const;
    void loadSound();
    void fail(const std::string& why);
    void finish(Loaded result);

    std::string url_;
    bool isLoading_ = false;
    bool isComplete_ = false;
    bool dropped_ = false;
    Loaded result_;
    bool changeBitmap_ = false;
    std::vector<Registration> answers_;
    Weak<LoadManager> manager_;
    // The file and the picture keep themselves while they work, and hold this loader for their answer: held
    // weakly here, the two never keep each other alive when the app stops in the middle of a load.
    Weak<FileLoad> file_;
    Weak<PictureDecode> decode_;
    Delay::Handle later_;
};
