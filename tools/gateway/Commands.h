#pragma once

#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "Accounts.h"
#include "ArenaCommands.h"
#include "AuctionCommands.h"
#include "AuctionShelfCommands.h"
#include "BattleCommands.h"
#include "BenefitCommands.h"
#include "BossCommands.h"
#include "BountyCommands.h"
#include "Call.h"
#include "CardCommands.h"
#include "Chat.h"
#include "ChatCommands.h"
#include "EquipCommands.h"
#include "ForgeCommands.h"
#include "FriendCommands.h"
#include "GhoulCommands.h"
#include "GiftCodeCommands.h"
#include "GuideCommands.h"
#include "GuildWarCommands.h"
#include "Guilds.h"
#include "HeroCommands.h"
#include "ItemCommands.h"
#include "LandlordCommands.h"
#include "LegionCommands.h"
#include "LegionInfoCommands.h"
#include "LegionMemberCommands.h"
#include "LegionShopCommands.h"
#include "MailCommands.h"
#include "Market.h"
#include "OtherPlayers.h"
#include "Packing.h"
#include "RaidCommands.h"
#include "ShopCommands.h"
#include "SkillCommands.h"
#include "SpaceCommands.h"
#include "Tables.h"

/// The commands the gateway answers, each reply {code, data}. A successful reply's data is an object that echoes
/// the request's `packetId`; a refusal carries a code of cfg_error. The game's commands come in families, each
/// enlisting its own in the command table; a new family is one more class and one more line here.
class Commands {
public:
    static constexpr int OK = 200;
    static constexpr int UNKNOWN_COMMAND = refusal::UNKNOWN_COMMAND;
    static constexpr int BAD_ARGUMENTS = refusal::BAD_ARGUMENTS;

    /// `seed` makes the dice repeatable: the names offered and the attributes rolled.
    Commands(const Tables& tables, Accounts& accounts, unsigned seed);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    /// Runs a checked request; `account` is whose token signed it ("" for unsigned requests and the login).
    nlohmann::json run(const Envelope& request, const std::string& account, long long nowMs);

    /// The account a login names in its data, when it names one that can be kept.
    static std::optional<std::string> loginAccount(const Envelope& request);

    static nlohmann::json success(const Envelope& request, nlohmann::json data);
    static nlohmann::json refusal(const Envelope& request, int code);

private:
    nlohmann::json login(const Envelope& request);
    nlohmann::json enterGame(const Call& call);
    nlohmann::json worldInfo(const Call& call);
    /// What every family works with; the members it names come before the families.
    Context context() { return {tables_, accounts_, others_, guilds_, market_, chat_, random_}; }

    static constexpr std::size_t PROMPT_FLAGS = 11;
    static constexpr std::size_t ARENA_FLAG = 3;
    static constexpr std::size_t ACTIVITIES_FLAG = 4;
    static constexpr std::size_t BENEFITS_FLAG = 5;
    static constexpr std::size_t MAIL_FLAG = 6;
    static constexpr std::size_t BOSS_FLAG = 7;
    static constexpr std::size_t GHOUL_FLAG = 8;
    static constexpr std::size_t BOUNTY_FLAG = 9;
    static constexpr std::size_t SLOT_GAME_FLAG = 10;

    const Tables& tables_;
    Accounts& accounts_;
    OtherPlayers others_;
    Guilds guilds_;
    Market market_;
    Chat chat_;
    std::mt19937 random_;
    HeroCommands heroes_;
    ItemCommands items_;
    EquipCommands equipment_;
    ForgeCommands forge_;
    BattleCommands battles_;
    RaidCommands raids_;
    GuideCommands guide_;
    SkillCommands skills_;
    CardCommands cards_;
    ArenaCommands arena_;
    BossCommands boss_;
    BountyCommands bounty_;
    LandlordCommands landlord_;
    GhoulCommands ghoul_;
    SpaceCommands space_;
    LegionCommands legions_;
    LegionInfoCommands legionInfo_;
    LegionMemberCommands legionMembers_;
    LegionShopCommands legionShop_;
    GuildWarCommands guildWar_;
    AuctionCommands auction_;
    ShopCommands shop_;
    AuctionShelfCommands auctionShelf_;
    ChatCommands chatCommands_;
    GiftCodeCommands giftCodes_;
    MailCommands mail_;
    FriendCommands friends_;
    BenefitCommands benefits_;
    CommandTable table_;
};
