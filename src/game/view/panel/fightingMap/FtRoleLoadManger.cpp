/*
 * Works through a queue of effects, one load at a time. skillLoadCenter starts a load, and
 * onLoaded files the finished unit in effectDic by folder, reports progress and calls
 * skillLoadCenter again. loading_ and folder_ describe just the one load under way.
 */
#include "FtRoleLoadManger.h"

#include "FtUnit.h"
#include "game/data/Fighting/CommonEffectLoadVo.h"
#include "game/manager/FightingManager.h"
#include "platform/core/Runtime.h"

FtRoleLoadManger& FtRoleLoadManger::inst() { return Runtime::current().single<FtRoleLoadManger>(); }

void FtRoleLoadManger::add(const std::string& name, const std::string& folder) {
    for (const auto& e : loadList)
        if (e->name == name && e->url == folder) return;
    auto entry = make<CommonEffectLoadVo>();
    entry->name = name;
    entry->url = folder;
    loadList.push_back(entry);
}

void FtRoleLoadManger::skillLoadCenter() {
    // An empty list makes no unit. If none can be made, the remaining entries are dropped and the
    // end is still announced.
    if (loadList.empty() || !(loading_ = FtUnit::create(false))) {
        loadList.clear();
        dispatch(LOAD_COMPLETE_ALL);
        return;
    }
    Ref<CommonEffectLoadVo> entry = loadList.front();
    loadList.erase(loadList.begin());
    folder_ = entry->url;
    loading_->roleType = 5;
    loading_->on(FtUnit::LOADED, this, &FtRoleLoadManger::onLoaded);
    loading_->setSourcedata(entry->name);
    loading_->load(0, entry->url);
}

void FtRoleLoadManger::onLoaded() {
    // Taken over first, because skillLoadCenter below puts the next unit into loading_.
    Ref<FtUnit> done = std::move(loading_);
    if (!done) return;
    done->off(FtUnit::LOADED, this, &FtRoleLoadManger::onLoaded);
    effectDic[folder_] = done;
    FightingManager::inst().progressLength();
    skillLoadCenter();
}

void FtRoleLoadManger::clearEffect() {
    for (auto& [folder, sprite] : effectDic) sprite->dispose();
    effectDic.clear();
}
