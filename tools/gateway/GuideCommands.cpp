#include "GuideCommands.h"

namespace {
// The missions whose story the account has been told, beside its role in the stored state.
constexpr const char* TOLD = "guideStories";

nlohmann::json gameWithRole(const Context& context, const std::string& account) {
    auto game = context.accounts.game(account);
    if (!game.contains("roleData") || !game["roleData"].is_object()) throw Refused{refusal::NO_ROLE};
    return game;
}
}  // namespace

void GuideCommands::enlist(CommandTable& table) {
    table["GUIDE"] = [this](const Call& call) { return finish(call); };
    table["GUIDE_STORYID"] = [this](const Call& call) { return story(call); };
}

// A module reported again, or one before the last kept (the client may repeat a module it started anew), leaves
// the account where it was: the guide never goes back.
nlohmann::json GuideCommands::finish(const Call& call) {
    long long guideId = call.whole("guideId");
    if (!context_.tables.row("cfg_guide", "id", guideId)) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = gameWithRole(context_, call.account);
    auto& role = game["roleData"];
    if (guideId > role.value("guideId", 0LL)) {
        role["guideId"] = guideId;
        context_.accounts.setGame(call.account, game);
    }
    return nlohmann::json::object();
}

nlohmann::json GuideCommands::story(const Call& call) {
    long long mission = call.whole("cfgRaidId");
    if (!context_.tables.row("cfg_raid_mission", "cfgRaidMissionId", mission)) throw Refused{refusal::BAD_ARGUMENTS};
    auto game = gameWithRole(context_, call.account);
    auto& told = game[TOLD];
    if (!told.is_array()) told = nlohmann::json::array();
    for (const auto& seen : told)
        if (seen == mission) return {{"isFirst", 0}};
    told.push_back(mission);
    context_.accounts.setGame(call.account, game);
    return {{"isFirst", 1}};
}
