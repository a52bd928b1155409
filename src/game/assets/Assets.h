#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Filter.h"

class DisplayObject;
class LoadManager;

/// The game's directory of art: it makes art-library symbols, names every file loaded at run time (under
/// "assets/" and "ftData/" beside the app, one builder per kind) and holds the one load queue they come through.
/// Never instantiated.
class Assets {
public:
    Assets() = delete;

    /// The package of the art-library symbols, as the art names them ("com.velkor.assets.num3") and in the
    /// runtime's own form ("com.velkor.assets::num3").
    static constexpr std::string_view PACKAGE = "com.velkor.assets.";
    static constexpr std::string_view PACKAGE_RUNTIME = "com.velkor.assets::";
    /// Animation movies.
    static constexpr std::string_view MOVIE = ".clp";

    /// A new instance of the symbol of this qualified name; null when there is none.
    static Ref<DisplayObject> getAsset(std::string_view qualifiedName);
    /// The address to load: an absolute address ("://" anywhere) as it is, else the configured web base in front.
    static std::string validatePath(const std::string& path);
    /// The one shared load queue, for the whole run.
    static LoadManager& loadManager();
    /// Turns a picture grey; nothing uses it.
    static std::vector<Filter> black();

    // Builders in use.
    static std::string item(int id);
    static std::string equip(int id);
    static std::string magicCard(int id);
    static std::string card(int id);
    static std::string skill(int id);
    static std::string monsterIcon(int id);
    static std::string boosCard(int id);
    static std::string boosReward(int id);
    static std::string taskIcon(int id);
    static std::string iconHead(int job, int sex);
    static std::string small(int job, int sex = 1);
    static std::string middle(int job, int sex = 1);
    static std::string bigHead(int job, int sex);
    static std::string npcHead(int id);
    /// `level` plays no part.
    static std::string rolePic(int level, int job, int sex);
    static std::string jobExplainIcon(int id);
    static std::string qualityGrid(int quality);
    static std::string bg(int id);
    static std::string FtBg(int id);
    static std::string monsterPic(int id);
    static std::string ectypeName(int id);
    static std::string ectypeTitle(int id);
    static std::string ectypeBoosIcon(int id);
    static std::string raidCell(const std::string& id);
    static std::string buffIcon(int id);
    static std::string sequence(const std::string& id);
    static std::string getPlusNum(int id);
    static std::string getMinusNum(int id);
    static std::string fightingText(const std::string& id);
    static std::string font(int num);
    static std::string rankOne_three(int rank);
    static std::string arenaAward(int rank);
    static std::string cartoon(int id);

    // Builders that nothing calls yet.
    static std::string ectypeBg(int id);
    static std::string explore(int id);
    static std::string exploreChapterName(int id);
    static std::string exploreTitle(int id);
    static std::string fuben(int id);
    static std::string beautyHead(int id);
    static std::string beauty(int id);
    static std::string campainFace(int id);
    static std::string buff(int id);
    static std::string accident(int id);
    static std::string qualityGridShop(int quality);
    static std::string roleAnimation(int id);
    static std::string getSkillEffectUrl(int id);
    static std::string getSkillNameUrl(int id);
    static std::string getSkillBeautyUrl(int id);
    static std::string eventEft(int id);
    static std::string whacamole(int id);
    static std::string openCityEffect(int id);
    static std::string getRole(int id);
    static std::string battleSound(int id);
    static std::string roleShade(int id);
    static std::string sequenceEffect(int id);
    static std::string monsterEffect(const std::string& id);
};
