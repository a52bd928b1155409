#pragma once

#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "OtherPlayers.h"

/// The chat of the practice world: one line of talk that every account hears, the system's notices, and each
/// guild's own talk, which only its members hear. A message is one JSON record:
///   {id, channel: 1 system, 2 world, 3 guild, name (the speaker's; empty for the system), content,
///    legionId (the guild a guild line belongs to; 0 for the others)}
/// Ids rise across every channel. The world does not wait for the hero: made-up players speak now and then, and more
/// than a screen's worth has been said before anyone enters. Names and texts may hold markup characters, as players
/// type them. The chat lives as long as the gateway and keeps its newest lines only.
class Chat {
public:
    static constexpr int SYSTEM = 1, WORLD = 2, GUILD = 3;
    /// The lines said before anyone enters.
    static constexpr std::size_t SAID_BEFORE = 32;
    /// The lines the chat keeps; older ones are forgotten.
    static constexpr std::size_t KEPT = 200;
    /// The most lines one poll carries: the newest.
    static constexpr std::size_t A_POLL = 30;
    /// A made-up player speaks this often, on the server clock.
    static constexpr long long SPEAKS_EVERY_MS = 20'000;

    explicit Chat(const OtherPlayers& others);

    /// Lets the made-up players say what they would have said by `nowMs` since the last time.
    void passTime(long long nowMs);
    /// Adds a line; its id.
    long long say(int channel, const std::string& name, const std::string& content, long long legionId);

    /// The lines after `mesId` that a hero of this guild (0 for none) hears, oldest first and at most `A_POLL`; a
    /// negative `mesId` asks for the newest lines.
    nlohmann::json heard(long long mesId, long long legionId) const;
    /// The id of the newest line; 0 before anything is said.
    long long lastId() const { return lines_.empty() ? 0 : lines_.back()["id"].get<long long>(); }

private:
    /// The next made-up line, turning through the speakers and their words.
    void speak();

    const OtherPlayers& others_;
    std::deque<nlohmann::json> lines_;
    long long nextId_ = 1;
    std::size_t spoken_ = 0;
    long long lastSpokeMs_ = -1;
};
