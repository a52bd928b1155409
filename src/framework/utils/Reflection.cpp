#include "Reflection.h"

#include "Debug.h"
#include "platform/core/Runtime.h"

Reflection& Reflection::inst() { return Runtime::current().single<Reflection>(); }

void Reflection::registerClass(const RecordType& type) {
    auto& classes = inst().classes_;
    for (auto& known : classes) {
        if (known->name() == type.name()) {
            known = &type;
            return;
        }
    }
    classes.push_back(&type);
}

const RecordType* Reflection::getClassByName(std::string_view name) {
    for (const RecordType* type : inst().classes_)
        if (type->name() == name) return type;
    return nullptr;
}

Ref<Record> Reflection::getInstanceByName(std::string_view name) {
    if (const RecordType* type = getClassByName(name)) return type->create();
    Debug::warn("Class {0} is not founded.", nullptr, std::string(name));
    return {};
}

std::string Reflection::getClassName(const Record& record) {
    std::string name = record.recordType().name();
    if (auto at = name.find("::"); at != std::string::npos) name.replace(at, 2, ".");
    return name;
}
