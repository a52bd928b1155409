#pragma once

#include "FileBase.h"

/// Files at the top of the app's private storage.
class StorageFile : public FileBase {
public:
    StorageFile() : FileBase("") {}
};
