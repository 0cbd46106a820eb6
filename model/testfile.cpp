// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/testfile.h"

#include "model/kinds.h"
#include "model/numbers.h"
#include "model/regularfile.h"
#include "model/savefile.h"
#include "model/store.h"
#include "model/textencoding.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ios>
#include <istream>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ListEnd = "|";
constexpr std::string_view TestEnd = "||";
// The kind kept by a slot that an empty kind line skips.
constexpr std::string_view UnknownKind = "?";
constexpr std::string_view LineEnd = "\r\n";
constexpr int MaxEntries = QuestRec::MaxListEntries;

// A test of 1000 questions with 12 labels each takes well under a
// megabyte, and the largest anyone writes a few. A file of this size still
// loads in a few hundred megabytes of memory at the most; anything larger
// was chosen by mistake.
constexpr std::size_t MaxFileBytes = MaxTestFileBytes;

// The limit in megabytes, as a reason names it.
constexpr std::int64_t LimitMegabytes = std::int64_t(MaxFileBytes >> 20);

FileResult tooLarge(std::uint64_t bytes) {
    return FileResult::failure(FileReason::SizeOverLimit,
                               {static_cast<std::int64_t>(bytes), LimitMegabytes});
}

// A stream that does not tell its size.
FileResult tooLarge() {
    return FileResult::failure(FileReason::OverLimit, {LimitMegabytes});
}

FileResult notWritten() {
    return FileResult::failure(FileReason::NotWrittenToEnd);
}

// Formats the lines into one buffer, as large as the file can be but never
// larger than a piece, and hands it to the stream in one write: a test of
// the usual size leaves in one piece, and the largest in a few.
class LineWriter {
public:
    LineWriter(std::ostream& out, std::uint64_t mostBytes)
        : out_(out), size_(std::size_t(std::clamp<std::uint64_t>(mostBytes, Room, Piece))),
          buffer_(new char[size_]), at_(buffer_.get()), end_(buffer_.get() + size_) {}

    void line(std::string_view text) {
        char* to = room(text.size() + LineEnd.size());
        if (!to) {
            // A line longer than the buffer goes out on its own.
            put(text.data(), text.size());
            to = room(LineEnd.size());
        } else {
            std::memcpy(to, text.data(), text.size());
            to += text.size();
        }
        to[0] = '\r';
        to[1] = '\n';
        at_ = to + 2;
    }

    // A text value stands on one line: a line break inside it would tear the
    // file apart, so it is written as a blank.
    void text(std::string_view value) {
        char* to = room(value.size() + LineEnd.size());
        if (!to) {
            std::string one(value);
            blankLineBreaks(one.data(), one.size());
            line(one);
            return;
        }
        std::memcpy(to, value.data(), value.size());
        blankLineBreaks(to, value.size());
        to += value.size();
        to[0] = '\r';
        to[1] = '\n';
        at_ = to + 2;
    }

    // As numbers::numberLine writes it: a blank before a number that is not
    // negative.
    void number(std::int16_t value) {
        char* to = room(LongestNumber + LineEnd.size());
        if (value >= 0)
            *to++ = ' ';
        to = std::to_chars(to, to + LongestNumber, value).ptr;
        to[0] = '\r';
        to[1] = '\n';
        at_ = to + 2;
    }

    // A wrong choice or a label text.
    void entry(std::string_view value) { text(value); }
    void startRecord(const QuestRec&, int) {}
    static constexpr bool NumbersAtTheirLongest = false;

    FileResult finish() {
        flush();
        if (out_)
            out_.flush();
        if (!out_)
            return notWritten();
        return {};
    }

private:
    // The longest number line, "-32768", without its line end.
    static constexpr std::size_t LongestNumber = 6;
    // Always room for a number line.
    static constexpr std::size_t Room = 4096;
    static constexpr std::size_t Piece = 8 << 20;

