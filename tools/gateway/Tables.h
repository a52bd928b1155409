#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

/// The configuration tables the gateway serves, one readable JSON file a table (`cfg_item.json` holds "cfg_item"),
/// each a list of rows. A table is served as its canonical JSON text (compact, keys in order), and its version is
/// the MD5 of that very text, so the version changes exactly when what the client downloads does.
class Tables {
public:
    /// Reads every table of the folder; throws std::runtime_error naming a file that is not a list of rows.
    explicit Tables(const std::string& folder);

    /// Table name -> lower-case MD5 text, for DATA_VERSION.
    nlohmann::json versions() const;
    /// The canonical JSON text of a table; nothing for a table the gateway does not have.
    std::optional<std::string> text(const std::string& name) const;
    /// The wording of an error code in cfg_error, for the log.
    std::string errorText(int code) const;

    /// Every row of a table; an empty list for a table the gateway does not have.
    const nlohmann::json& rows(const std::string& name) const;
    /// The row of a table whose `key` is `id`; nothing when there is none.
    const nlohmann::json* row(const std::string& name, const std::string& key, long long id) const;

private:
    struct Table {
        std::string text;
        std::string md5;
        nlohmann::json rows;
    };
    std::map<std::string, Table> tables_;
    const nlohmann::json none_ = nlohmann::json::array();
};

/// A row's number field; 0 when it is missing or no number (the tables leave out what is 0).
inline double number(const nlohmann::json& row, const std::string& key) {
    auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<double>() : 0;
}
/// The same, cut to a whole number.
inline long long whole(const nlohmann::json& row, const std::string& key) {
    return static_cast<long long>(number(row, key));
}
