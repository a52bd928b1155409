/*
 * Checks a chat line before it reaches the shared chat: the channel first, then the text, then the
 * hero's state, so the earliest failing check picks the refusal code.
 */
#include "ChatCommands.h"

#include "Names.h"

void ChatCommands::enlist(CommandTable& table) {
    table["CHAT"] = [this](const Call& call) { return say(call); };
}

nlohmann::json ChatCommands::say(const Call& call) {
    long long channel = call.whole("chatChannel");
    std::string content = call.text("chatContent");
    if (channel != Chat::WORLD && channel != Chat::GUILD) throw Refused{refusal::BAD_CHAT_CHANNEL};
    if (content.empty()) throw Refused{refusal::CHAT_EMPTY};
    int characters = names::length(content);
    // A negative length is refused with the same code as a text that is too long.
    if (characters < 0 || characters > MOST_CHARACTERS) throw Refused{refusal::CHAT_TOO_LONG};
    auto game = context_.accounts.game(call.account);
    if (!game.contains("roleData")) throw Refused{refusal::NO_ROLE};
    const auto& role = game["roleData"];
    long long legionId = role.value("legionId", 0LL);
    if (channel == Chat::GUILD && legionId <= 0) throw Refused{refusal::NO_GUILD_TO_TALK_TO};
    // A world line carries guild 0 even when the hero belongs to a guild.
    context_.chat.say(int(channel), role.value("name", std::string()), content, channel == Chat::GUILD ? legionId : 0);
    return nlohmann::json::object();
}
