/*
 * Holds one guide row of strings, plain integers and one list, declared in recordClass() on top of
 * Model's fields. Nothing here acts on them: the panel and button names stay strings, and turning
 * them into anything on screen is left to other code.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_newbie_guide".
class Cfg_newbie_guide : public Model {
public:
    std::int32_t id = 0;
    std::string panelName;
    std::string buttonName;
    std::string button;
    std::int32_t effect = 0;
    std::int32_t type = 0;
    // The only list of the row; it starts empty, so check its size before taking an element.
    Value::List spirit;
    std::int32_t angle = 0;
    std::int32_t roleIconId = 0;
    std::string npcName;
    // Stored separately from angle: this class derives none of the three from the others.
    std::int32_t angle_x = 0;
    std::int32_t angle_y = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<Cfg_newbie_guide>(
            "com.velkor.data.cfg::Cfg_newbie_guide", Model::recordClass(), field("id", &Cfg_newbie_guide::id),
            field("panelName", &Cfg_newbie_guide::panelName), field("buttonName", &Cfg_newbie_guide::buttonName),
            field("button", &Cfg_newbie_guide::button), field("effect", &Cfg_newbie_guide::effect),
            field("type", &Cfg_newbie_guide::type), field("spirit", &Cfg_newbie_guide::spirit),
            field("angle", &Cfg_newbie_guide::angle), field("roleIconId", &Cfg_newbie_guide::roleIconId),
            field("npcName", &Cfg_newbie_guide::npcName), field("angle_x", &Cfg_newbie_guide::angle_x),
            field("angle_y", &Cfg_newbie_guide::angle_y));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
