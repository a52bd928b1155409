#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

/// Each account the gateway has seen, kept as one JSON file in the state folder and read back on start, so that
/// a hero made today is still there tomorrow. A file (`NAME.account.json`, the name percent-encoded) holds the
/// account's name, its token, its game state (what entering the game hands back) and the last answer to each command,
/// by which a resent command is answered again without being applied twice.
class Accounts {
public:
    /// Reads every account file of the folder, making the folder when it is missing. `seed` makes the tokens
    /// repeatable.
    Accounts(std::string folder, unsigned seed);

    /// The longest name an account may have, in bytes: encoded into its file's name, it stays within what a file
    /// system allows.
    static constexpr std::size_t LONGEST_NAME = 64;
    /// Whether an account of this name can be kept: it has a name, and not a longer one.
    static bool keepable(const std::string& account) { return !account.empty() && account.size() <= LONGEST_NAME; }

    /// The account's token, made and kept on its first login.
    std::string login(const std::string& account);
    /// Whose token this is.
    std::optional<std::string> accountOf(const std::string& token) const;

    /// The account's game state; an empty object for a player without a hero.
    nlohmann::json game(const std::string& account) const;
    void setGame(const std::string& account, nlohmann::json game);
    /// Visits every account's game state.
    void eachGame(const std::function<void(const std::string& account, const nlohmann::json& game)>& visit) const;

    /// The answer already given to this command with this packet id, if it was the last one.
    std::optional<nlohmann::json> answered(const std::string& account, const std::string& command,
                                           long long packetId) const;
    void remember(const std::string& account, const std::string& command, long long packetId,
                  const nlohmann::json& reply);
    /// Lets go of every answer kept for resends: a new login starts the client's packet ids over.
    void forgetAnswers(const std::string& account);

private:
    nlohmann::json& record(const std::string& account);
    void save(const std::string& account) const;
    std::string fileOf(const std::string& account) const;

    std::string folder_;
    unsigned seed_;
    std::map<std::string, nlohmann::json> records_;
};
