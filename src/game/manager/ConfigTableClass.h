#pragma once

#include "platform/core/Record.h"

/// The record class of a table's rows. The manager's list of tables sees this declaration only: a record class
/// takes its unit about half a second to compile, so each is made in the unit of its group of tables
/// (ConfigTables*.cpp, through ConfigTableGroup.h) and no unit compiles them all.
template <class R>
const RecordType& tableClass();