    // Most texts hold no line break: they are looked over eight bytes at a
    // time, and only a word that may hold one is gone through byte by byte.
    static void blankLineBreaks(char* s, std::size_t n) {
        constexpr std::uint64_t Ones = 0x0101010101010101ULL;
        constexpr std::uint64_t Highs = 0x8080808080808080ULL;
        auto mayBreak = [](std::uint64_t w) {
            const std::uint64_t cr = w ^ (Ones * '\r');
            const std::uint64_t lf = w ^ (Ones * '\n');
            return (((cr - Ones) & ~cr) | ((lf - Ones) & ~lf)) & Highs;
        };
        auto blank = [](char* from, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i)
                from[i] = from[i] == '\r' || from[i] == '\n' ? ' ' : from[i];
        };
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            if (mayBreak(w))
                blank(s + i, 8);
        }
        blank(s + i, n - i);
    }

    // Where n more bytes go, the buffer emptied first if need be; null when
    // n is more than the buffer holds.
    char* room(std::size_t n) {
        if (std::size_t(end_ - at_) >= n)
            return at_;
        flush();
        return n <= size_ ? at_ : nullptr;
    }

    void put(const char* s, std::size_t n) {
        if (out_)
            out_.write(s, static_cast<std::streamsize>(n));
    }

    void flush() {
        put(buffer_.get(), std::size_t(at_ - buffer_.get()));
        at_ = buffer_.get();
    }

    std::ostream& out_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    char* at_;
    char* end_;
};

// Adds up the bytes the lines of a file take, writing nothing.
class LineCounter {
public:
    void line(std::string_view text) { bytes_ += text.size() + LineEnd.size(); }
    // A line break inside a text is written as a blank, of the same size.
    void text(std::string_view value) { line(value); }
    void entry(std::string_view value) { text(value); }
    void number(std::int16_t value) { line(numbers::numberLine(value)); }
    void startRecord(const QuestRec&, int) {}
    static constexpr bool NumbersAtTheirLongest = false;

    std::uint64_t bytes() const { return bytes_; }

private:
    std::uint64_t bytes_ = 0;
};

// Looks over the lines before any is written, in one quick pass: whether a
// wrong choice or a label text is just "|", which would end its list when
// the file is read again and lose the rest of the test, and how many bytes
// the file takes at most, every number line taken at its longest.
class LineCheck {
public:
    void startRecord(const QuestRec& q, int slot) {
        record_ = &q;
        slot_ = slot;
    }
    void line(std::string_view text) { bytes_ += text.size() + LineEnd.size(); }
    void text(std::string_view value) { line(value); }
    void entry(std::string_view value) {
        text(value);
        if (value == ListEnd && fault_)
            fault_ = FileResult::failure(record_->QType == kinds::Multiple
                                             ? FileReason::WrongChoiceIsListEnd
                                             : FileReason::LabelIsListEnd,
                                         {slot_ + 1});
    }
    void number(std::int16_t) { bytes_ += LongestNumber.size() + LineEnd.size(); }
    static constexpr bool NumbersAtTheirLongest = true;

    const FileResult& fault() const { return fault_; }
    std::uint64_t mostBytes() const { return bytes_; }

private:
    static constexpr std::string_view LongestNumber = "-32768";

    const QuestRec* record_ = nullptr;
    int slot_ = 0;
    FileResult fault_;
    std::uint64_t bytes_ = 0;
};

// Writes the record to a LineWriter, or looks it over or counts its bytes.
template <class Lines> void writeRecord(Lines& w, const QuestRec& q) {
    if (q.QType == kinds::Direct) {
        w.line(kinds::Direct);
        w.text(q.QText);
        w.text(q.Answers[0]);
    } else if (q.QType == kinds::Multiple) {
        w.line(kinds::Multiple);
        w.text(q.QText);
        w.text(q.RightAnswer);
        for (int k = 0; k < MaxEntries && !q.Answers[k].empty(); ++k)
            w.entry(q.Answers[k]);
        w.line(ListEnd);
    } else if (q.QType == kinds::Labelling) {
        w.line(kinds::Labelling);
        w.text(q.PicFile);
        for (int k = 0; k < MaxEntries && !q.Labels[k].LabelText.empty(); ++k) {
            const LabelRec& l = q.Labels[k];
            w.entry(l.LabelText);
            w.number(l.X1);
            w.number(l.X2);
            w.number(l.Y1);
            w.number(l.Y2);
            w.number(l.BoxTop);
            w.number(l.BoxLeft);
        }
        w.line(ListEnd);
    }
    // Any other kind is left out; the slots after it are still written.
}

