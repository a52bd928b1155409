#pragma once

#include <string>

#include "../core/Object.h"
#include "../core/Value.h"

/// A small named record that outlives the app: its data is an object of values, kept as JSON in the storage
/// folder. The same name gives the same record while the runtime lasts. A damaged file reads as empty data.
///
///     auto settings = SharedObject::getLocal("settings");
///     settings->data()["music"] = false;
///     settings->flush();
class SharedObject : public Object {
public:
    explicit SharedObject(std::string name);

    /// Names are storage names (see `Storage`) without the file ending.
    static Ref<SharedObject> getLocal(const std::string& name);

    const std::string& name() const noexcept { return name_; }
    Value& data() noexcept { return data_; }

    /// Writes the data now, whole or not at all. False when it could not be written.
    bool flush();
    /// Empties the data and removes its file.
    void clear();

private:
    std::string file() const;
    void load();

    std::string name_;
    Value data_ = Value::object();
};
