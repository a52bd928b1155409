/*
 * Turns ids into relative file paths, makes art-library symbols by qualified name and gives access
 * to the shared load queue. The path builders are pure text: they neither check that an id exists
 * nor touch the disk. Their results still need validatePath to put the web base in front before
 * they go to the queue, as EffectLoader does. Symbols skip the queue altogether, because getAsset
 * creates them from the current Library at once.
 */
#include "Assets.h"

#include <fmt/format.h>

#include "LoadManager.h"
#include "framework/core/Config.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"

namespace {
// Ids are written in decimal and joined with nothing between.
template <class... Parts>
std::string path(const Parts&... parts) {
    // The fold appends the parts from left to right. Neighbouring numbers run together, so 1
    // followed by 0 reads as 10; a caller that needs them apart has to pass a separator.
    std::string joined;
    ((joined += fmt::format("{}", parts)), ...);
    return joined;
}

constexpr std::string_view ABSOLUTE_MARK = "://";
// The three weights add up to 1, so white stays white and black stays black. Pure red at 255
// becomes about 79 in each colour channel (0.3086 x 255).
constexpr double GREY_RED = 0.3086;
constexpr double GREY_GREEN = 0.6094;
constexpr double GREY_BLUE = 0.082;
}  // namespace

Ref<DisplayObject> Assets::getAsset(std::string_view qualifiedName) {
    std::string_view symbol;
    // Neither package form is a prefix of the other, as they part right after the last shared
    // letter, so the order of these tests does not matter. What follows the package, such as num3,
    // is the symbol.
    if (qualifiedName.starts_with(PACKAGE_RUNTIME))
        symbol = qualifiedName.substr(PACKAGE_RUNTIME.size());
    else if (qualifiedName.starts_with(PACKAGE))
        symbol = qualifiedName.substr(PACKAGE.size());
    else
        return {};
    Library& library = Library::current();
    // A name that is only the package leaves an empty symbol and gives null, as does a symbol the
    // library lacks. Asking first keeps create from being called for an unknown name.
    if (symbol.empty() || !library.has(symbol)) return {};
    return library.create(symbol);
}

std::string Assets::validatePath(const std::string& path) {
    // The mark counts wherever it stands, not just near the start. No slash is added between base
    // and path, so the configured base has to end in one if it is a folder.
    if (path.find(ABSOLUTE_MARK) != std::string::npos) return path;
    return Config::webbase() + path;
}

// Loads and withdrawals must reach the same queue, so callers come here instead of making a
// LoadManager of their own.
LoadManager& Assets::loadManager() { return Runtime::current().single<LoadManager>(); }

std::vector<Filter> Assets::black() {
    ColorMatrixFilter grey;
    // Four rows of five, for red, green, blue and alpha, each ending in a constant offset. The
    // first three rows are alike, which gives every colour channel the same grey; the last passes
    // alpha through unchanged.
    grey.m = {GREY_RED, GREY_GREEN, GREY_BLUE, 0, 0, GREY_RED, GREY_GREEN, GREY_BLUE, 0, 0,
              GREY_RED, GREY_GREEN, GREY_BLUE, 0, 0, 0,        0,          0,         1, 0};
    return {grey};
}

// Ids go in without padding or range check: 7 gives assets/icon/item/7.png and -1 would give
// assets/icon/item/-1.png.
std::string Assets::item(int id) { return path("assets/icon/item/", id, ".png"); }

std::string Assets::equip(int id) { return path("assets/icon/equip/", id, ".png"); }

std::string Assets::magicCard(int id) { return path("assets/icon/card/", id, ".png"); }

// Shares the magicCard folder, so a change of path there moves both.
std::string Assets::card(int id) { return magicCard(id); }

std::string Assets::skill(int id) { return path("assets/icon/skill/", id, ".png"); }

std::string Assets::monsterIcon(int id) { return path("assets/icon/monster/", id, ".png"); }

std::string Assets::boosCard(int id) { return path("assets/icon/boosCard/", id, ".png"); }

std::string Assets::boosReward(int id) { return path("assets/icon/boosReward/", id, ".png"); }

std::string Assets::taskIcon(int id) { return path("assets/icon/task/", id, ".png"); }

// Job and sex are written side by side: job 2 and sex 1 give 21.png. The names stay distinct only
// while sex is a single digit.
std::string Assets::iconHead(int job, int sex) { return path("assets/icon/head/", job, sex, ".png"); }

// With the default sex, small(3) gives assets/head/small/31.png.
std::string Assets::small(int job, int sex) { return path("assets/head/small/", job, sex, ".png"); }

std::string Assets::middle(int job, int sex) { return path("assets/head/middle/", job, sex, ".png"); }

// Here the job is a folder of its own, unlike the smaller heads: job 2 and sex 1 give
// assets/head/big/2/1.png.
std::string Assets::bigHead(int job, int sex) { return path("assets/head/big/", job, "/", sex, ".png"); }

std::string Assets::npcHead(int id) { return path("assets/head/npc/", id, ".png"); }

