#pragma once

#include "Call.h"
#include "Context.h"

namespace refusal {
constexpr int BAD_CHAT_CHANNEL = 1950;
constexpr int NO_GUILD_TO_TALK_TO = 1951;
constexpr int CHAT_EMPTY = 1952;
constexpr int CHAT_TOO_LONG = 1953;
}  // namespace refusal

/// What the hero says in the chat, under the hero's name, heard by the next world polls.
///
///   CHAT {chatChannel, chatContent} → {}: 2 says it to the world, 3 to the hero's guild; refused for any other
///                                     channel, for the guild's channel without a guild, and for an empty text or
///                                     one past `MOST_CHARACTERS` characters (a Chinese character is one)
class ChatCommands {
public:
    static constexpr int MOST_CHARACTERS = 50;

    explicit ChatCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json say(const Call& call);

    Context context_;
};
