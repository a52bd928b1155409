/*
 * Loads a folder of JSON tables once, at construction, and answers lookups from memory. The
 * constructor parses each file, then keeps its compact text, the MD5 of that text and the parsed
 * rows together under the file's stem. Row lookups scan those parsed rows, while the text and
 * versions are handed out as stored.
 */
#include "Tables.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Digest.h"

namespace fs = std::filesystem;

namespace {
nlohmann::json readRows(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto rows = nlohmann::json::parse(text.str(), nullptr, false);
    // With exceptions off, malformed or empty text parses to a discarded value, which is not an
    // array, so this one test covers it too.
    if (!in || !rows.is_array()) throw std::runtime_error(file.string() + ": not a JSON list of rows");
    for (const auto& row : rows)
        if (!row.is_object()) throw std::runtime_error(file.string() + ": a row that is not an object");
    return rows;
}
}  // namespace

Tables::Tables(const std::string& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no tables in " + folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        auto rows = readRows(entry.path());
        std::string text = rows.dump();
        // Must run before the text is moved into the map.
        std::string md5 = digest::hex(digest::md5(text));
        tables_[entry.path().stem().string()] = {std::move(text), std::move(md5), std::move(rows)};
    }
}

nlohmann::json Tables::versions() const {
    // Starts as an object so that no tables gives {} rather than null.
    auto list = nlohmann::json::object();
    for (const auto& [name, table] : tables_) list[name] = table.md5;
    return list;
}

std::optional<std::string> Tables::text(const std::string& name) const {
    auto found = tables_.find(name);
    if (found == tables_.end()) return std::nullopt;
    return found->second.text;
}

std::string Tables::errorText(int code) const {
    const auto* found = row("cfg_error", "recordId", code);
    return found ? found->value("content", "") : std::string();
}

const nlohmann::json& Tables::rows(const std::string& name) const {
    auto found = tables_.find(name);
    return found == tables_.end() ? none_ : found->second.rows;
}

// The first match wins, and an id stored as 5.0 or "5" does not match 5. The pointer refers into
// this object's rows.
const nlohmann::json* Tables::row(const std::string& name, const std::string& key, long long id) const {
    for (const auto& found : rows(name)) {
        auto value = found.find(key);
        if (value != found.end() && value->is_number_integer() && value->get<long long>() == id) return &found;
    }
    return nullptr;
}
