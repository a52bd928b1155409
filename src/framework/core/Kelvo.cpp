/*
 * Starts the framework as a chain of steps, each begun when the one before it ends. Kelvo::init
 * fills the shared KelvoState and calls start(), which reads the configuration, then the language
 * file, and finish() reports completion. A step that was not asked for is skipped, and a load that
 * fails moves on like one that succeeds. One loader runs at a time, held in loader_ from run()
 * until the closing handler calls detach().
 */
#include "Kelvo.h"

#include <charconv>
#include <limits>

#include "../ds/ArrayCollection.h"
#include "../loader/DataLoader.h"
#include "../locale/LocaleManager.h"
#include "../net/connector/SocketManager.h"
#include "../tasks/TaskEvent.h"
#include "../tasks/TickManager.h"
#include "Config.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace {
constexpr const char* configFile = "config.xml";
constexpr const char* configTaskName = "Loading Config...";
constexpr const char* localeTaskName = "Loading Locale...";

std::string languageFile(const std::string& language) { return "locale/" + language + "/lang.xml"; }

/// "host:port" as the socket client's address; anything else leaves the client as it was.
void applyServer(const std::string& server) {
    // All checks come before the socket is touched, so host and port change together or not at
    // all. "host:8080" sets both; ":80" has no host, "host:" and "host:80x" leave no complete
    // number, and "host:70000" exceeds 65535.
    std::size_t colon = server.find(':');
    if (colon == std::string::npos || colon == 0) return;
    std::string_view port(server.c_str() + colon + 1);
    unsigned number = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (ec != std::errc() || end != port.data() + port.size() || number > std::numeric_limits<std::uint16_t>::max())
        return;
    SocketManager& socket = SocketManager::instance();
    socket.host = server.substr(0, colon);
    socket.port = static_cast<std::uint16_t>(number);
}

class KelvoState : public Object {
public:
    Weak<Container> app;
    Callback<> complete;
    Callback<Task&> progress;
    bool config = false;
    bool locale = false;
    bool initialized = false;
    bool needAuth = true;
    // Stays at 30 when the app is on no stage at the time of init.
    int targetFrameRate = 30;

    void start() {
        if (config)
            loadConfig();
        else
            afterConfig();
    }

private:
    // The start-up file being read.
    Ref<DataLoader> loader_;

    void loadConfig() {
        auto loader = make<DataLoader>(configFile, ResourceType::XML_DATA_FORMAT);
        // Keeps the time stamp off the address of the first attempt; a retry still adds one
        // through onRetry.
        loader->setCache(true);
        loader->on(TaskEvent::TASK_COMPLETE, this, &KelvoState::onConfigLoaded);
        loader->on(TaskEvent::TASK_ERROR, this, &KelvoState::onConfigFailed);
        run(loader, configTaskName);
    }

    // A configuration that cannot be read is passed over: the framework starts on what it has.
    void onConfigLoaded() {
        Ref<DataLoader> loader = detach();
        if (auto document = loader->xml()) Config::parseFromXML(*document);
        applyServer(Config::getConfig("server").toText());
        afterConfig();
    }

    void onConfigFailed() {
        detach();
        afterConfig();
    }

    void afterConfig() {
        if (locale)
            loadLocale();
        else
            finish();
    }

    // Without its language file the app still starts; every text then reads as missing.
    void loadLocale() {
        // The language is asked for here and not in init, so it is the one Config holds once the
        // configuration step is over.
        Ref<DataLoader> loader = LocaleManager::instance().createLanguageTask(languageFile(Config::locale()));
        loader->on(TaskEvent::TASK_COMPLETE, this, &KelvoState::onLocaleEnded);
        loader->on(TaskEvent::TASK_ERROR, this, &KelvoState::onLocaleEnded);
        run(loader, localeTaskName);
    }

    void onLocaleEnded() {
        detach();
        finish();
    }

    void run(const Ref<DataLoader>& loader, const char* name) {
        loader->setName(name);
        loader->on(TaskEvent::TASK_PROGRESS, this, &KelvoState::onProgress);
        // Stored before execute(), because a loader that ends during that call runs a handler
        // whose detach() needs loader_.
        loader_ = loader;
        loader->execute();
    }

    void onProgress(TaskEvent& event) { progress(event.task()); }

    // Needs a loader set by run(), since it is used without a null check: one call for each run.
    // The returned reference lets onConfigLoaded go on reading the document.
    Ref<DataLoader> detach() {
        Ref<DataLoader> loader = std::move(loader_);
        loader->offAll(this);
        return loader;
    }

    void finish() {
        // Set before the callback runs, so that code in it already sees initialized() as true.
        initialized = true;
        progress.reset();
        // Moved to a local first, so a callback that calls init again can store a new one without
        // replacing the one being run.
        Callback<> done = std::move(complete);
        done();
    }
};

KelvoState& state() { return Runtime::current().single<KelvoState>(); }
}  // namespace

void Kelvo::init(Container& app, Callback<> complete, Callback<Task&> progress, bool config, bool locale) {
    auto& s = state();
    s.app = Weak<Container>(&app);
    s.complete = std::move(complete);
    s.progress = std::move(progress);
    s.config = config;
    s.locale = locale;
    if (Stage* stage = app.stage()) s.targetFrameRate = stage->frameRate();
    TickManager::init(app);
    Config::init();
    // A stream that carries a collection then reads back as the collection's array.
    Amf3Aliases::inst().registerExternalAlias(ArrayCollection::CLASS_ALIAS);
    // Comes last: with both flags false this calls `complete` before init returns, and the tick,
    // the settings and the alias must be ready by then.
    s.start();
}

Container* Kelvo::app() {
    // state() works on the current runtime, so its existence is checked first; app() and stage()
    // then answer null without one.
    if (!Runtime::exists()) return nullptr;
    return state().app.lock().get();
}

Stage* Kelvo::stage() {
    Container* a = app();
    return a ? a->stage() : nullptr;
}

int Kelvo::targetFrameRate() { return state().targetFrameRate; }
bool Kelvo::initialized() { return state().initialized; }
bool Kelvo::needAuth() { return state().needAuth; }
void Kelvo::setNeedAuth(bool on) { state().needAuth = on; }
