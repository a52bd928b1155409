/*
 * Gives callers a compile-time name for each command text, so that a mistyped name fails to
 * compile and does not go out as an unknown command. The class has no state and no methods; its
 * constants are plain C strings, read without an instance. Apart from the four whose names begin
 * with FRIENDS_, identifier and text are the same, and no two texts are equal. An identifier can
 * be renamed along with its uses, but a changed text is another command to the server. Compare by
 * content: equal const char* texts need not share an address.
 */
#pragma once

/// The gateway's command names, as the server spells them: a command is sent under the constant's text. The
/// login itself goes out under the empty name, never as `LOGIN`.
class ServiceName {
public:
    // Start-up, login and shell
    static constexpr const char* TIME_STAMP = "TIME_STAMP";
    static constexpr const char* DATA_VERSION = "DATA_VERSION";
    static constexpr const char* CFG_FILE = "CFG_FILE";
    static constexpr const char* ENTER_GAME = "ENTER_GAME";
    // Also the beginning of CREATE_NAME and CREATE_HERO, so a command has to be matched by its
    // whole text and not by how it starts.
    static constexpr const char* CREATE = "CREATE";
    static constexpr const char* CREATE_NAME = "CREATE_NAME";
    // The Windows header winnt.h defines DELETE as a macro; where it is included before this
    // header, the macro has to be undefined first or this line does not compile.
    static constexpr const char* DELETE = "DELETE";
    static constexpr const char* WORLD_INFO = "WORLD_INFO";
    static constexpr const char* ANNOUNCE = "ANNOUNCE";
    static constexpr const char* GUIDE = "GUIDE";
    // STORYID has no underscore inside it, in the text as well as in the name.
    static constexpr const char* GUIDE_STORYID = "GUIDE_STORYID";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* CREATE_HERO = "CREATE_HERO";
    static constexpr const char* GAME_INFO = "GAME_INFO";
    static constexpr const char* DATA_UPDATE = "DATA_UPDATE";
    static constexpr const char* ENTER_CITY = "ENTER_CITY";
    // The verb stands last here and first in ENTER_CITY, so a command's text cannot be put
    // together from a place and a verb; use the constant.
    static constexpr const char* CITY_EXIT = "CITY_EXIT";

    // Character, items and equipment
    static constexpr const char* ITEM_LAST = "ITEM_LAST";
    static constexpr const char* OTHER_ROLE_DATA = "OTHER_ROLE_DATA";
    static constexpr const char* ROLE_ENTERPRISE = "ROLE_ENTERPRISE";
    static constexpr const char* LEVEL_UP_REWARD = "LEVEL_UP_REWARD";
    static constexpr const char* ITEM_USE = "ITEM_USE";
    // A separate command from ITEM_SELL below. The names differ by two letters and both compile
    // anywhere, so check which one a call needs.
    static constexpr const char* ITEM_SALE = "ITEM_SALE";
    static constexpr const char* DROP = "DROP";
    static constexpr const char* EQUIP = "EQUIP";
    // The counterpart for cards is CARD_REMOVE, a command of its own; the two texts are not
    // interchangeable.
    static constexpr const char* EQUIP_REMOVE = "EQUIP_REMOVE";
    // Not ITEM_SALE. Equipment has its own text too, EQUIP_SELL.
    static constexpr const char* ITEM_SELL = "ITEM_SELL";
    static constexpr const char* EQUIP_SELL = "EQUIP_SELL";
    static constexpr const char* EQUIP_UPGRADE = "EQUIP_UPGRADE";
    // Distinct from EQUIP_UPGRADE, and also from LEVEL_UP_REWARD, which holds the same words
    // LEVEL_UP.
    static constexpr const char* EQUIP_LEVEL_UP = "EQUIP_LEVEL_UP";
    static constexpr const char* GEM_UPGRADE = "GEM_UPGRADE";

