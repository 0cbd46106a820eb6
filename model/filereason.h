// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a test file could not be read or written, as a code: the words are
// the windows' (filereason::text in widgets/), in the language shown. Each
// code names what its numbers are: `line` is FileResult::line, args[0] and
// args[1] are FileResult::args.
enum class FileReason {
    None, // no failure

    // Reading a test.
    SizeOverLimit,  // args: the file's size in bytes, the limit in MB
    OverLimit,      // a stream larger than the limit; args: the limit in MB
    TooLargeToLoad, // memory ran out while loading
    NotReadToEnd,
    Empty,
    NoEndLine,        // line: the last line
    NumberOutOfRange, // line; args: the lowest and the highest number allowed
    NotWholeNumber,   // line
    NegativeCount,    // line
    NegativeIndex,    // line
    WideText,         // UTF-16 or UTF-32 text; args: its width, 16 or 32

    // Opening a file to read: what the name leads to instead of one.
    IsFolder,
    IsNamedPipe,
    IsDevice,
    IsSocket,
    NotRegular, // anything else that is not a regular file
    NoSuchFile,
    NotAllowedToRead,
    NotOpened,

    // Writing a test.
    NotWrittenToEnd, // the disk may be full
    NoMemoryToWrite,
    WrongChoiceIsListEnd, // a wrong choice just "|"; args: the question, from 1
    LabelIsListEnd,       // a label text just "|"; args: the question, from 1
    WouldBeTooLarge,      // larger than a test can be; args: its size in bytes, the limit in MB
    NoFileName,
    FolderInItsPlace,
    NoFolder,
    NameTooLong, // args: the longest name the folder holds, in bytes
    ReadOnly,
    DiskFull,
    CannotCreate, // no file can be created in the folder
    NotOpenForWriting,
    NotReplaced, // the old file could not be replaced
};

// How many codes there are, None among them.
inline constexpr int FileReasonCount = static_cast<int>(FileReason::NotReplaced) + 1;

// The code's name as it is spelt above ("NotWholeNumber"), for the logs of
// tests, the fuzzer and the benchmarks; never shown to the user.
const char* codeName(FileReason reason);
