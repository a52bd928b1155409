#include "Reward.h"

void Reward::card(const nlohmann::json& card) {
    record_["cardRewardList"].push_back(
        {{"id", card["cardId"]}, {"cfgId", card["cfgCardId"]}, {"isBand", card.value("isBand", false)}});
}

// A stack gained twice in one reward is listed once, with its last total: the client counts the gain from the
// total it held before.
void Reward::item(const nlohmann::json& stack) {
    nlohmann::json entry = {{"cfgId", stack["cfgItemId"]},
                            {"id", stack["itemId"]},
                            {"amount", stack["amount"]},
                            {"isBand", stack.value("isBand", false)}};
    for (auto& listed : record_["itemRewardList"])
        if (listed["id"] == entry["id"]) {
            listed = std::move(entry);
            return;
        }
    record_["itemRewardList"].push_back(std::move(entry));
}

void Reward::equipment(const nlohmann::json& piece) {
    nlohmann::json entry = {
        {"cfgId", piece["cfgEquipmentId"]}, {"id", piece["equipmentId"]}, {"isBand", piece.value("isBand", false)}};
    for (const char* key :
         {"effectType1", "effectType2", "effectType3", "effectValue1", "effectValue2", "effectValue3"})
        entry[key] = piece.value(key, 0);
    record_["equipRewardList"].push_back(std::move(entry));
}
