#include "Guilds.h"

#include <algorithm>
#include <iterator>

#include "Call.h"
#include "GameState.h"

namespace {
struct Founding {
    const char* name;
    long long level;
    int members;
    const char* notice;
};

// Best first. 听雨楼 holds as many as its level allows; the last one's name holds markup characters.
const Founding FOUNDINGS[] = {
    {"天下会", 10, 23, "每晚八点帮会首领，全员到齐！"},
    {"无双城", 9, 22, "招募六十级以上高手，共图大业。"},
    {"逍遥阁", 8, 21, "逍遥自在，不问江湖。"},
    {"听雨楼", 2, 25, "人已满，暂不收人。"},
    {"飞云堡", 7, 20, "每日捐献，帮会升级靠大家。"},
    {"铁血盟", 7, 19, "铁血丹心，有仇必报。"},
    {"青龙帮", 6, 18, ""},
    {"落霞宫", 5, 17, "只收女侠。"},
    {"神剑山庄", 5, 16, "剑在人在。"},
    {"百花谷", 4, 15, "新人入帮请先报到。"},
    {"踏雪门", 3, 14, "踏雪无痕，来去如风。"},
    {"苍穹殿", 3, 13, "周末帮战，不得缺席。"},
    {"醉仙居", 2, 12, "有酒有肉，快来入伙。"},
    {"凌霄派", 1, 11, "新帮初立，虚位以待。"},
    {"<剑&心>", 1, 10, "<b>剑心</b> & 同道"},
};
constexpr std::size_t APPLICANTS = 8;
constexpr std::size_t VICE_LEADERS = 2;
constexpr std::size_t FIGHTERS = 15;
constexpr long long BOSS_HEALTH_A_LEVEL = 100000;
// A new hero already knows one member of a few guilds.
const long long FRIENDLY_GUILDS[] = {1, 2, 4, 7, 15};
constexpr std::size_t FRIEND_PLACE = 3;

// What a state holds of a player, read so that a state without some of it (a made-up one, an older one) still
// makes a member; a part of the wrong kind is refused by the reading.
nlohmann::json person(const nlohmann::json& game) {
    const auto role = game.value("roleData", nlohmann::json::object());
    const auto hero = game.value("hero", nlohmann::json::object());
    return {{"roleId", roleIdOf(game)},
            {"name", nameOf(game)},
            {"level", hero.value("level", 1LL)},
            {"job", hero.value("job", 0LL)},
            {"sex", role.value("sex", 1LL)}};
}

// The guild's boss has been fought by its strongest, each a little less than the one before.
nlohmann::json bossOf(const nlohmann::json& guild) {
    long long health = BOSS_HEALTH_A_LEVEL * whole(guild, "level");
    nlohmann::json damages = nlohmann::json::array();
    const auto& members = guild["members"];
    for (std::size_t i = 0; i < members.size() && i < FIGHTERS; ++i)
        damages.push_back({{"name", members[i]["name"]}, {"damage", health * (30 - static_cast<long long>(i)) / 1000}});
    return {{"healthPointMax", health}, {"damageList", damages}};
}
}  // namespace

// The guilds' people come in rising levels; each guild takes a run of them, the best guild the strongest, so that
// every guild holds all three jobs and both sexes. Within a guild the strongest leads and the next two are vice
// leaders; what each has given is made up from its place.
Guilds::Guilds(const Tables& tables, const OtherPlayers& others) : tables_(tables) {
    const auto& folk = others.folk();
    std::size_t used = 0;
    for (const auto& founding : FOUNDINGS) used += std::size_t(founding.members);
    std::size_t next = std::min(used, folk.size());
    for (std::size_t k = next; k < folk.size(); ++k) unguilded_.push_back(person(folk[k]));

    long long legionId = 1;
    for (const auto& founding : FOUNDINGS) {
        nlohmann::json members = nlohmann::json::array();
        for (int j = 0; j < founding.members && next > 0; ++j) {
            auto member = person(folk[--next]);
            std::size_t place = std::size_t(j);
            member["position"] = place == 0 ? LEADER : place <= VICE_LEADERS ? VICE_LEADER : MEMBER;
            member["goldCount"] = (j * 5) % 4;
            member["goldContribute"] = member["goldCount"].get<long long>() * 30;
            member["silverCount"] = 1 + (j * 3) % 5;
            member["silverContribute"] = member["silverCount"].get<long long>() * 10000;
            members.push_back(std::move(member));
        }
        nlohmann::json applicants = nlohmann::json::array();
        for (std::size_t a = 0; a < APPLICANTS && !unguilded_.empty(); ++a)
            applicants.push_back(unguilded_[(std::size_t(legionId) + a * 3) % unguilded_.size()]);
        nlohmann::json guild = {{"legionId", legionId},
                                {"name", founding.name},
                                {"level", founding.level},
                                {"experience", founding.level * founding.level * 400},
                                {"material", founding.level * 60},
                                {"notice", founding.notice},
                                {"leaderName", members.empty() ? nlohmann::json("") : members[0]["name"]},
                                {"members", members},
                                {"applicants", applicants}};
        guild["boss"] = bossOf(guild);
        guilds_.push_back(std::move(guild));
        ++legionId;
    }
}

