/*
 * Fetches one address and hands the outcome to the answers registered for it. startLoad picks a
 * path by the kind of address: pictures are read and then decoded, raw files are read, movies and
 * sounds are made in a delayed call. Success and failure both end in finish, which stores the
 * result, tells the LoadManager and then empties answers_ from the front. After that, load answers
 * at once from result_. Callbacks may call back into this loader or its queue, so the state is set
 * before the first of them runs.
 */
#include "MyLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "Assets.h"
#include "LoadManager.h"
#include "framework/utils/Debug.h"
#include "platform/clip/Library.h"
#include "platform/codec/PictureDecode.h"
#include "platform/storage/FileLoad.h"

namespace {
// Drawing every frame of a long movie costs too much; two of each three repeat the picture before them.
constexpr int FRAME_STEP = 3;

// Matching is case-sensitive and just these spellings are listed: an address with ".Png" counts as
// raw bytes.
constexpr std::array<std::string_view, 4> PICTURE_ENDINGS = {".png", ".jpg", ".PNG", ".JPG"};
constexpr std::array<std::string_view, 2> SOUND_ENDINGS = {".mp3", ".MP3"};

bool containsAny(const std::string& text, const auto& parts) {
    for (std::string_view part : parts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}
// The movie's frames as pictures, each of its own size; the last frame is left out.
std::vector<Ref<Pixels>> framesOf(Clip& movie) {
    std::vector<Ref<Pixels>> frames;
    Ref<Pixels> last;
    // A movie of 8 frames gives i from 0 to 6: frames 1, 4 and 7 are drawn, and the list holds 1,
    // 1, 1, 4, 4, 4, 7. A movie of one frame gives an empty list.
    for (int i = 0; i + 1 < movie.totalFrames(); ++i) {
        if (i % FRAME_STEP == 0) {
            // Frames count from 1, hence i + 1. The movie is left standing on the last frame drawn
            // here.
            movie.gotoAndStop(i + 1);
            Rect box = movie.bounds();
            // Rounded up so that a fractional edge still fits: a width of 10.2 gets 11 pixels.
            int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
            // A frame with an empty box adds no entry, and the two steps after it repeat the last
            // picture that was drawn, if there is one.
            if (w > 0 && h > 0) {
                last = make<Pixels>(w, h, true, 0);
                // Shifts the box's corner to the picture's origin: content that begins at x = -20
                // is moved right by 20, or it would be cut off.
                last->draw(movie, {-box.x, -box.y});
                frames.push_back(last);
            }
        } else if (last) {
            // The same Ref goes in again, so repeated entries share their pixels and a change to
            // one shows in the others.
            frames.push_back(last);
        }
    }
    return frames;
}
}  // namespace

MyLoader::MyLoader(std::string url) : url_(std::move(url)) {}

MyLoader::~MyLoader() = default;

// The kind is read anywhere in the address, not only at its end.
bool MyLoader::isMovie(const std::string& url) { return url.find(Assets::MOVIE) != std::string::npos; }

// The order decides when an address matches twice: one holding both ".png" and ".mp3" is a
// Display. Whatever matches nothing is fetched as raw bytes.
MyLoader::Kind MyLoader::kindOf(const std::string& url) {
    if (isMovie(url) || containsAny(url, PICTURE_ENDINGS)) return Kind::Display;
    if (containsAny(url, SOUND_ENDINGS)) return Kind::Sound;
    return Kind::Bytes;
}

// The paths name "assets/…" and "ftData/…" beside each other; the library's root is that "assets" folder.
std::string MyLoader::appFolder() { return Library::current().root() + "/.."; }

void MyLoader::setManager(LoadManager* manager, bool changeBitmap) {
    // Held weakly because the manager's lists own the loaders; a strong reference back would keep
    // both alive for good.
    manager_ = Weak<LoadManager>(manager);
    changeBitmap_ = changeBitmap;
}

// Each load overload fills either answer or targeted, so an empty answer means the targeted form
// was registered.
void MyLoader::Registration::operator()(const Loaded& loaded) const {
    if (answer)
        answer(loaded);
    else
        targeted(loaded, target);
}

void MyLoader::load(Answer answer, Progress progress) {
    // Covers a kept failure too: the caller gets a result with nothing in it, and its progress
    // callback is not used.
    if (isComplete_) return answer(result_);
    answers_.push_back({.answer = std::move(answer), .progress = std::move(progress)});
}

void MyLoader::load(TargetAnswer answer, Ref<Object> target, Progress progress) {
    if (isComplete_) return answer(result_, target);
    answers_.push_back({.targeted = std::move(answer), .target = std::move(target), .progress = std::move(progress)});
}

void MyLoader::progress(std::int64_t loaded, std::int64_t total) const {
    // Works on a copy, since a progress callback may register or withdraw answers and so change
    // the vector during the loop.
    const auto registrations = answers_;
    for (const auto& r : registrations)
        if (r.progress) r.progress(loaded, total);
}

void MyLoader::startLoad() {
    if (isLoading_ || isComplete_) return;
    isLoading_ = true;
    switch (kindOf(url_)) {
        case Kind::Display:
            if (isMovie(url_)) {
                // Movies and sounds go through Delay and do not run inside startLoad; the handle
                // lets stop and unLoadAndStop cancel the call.
                later_ = Delay::call(0, this, &MyLoader::loadMovie);
            } else {
                fetchFile({this, &MyLoader::decodePicture});
            }
            break;
        case Kind::Sound: later_ = Delay::call(0, this, &MyLoader::loadSound); break;
        case Kind::Bytes: fetchFile({this, &MyLoader::keepBytes}); break;
    }
}

void MyLoader::fetchFile(Callback<const std::string&> bytes) {
    auto file = make<FileLoad>(url_, appFolder());
    // The handlers are attached before start, so no outcome can come before there is someone to
    // take it.
    file->onComplete(std::move(bytes)).onError({this, &MyLoader::fail}).start();
    file_ = file;
}

void MyLoader::decodePicture(const std::string& bytes) {
    file_ = nullptr;
    // Progress is reported once, as complete, when the bytes are in; decoding comes after it and
    // can still fail.
    progress(static_cast<std::int64_t>(bytes.size()), static_cast<std::int64_t>(bytes.size()));
    auto decode = make<PictureDecode>(bytes, url_);
    decode->onComplete({this, &MyLoader::keepPixels}).onError({this, &MyLoader::fail}).start();
    decode_ = decode;
}

void MyLoader::keepPixels(const Ref<Pixels>& pixels) {
    decode_ = nullptr;
    Loaded result{url_};
    result.pixels = pixels;
    finish(std::move(result));
}

void MyLoader::keepBytes(const std::string& bytes) {
    file_ = nullptr;
    progress(static_cast<std::int64_t>(bytes.size()), static_cast<std::int64_t>(bytes.size()));
    // An empty file counts as a failure. Its progress was already reported as 0 of 0, so a
    // listener that works out a share must expect a zero total.
    if (bytes.empty()) return fail("no data");
    Loaded result{url_};
    // The bytes sit behind a shared pointer, so copies of the Loaded share one string.
    result.bytes = std::make_shared<const std::string>(bytes);
    finish(std::move(result));
}

void MyLoader::loadMovie() {
    Loaded result{url_};
    try {
        result.movie = Library::current().loadMovie(url_);
    } catch (const std::exception& e) {
        // The exception ends here as a failed result, so those waiting still get an answer and the
        // queue moves on.
        return fail(e.what());
    }
    // The movie is handed over stopped; playing it is up to whoever receives it.
    result.movie->stop();
    if (changeBitmap_) result.frames = framesOf(*result.movie);
    finish(std::move(result));
}

// The sound reads its file when it is first played.
void MyLoader::loadSound() {
    Loaded result{url_};
    result.sound = make<SoundItem>(appFolder() + "/" + url_);
    finish(std::move(result));
}

void MyLoader::fail(const std::string& why) {
    file_ = nullptr;
    decode_ = nullptr;
    Debug::warn("could not load {0}: {1}", this, url_, why);
    // A Loaded with just its url makes failed() true. It goes through finish like a success, so
    // the loader becomes complete and a second startLoad does nothing.
    finish(Loaded{url_});
}

void MyLoader::finish(Loaded result) {
    Ref<MyLoader> self(this);  // the queue may let go of it while it answers
    isLoading_ = false;
    // Set before anyone is told: an answer that calls load again then gets the stored result at
    // once and is not added to answers_.
    isComplete_ = true;
    result_ = std::move(result);
    if (Ref<LoadManager> manager = manager_.lock()) manager->loadComplete(*this);
    // The vector is looked at afresh each round because an answer may withdraw others. An answer
    // that leads to unLoadAndStop sets dropped_, which ends the loop.
    while (!answers_.empty() && !dropped_) {
        // Moved out and erased before the call, so that changes to answers_ during the call cannot
        // touch the registration being run.
        Registration next = std::move(answers_.front());
        answers_.erase(answers_.begin());
        next(result_);
    }
}

void MyLoader::unLoadAndStop() {
    // Tells a finish that is in the middle of its answers to give no more.
    dropped_ = true;
    later_.cancel();
    if (auto file = file_.lock()) file->cancel();
    if (auto decode = decode_.lock()) decode->cancel();
    file_ = nullptr;
    decode_ = nullptr;
    // The movie is shared, so it stops in the view that shows it as well.
    if (result_.movie) result_.movie->stop();
    answers_.clear();
    // The url stays in the emptied result, so it still names its address.
    result_ = Loaded{url_};
    manager_ = {};
}

bool MyLoader::unLoad(const Object* owner) {
    // Compares owners by address and takes out every match, plain and targeted answers alike; the
    // count of erased entries becomes the return value.
    return std::erase_if(answers_, [owner](const Registration& r) { return r.owner() == owner; }) != 0;
}

bool MyLoader::unLoadFirst(const Object* owner) {
    auto found =
        std::find_if(answers_.begin(), answers_.end(), [owner](const Registration& r) { return r.owner() == owner; });
    if (found == answers_.end()) return false;
    answers_.erase(found);
    return true;
}

void MyLoader::stop() {
    // finish clears isLoading_, so a completed loader returns here and its result stays untouched.
    if (!isLoading_) return;
    // Cleared so that startLoad will run again. The manager is not told: the loader goes on
    // counting against maxLoad_ for as long as it is in loading_.
    isLoading_ = false;
    later_.cancel();
    if (auto file = file_.lock()) file->cancel();
    if (auto decode = decode_.lock()) decode->cancel();
    file_ = nullptr;
    decode_ = nullptr;
}
