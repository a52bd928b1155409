/*
 * Keeps one queue of chat lines, filled by made-up speakers and by callers of `say`, and picks
 * from it what a given hero hears. Made-up talk follows a running counter, not chance, so the same
 * players give the same sequence. The list of players is held by reference and must outlive the
 * chat.
 */
#include "Chat.h"

#include <algorithm>

#include "GameState.h"

namespace {
// What the world says, in turn; one line in a few holds markup characters, as typed.
const char* const WORLD_WORDS[] = {
    "有人一起打副本吗？",   "收青锋剑碎片，价格好说", "<b>好</b>消息：拍卖行新上了一批灵石",
    "求带，新人刚到二十级", "世界boss还有多久刷新？", "天下会招人 & 每晚八点帮战",
    "出售白虎卡一张，私聊", "时空宝藏今天运气真好",
};
const char* const GUILD_WORDS[] = {
    "今晚帮战别迟到",
    "捐献一下，帮会快升级了",
    "帮会boss开了，快来",
    "<i>副帮主</i>说：新人先去领帮会商店的东西",
};
const char* const NOTICES[] = {
    "服务器将于今晚24:00维护，请提前下线",
    "世界boss已刷新，快去挑战吧！",
    "竞技场每日奖励已发放",
};
// Of the lines said, every fourth is the guilds' talk, every seventh the system's.
constexpr std::size_t GUILD_EVERY = 4, SYSTEM_EVERY = 7;
// The guilds whose members talk: the made-up ones.
constexpr long long GUILDS = 15;
}  // namespace

Chat::Chat(const OtherPlayers& others) : others_(others) {
    for (std::size_t i = 0; i < SAID_BEFORE; ++i) speak();
}

void Chat::speak() {
    std::size_t k = spoken_++;
    const auto& folk = others_.folk();
    std::string name = folk.empty() ? "" : nameOf(folk[(k * 37) % folk.size()]);
    if (k % SYSTEM_EVERY == SYSTEM_EVERY - 1)
        say(SYSTEM, "", NOTICES[k % std::size(NOTICES)], 0);
    else if (k % GUILD_EVERY == GUILD_EVERY - 1)
        say(GUILD, name, GUILD_WORDS[k % std::size(GUILD_WORDS)], 1 + static_cast<long long>(k / GUILD_EVERY) % GUILDS);
    else
        say(WORLD, k % 5 == 2 ? "<剑&心>" : name, WORLD_WORDS[k % std::size(WORLD_WORDS)], 0);
}

void Chat::passTime(long long nowMs) {
    // The first call only starts the clock.
    if (lastSpokeMs_ < 0) {
        lastSpokeMs_ = nowMs;
        return;
    }
    // However long the gateway slept, a few lines catch up, not a flood.
    for (int caught = 0; nowMs - lastSpokeMs_ >= SPEAKS_EVERY_MS && caught < 3; ++caught) {
        lastSpokeMs_ += SPEAKS_EVERY_MS;
        speak();
    }
    // After 50 seconds two lines are said and 10 seconds carry over; after 200 seconds three are
    // said and the rest is dropped here.
    if (nowMs - lastSpokeMs_ >= SPEAKS_EVERY_MS) lastSpokeMs_ = nowMs;
}

long long Chat::say(int channel, const std::string& name, const std::string& content, long long legionId) {
    // Ids are not reused when old lines are dropped, so a poll can rely on them to continue.
    long long id = nextId_++;
    lines_.push_back({{"id", id},
                      {"channel", channel},
                      {"name", name},
                      {"content", content},
                      {"legionId", channel == GUILD ? legionId : 0}});
    while (lines_.size() > KEPT) lines_.pop_front();
    return id;
}

nlohmann::json Chat::heard(long long mesId, long long legionId) const {
    std::vector<const nlohmann::json*> heard;
    for (const auto& line : lines_) {
        if (mesId >= 0 && line["id"].get<long long>() <= mesId) continue;
        if (line["channel"] == GUILD && (legionId == 0 || line["legionId"] != legionId)) continue;
        heard.push_back(&line);
    }
    // With 45 lines to hear, the first 15 are skipped and the newest 30 sent.
    std::size_t from = heard.size() > A_POLL ? heard.size() - A_POLL : 0;
    nlohmann::json messages = nlohmann::json::array();
    for (std::size_t i = from; i < heard.size(); ++i) {
        auto message = *heard[i];
        // Erased from the copy only; the stored line still needs its guild for later polls.
        message.erase("legionId");
        messages.push_back(std::move(message));
    }
    return messages;
}