    // Forge and cards
    static constexpr const char* FORGE = "FORGE";
    static constexpr const char* RESOLVE = "RESOLVE";
    static constexpr const char* COMPOSE = "COMPOSE";
    static constexpr const char* EQUIP_TRANSFORMATION = "EQUIP_TRANSFORMATION";
    static constexpr const char* CARD_EQUIP = "CARD_EQUIP";
    static constexpr const char* CARD_REMOVE = "CARD_REMOVE";
    // Does not match a search for texts that begin with FORGE: the group's prefix comes first
    // here.
    static constexpr const char* CARD_FORGE = "CARD_FORGE";

    // Skills and talents
    static constexpr const char* SKILL_SET = "SKILL_SET";
    // The text has W before O, just like the name. Tidying the spelling inside the quotes would
    // send a different command.
    static constexpr const char* SKILL_DWON = "SKILL_DWON";
    // Two other texts begin the same way: SKILL_UPGRADE here, and NameConst::SKILL_UP_EVENT, which
    // is an event type and no gateway command.
    static constexpr const char* SKILL_UP = "SKILL_UP";
    static constexpr const char* SKILL_DEFAULT = "SKILL_DEFAULT";
    static constexpr const char* SKILL_LEARN = "SKILL_LEARN";
    static constexpr const char* SKILL_RESET = "SKILL_RESET";
    static constexpr const char* SKILL_UPGRADE = "SKILL_UPGRADE";
    static constexpr const char* TALENT_UPGRADE = "TALENT_UPGRADE";
    // Skills have SKILL_RESET beside SKILL_DEFAULT; for talents there is just this one, with no
    // reset text of their own.
    static constexpr const char* TALENT_DEFAULT = "TALENT_DEFAULT";

    // Heroes and formation
    static constexpr const char* HERO_FOSTER = "HERO_FOSTER";
    // HERO_FOSTER, this text and HERO_FOSTER_CANCEL are three commands that share one beginning; a
    // test on that beginning would take them for one.
    static constexpr const char* HERO_FOSTER_CONFIRM = "HERO_FOSTER_CONFIRM";
    static constexpr const char* HERO_FOSTER_CANCEL = "HERO_FOSTER_CANCEL";
    static constexpr const char* HERO_MASTERY_UPGRADE = "HERO_MASTERY_UPGRADE";
    static constexpr const char* HERO_RECRUIT = "HERO_RECRUIT";
    // Begins with HREO, so a filter on the prefix "HERO_" passes over it although it belongs to
    // this group.
    static constexpr const char* HREO_RECRUIT_STATUS = "HREO_RECRUIT_STATUS";
    static constexpr const char* HERO_EAT = "HERO_EAT";
    static constexpr const char* HERO_INHERIT = "HERO_INHERIT";
    static constexpr const char* FORMATION = "FORMATION";
    static constexpr const char* FORMATION_SWAP = "FORMATION_SWAP";
    static constexpr const char* FORMATION_PAIR = "FORMATION_PAIR";
    // Swapping has two commands, this one for pairs and FORMATION_SWAP; neither takes the place of
    // the other.
    static constexpr const char* FORMATION_PAIR_SWAP = "FORMATION_PAIR_SWAP";
    static constexpr const char* BEAUTY_CHOOSE = "BEAUTY_CHOOSE";
    static constexpr const char* BEAUTY_SEND = "BEAUTY_SEND";

    // Energy, shop and VIP
    static constexpr const char* SHOP_BUY = "SHOP_BUY";
    // The verb ends the name here, as in SHOP_BUY and VIP_BUY, while the boss purchases further
    // down begin with BUY_.
    static constexpr const char* ENERGY_BUY = "ENERGY_BUY";
    static constexpr const char* ENERGY_INFO = "ENERGY_INFO";
    static constexpr const char* ENERGY_FREE_ACQUIRE = "ENERGY_FREE_ACQUIRE";
    static constexpr const char* VIP_BUY = "VIP_BUY";

