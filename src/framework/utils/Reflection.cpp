/*
 * Finds record classes by name, describes them and lists the symbols of art files. One Reflection
 * object, held by the runtime, keeps the registered classes, the added domains and the cached
 * descriptions; static methods that need them go through inst(). A class has to be registered or
 * sit in an added domain before a lookup without a domain can find it or make an instance.
 */
#include "Reflection.h"

#include <algorithm>
#include <stdexcept>

#include "Debug.h"
#include "platform/clip/Clip.h"
#include "platform/clip/ClipReader.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"

namespace {
constexpr const char* invalidData = "Error #1001: The specified data is invalid";

// "a.b::C" is also known as "a.b.C".
bool sameName(const RecordType& type, std::string_view name) {
    // Only the registered spelling is converted: a type named a.b::C answers to a.b.C too, but one
    // named a.b.C does not answer to a.b::C.
    if (type.name() == name) return true;
    std::string dotted = type.name();
    if (auto at = dotted.find("::"); at != std::string::npos) dotted.replace(at, 2, ".");
    return dotted == name;
}
}  // namespace

// Keeps a bare pointer, so the type must outlive the domain.
void ClassDomain::add(const RecordType& type) {
    for (auto& known : classes_) {
        if (known->name() == type.name()) {
            // Replacing in place keeps the slot, and with it the turn in which find tries the
            // class.
            known = &type;
            return;
        }
    }
    classes_.push_back(&type);
}

const RecordType* ClassDomain::find(std::string_view name) const {
    for (const RecordType* type : classes_)
        if (sameName(*type, name)) return type;
    return nullptr;
}

Reflection& Reflection::inst() { return Runtime::current().single<Reflection>(); }

void Reflection::registerClass(const RecordType& type) { inst().classes_->add(type); }

const RecordType* Reflection::getClassByName(std::string_view name, const ClassDomain* domain) {
    // A miss in the given domain is final; the shared places are not tried.
    if (domain) return domain->find(name);
    Reflection& self = inst();
    if (const RecordType* type = self.classes_->find(name)) return type;
    for (auto it = self.domains_.rbegin(); it != self.domains_.rend(); ++it)
        if (const RecordType* type = (*it)->find(name)) return type;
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

const ClassInfo& Reflection::getClassInfo(const RecordType& type) {
    auto& cache = inst().descriptions_;
    if (auto found = cache.find(type.name()); found != cache.end()) return found->second;
    ClassInfo info;
    info.className = type.name();
    for (const auto& f : type.fields()) {
        info.propertyNames.push_back(f->name());
        info.propertyType[f->name()] = f->typeName();
    }
    // Map nodes stay put when others are inserted, so references handed out earlier remain valid
    // as the cache grows.
    return cache.emplace(type.name(), std::move(info)).first->second;
}

ClassInfo Reflection::getClassInfo(const Value& object) {
    ClassInfo info;
    info.className = "Object";
    // Null or a number is named Object as well, but is not dynamic.
    info.dynamic = object.isObject();
    return info;
}

std::vector<std::string> Reflection::getDefinitionNames(const Clip& clip, bool, bool) {
    std::vector<std::string> names = Library::current().symbolsBeside(clip.symbol());
    if (names.empty()) throw std::invalid_argument(invalidData);
    return names;
}

std::vector<std::string> Reflection::getDefinitionNames(const std::string& bytes, bool, bool) {
    std::vector<ClipNode> symbols;
    try {
        Library& library = Library::current();
        symbols =
            ClipReader::read(bytes, "", [&](const std::string& svg, Rect box) { return library.artwork(svg, box); });
    } catch (const ClipError&) {
        // Only ClipError is translated; any other exception passes through unchanged.
        throw std::invalid_argument(invalidData);
    }
    std::vector<std::string> names;
    for (const auto& s : symbols) names.push_back(s.symbol);
    // Readable bytes that hold no symbols fail the same way as unreadable ones.
    if (names.empty()) throw std::invalid_argument(invalidData);
    std::sort(names.begin(), names.end());
    return names;
}

void Reflection::addApplicationDomain(Ref<ClassDomain> domain) {
    // The list shares ownership, so an added domain stays alive with it; a null one is ignored.
    if (domain) inst().domains_.push_back(std::move(domain));
}
