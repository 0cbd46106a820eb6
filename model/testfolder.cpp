// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/testfolder.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {
constexpr char Suffix[] = ".tst";
// sizeof counts the closing zero too, so 5 - 1 gives 4.
constexpr std::size_t SuffixLength = sizeof Suffix - 1;
} // namespace

std::vector<std::string> testfolder::testFileStems(const std::string& folder) {
    std::vector<std::string> stems;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return stems;
    // Only entries the system cannot vouch for as regular files are looked
    // up, through one path buffer.
    std::string path = folder + '/';
    const std::size_t prefix = path.size();
    while (const dirent* entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        // The length is tested first: for a name of two bytes, length - SuffixLength would wrap
        // round and memcmp would read outside the name.
        if (length < SuffixLength ||
            std::memcmp(entry->d_name + length - SuffixLength, Suffix, SuffixLength) != 0)
            continue;
        // Links come through here, and so does every entry of a file system that reports
        // DT_UNKNOWN; stat follows a link, and a dangling one fails and is skipped.
        if (entry->d_type != DT_REG) {
            // Cuts off the name looked up before, leaving the folder and its slash.
            path.resize(prefix);
            path.append(entry->d_name, length);
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
        }
        stems.emplace_back(entry->d_name, length - SuffixLength);
    }
    ::closedir(dir);
    return stems;
}

std::string testfolder::testFile(const std::string& folder, std::string_view stem) {
    std::string path = folder;
    path += '/';
    path += stem;
    path += Suffix;
    return path;
}