// The folder is fixed at 0 whatever the first argument is, so levels 1 and 50 share a picture.
std::string Assets::rolePic(int, int job, int sex) { return path("assets/role/0/", job, sex, ".png"); }

std::string Assets::jobExplainIcon(int id) { return path("assets/jobExplainIcon/", id, ".png"); }

std::string Assets::qualityGrid(int quality) { return path("assets/quality/", quality, ".png"); }

// Backgrounds are .jpg where most pictures are .png; the extension is part of the file's name and
// has to match.
std::string Assets::bg(int id) { return path("assets/bg/", id, ".jpg"); }

std::string Assets::FtBg(int id) { return path("assets/ftBg/", id, ".jpg"); }

std::string Assets::monsterPic(int id) { return path("assets/monster/", id, ".png"); }

std::string Assets::ectypeName(int id) { return path("assets/ectype/fbNameIcon/", id, ".png"); }

std::string Assets::ectypeTitle(int id) { return path("assets/ectype/title/", id, ".png"); }

std::string Assets::ectypeBoosIcon(int id) { return path("assets/ectype/boos/", id, ".png"); }

// A text id is inserted as it stands, so a slash in it would lead into a subfolder.
std::string Assets::raidCell(const std::string& id) { return path("assets/raidCell/", id, ".png"); }

std::string Assets::buffIcon(int id) { return path("assets/buffIcon/", id, ".png"); }

std::string Assets::sequence(const std::string& id) { return path("ftData/sequence/", id, ".png"); }

// The folder tells plus from minus, so the id carries no sign of its own.
std::string Assets::getPlusNum(int id) { return path("assets/number/plus/", id, ".png"); }

std::string Assets::getMinusNum(int id) { return path("assets/number/minus/", id, ".png"); }

std::string Assets::fightingText(const std::string& id) { return path("assets/number/text/", id, ".png"); }

std::string Assets::font(int num) { return path("assets/font/", num, ".png"); }

std::string Assets::rankOne_three(int rank) { return path("assets/rankOne_three/", rank, ".png"); }

std::string Assets::arenaAward(int rank) { return path("assets/arenaAwardList/", rank, ".png"); }

// MOVIE brings its own dot, so none is written here: id 4 gives assets/cartoon/4.clp.
std::string Assets::cartoon(int id) { return path("assets/cartoon/", id, MOVIE); }

std::string Assets::ectypeBg(int id) { return path("assets/ectype/bg/", id, ".png"); }

std::string Assets::explore(int id) { return path("assets/icon/explore/", id, ".png"); }

std::string Assets::exploreChapterName(int id) { return path("assets/icon/explore/sectionName/", id, ".png"); }

std::string Assets::exploreTitle(int id) { return path("assets/icon/explore/title/", id, ".png"); }

std::string Assets::fuben(int id) { return path("assets/icon/fuben/", id, ".png"); }

std::string Assets::beautyHead(int id) { return path("assets/icon/beauty/head/", id, ".png"); }

std::string Assets::beauty(int id) { return path("assets/icon/beauty/", id, ".png"); }

std::string Assets::campainFace(int id) { return path("assets/icon/campain/", id, ".png"); }

std::string Assets::buff(int id) { return path("assets/icon/buff/", id, ".png"); }

std::string Assets::accident(int id) { return path("assets/icon/accident/", id, ".jpg"); }

std::string Assets::qualityGridShop(int quality) { return path("assets/quality/shop/", quality, ".png"); }

std::string Assets::roleAnimation(int id) { return path("assets/effect/role/", id, ".png"); }

std::string Assets::getSkillEffectUrl(int id) { return path("assets/effect/skill/", id, MOVIE); }

std::string Assets::getSkillNameUrl(int id) { return path("assets/effect/skillName/", id, MOVIE); }

std::string Assets::getSkillBeautyUrl(int id) { return path("assets/effect/skillBeauty/", id, MOVIE); }

// The word event is both the folder and the start of the file name: id 2 gives
// assets/effect/event/event2.clp.
std::string Assets::eventEft(int id) { return path("assets/effect/event/event", id, MOVIE); }

std::string Assets::whacamole(int id) { return path("assets/effect/whacamole/", id, MOVIE); }

// No slash after effect, as it begins the file name: id 3 gives assets/bg/effect3.clp, next to the
// pictures of bg().
std::string Assets::openCityEffect(int id) { return path("assets/bg/effect", id, MOVIE); }

std::string Assets::getRole(int id) { return path("assets/role/", id, MOVIE); }

// The extension is in capitals, which matters where file names are case-sensitive.
std::string Assets::battleSound(int id) { return path("assets/sound/battle/", id, ".MP3"); }

std::string Assets::roleShade(int id) { return path("ftData/roleShade/", id, ".png"); }

std::string Assets::sequenceEffect(int id) { return path("ftData/sequence/effect/", id, MOVIE); }

std::string Assets::monsterEffect(const std::string& id) { return path("ftData/monsterEffect/", id, MOVIE); }
