/*
 * Checks that config rows turn into typed records correctly, for every record class the config
 * manager lists and one more. The generic tests walk each class's declared fields, fill them with
 * values that tell the fields apart and compare what the record gives back. Others pin down
 * conversions, initial values and failures on chosen classes. The last ones cover objects updated
 * from partial data and models that notify their listeners.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "RuntimeTest.h"
#include "framework/utils/ObjectUtil.h"
#include "game/data/CustomVo.h"
#include "game/data/cfg/CfgCard_old.h"
#include "game/data/cfg/CfgCity.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgSection.h"
#include "game/manager/ConfigManager.h"

namespace {

using Kind = RecordField::Kind;

// A value for each field that no other field of the row shares, so that a field wired to the wrong member shows.
Value distinctValue(const RecordField& f, int n) {
    // With n = 3 this gives 103, 3.5, "text 3" or the list 3, 4. Flags are the exception: they are
    // all true, so two swapped flags would not show.
    switch (f.kind()) {
        case Kind::Int: return 100 + n;
        case Kind::Number: return n + 0.5;
        case Kind::Text: return "text " + std::to_string(n);
        case Kind::Flag: return true;
        case Kind::List: return Value::list({n, n + 1});
        default: return {};
    }
}

class CfgRecords : public RuntimeTest {
protected:
    // The classes come from the config manager's map, so one added there is tested without a
    // change here. CfgCard_old is put in by hand.
    std::vector<const RecordType*> everyClass() {
        std::vector<const RecordType*> all{&CfgCard_old::recordClass()};
        for (const auto& d : ConfigManager::inst().dataMap()) all.push_back(d.type);
        return all;
    }
};

TEST_F(CfgRecords, EveryClassFillsItsDeclaredFieldsOnly) {
    for (const RecordType* type : everyClass()) {
        SCOPED_TRACE(type->name());
        // A key no class declares, which must not turn up in the record.
        Value row = Value::object({{"undeclaredKey", 5}});
        int n = 0;
        for (const auto& f : type->fields()) row.set(f->name(), distinctValue(*f, n++));
        Ref<Record> record = ObjectUtil::toRecord(row, *type);
        EXPECT_EQ(&record->recordType(), type);
        // Starts again from 0, so the second walk over the same fields rebuilds the values that
        // the first one wrote.
        n = 0;
        for (const auto& f : type->fields()) EXPECT_EQ(f->get(*record), distinctValue(*f, n++)) << f->name();
        EXPECT_FALSE(record->fieldValues().has("undeclaredKey"));
    }
}

TEST_F(CfgRecords, EveryClassKeepsItsInitialValuesForMissingFields) {
    for (const RecordType* type : everyClass()) {
        SCOPED_TRACE(type->name());
        Ref<Record> fresh = type->create();
        // The row holds no declared field, so everything compared below comes from the conversion
        // and not from data.
        Ref<Record> filled = ObjectUtil::toRecord(Value::object({{"undeclaredKey", 5}}), *type);
        for (const auto& f : type->fields()) {
            Value was = f->get(*fresh);
            Value now = f->get(*filled);
            // A missing number field becomes NaN instead of keeping its initial value. NaN differs
            // even from itself, so comparing it with the fresh record would fail.
            if (f->kind() == Kind::Number)
                EXPECT_TRUE(std::isnan(now.toNumber())) << f->name();
            else
                EXPECT_EQ(now, was) << f->name();
        }
    }
}

TEST_F(CfgRecords, DefaultsAndConversionsOfRows) {
    auto rows = ObjectUtil::JSONParse(R"([{"cfgEquipmentId":"7","isBand":"false"}])", CfgEquipment::recordClass());
    // The cast relies on the record class passed to JSONParse. The reference points into rows,
    // which has to outlive it.
    auto& equipment = static_cast<CfgEquipment&>(*rows.at(0));
    EXPECT_EQ(equipment.cfgEquipmentId, 7);
    // The row has no quality, so the class's initial value of 1 stays.
    EXPECT_EQ(equipment.quality, 1);
    // Text turns into a flag by being non-empty, not by its meaning, so "false" counts as true.
    EXPECT_TRUE(equipment.isBand);
    auto item = ObjectUtil::toRecord(Value::object({{"cfgItemId", 3}}), CfgItem::recordClass());
    EXPECT_EQ(static_cast<CfgItem&>(*item).needLevel, 0);
    auto section = ObjectUtil::toRecord(Value::object(), CfgSection::recordClass());
    EXPECT_EQ(static_cast<CfgSection&>(*section).desc, "");
}

TEST_F(CfgRecords, AListFieldGivenANumberFailsTheRow) {
    // A single number is not wrapped into a list; the whole conversion throws and yields no
    // record.
    EXPECT_THROW(ObjectUtil::toRecord(Value::object({{"raids", 5}}), CfgCity::recordClass()), JsonParseError);
}

class Reply : public CustomVo {
public:
    std::int32_t level = 0;
    bool open = false;
    // Extends the field table of CustomVo with two fields. The static is built on the first call
    // and shared afterwards, so its address can stand for the class.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<Reply>(
            "test::Reply", CustomVo::recordClass(), field("level", &Reply::level), field("open", &Reply::open));
        return t;
    }
    // Lets code that holds only the base type find the fields declared here.
    const RecordType& recordType() const override { return recordClass(); }
};

TEST_F(CfgRecords, UpdateToCopiesDeclaredKeysAndKeepsTheRest) {
    auto reply = make<Reply>();
    reply->level = 3;
    // The data has no level, so the 3 stays, and "other" isn't declared, so it's passed over. This
    // differs from building a record, where a missing number becomes NaN.
    reply->updateTo(Value::object({{"open", "false"}, {"other", 1}}));
    EXPECT_EQ(reply->level, 3);
    EXPECT_TRUE(reply->open);
    reply->updateTo(Value::object({{"level", "12"}}));
    // Text is converted to the field's type, so "12" is stored as 12.
    EXPECT_EQ(reply->level, 12);
}

class Watcher : public Object {
public:
    void seen(Model&, const std::string& prop, const Value&, const Value&) { props.push_back(prop); }
    std::vector<std::string> props;
};

TEST_F(CfgRecords, AModelMadeWithDataTakesTheKeysItDeclares) {
    // Text in the data is converted as for records, "9" becoming 9, and the undeclared key is
    // ignored.
    auto item = Model::create<CfgItem>(Value::object({{"name", "药"}, {"cfgItemId", "9"}, {"unknown", 1}}));
    EXPECT_EQ(item->name, "药");
    EXPECT_EQ(item->cfgItemId, 9);
    EXPECT_EQ(item->numListeners(), 0);
    // Without data the model keeps the same initial name as one made directly.
    EXPECT_EQ(Model::create<CfgItem>()->name, make<CfgItem>()->name);
}

TEST_F(CfgRecords, AModelTellsAOnceListenerOnce) {
    auto item = make<CfgItem>();
    item->notify("name");  // nobody listens
    auto watcher = make<Watcher>();
    // The listener is given as a raw pointer, so watcher has to live until the notifications are
    // done.
    item->addOnce({watcher.get(), &Watcher::seen});
    EXPECT_EQ(item->numListeners(), 1);
    item->notify("name");
    // The listener was dropped after the first notification, so "icon" never reaches it.
    item->notify("icon");
    EXPECT_EQ(watcher->props, std::vector<std::string>{"name"});
    EXPECT_EQ(item->numListeners(), 0);
    // An empty list doesn't leave the model without value classes: four are there afterwards.
    item->setValueClasses({});
    EXPECT_EQ(item->valueClasses().size(), 4u);
}

}  // namespace
