#pragma once

#include <nlohmann/json.hpp>

/// The record of what a command granted, as every reply that grants something carries it under `reward`: cards,
/// item stacks and equipment gained, each list present even when empty. An item entry carries the stack's new
/// total, not the gain.
class Reward {
public:
    void card(const nlohmann::json& card);
    void item(const nlohmann::json& stack);
    void equipment(const nlohmann::json& piece);

    const nlohmann::json& json() const { return record_; }

private:
    nlohmann::json record_ = {{"cardRewardList", nlohmann::json::array()},
                              {"itemRewardList", nlohmann::json::array()},
                              {"equipRewardList", nlohmann::json::array()}};
};
