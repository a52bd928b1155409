#pragma once

#include "framework/ui/controls/RadioButtonGroup.h"
#include "framework/ui/controls/RadionCellRenderer.h"

/// A page of the bag's list. It only lets the list carry the page clips and select one; the cells on a page are
/// the bag's own, so a page has nothing to draw and its data means nothing.
class bagPageNew : public RadionCellRenderer {
public:
    bagPageNew(Made made, Ref<Clip> skin) : RadionCellRenderer(made, std::move(skin)) {}

    void setData(Ref<Object>) override {}
};