    // Battles and dungeons
    static constexpr const char* BATTLE = "BATTLE";
    // Begins with the whole text of BATTLE, so a table keyed by command must compare complete
    // strings.
    static constexpr const char* BATTLE_DATA = "BATTLE_DATA";
    static constexpr const char* BATTLE_OPERATION = "BATTLE_OPERATION";
    // Spelt with one T and two L, in the text too. It therefore does not begin with "BATTLE" like
    // its neighbours, and a prefix test misses it.
    static constexpr const char* BATLLE_ACTION = "BATLLE_ACTION";
    static constexpr const char* RAID_COUNT_NUM = "RAID_COUNT_NUM";
    static constexpr const char* ENTER_RAID = "ENTER_RAID";
    static constexpr const char* MOP_UP = "MOP_UP";
    static constexpr const char* RAID_INFO = "RAID_INFO";
    static constexpr const char* RAID_MISSION_REWARD = "RAID_MISSION_REWARD";
    static constexpr const char* RAID_STARS = "RAID_STARS";
    // Stands among the raid commands without their RAID_ prefix, as MOP_UP does.
    static constexpr const char* DUJIE_INFO = "DUJIE_INFO";
    // The bare word is a command of its own beside ENTER_RAID, not just a prefix for the others.
    static constexpr const char* RAID = "RAID";
    static constexpr const char* RAID_EVENT = "RAID_EVENT";
    static constexpr const char* RAID_REVIVE = "RAID_REVIVE";
    // Ends in the plural, unlike RAID_MISSION_REWARD; a text built by adding "_REWARD" to
    // RAID_STARS would not match it.
    static constexpr const char* RAID_STARS_REWARDS = "RAID_STARS_REWARDS";

    // Campaign, scenario, lottery, sections, tower, match, bravery, chain and reward hall
    static constexpr const char* ENTER_CAMPAIGN = "ENTER_CAMPAIGN";
    static constexpr const char* CAMPAIGN_EVENT = "CAMPAIGN_EVENT";
    static constexpr const char* CAMPAIGN_EVENT_CHEST = "CAMPAIGN_EVENT_CHEST";
    // Raid, campaign and tower each have their own revive command, so code shared between these
    // modes has to be told which one to send.
    static constexpr const char* CAMPAIGN_REVIVE = "CAMPAIGN_REVIVE";
    // Leaving is spelt differently from group to group: LEAVE here, EXIT for the city and the
    // legion, QUIT for the city team.
    static constexpr const char* CAMPAIGN_LEAVE = "CAMPAIGN_LEAVE";
    static constexpr const char* CAMPAIGN_WORD = "CAMPAIGN_WORD";
    static constexpr const char* ENTER_SCENARIO = "ENTER_SCENARIO";
    static constexpr const char* ENTER_LOTTERY = "ENTER_LOTTERY";
    static constexpr const char* ENTER_SECTION = "ENTER_SECTION";
    static constexpr const char* SECTION = "SECTION";
    static constexpr const char* SECTION_REWARD = "SECTION_REWARD";
    static constexpr const char* ENTER_TOWER = "ENTER_TOWER";
    // Section, tower and match have both an ENTER_ command and the bare word; campaign and bravery
    // have the ENTER_ form without a bare one.
    static constexpr const char* TOWER = "TOWER";
    static constexpr const char* TOWER_VIEW = "TOWER_VIEW";
    static constexpr const char* TOWER_REWARD = "TOWER_REWARD";
    static constexpr const char* TOWER_REVIVE = "TOWER_REVIVE";
    static constexpr const char* TOWER_RANK = "TOWER_RANK";
    static constexpr const char* ENTER_MATCH = "ENTER_MATCH";
    static constexpr const char* MATCH = "MATCH";
    // MATCH_RECORD and MATCH_HISTORY are two commands, so neither can stand in for the other.
    static constexpr const char* MATCH_RECORD = "MATCH_RECORD";
    static constexpr const char* MATCH_RANK_REWARD = "MATCH_RANK_REWARD";
    static constexpr const char* MATCH_HISTORY = "MATCH_HISTORY";
    static constexpr const char* ENTER_BRAVERY = "ENTER_BRAVERY";
    static constexpr const char* BRAVERY_START = "BRAVERY_START";
    static constexpr const char* BRAVERY_RANK = "BRAVERY_RANK";
    static constexpr const char* BRAVERY_REWARD = "BRAVERY_REWARD";
    static constexpr const char* EVENT_BRAVERY_LIST = "EVENT_BRAVERY_LIST";
    // EVENT comes first here but last in RAID_EVENT, CAMPAIGN_EVENT and ZOMBIE_EVENT.
    static constexpr const char* EVENT_BRAVERY = "EVENT_BRAVERY";
    static constexpr const char* ENTER_CHAIN = "ENTER_CHAIN";
    static constexpr const char* CHAIN_CONNECT = "CHAIN_CONNECT";
    static constexpr const char* ENTER_REWARD = "ENTER_REWARD";
    static constexpr const char* REWARD_ACQUIRE = "REWARD_ACQUIRE";

