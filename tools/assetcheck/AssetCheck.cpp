/*
 * Checks that the files named by table rows exist. readTables loads a folder of JSON tables,
 * missingAssets runs the rules over their rows and looks for each path on disk, and describe turns
 * a finding into one line of text. A bad table throws, while missing files are collected and
 * returned.
 */
#include "AssetCheck.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace {
std::string keyOf(const nlohmann::ordered_json& row) {
    // The ordered JSON type keeps columns as the file writes them, so begin() is the first column
    // written. A string is taken bare because dump() would put quotes around it.
    if (!row.is_object() || row.empty()) return "";
    auto first = row.begin();
    return first.key() + " " + (first->is_string() ? first->get<std::string>() : first->dump());
}
}  // namespace

std::string describe(const MissingAsset& missing) {
    return missing.table + " row " + std::to_string(missing.row) + " (" + missing.key + "), " + missing.column + ": " +
           missing.path + " is not baked";
}

TableRows readTables(const std::filesystem::path& folder) {
    TableRows tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, broken JSON gives a discarded value. That is no array
        // either, so the next line reports it with the file's path.
        auto rows = nlohmann::ordered_json::parse(in, nullptr, false);
        if (!rows.is_array()) throw std::runtime_error(entry.path().string() + ": not a list of rows");
        tables[entry.path().stem().string()] = rows.get<std::vector<nlohmann::ordered_json>>();
    }
    return tables;
}

std::vector<MissingAsset> missingAssets(const TableRows& tables, const std::filesystem::path& root,
                                        const std::vector<AssetRule>& rules) {
    std::vector<MissingAsset> missing;
    for (const auto& [table, rows] : tables) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            std::set<std::string> named;  // a row that names one file twice hears of it once
            for (const auto& rule : rules) {
                if (rule.table != table) continue;
                for (const auto& path : rule.paths(rows[k], tables))
                    if (named.insert(path).second && !std::filesystem::is_regular_file(root / path))
                        missing.push_back({table, k + 1, keyOf(rows[k]), rule.column, path});
            }
        }
    }
    return missing;
}
