/*
 * Stores one row of two texts and five integers, four of them need members, and describes them by
 * name; it does not test any of those needs itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_chain".
class CfgChain : public Model {
public:
    std::int32_t cfgChainId = 0;
    std::string name;
    std::string desc;
    std::int32_t needGas = 0;
    std::int32_t needColumn = 0;
    std::int32_t needRow = 0;
    std::int32_t needLevel = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgChain>(
            "com.velkor.data.cfg::CfgChain", Model::recordClass(), field("cfgChainId", &CfgChain::cfgChainId),
            field("name", &CfgChain::name), field("desc", &CfgChain::desc), field("needGas", &CfgChain::needGas),
            field("needColumn", &CfgChain::needColumn), field("needRow", &CfgChain::needRow),
            field("needLevel", &CfgChain::needLevel));
        return t;
    }
    // Virtual, so code that holds just a Model reference still gets this class's description.
    const RecordType& recordType() const override { return recordClass(); }
};