    // Arena and rankings
    static constexpr const char* ARENA_ROLE_INFO = "ARENA_ROLE_INFO";
    // Extends ARENA_ROLE_INFO by a suffix; the shorter text is a complete command too.
    static constexpr const char* ARENA_ROLE_INFO_FIVE = "ARENA_ROLE_INFO_FIVE";
    static constexpr const char* RANK_BUY_COUNTS = "RANK_BUY_COUNTS";
    // The general word. Tower, bravery and enterprise rankings have texts of their own that end in
    // _RANK, and the match ranking has MATCH_RANK_REWARD.
    static constexpr const char* RANK = "RANK";
    static constexpr const char* ENTERPRISE_RANK = "ENTERPRISE_RANK";
    static constexpr const char* ARENA_STATUS = "ARENA_STATUS";
    // Const has an ARENA_BATTLE as well, the int 2. Here it is a string, so qualify the name with
    // its class.
    static constexpr const char* ARENA_BATTLE = "ARENA_BATTLE";
    static constexpr const char* ARENA_REWARD = "ARENA_REWARD";
    static constexpr const char* ARENA_RECORD = "ARENA_RECORD";
    static constexpr const char* ARENA_DROP = "ARENA_DROP";

    // Activities
    static constexpr const char* DRAGON_BOSS = "DRAGON_BOSS";
    // Has no DRAGON_ in front, although it stands with the dragon boss commands; a search for
    // DRAGON_BOSS does not find it.
    static constexpr const char* BOSS_RANK_INFO = "BOSS_RANK_INFO";
    static constexpr const char* BUY_DRAGON_BOSS_BUFF_COUNTS = "BUY_DRAGON_BOSS_BUFF_COUNTS";
    // Differs from the command above by the word BUFF alone.
    static constexpr const char* BUY_DRAGON_BOSS_COUNTS = "BUY_DRAGON_BOSS_COUNTS";
    static constexpr const char* ZOMBIE_EVENT = "ZOMBIE_EVENT";
    static constexpr const char* ZOMBIE_REWARD = "ZOMBIE_REWARD";
    static constexpr const char* BOUNTY = "BOUNTY";
    static constexpr const char* BOUNTY_REWARD = "BOUNTY_REWARD";
    static constexpr const char* REFRESH_DAILY_TASK = "REFRESH_DAILY_TASK";
    static constexpr const char* LANDLORD = "LANDLORD";
    static constexpr const char* LANDLORD_REFRESH = "LANDLORD_REFRESH";
    static constexpr const char* LANDLORD_REWARD = "LANDLORD_REWARD";
    static constexpr const char* SPACE_MINES_LIST = "SPACE_MINES_LIST";
    static constexpr const char* SPACE_BUY_COUNT = "SPACE_BUY_COUNT";
    static constexpr const char* SPACE_RANDOM_ITEM = "SPACE_RANDOM_ITEM";
    // Contains the whole of SPACE_RANDOM_ITEM, which is a command by itself.
    static constexpr const char* SPACE_RANDOM_ITEM_GIVE = "SPACE_RANDOM_ITEM_GIVE";
    static constexpr const char* DRAGON_BOSS_BATTLE = "DRAGON_BOSS_BATTLE";
    static constexpr const char* DRAGON_BOSS_REWARD = "DRAGON_BOSS_REWARD";
    // Listed apart from BOUNTY and BOUNTY_REWARD above; all three belong to one family of texts.
    static constexpr const char* BOUNTY_ACCEPT = "BOUNTY_ACCEPT";

