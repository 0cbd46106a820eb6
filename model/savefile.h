#pragma once

#include "model/fileresult.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

// Replaces a file only once its new contents are wholly written: the text
// goes to a temporary file in the same folder, which is flushed to disk and
// then renamed over the target. Until commit() succeeds the old file is
// untouched, and a SaveFile dropped without commit() removes its temporary
// file.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path target);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates the temporary file.
    FileResult open();

    // Where the new contents go; valid after a successful open().
    std::ostream& stream();

    // Flushes, closes and renames the temporary file over the target.
    FileResult commit();

    // The temporary file while one exists (empty otherwise).

private:
    class Buffer;

    void discard();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};
