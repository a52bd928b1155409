#pragma once

#include <map>
#include <string>
#include <vector>

/// What reflection tells of one class: its qualified name ("package::Class"), whether its instances take
/// properties it does not declare, its public writable properties (in declaration order, a base's first) with
/// the qualified names of their declared types, and the properties that can only be read.
class ClassInfo {
public:
    std::string className;
    bool dynamic = false;
    std::vector<std::string> propertyNames;
    std::map<std::string, std::string> propertyType;
    std::vector<std::string> readOnlyNames;
};