    // Guild
    static constexpr const char* LEGION_LIST = "LEGION_LIST";
    static constexpr const char* LEGION_SEARCH = "LEGION_SEARCH";
    static constexpr const char* LEGION_CREATE = "LEGION_CREATE";
    static constexpr const char* LEGION_JOIN = "LEGION_JOIN";
    static constexpr const char* LEGION_APPLY_LIST = "LEGION_APPLY_LIST";
    // Applications have two texts under LEGION_APPLY_, for the list and for deleting; approving
    // drops that prefix and is LEGION_APPROVE.
    static constexpr const char* LEGION_APPLY_DELETE = "LEGION_APPLY_DELETE";
    static constexpr const char* LEGION_APPROVE = "LEGION_APPROVE";
    static constexpr const char* LEGION = "LEGION";
    static constexpr const char* LEGION_NOTICE = "LEGION_NOTICE";
    static constexpr const char* LEGION_CONTRIBUTE_LIST = "LEGION_CONTRIBUTE_LIST";
    static constexpr const char* LEGION_CONTRIBUTE = "LEGION_CONTRIBUTE";
    static constexpr const char* LEGION_MEMBER = "LEGION_MEMBER";
    static constexpr const char* LEGION_KICK = "LEGION_KICK";
    static constexpr const char* LEGION_EXIT = "LEGION_EXIT";
    static constexpr const char* LEGION_POSITION = "LEGION_POSITION";
    static constexpr const char* LEGION_SHOP = "LEGION_SHOP";
    // The guild's purchase has its own text; the plain SHOP_BUY is another command.
    static constexpr const char* LEGION_SHOP_BUY = "LEGION_SHOP_BUY";
    // ENTER stands last here, the reverse of ENTER_RAID, so the guild form is not "LEGION_" put
    // before the plain one.
    static constexpr const char* LEGION_RAID_ENTER = "LEGION_RAID_ENTER";
    static constexpr const char* LEGION_BOSS = "LEGION_BOSS";
    // Ends in the singular COUNT, while the command below and both dragon boss purchases end in
    // COUNTS. The text has to keep this ending.
    static constexpr const char* BUY_LEGION_BUFF_COUNT = "BUY_LEGION_BUFF_COUNT";
    static constexpr const char* BUY_LEGION_BOSS_COUNTS = "BUY_LEGION_BOSS_COUNTS";
    // RAID_BATTLE and BOSS_BATTLE close the guild's own battles; texts beginning with
    // LEGION_BATTLE_ belong to the group below.
    static constexpr const char* LEGION_RAID_BATTLE = "LEGION_RAID_BATTLE";
    static constexpr const char* LEGION_BOSS_BATTLE = "LEGION_BOSS_BATTLE";

    // Guild war and city siege
    static constexpr const char* LEGION_BATTLE_LIST = "LEGION_BATTLE_LIST";
    static constexpr const char* LEGION_BATTLE_INFO = "LEGION_BATTLE_INFO";
    static constexpr const char* LEGION_DECLARE = "LEGION_DECLARE";
    static constexpr const char* LEGION_BATTLE_REWARD = "LEGION_BATTLE_REWARD";
    static constexpr const char* LEGION_MATCH = "LEGION_MATCH";
    // Asking for the match and asking for its status are separate texts, as with CITY_TEAM_MATCH
    // and CITY_TEAM_MATCH_STATUS.
    static constexpr const char* LEGION_MATCH_STATUS = "LEGION_MATCH_STATUS";
    static constexpr const char* LEGION_TEAM_MEMBER = "LEGION_TEAM_MEMBER";
    static constexpr const char* CITY_DECLARE = "CITY_DECLARE";
    static constexpr const char* CITY_TEAM = "CITY_TEAM";
    static constexpr const char* CITY_TEAM_CREATE = "CITY_TEAM_CREATE";
    static constexpr const char* CITY_TEAM_QUIT = "CITY_TEAM_QUIT";
    static constexpr const char* CITY_TEAM_MESSAGE = "CITY_TEAM_MESSAGE";
    static constexpr const char* CITY_TEAM_INVITE = "CITY_TEAM_INVITE";
    static constexpr const char* CITY_TEAM_MATCH = "CITY_TEAM_MATCH";
    static constexpr const char* CITY_TEAM_MATCH_STATUS = "CITY_TEAM_MATCH_STATUS";
    // Stands behind the city team commands but belongs with LEGION_MATCH; the city team's own text
    // is CITY_TEAM_QUIT.
    static constexpr const char* LEGION_MATCH_QUIT = "LEGION_MATCH_QUIT";
    static constexpr const char* LEGION_ADD_TEST = "LEGION_ADD_TEST";

