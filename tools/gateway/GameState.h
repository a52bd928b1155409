#pragma once

#include <string>

#include <nlohmann/json.hpp>

/// What every command family reads of a stored game state's role, with nothing for a state that has no such part.

/// The role's id; 0 for a state without a role or without its id.
inline long long roleIdOf(const nlohmann::json& game) {
    if (!game.is_object() || !game.contains("roleData") || !game["roleData"].is_object()) return 0;
    const auto& id = game["roleData"].value("roleId", nlohmann::json());
    return id.is_number_integer() ? id.get<long long>() : 0;
}

/// The role's name; empty for a state without a role or without its name.
inline std::string nameOf(const nlohmann::json& game) {
    if (!game.is_object() || !game.contains("roleData") || !game["roleData"].is_object()) return "";
    const auto& name = game["roleData"].value("name", nlohmann::json());
    return name.is_string() ? name.get<std::string>() : "";
}
