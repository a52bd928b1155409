#pragma once

#include "ConfigTableClass.h"

// For the units of the groups of tables only, which include the classes' headers and instantiate this for each
// class of their group: `template const RecordType& tableClass<CfgItem>();`. A class of the list that no group
// makes fails the link.
template <class R>
const RecordType& tableClass() {
    return R::recordClass();
}
