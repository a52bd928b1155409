/*
 * Keeps named records as JSON files under "shared/", with one object per name held in a map that
 * belongs to the runtime. getLocal() loads a record on first use and returns the held one
 * afterwards, so later changes on disk are not seen. Changes to the data reach the file only
 * through flush().
 */
#include "SharedObject.h"

#include <map>

#include "../codec/Json.h"
#include "../core/Runtime.h"
#include "Storage.h"

namespace {
constexpr const char* folder = "shared/";
constexpr const char* ending = ".json";

// The records made so far, so that a name always gives the same one.
class SharedObjects : public Object {
public:
    std::map<std::string, Ref<SharedObject>, std::less<>> byName;
};
}  // namespace

SharedObject::SharedObject(std::string name) : name_(std::move(name)) {}

Ref<SharedObject> SharedObject::getLocal(const std::string& name) {
    auto& known = Runtime::current().single<SharedObjects>().byName;
    if (auto found = known.find(name); found != known.end()) return found->second;
    auto made = make<SharedObject>(name);
    // Loading comes before registering: a name that Storage refuses throws here and leaves no
    // record behind.
    made->load();
    known.emplace(name, made);
    return made;
}

bool SharedObject::flush() { return Storage::write(file(), Json::write(data_)); }

void SharedObject::clear() {
    data_ = Value::object();
    Storage::remove(file());
}

std::string SharedObject::file() const { return folder + name_ + ending; }

void SharedObject::load() {
    std::optional<std::string> text = Storage::read(file());
    // No file is the ordinary first use, so the data stays an empty object and nothing is logged.
    if (!text) return;
    Json::Result read = Json::parse(*text);
    if (read && read.value.isObject()) {
        data_ = read.value;
    } else {
        trace("WARN:[storage] the shared object '" + name_ +
              "' is damaged and starts empty: " + (read ? std::string("not an object") : read.error));
    }
}
