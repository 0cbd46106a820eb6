// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The test files of a working folder, read straight from the system: a
// folder may hold tens of thousands, and each entry's type comes with its
// name.
namespace testfolder {

// The names of the folder's test files without their ".tst", as the bytes
// the system gave them and in the order it gave them. A test file is any
// name ending in ".tst" (".tst" itself and hidden ones too) that leads to a
// regular file once links are followed: pipes, devices, folders and links
// to anything else could never be loaded. Empty when the folder cannot be
// read.
std::vector<std::string> testFileStems(const std::string& folder);

// The path of the folder's test file of that stem, the stem's bytes kept as
// they are: a name the system gave is opened and saved again exactly.
std::string testFile(const std::string& folder, std::string_view stem);

} // namespace testfolder
