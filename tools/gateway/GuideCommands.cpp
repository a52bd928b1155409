#include "GuideCommands.h"

#include <algorithm>

namespace {
// The missions whose story the player has been told, kept beside the state that entering the game hands back.
constexpr const char* TOLD = "storiesTold";
}  // namespace

void GuideCommands::enlist(CommandTable& table) {
    table["GUIDE"] = [this](const Call& call) { return done(call); };
    table["GUIDE_STORYID"] = [this](const Call& call) { return story(call); };
}

// A module reported again, or an earlier one, leaves the progress where it is.
nlohmann::json GuideCommands::done(const Call& call) {
    long long guideId = call.whole("guideId");
    auto game = context_.accounts.game(call.account);
    if (!game.is_object() || !game.contains("roleData") || !game["roleData"].is_object())
        throw Refused{refusal::NO_ROLE};
    auto& role = game["roleData"];
    long long before = role.value("guideId", 0LL);
    role["guideId"] = std::max(before, guideId);
    context_.accounts.setGame(call.account, game);
    return nlohmann::json::object();
}

nlohmann::json GuideCommands::story(const Call& call) {
    long long mission = call.whole("cfgRaidId");
    auto game = context_.accounts.game(call.account);
    if (!game.is_object()) throw Refused{refusal::NO_ROLE};
    auto& told = game[TOLD];
    if (!told.is_array()) told = nlohmann::json::array();
    bool first = std::find(told.begin(), told.end(), mission) == told.end();
    if (first) {
        told.push_back(mission);
        context_.accounts.setGame(call.account, game);
    }
    return {{"isFirst", first ? 1 : 0}};
}