bool inStore(int slot) {
    return slot >= 0 && slot < Store::MaxQuests;
}

// Splits the text into lines ended by LF, with or without a CR before it,
// and counts them for the messages. A file without any LF has its lines
// ended by CR alone, as old Macintosh editors end them; otherwise a CR that
// is not before an LF is part of its line's text.
class LineReader {
public:
    explicit LineReader(std::string_view text)
        : rest_(text), end_(text.find('\n') == std::string_view::npos ? '\r' : '\n') {}

    const FileResult& fault() const { return fault_; }

    bool text(std::string_view& line) {
        if (rest_.empty()) {
            fault_ = number_ == 0 ? FileResult::failure(FileReason::Empty)
                                  : FileResult::failureAt(number_, FileReason::NoEndLine);
            return false;
        }
        const void* nl = std::memchr(rest_.data(), end_, rest_.size());
        const std::size_t len =
            nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - rest_.data())
               : rest_.size();
        line = rest_.substr(0, len);
        rest_.remove_prefix(nl ? len + 1 : len);
        if (end_ == '\n' && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++number_;
        return true;
    }

    bool number(std::int16_t& value) {
        std::string_view line;
        if (!text(line))
            return false;
        if (quickNumber(line, value))
            return true;
        if (const auto v = numbers::parseNumberLine(line)) {
            value = *v;
            return true;
        }
        fault_ = looksWhole(line)
                     ? FileResult::failureAt(number_, FileReason::NumberOutOfRange,
                                             {std::numeric_limits<std::int16_t>::min(),
                                              std::numeric_limits<std::int16_t>::max()})
                     : FileResult::failureAt(number_, FileReason::NotWholeNumber);
        return false;
    }

    // A fault of the line read last.
    void fail(FileReason why) { fault_ = FileResult::failureAt(number_, why); }

private:
    // The number lines the writer makes, a blank or "-" and up to five
    // digits, read without the general rule; anything else takes it.
    static bool quickNumber(std::string_view s, std::int16_t& value) {
        if (s.size() < 2 || s.size() > 6 || (s[0] != ' ' && s[0] != '-'))
            return false;
        int v = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            const unsigned d = static_cast<unsigned char>(s[i]) - unsigned('0');
            if (d > 9)
                return false;
            v = v * 10 + int(d);
        }
        if (s[0] == '-')
            v = -v;
        if (v < -32768 || v > 32767)
            return false;
        value = static_cast<std::int16_t>(v);
        return true;
    }

    // Digits with at most a sign and blanks around them: a number, only too
    // large for a 16-bit value.
    static bool looksWhole(std::string_view s) {
        const auto first = s.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return false;
        s.remove_prefix(first);
        s = s.substr(0, s.find_last_not_of(" \t") + 1);
        if (s.front() == '-' || s.front() == '+')
            s.remove_prefix(1);
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    std::string_view rest_;
    char end_;
    int number_ = 0;
    FileResult fault_;
};

// Most slots after a test are empty already and cost only a look: nothing
// is written where nothing is to change.
void emptySlot(QuestRec& q) noexcept {
    auto empty = [](std::string& s) {
        if (!s.empty())
            s.clear();
    };
    empty(q.QType);
    empty(q.QText);
    empty(q.RightAnswer);
    empty(q.PicFile);
    for (std::string& a : q.Answers)
        empty(a);
    for (LabelRec& l : q.Labels) {
        empty(l.LabelText);
        if (l.X1 | l.X2 | l.Y1 | l.Y2 | l.BoxTop | l.BoxLeft)
            l.X1 = l.X2 = l.Y1 = l.Y2 = l.BoxTop = l.BoxLeft = 0;
    }
}

