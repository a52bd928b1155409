/*
 * Holds the starting figures of a job in the Init columns and its growth in the Grow columns, then
 * names them all in one descriptor. Nothing is calculated here, so the class says nothing about
 * how a starting value and a growth value are combined. Numbered columns such as attackInit1 to
 * attackInit3 are separate members, not an array, and have to be read one by one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One row of the table "cfg_job".
class CfgJob : public Model {
public:
    std::int32_t cfgJobId = 0;
    std::int32_t type = 0;
    std::int32_t face1 = 0;
    std::int32_t face2 = 0;
    std::string name;
    std::string desc;
    std::int32_t attackType = 0;
    std::int32_t hpInit = 0;
    // The three attack starts line up by suffix with atkGrow1 to atkGrow3, although the prefix
    // changes from attack to atk; code that builds column names from text has to allow for that.
    std::int32_t attackInit1 = 0;
    std::int32_t attackInit2 = 0;
    std::int32_t attackInit3 = 0;
    std::int32_t defendInit1 = 0;
    std::int32_t defendInit2 = 0;
    // Dodge and hit starts are double while the other Init columns are int32, so these can hold a
    // fraction such as 0.05.
    double dodgeInit1 = NOT_A_NUMBER;
    double dodgeInit2 = NOT_A_NUMBER;
    double hitInit = NOT_A_NUMBER;
    std::int32_t speedInit = 0;
    std::int32_t manaInit = 0;
    std::int32_t hpRecoverInit = 0;
    std::int32_t manaRecoverInit = 0;
    // All Grow columns are double, even where the Init column is int32: a growth of 0.5 survives
    // here but would be cut to 0 in an integer. Convert to int32 only after the sum, or small
    // gains per level disappear.
    double hpGrow = NOT_A_NUMBER;
    double atkGrow1 = NOT_A_NUMBER;
    double atkGrow2 = NOT_A_NUMBER;
    double atkGrow3 = NOT_A_NUMBER;
    double defendGrow1 = NOT_A_NUMBER;
    double defendGrow2 = NOT_A_NUMBER;
    double dodgeGrow1 = NOT_A_NUMBER;
    double dodgeGrow2 = NOT_A_NUMBER;
    double hitGrow = NOT_A_NUMBER;
    double speedGrow = NOT_A_NUMBER;
    double manaGrow = NOT_A_NUMBER;
    double hpRecoverGrow = NOT_A_NUMBER;
    double manaRecoverGrow = NOT_A_NUMBER;

    static const RecordType& recordClass() {
        // A new column needs both a member above and a field entry here; with the member alone the
        // class still compiles, but the descriptor does not know the column.
        static const RecordType t = RecordType::derived<CfgJob>(
            "com.velkor.data.cfg::CfgJob", Model::recordClass(), field("cfgJobId", &CfgJob::cfgJobId),
            field("type", &CfgJob::type), field("face1", &CfgJob::face1), field("face2", &CfgJob::face2),
            field("name", &CfgJob::name), field("desc", &CfgJob::desc), field("attackType", &CfgJob::attackType),
            field("hpInit", &CfgJob::hpInit), field("attackInit1", &CfgJob::attackInit1),
            field("attackInit2", &CfgJob::attackInit2), field("attackInit3", &CfgJob::attackInit3),
            field("defendInit1", &CfgJob::defendInit1), field("defendInit2", &CfgJob::defendInit2),
            field("dodgeInit1", &CfgJob::dodgeInit1), field("dodgeInit2", &CfgJob::dodgeInit2),
            field("hitInit", &CfgJob::hitInit), field("speedInit", &CfgJob::speedInit),
            field("manaInit", &CfgJob::manaInit), field("hpRecoverInit", &CfgJob::hpRecoverInit),
            field("manaRecoverInit", &CfgJob::manaRecoverInit), field("hpGrow", &CfgJob::hpGrow),
            field("atkGrow1", &CfgJob::atkGrow1), field("atkGrow2", &CfgJob::atkGrow2),
            field("atkGrow3", &CfgJob::atkGrow3), field("defendGrow1", &CfgJob::defendGrow1),
            field("defendGrow2", &CfgJob::defendGrow2), field("dodgeGrow1", &CfgJob::dodgeGrow1),
            field("dodgeGrow2", &CfgJob::dodgeGrow2), field("hitGrow", &CfgJob::hitGrow),
            field("speedGrow", &CfgJob::speedGrow), field("manaGrow", &CfgJob::manaGrow),
            field("hpRecoverGrow", &CfgJob::hpRecoverGrow), field("manaRecoverGrow", &CfgJob::manaRecoverGrow));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
