#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// The practice tables as the check reads them: each table's rows in file order, by table name ("cfg_item").
using TableRows = std::map<std::string, std::vector<nlohmann::ordered_json>>;

/// One rule: the files that a row of `table` names through `column`, as the game builds their paths.
struct AssetRule {
    std::string table;
    std::string column;
    std::function<std::vector<std::string>(const nlohmann::ordered_json& row, const TableRows& tables)> paths;
};

/// Every rule, in one place: which column of which table names which picture, sound or animation.
const std::vector<AssetRule>& assetRules();
