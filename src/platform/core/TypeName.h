#pragma once

#include <string>
#include <typeinfo>

/// The class name of a type as written in code, without namespaces ("ServerManager").
std::string shortTypeName(const std::type_info& type);
