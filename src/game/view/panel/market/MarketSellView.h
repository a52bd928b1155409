#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip/Clip.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Event;
class SoundButton;
class TextField;

/// The market's sell tab: the hero's tradable goods three a page (stacks not bound, pieces neither bound nor worn,
/// cards not bound), a detail of the goods chosen, a price and one of two durations. A sale asks for a
/// confirmation, costs 2000 silver, which the view takes off at once, and starts the form again. The list is read
/// from the store at every drawing.
class MarketSellView : public Sprite {
public:
    static constexpr const char* NO_CHOICE = "请选择寄售的物品！";
    static constexpr const char* NO_PRICE = "请输入寄售价格！";
    static constexpr const char* SOLD = "寄售成功！";
    static constexpr const char* PRICE_HINT = "输入寄售价格";
    static constexpr std::int32_t FEE = 2000;

    /// One tradable thing of the store: its kind (1 item, 2 equipment, 3 card), its own id, its table row, its
    /// count and its level.
    struct Goods {
        int kind = 0;
        std::int32_t id = 0;
        std::int32_t cfgId = 0;
        std::int32_t amount = 0;
        std::int32_t level = 1;
    };

    MarketSellView();
    ~MarketSellView() override;

    /// The store's tradable goods: stacks, then pieces, then cards, each in the store's order.
    static std::vector<Goods> sellList();
    /// The price a text asks: a whole number 1 to 2147483647 of nothing but digits; none otherwise.
    static std::optional<std::int32_t> priceOf(const std::string& text);
    static std::string question(std::int32_t price);

    const Ref<Clip>& skin() const { return skin_; }
    std::size_t curPage() const { return curPage_; }
    int dayType() const { return dayType_; }
    const std::optional<Goods>& chosen() const { return chosen_; }

private:
    void drawPage();
    void clearDetail();
    void drawDetail();
    void startForm();
    void showDayType();
    void onRowTap(Event& e);
    void onLeft();
    void onRight();
    void onRadio(Event& e);
    void onPriceFocus();
    void onSale();
    void onSaleConfirmed(const Value& sale);
    void onSold(const Value& reply);
    void onSaleFailed(const Value& reply);

    Ref<Clip> skin_;
    std::vector<Ref<Clip>> rows_;
    Ref<TextField> price_;
    Ref<SoundButton> left_, right_, saleBtn_;
    std::vector<Goods> list_;
    std::size_t curPage_ = 1;
    int dayType_ = 0;
    std::optional<Goods> chosen_;
    /// The kinds of the sales sent and not yet answered, oldest first: a reply names only the goods' id.
    std::deque<int> sentKinds_;
};
