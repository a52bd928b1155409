#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "AssetRules.h"

/// A file that a table row names and the bake did not make.
struct MissingAsset {
    std::string table;
    /// The row's place in its table, from 1, and its key as "name value" (the row's first column).
    std::size_t row = 0;
    std::string key;
    std::string column;
    std::string path;
};

/// "cfg_item row 3 (cfgItemId 10012), icon: assets/icon/item/10012.png is not baked".
std::string describe(const MissingAsset& missing);

/// Every `NAME.json` of the folder, a list of rows each. A table that is no list of rows stops the check.
TableRows readTables(const std::filesystem::path& folder);

/// The files the rules find in the rows that are not under `root` (which holds assets/ and ftData/), in table,
/// row and rule order.
std::vector<MissingAsset> missingAssets(const TableRows& tables, const std::filesystem::path& root,
                                        const std::vector<AssetRule>& rules = assetRules());
