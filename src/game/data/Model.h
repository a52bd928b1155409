#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Record.h"
#include "platform/core/Value.h"

/// The initial value of a real field that no row has filled.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The base of the configuration records and of several runtime records. It fills itself from a loose object and
/// carries a change signal of (record, property, old value, new value); the records stay plain data, so the
/// signal mostly has nobody to tell.
class Model : public Record {
public:
    using Listener = WeakCallback<Model&, const std::string&, const Value&, const Value&>;

    /// A new record of class R filled from `data` as `copyFrom` fills it. This stands for construction with
    /// data: a base cannot fill the fields of a class still being built. The fill comes before anyone can
    /// subscribe, so nobody hears it; an empty `data` leaves the record as made.
    template <class R>
    static Ref<R> create(const Value& data = Value()) {
        auto record = make<R>();
        if (data.isObject()) record->copyFrom(data);
        return record;
    }

    /// Copies every key of `data` that the record declares; a field that cannot take its value keeps its own.
    void copyFrom(const Value& data);

    /// Tells the listeners that `prop` changed.
    void notify(const std::string& prop, const Value& oldValue = Value(nullptr),
                const Value& newValue = Value(nullptr));
    /// The same, as the signal's own sending.
    void dispatch(const std::string& prop, const Value& oldValue, const Value& newValue);

    /// Subscribes a listener; the number answered removes it again.
    int add(Listener listener);
    /// Subscribes a listener for the next notification only.
    int addOnce(Listener listener);
    /// False when nothing had that number.
    bool remove(int subscription);
    void removeAll();
    int numListeners() const noexcept { return static_cast<int>(listeners_.size()); }

    /// The signal's value types, in the order they are sent.
    std::vector<std::string> valueClasses() const;
    /// Accepted and ignored: the value types are fixed.
    void setValueClasses(const std::vector<std::string>&) {}

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::of<Model>("com.velkor.data::Model");
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }

private:
    struct Subscription {
        int id;
        Listener listener;
        bool once;
    };

    int subscribe(Listener listener, bool once);

    std::vector<Subscription> listeners_;
    int nextId_ = 1;
};