// A kind line edited by hand may keep blanks or tabs after its code, which
// no editor shows.
std::string_view withoutTrailingBlanks(std::string_view line) {
    const std::size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

// A record as the file holds it, its texts still lines of the file: the
// store changes only once the whole file has been read.
struct ReadSlot {
    enum class Kind : std::uint8_t { Direct, Multiple, Labelling, Other };
    Kind kind = Kind::Other;
    // Wrong choices or labels kept, up to twelve.
    std::uint8_t entries = 0;
    // The slot's first line in ReadTest::texts: the question (or the
    // picture, or the unknown kind) and what follows it in file order.
    std::uint32_t firstText = 0;
    // A labelling question's first label in ReadTest::places.
    std::uint32_t firstPlace = 0;
};

struct LabelPlace {
    std::int16_t X1, X2, Y1, Y2, BoxTop, BoxLeft;
};

struct ReadRecords {
    std::vector<ReadSlot> slots;
    std::vector<std::string_view> texts;
    std::vector<LabelPlace> places;
};

// Reads the records, one slot for each kind line; a slot is filled whole
// later, so that nothing of the test held before can resurface.
bool readRecords(LineReader& in, ReadRecords& read) {
    using Kind = ReadSlot::Kind;
    std::string_view line;
    while (read.slots.size() < Store::MaxQuests) {
        if (!in.text(line))
            return false;
        ReadSlot& q = read.slots.emplace_back();
        q.firstText = static_cast<std::uint32_t>(read.texts.size());
        const std::string_view kind = withoutTrailingBlanks(line);
        if (kind == kinds::Direct) {
            q.kind = Kind::Direct;
            for (int k = 0; k < 2; ++k) {
                if (!in.text(line))
                    return false;
                read.texts.push_back(line);
            }
        } else if (kind == kinds::Multiple) {
            q.kind = Kind::Multiple;
            for (int k = 0; k < 2; ++k) {
                if (!in.text(line))
                    return false;
                read.texts.push_back(line);
            }
            // Wrong choices beyond the twelfth are read and dropped.
            for (;;) {
                if (!in.text(line))
                    return false;
                if (line == ListEnd)
                    break;
                if (q.entries < MaxEntries) {
                    read.texts.push_back(line);
                    ++q.entries;
                }
            }
        } else if (kind == kinds::Labelling) {
            q.kind = Kind::Labelling;
            q.firstPlace = static_cast<std::uint32_t>(read.places.size());
            if (!in.text(line))
                return false;
            read.texts.push_back(line);
            for (;;) {
                if (!in.text(line))
                    return false;
                if (line == ListEnd)
                    break;
                LabelPlace l;
                if (!in.number(l.X1) || !in.number(l.X2) || !in.number(l.Y1) || !in.number(l.Y2) ||
                    !in.number(l.BoxTop) || !in.number(l.BoxLeft))
                    return false;
                if (q.entries < MaxEntries) {
                    read.texts.push_back(line);
                    read.places.push_back(l);
                    ++q.entries;
                }
            }
        } else if (line == TestEnd) {
            read.slots.pop_back(); // this slot and all after it stay empty
            return true;
        } else {
            // Any other line skips this slot. It keeps that line as an unknown
            // kind, with nothing else in it: a run still ends there, the
            // writer leaves it out, and the records after it are kept when
            // the test is saved again.
            read.texts.push_back(line);
        }
    }
    // A thousand slots read: the test is full and reading stops.
    return true;
}

// Puts the lines read into the store's strings. Lines of a file that is not
// wholly UTF-8 are decoded on the way, each part between line breaks that
// is not UTF-8 taken as Windows-1252, as linesToUtf8 takes it.
class LineCopier {
public:
    explicit LineCopier(bool decode) : decode_(decode) {}

    // Room for the line, the text held kept; the only step that can fail.
    // Called for every line before assign() is called for any, in the
    // same order.
    void reserve(std::string& to, std::string_view line) {
        std::size_t n = line.size();
        if (decode_) {
            n = textencoding::linesUtf8Size(line);
            sizes_.push_back(n);
        }
        if (n > to.capacity())
            to.reserve(n);
    }

    // Into a string reserve() made room in: nothing is allocated.
    void assign(std::string& to, std::string_view line) {
        if (!decode_) {
            to.assign(line);
            return;
        }
        to.resize(sizes_[next_++]);
        textencoding::putLinesAsUtf8(to.data(), line);
    }

private:
    bool decode_;
    // The decoded sizes, in the order of the lines.
    std::vector<std::size_t> sizes_;
    std::size_t next_ = 0;
};

// Calls visit(string in the store, line of the file) for each text the
// records give the store, and visit(QType, UnknownKind) where an empty
// kind line stands.
template <class Visit> void forEachText(Store& store, const ReadRecords& read, Visit visit) {
    using Kind = ReadSlot::Kind;
    for (std::size_t i = 0; i < read.slots.size(); ++i) {
        const ReadSlot& r = read.slots[i];
        QuestRec& q = store.Quests[i];
        const std::string_view* t = read.texts.data() + r.firstText;
        switch (r.kind) {
        case Kind::Direct:
            visit(q.QText, t[0]);
            visit(q.Answers[0], t[1]);
            break;
        case Kind::Multiple:
            visit(q.QText, t[0]);
            visit(q.RightAnswer, t[1]);
            for (int k = 0; k < r.entries; ++k)
                visit(q.Answers[k], t[2 + k]);
            break;
        case Kind::Labelling:
            visit(q.PicFile, t[0]);
            for (int k = 0; k < r.entries; ++k)
                visit(q.Labels[k].LabelText, t[1 + k]);
            break;
        case Kind::Other:
            visit(q.QType, t[0].empty() ? UnknownKind : t[0]);
            break;
        }
    }
}

// Fills the store from the records read. The strings are given their room
// first, which changes no text; once all have it nothing can fail, and the
// store changes all at once.
void fillStore(Store& store, const ReadRecords& read, LineCopier& copy) {
    forEachText(store, read,
                [&copy](std::string& to, std::string_view line) { copy.reserve(to, line); });
    for (std::size_t i = 0; i < Store::MaxQuests; ++i)
        emptySlot(store.Quests[i]);
    using Kind = ReadSlot::Kind;
    for (std::size_t i = 0; i < read.slots.size(); ++i) {
        const ReadSlot& r = read.slots[i];
        QuestRec& q = store.Quests[i];
        if (r.kind == Kind::Direct)
            q.QType = kinds::Direct;
        else if (r.kind == Kind::Multiple)
            q.QType = kinds::Multiple;
        else if (r.kind == Kind::Labelling)
            q.QType = kinds::Labelling;
        if (r.kind != Kind::Labelling)
            continue;
        for (int k = 0; k < r.entries; ++k) {
            const LabelPlace& p = read.places[r.firstPlace + std::size_t(k)];
            LabelRec& l = q.Labels[k];
            l.X1 = p.X1;
            l.X2 = p.X2;
            l.Y1 = p.Y1;
            l.Y2 = p.Y2;
            l.BoxTop = p.BoxTop;
            l.BoxLeft = p.BoxLeft;
        }
    }
    forEachText(store, read,
                [&copy](std::string& to, std::string_view line) { copy.assign(to, line); });
}

// How much the stream still holds, when it can tell (a file or a string
// buffer can): the whole file is then read in one piece.
std::size_t sizeHint(std::istream& in) {
    try {
        const std::streamsize n = in.rdbuf()->in_avail();
        return n > 0 ? std::min<std::size_t>(std::size_t(n), MaxFileBytes + 1) : 0;
    } catch (...) {
        return 0;
    }
}

FileResult readAll(std::istream& in, RegularFile::Bytes& bytes) {
    const FileResult unreadable = FileResult::failure(FileReason::NotReadToEnd);
    if (!in)
        return unreadable;
    // What the stream tells it holds, in one piece, then the rest, if any, in
    // growing pieces up to one byte past the limit.
    bytes.reserve(std::max<std::size_t>(sizeHint(in) + 1, 64 * 1024));
    while (in && bytes.size <= MaxFileBytes) {
        if (bytes.size == bytes.capacity)
            bytes.reserve(std::min(MaxFileBytes + 1, bytes.capacity * 2));
        in.read(bytes.data + bytes.size, static_cast<std::streamsize>(bytes.capacity - bytes.size));
        bytes.size += static_cast<std::size_t>(in.gcount());
    }
    if (bytes.size > MaxFileBytes)
        return tooLarge();
    if (in.bad())
        return unreadable;
    return {};
}

// Reads the test from the file's bytes. Lines to be decoded are decoded
// straight into their places, so that a large file is not held twice.
FileResult readTest(Store& store, std::string_view raw) {
    // Text of the wrong kind says what it is: it would only fail at its
    // first line as no whole number.
    if (const int width = textencoding::wideUtfWidth(raw))
        return FileResult::failure(FileReason::WideText, {width});
    std::string_view text = raw;
    if (text.starts_with(textencoding::Utf8Bom))
        text.remove_prefix(textencoding::Utf8Bom.size());
    // Lines from older programs are single-byte Windows text; a file edited
    // since may hold both kinds of line. Decoding leaves line breaks and
    // every ASCII byte as they are, so the lines are told apart, counted and
    // checked on the bytes as they are; numbers are ASCII either way.
    LineCopier copy(!textencoding::isValidUtf8(text));

    LineReader lines(text);
    std::int16_t count = 0, pos = 0, marks = 0;
    if (!lines.number(count))
        return lines.fault();
    if (count < 0) {
        lines.fail(FileReason::NegativeCount);
        return lines.fault();
    }
    if (!lines.number(pos))
        return lines.fault();
    if (pos < 0) {
        lines.fail(FileReason::NegativeIndex);
        return lines.fault();
    }
    // The marks figure is checked but not used: the loaded test's own marks
    // are what it is worth.
    if (!lines.number(marks))
        return lines.fault();

    // The header's count, capped, is a fair guess of how many slots the
    // file reaches.
    ReadRecords read;
    read.slots.reserve(std::min<std::size_t>(count, Store::MaxQuests));
    read.texts.reserve(2 * read.slots.capacity());
    if (!readRecords(lines, read))
        return lines.fault();

    fillStore(store, read, copy);
    store.QuestCount = std::min<std::int16_t>(count, Store::MaxQuests);
    store.EditPos = std::min<std::int16_t>(pos, Store::MaxQuests - 1);
    return {};
}

FileResult readTestGuarded(Store& store, std::string_view raw) {
    try {
        return readTest(store, raw);
    } catch (const std::bad_alloc&) {
        return FileResult::failure(FileReason::TooLargeToLoad);
    }
}

// A list of wrong slots holds at most one entry a slot.
WrongSlots limited(WrongSlots wrong) {
    return wrong.first(std::min<std::size_t>(wrong.size(), Store::MaxQuests));
}

// Calls visit with each slot whose record the file holds, in file order.
template <class Visit>
void forEachRecord(const Store& store, WriteMode mode, WrongSlots wrong, Visit visit) {
    if (mode == WriteMode::Whole) {
        for (const QuestRec& q : store.Quests) {
            if (q.QType.empty())
                return;
            visit(q, static_cast<int>(&q - store.Quests.data()));
        }
        return;
    }
    for (const int slot : wrong) {
        if (!inStore(slot))
            continue;
        const QuestRec& q = store.Quests[slot];
        if (q.QType.empty())
            return;
        visit(q, slot);
    }
}

// Writes the whole file to a LineWriter, or looks it over or counts its
// bytes.
template <class Lines>
void writeLines(Lines& w, const Store& store, WriteMode mode, WrongSlots wrong) {
    if constexpr (Lines::NumbersAtTheirLongest) {
        // The figures need not be worked out.
        for (int i = 0; i < 3; ++i)
            w.number(0);
    } else if (mode == WriteMode::Whole) {
        w.number(store.QuestCount);
        w.number(store.EditPos);
        w.number(store.markTally());
    } else {
        // Every entry counts towards the marks, even those after an empty
        // slot that ends the records.
        int marks = 0;
        for (const int slot : wrong)
            if (inStore(slot))
                marks += store.slotMarks(slot);
        w.number(static_cast<std::int16_t>(wrong.size()));
        w.number(0);
        w.number(static_cast<std::int16_t>(marks - 1));
    }
    forEachRecord(store, mode, wrong, [&w](const QuestRec& q, int slot) {
        w.startRecord(q, slot);
        writeRecord(w, q);
    });
    w.line(TestEnd);
}

std::uint64_t countBytes(const Store& store, WriteMode mode, WrongSlots wrong) {
    LineCounter counter;
    writeLines(counter, store, mode, wrong);
    return counter.bytes();
}

// Why the test cannot be written, found before anything is. A file the
// reader would refuse is never written, for it may replace the only copy;
// its size is counted exactly only when the quick look finds it may be too
// large, so that saving costs no more. mostBytes is what the file takes at
// the most.
FileResult unwritable(const Store& store, WriteMode mode, WrongSlots wrong,
                      std::uint64_t& mostBytes) {
    LineCheck check;
    writeLines(check, store, mode, wrong);
    mostBytes = check.mostBytes();
    if (!check.fault())
        return check.fault();
    if (check.mostBytes() <= MaxFileBytes)
        return {};
    if (const std::uint64_t bytes = countBytes(store, mode, wrong); bytes > MaxFileBytes)
        return FileResult::failure(FileReason::WouldBeTooLarge,
                                   {static_cast<std::int64_t>(bytes), LimitMegabytes});
    return {};
}

// Writes a test that unwritable() found nothing against, of mostBytes at
// the most.
FileResult writeTest(const Store& store, std::ostream& out, WriteMode mode, WrongSlots wrong,
                     std::uint64_t mostBytes) {
    try {
        LineWriter w(out, mostBytes);
        writeLines(w, store, mode, wrong);
        return w.finish();
    } catch (const std::ios_base::failure&) {
        return notWritten();
    } catch (const std::bad_alloc&) {
        return FileResult::failure(FileReason::NoMemoryToWrite);
    }
}

} // namespace

