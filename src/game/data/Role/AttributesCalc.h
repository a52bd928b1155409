#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/cfg/CfgJob.h"

class CfgEquipment;
class EquipmentData;

/// The player hero's attributes for the character screen, worked out once when it is made: the job's base values
/// grown with the level, the tribulation grades reached, the worn equipment, then the rates of complete suits.
/// Whole-number attributes drop their fraction after every single addition, as the server's own sums do. A job,
/// equipment, forge, grade or suit row that is missing adds nothing; the rest still counts.
class AttributesCalc : public Object {
public:
    AttributesCalc();

    std::int32_t healthPoint = 0;
    std::int32_t attackMax1 = 0, attackMin1 = 0;
    std::int32_t attackMax2 = 0, attackMin2 = 0;
    std::int32_t attackMax3 = 0, attackMin3 = 0;
    std::int32_t defendMax1 = 0, defendMin1 = 0;
    std::int32_t defendMax2 = 0, defendMin2 = 0;
    std::int32_t speed = 0;
    double hit = 0;
    double dodge1 = 0;
    double dodge2 = 0;
    double att_Rate1 = 1, att_Rate2 = 1, att_Rate3 = 1, att_Rate4 = 1, att_Rate5 = 1;
    double att_Rate6 = 1, att_Rate7 = 1, att_Rate8 = 1, att_Rate9 = 1, att_Rate10 = 1;

    /// The rate of attribute id 1 … 10.
    double& rate(int attribute);

private:
    void addBase(std::int32_t level, const CfgJob& job);
    void addGrades(std::int32_t reached, std::int32_t job);
    void addEquipment(const EquipmentData& gear);
    void addBaseEffect(int type, double max, double min, double factor);
    void addRolledEffect(int type, double value);
    void addSuits(const std::vector<std::int32_t>& worn);

    std::int32_t* attackMax(int attribute);
    std::int32_t* attackMin(int attribute);
};
