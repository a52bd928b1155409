/*
 * Holds the steps around starting the client: the help text, a check for the signing settings, and
 * the start itself, which sets the storage folder and then builds the document class on the stage.
 */
#include "Launch.h"

#include "Tavrin.h"
#include "framework/core/Config.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Settings.h"
#include "platform/display/Stage.h"
#include "platform/storage/Storage.h"

const char* Launch::usage() {
    return "usage: tavrin [options]\n"
           "  --gateway=URL    the gateway to play against (wins over the built-in server address)\n"
           "  --storage=DIR    where the game keeps its files (default: the XDG data folder)\n"
           "  --size=WxH       the window's size in pixels (default: 640x960, fitted into the screen)\n"
           "  --account=NAME   whom the stand-in platform login signs in (default: player)\n"
           "  --KEY=VALUE      any other launch parameter\n"
           "Settings: TAVRIN_SECRET_KEY and TAVRIN_CONSUMER_KEY sign the commands; TAVRIN_SERVER is the default\n"
           "server address.\n";
}

std::optional<std::string> Launch::missingSetting() {
    // The secret key is looked up first, so when both are unset it is the one reported.
    for (const char* name : {Config::SECRET_KEY_SETTING, Config::CONSUMER_KEY_SETTING})
        if (!Settings::get(name)) return std::string(name);
    return std::nullopt;
}

void Launch::start(Stage& stage) {
    const Value& storage = LaunchOptions::current().parameters()["storage"];
    // This comes before Tavrin is made, because its constructor already starts the framework. An
    // empty option leaves the root unchanged.
    if (!storage.text().empty()) Storage::setRoot(storage.text());
    stage.addChild(make<Tavrin>());
}