nlohmann::json Guilds::newHeroFriends() const {
    nlohmann::json friends = nlohmann::json::array();
    for (long long legionId : FRIENDLY_GUILDS)
        if (const auto* found = guild(legionId); found && found->at("members").size() > FRIEND_PLACE)
            friends.push_back(found->at("members")[FRIEND_PLACE]["roleId"]);
    return friends;
}

const nlohmann::json* Guilds::guild(long long legionId) const {
    for (const auto& guild : guilds_)
        if (guild["legionId"] == legionId) return &guild;
    return nullptr;
}

long long Guilds::numberLimit(const nlohmann::json& guild) const {
    if (const auto* row = tables_.row("cfg_legion_level", "level", whole(guild, "level"))) return whole(*row, "number");
    return guild.contains("members") ? static_cast<long long>(guild["members"].size()) : 0;
}

// Each part missing from a stored record takes its empty value; a part of another kind makes the record unreadable.
bool Guilds::complete(nlohmann::json& guild) {
    if (!guild.is_object()) return false;
    auto fill = [](nlohmann::json& record, const char* key, const nlohmann::json& empty, auto isKind) {
        if (!record.contains(key)) record[key] = empty;
        return (record[key].*isKind)();
    };
    using J = nlohmann::json;
    bool whole = true;
    for (const char* key : {"legionId", "level", "experience", "material"})
        whole = whole && fill(guild, key, 0, &J::is_number_integer);
    for (const char* key : {"name", "notice", "leaderName"}) whole = whole && fill(guild, key, "", &J::is_string);
    for (const char* key : {"members", "applicants"}) {
        if (!whole || !fill(guild, key, J::array(), &J::is_array)) return false;
        for (auto& person : guild[key]) {
            if (!person.is_object()) return false;
            for (const char* part : {"roleId", "level", "job", "sex", "position", "goldContribute", "goldCount",
                                     "silverContribute", "silverCount"})
                whole = whole && fill(person, part, 0, &J::is_number_integer);
            whole = whole && fill(person, "name", "", &J::is_string);
        }
    }
    return whole && fill(guild, "boss", J::object(), &J::is_object);
}

nlohmann::json& Guilds::own(nlohmann::json& game) {
    auto& role = game["roleData"];
    if (whole(role, "legionId") == 0 || !game.contains("legion") || !game["legion"].is_object())
        throw Refused{refusal::NOT_IN_GUILD};
    if (!complete(game["legion"])) throw Refused{refusal::BAD_ARGUMENTS};
    return game["legion"];
}

nlohmann::json& Guilds::self(nlohmann::json& game) {
    auto& guild = own(game);
    long long roleId = roleIdOf(game);
    for (auto& member : guild["members"])
        if (whole(member, "roleId") == roleId) return member;
    throw Refused{refusal::NOT_IN_GUILD};
}

nlohmann::json Guilds::member(const nlohmann::json& game, int position) {
    auto member = person(game);
    member["position"] = position;
    for (const char* zero : {"goldCount", "goldContribute", "silverCount", "silverContribute"}) member[zero] = 0;
    return member;
}

void Guilds::enter(nlohmann::json& game, nlohmann::json guild, int position) {
    guild["members"].push_back(member(game, position));
    game["roleData"]["legionId"] = guild["legionId"];
    game["roleData"]["position"] = position;
    game["legion"] = std::move(guild);
}

void Guilds::leave(nlohmann::json& game) {
    game["roleData"]["legionId"] = 0;
    game["roleData"]["position"] = 0;
    game.erase("legion");
}
