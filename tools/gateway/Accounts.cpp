/*
 * Keeps account records in memory and mirrors them to disk, one file per account. The constructor
 * loads the folder into `records_`; from then on reads are served from that map alone. `login`,
 * `setGame` and `remember` change a record through `record`, which makes it when missing, and then
 * call `save` to rewrite that account's whole file.
 */
#include "Accounts.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Digest.h"
#include "Signing.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t TOKEN_DIGITS = 16;
// Account files are named so, and only such files are read: the state folder may be any folder.
const std::string SUFFIX = ".account.json";

// The name must be longer than the suffix, so a bare ".account.json" is passed over, as is a
// ".tmp" file left by an interrupted save.
bool isAccountFile(const fs::path& file) {
    std::string name = file.filename().string();
    return name.size() > SUFFIX.size() && name.compare(name.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0;
}

std::optional<nlohmann::json> readRecord(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value, which is no object. An empty or
    // unopened file ends the same way, as nullopt.
    auto record = nlohmann::json::parse(text.str(), nullptr, false);
    if (!record.is_object() || !record.contains("account") || !record["account"].is_string()) return std::nullopt;
    return record;
}
}  // namespace

Accounts::Accounts(std::string folder, unsigned seed) : folder_(std::move(folder)), seed_(seed) {
    fs::create_directories(folder_);
    for (const auto& entry : fs::directory_iterator(folder_)) {
        if (!isAccountFile(entry.path())) continue;
        // A file that cannot be read is left where it is for a person to look at, not taken for an empty account.
        auto found = readRecord(entry.path());
        if (!found) throw std::runtime_error(entry.path().string() + ": not an account file");
        // The key is the name written inside the file, not the file's own name. It is copied out
        // before the record is moved away.
        std::string account = (*found)["account"];
        records_[account] = std::move(*found);
    }
}

std::string Accounts::login(const std::string& account) {
    auto& found = record(account);
    // Asking for a missing token puts a null there, which is no string, so a first login falls
    // into this branch. For seed 1 and account "anna" the hashed text is "1:anna".
    if (!found["token"].is_string()) {
        // The same seed hands the same account the same token; two accounts never share one.
        std::string made = digest::hex(digest::md5(std::to_string(seed_) + ":" + account));
        found["token"] = made.substr(0, TOKEN_DIGITS);
        save(account);
    }
    return found["token"].get<std::string>();
}

std::optional<std::string> Accounts::accountOf(const std::string& token) const {
    // The `contains` check has to come first: reading a missing key of a const JSON object is
    // undefined.
    for (const auto& [account, found] : records_)
        if (found.contains("token") && found["token"] == token) return account;
    return std::nullopt;
}

// Hands out a copy, so a change to it counts only once it is given back through `setGame`.
nlohmann::json Accounts::game(const std::string& account) const {
    auto found = records_.find(account);
    if (found == records_.end() || !found->second.contains("game")) return nlohmann::json::object();
    return found->second["game"];
}

void Accounts::setGame(const std::string& account, nlohmann::json game) {
    record(account)["game"] = std::move(game);
    save(account);
}

void Accounts::eachGame(
    const std::function<void(const std::string& account, const nlohmann::json& game)>& visit) const {
    for (const auto& [account, found] : records_)
        if (found.contains("game")) visit(account, found["game"]);
}

std::optional<nlohmann::json> Accounts::answered(const std::string& account, const std::string& command,
                                                 long long packetId) const {
    auto found = records_.find(account);
    if (found == records_.end()) return std::nullopt;
    const auto& answers = found->second.value("answered", nlohmann::json::object());
    auto last = answers.find(command);
    // One answer is kept per command. With packet 7 remembered, 7 gets its reply again, while 6
    // and 8 get nothing.
    if (last == answers.end() || (*last)["packetId"] != packetId) return std::nullopt;
    return (*last)["reply"];
}

void Accounts::remember(const std::string& account, const std::string& command, long long packetId,
                        const nlohmann::json& reply) {
    record(account)["answered"][command] = {{"packetId", packetId}, {"reply", reply}};
    save(account);
}

nlohmann::json& Accounts::record(const std::string& account) {
    // A new key starts as null and is filled in here. The reference stays good while other
    // accounts are added, since std::map does not move its entries.
    auto& found = records_[account];
    if (found.is_null()) found = {{"account", account}, {"game", nlohmann::json::object()}};
    return found;
}

// Written whole beside the old file and renamed over it, so a crash leaves either the old state or the new.
void Accounts::save(const std::string& account) const {
    fs::path file = fileOf(account), temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << records_.at(account).dump(2) << '\n';
        // Flushing here brings out a write error before the rename, so a partly written file does
        // not replace the good one. The block then closes the stream first.
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);
}

std::string Accounts::fileOf(const std::string& account) const {
    return (fs::path(folder_) / (signing::percentEncode(account) + SUFFIX)).string();
}
