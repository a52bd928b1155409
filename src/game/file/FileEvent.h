#pragma once

#include "platform/events/Event.h"

/// The end of a file base's work on a worker: a save or a read.
class FileEvent : public Event {
public:
    static constexpr const char* FILE_SAVE_COMPLETE = "file_save_complete";
    static constexpr const char* FILE_READ_COMPLETE = "file_read_complete";

    explicit FileEvent(std::string type) : Event(std::move(type)) {}
};
