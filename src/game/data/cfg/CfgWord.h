/*
 * Holds one row of text with a name, a face and the id in nextwordId, which is stored as a plain
 * integer and not as a reference to another row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_word".
class CfgWord : public Model {
public:
    std::int32_t cfgWordId = 0;
    std::string content;
    std::int32_t type = 0;
    // The declared name has the same lower-case w as the member.
    std::int32_t nextwordId = 0;
    std::int32_t face = 0;
    std::string name;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<CfgWord>(
            "com.velkor.data.cfg::CfgWord", Model::recordClass(), field("cfgWordId", &CfgWord::cfgWordId),
            field("content", &CfgWord::content), field("type", &CfgWord::type),
            field("nextwordId", &CfgWord::nextwordId), field("face", &CfgWord::face), field("name", &CfgWord::name));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
