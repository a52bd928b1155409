#include "Kelvo.h"

#include "../tasks/TickManager.h"
#include "Config.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace {
class KelvoState : public Object {
public:
    Weak<Container> app;
    Callback<> complete;
    Callback<Task&> progress;
    bool config = false;
    bool locale = false;
    bool initialized = false;
    bool needAuth = true;
    int targetFrameRate = 30;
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
    if (config || locale) throw MissingError("the start-up files config.xml and lang.xml are not read in this build");
    s.initialized = true;
    Callback<> done = std::move(s.complete);
    done();
}

Container* Kelvo::app() {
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
