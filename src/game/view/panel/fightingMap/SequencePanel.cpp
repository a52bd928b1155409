#include "SequencePanel.h"

#include <algorithm>

void SequencePanel::starSequence(std::vector<std::int32_t> list, ByUnit, ByUnit, std::int32_t, ByUnit) {
    list_ = std::move(list);
}

void SequencePanel::sequenceMove() {
    if (!list_.empty()) list_.erase(list_.begin());
}

void SequencePanel::deathMove(std::int32_t uId) { std::erase(list_, uId); }

void SequencePanel::clear() { list_.clear(); }