    // Auction market
    static constexpr const char* AUCTION = "AUCTION";
    static constexpr const char* AUCTION_SEARCH = "AUCTION_SEARCH";
    static constexpr const char* AUCTION_BUY = "AUCTION_BUY";
    static constexpr const char* AUCTION_SELL = "AUCTION_SELL";
    static constexpr const char* AUCTION_SELL_LIST = "AUCTION_SELL_LIST";
    // Not the same list command as AUCTION_SELL_LIST above, whose text has SELL in the middle.
    static constexpr const char* AUCTION_LIST = "AUCTION_LIST";
    static constexpr const char* AUCTION_FETCH = "AUCTION_FETCH";
    static constexpr const char* AUCTION_VIEW = "AUCTION_VIEW";

    // Chat, friends and mail
    static constexpr const char* CHAT = "CHAT";
    // The name has FRIENDS but the text says FRIEND. Logs and server messages show the text, so
    // search for that form.
    static constexpr const char* FRIENDS_LIST = "FRIEND_LIST";
    static constexpr const char* FRIENDS_RECOMMEND = "FRIEND_RECOMMEND";
    // From here to FRIEND_REQUEST_LIST name and text agree again, both in the singular.
    static constexpr const char* FRIEND_FILTER = "FRIEND_FILTER";
    static constexpr const char* FRIEND_REQUEST = "FRIEND_REQUEST";
    static constexpr const char* FRIEND_REQUEST_LIST = "FRIEND_REQUEST_LIST";
    static constexpr const char* FRIENDS_ADD = "FRIEND_ADD";
    // Differs twice: the plural is dropped and DEL is written out, so the command is
    // "FRIEND_DELETE".
    static constexpr const char* FRIENDS_DEL = "FRIEND_DELETE";
    static constexpr const char* SEND_FRIEND_RAID_COUNT = "SEND_FRIEND_RAID_COUNT";
    static constexpr const char* GET_FRIEND_SEND_COUNT = "GET_FRIEND_SEND_COUNT";
    // Has GIVE where GET_FRIEND_SEND_COUNT has SEND, so this is not that text with ALL put in.
    static constexpr const char* GET_ALL_FRIEND_GIVE = "GET_ALL_FRIEND_GIVE";
    static constexpr const char* MAIL_LIST = "MAIL_LIST";
    static constexpr const char* MAIL_ATTACHMENT = "MAIL_ATTACHMENT";
    // MAIL_ATTACHMENT, this text and MAIL_COLLECT_ALL are three separate commands, two of them
    // with ALL in the name.
    static constexpr const char* ALL_MAIL_ATTACHMENT = "ALL_MAIL_ATTACHMENT";
    static constexpr const char* MAIL_COLLECT_ALL = "MAIL_COLLECT_ALL";

    // Benefits and gift codes
    static constexpr const char* RRGISTER = "RRGISTER";
    // Keeps the double R of RRGISTER, with ROLE joined on without an underscore; both texts go out
    // letter for letter.
    static constexpr const char* ROLERRGISTER = "ROLERRGISTER";
    static constexpr const char* DAYS_TASK = "DAYS_TASK";
    static constexpr const char* DALIY_REWARD = "DALIY_REWARD";
    static constexpr const char* LEVEL_BAG_HAS = "LEVEL_BAG_HAS";
    static constexpr const char* LEVEL_BAG_GET = "LEVEL_BAG_GET";
    // The text is ACVATION, as in the name; spelling it out in full would no longer match what the
    // server expects.
    static constexpr const char* ACVATION_CODE = "ACVATION_CODE";
};
