#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../../manager/GatewayFixture.h"
#include "game/configs/ServiceName.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/view/compement/Grid.h"
#include "game/view/tips/TipManager.h"
#include "platform/net/EventPump.h"

/// The tips on the document object, a gateway that answers each command as the test scripts it, and small tables
/// of goods for them to show.
class TipsFixture : public GatewayFixture {
protected:
    TipsFixture() {
        gateway.answer([this](const TestGateway::Received& r) {
            std::lock_guard lock(scriptLock_);
            Value data = script_[r.envelope["command"].toText()];
            if (!data.isObject()) data = Value::object();
            data.set("packetId", r.envelope["data"]["packetId"]);
            return TestGateway::ok(data);
        });
    }

    /// What the gateway answers to `command` from now on, besides the packet id.
    void script(const std::string& command, Value data) {
        std::lock_guard lock(scriptLock_);
        script_[command] = std::move(data);
    }

    /// The arguments of each `command` the gateway got, without their packet id.
    std::vector<Value> sent(const std::string& command) {
        std::vector<Value> found;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].toText() == command) {
                Value args = r.envelope["data"];
                args.erase("packetId");
                found.push_back(args);
            }
        return found;
    }

    /// Lets every command sent so far be answered and applied.
    void settle() {
        pumpUntil([] { return CheckServerManager::inst().waiting() == 0; });
    }

    std::vector<Ref<Clip>> tips(const std::string& symbol) const {
        std::vector<Ref<Clip>> found;
        for (const auto& child : app->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == symbol) found.push_back(clip);
        return found;
    }
    Ref<Clip> tip(const std::string& symbol) const {
        auto found = tips(symbol);
        return found.empty() ? Ref<Clip>() : found.back();
    }

    void tap(const Ref<Clip>& skin, const char* part) {
        Rect r = skin->part<Clip>(part)->bounds(stage.get());
        Point at{r.x + r.width / 2, r.y + r.height / 2};
        stage->touchBegin(1, at);
        stage->touchEnd(1, at);
    }

    static std::string text(const Ref<Clip>& in, const char* part) { return in->part<TextField>(part)->text(); }
    static std::string html(const Ref<Clip>& in, const char* part) { return in->part<TextField>(part)->htmlText(); }

    Ref<ItemData> stack(std::int32_t itemId, std::int32_t cfgItemId, std::int32_t amount) {
        auto item = make<ItemData>();
        item->itemId = itemId;
        item->cfgItemId = cfgItemId;
        item->amount = amount;
        ItemCenter::inst().appendItemData(item);
        return item;
    }

    Ref<EquipmentData> piece(std::int32_t equipmentId, std::int32_t cfgEquipmentId, bool bound = true) {
        auto eqp = make<EquipmentData>();
        eqp->equipmentId = equipmentId;
        eqp->cfgEquipmentId = cfgEquipmentId;
        eqp->amount = 1;
        eqp->isBand = bound;
        ItemCenter::inst().appendEquipData(eqp);
        return eqp;
    }

    /// The bag's first cells, as the bag screen registers them.
    void bagCells(int count = 8) {
        for (int i = 1; i <= count; ++i) ItemCenter::inst().registerItemGrid(i, make<Grid>());
    }
    Ref<Grid> cell(int bagIndex) { return ItemCenter::inst().itemGridDic[bagIndex]; }
    /// Empties every bag cell, as the bag does before it fills them again.
    void clearBag() {
        ItemCenter::inst().cleanGridItem();
        ItemCenter::inst().cleanGridEquip();
        ItemCenter::inst().cleanGridCard();
    }

    TipManager& tipsOf() { return TipManager::getInstance(); }

private:
    std::mutex scriptLock_;
    std::map<std::string, Value> script_;
};
