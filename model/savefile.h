// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"
#include "model/savesession.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string_view>

// Replaces a file only once its new contents are wholly written: the text
// goes to a temporary file in the same folder, which is flushed to disk and
// then renamed over the target, and the folder is flushed after it. Until
// commit() succeeds the old file is untouched, and a SaveFile dropped
// without commit() removes its temporary file. A file the user cannot write
// is not replaced.
//
// The temporary file's name has the same length whatever the target's, and
// it stays locked while it is written. A save killed part-way leaves it
// behind; the first save in its folder in a later run of the program
// removes it, unless a save still holds it (SaveSession).
class SaveFile {
public:
    // What becomes of a link in the target's place.
    enum class Link {
        Follow,  // the file it points to is replaced, in that file's folder
        Replace, // the link itself is replaced; what it points to stays as it is
    };

    explicit SaveFile(std::filesystem::path target, Link link = Link::Follow,
                      SaveSession& session = SaveSession::program());
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates the temporary file.
    FileResult open();

    // Where the new contents go; valid after a successful open().
    std::ostream& stream();

    // Flushes and renames the temporary file over the target.
    FileResult commit();

    // The whole of it in one call.
    static FileResult replace(const std::filesystem::path& target, std::string_view contents,
                              Link link = Link::Follow,
                              SaveSession& session = SaveSession::program());

    // The longest file name, in bytes, that the folder can hold.
    static std::size_t longestName(const std::filesystem::path& folder);

private:
    class Buffer;

    void discard();

    std::filesystem::path target_;
    Link link_;
    SaveSession& session_;
    std::filesystem::path temp_;
    int fd_ = -1;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};
