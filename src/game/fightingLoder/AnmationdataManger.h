#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "ActionData.h"

class ByteQueue;
class FrameLoader;

/// The one store of battle animations: it fetches an action's file when a sprite asks for it, reads its frame
/// table, cuts its atlas into frame pictures and keeps the entry by set name and action, where every sprite of the
/// set finds it. Neither the category nor the folder is part of the key: two sets of one name share an entry, and
/// the folder of the first request wins. Each battle empties the queue and then the cache when it ends.
class AnmationdataManger : public Object {
public:
    /// The file label of each action.
    static constexpr std::array<std::string_view, 9> actionlable = {
        "breath", "commonFt", "effectTarget", "death", "skillFt1", "skillFt2", "skillFt3", "skillFt4", "skillFt5"};

    AnmationdataManger();
    ~AnmationdataManger() override;

    static AnmationdataManger& inst();

    /// The entry of that set and action, made empty when there is none. Never fetches.
    Ref<ActionData> getAnmationData(const std::string& category, const std::string& name, int action);
    /// Fetches the entry's file unless it is loaded already; a request whose id the queue holds starts nothing.
    void load(const Ref<ActionData>& data, const std::string& folder = "");
    /// Reads a file's bytes into the entry of that set and action and starts cutting its frames.
    void setAnimation(const std::string& category, const std::string& name, int action, const std::string& bytes);
    /// Empties the download queue: what is loading stops and every id is free again. Entries stay.
    void reLoad();
    /// Starts a new cache and forgets the atlases still waiting to be cut. Sprites keep the entries they hold; the
    /// pages of the frames that go are given back to the system on the next turn.
    void clearAnmation();

    /// Where the file of that set and action lies, under the application's folder.
    static std::string path(const std::string& name, int action, const std::string& folder = "");

private:
    void onFile(const std::string& id, const std::string& bytes);
    void onFailed(const std::string& id);
    void cutNext();
    void onCut();

    std::map<std::string, std::map<int, Ref<ActionData>>> cache_;
    Ref<ByteQueue> queue_;
    /// Atlases wait here to be decoded and cut, one after another.
    std::deque<Ref<FrameLoader>> toCut_;
    int cutting_ = 0;
};