std::uint64_t testFileSize(const Store& store, WriteMode mode, WrongSlots wrong) {
    return countBytes(store, mode, limited(wrong));
}

FileResult writeTestTo(const Store& store, std::ostream& out, WriteMode mode, WrongSlots wrong) {
    wrong = limited(wrong);
    std::uint64_t mostBytes = 0;
    if (FileResult fault = unwritable(store, mode, wrong, mostBytes); !fault)
        return fault;
    return writeTest(store, out, mode, wrong, mostBytes);
}

FileResult readTestFrom(Store& store, std::istream& in) {
    RegularFile::Bytes raw;
    try {
        if (FileResult r = readAll(in, raw); !r)
            return r;
    } catch (const std::ios_base::failure&) {
        return FileResult::failure(FileReason::NotReadToEnd);
    } catch (const std::bad_alloc&) {
        return FileResult::failure(FileReason::TooLargeToLoad);
    }
    return readTestGuarded(store, raw.view());
}

FileResult WriteTest(const Store& store, const fs::path& file, WriteMode mode, WrongSlots wrong) {
    wrong = limited(wrong);
    std::uint64_t mostBytes = 0;
    if (FileResult fault = unwritable(store, mode, wrong, mostBytes); !fault)
        return fault;
    try {
        SaveFile save(file);
        if (FileResult r = save.open(); !r)
            return r;
        if (FileResult r = writeTest(store, save.stream(), mode, wrong, mostBytes); !r)
            return r;
        return save.commit();
    } catch (const std::bad_alloc&) {
        return FileResult::failure(FileReason::NoMemoryToWrite);
    }
}

FileResult ReadTest(Store& store, const fs::path& file) {
    RegularFile in;
    if (FileResult r = in.open(file); !r)
        return r;
    if (in.size() > MaxFileBytes)
        return tooLarge(in.size());
    RegularFile::Bytes raw;
    try {
        if (!in.readAll(raw, MaxFileBytes))
            return raw.size > MaxFileBytes ? tooLarge()
                                           : FileResult::failure(FileReason::NotReadToEnd);
    } catch (const std::bad_alloc&) {
        return FileResult::failure(FileReason::TooLargeToLoad);
    }
    return readTestGuarded(store, raw.view());
}
