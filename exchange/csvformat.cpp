// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/csvformat.h"

#include "exchange/questionlist.h"
#include "model/kinds.h"
#include "model/store.h"
#include "model/textencoding.h"

#include <algorithm>
#include <array>

namespace csv {

namespace {

// Turns spreadsheet text into questions and back. Reading runs in two passes over the same text:
// separatorOf() tries the candidate separators on a sample of rows, then read() walks all the rows
// with the winner and builds questions through questionlist. Both passes use RowReader, so quotes
// and line breaks mean the same in each. A field remembers whether it was quoted, because a quoted
// empty field is content while an unquoted one is padding. write() relies on these rules so that
// its rows read back as the same kind of question.
struct Field {
    std::string text;
    bool quoted = false;
};

// Reads one row after another, quotes and all.
class RowReader {
public:
    RowReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    bool atEnd() const { return at_ >= text_.size(); }
    // The row that the last next() read began on, from 1.
    int row() const { return row_; }

    // False when a quoted field runs to the end of the text.
    bool next(std::vector<Field>& fields) {
        // At least one field comes back even from a blank line, so callers may look at fields[0]
        // without checking the size.
        fields.clear();
        // Rows are counted, not lines: a quoted field with line breaks inside stays within one
        // row. Blank rows and the headings count too.
        ++row_;
        fields.emplace_back();
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == separator_) {
                ++at_;
                fields.emplace_back();
                continue;
            }
            if (c == '\r' || c == '\n') {
                endLine();
                break;
            }
            Field& f = fields.back();
            // Blanks between a closing quote and the separator.
            if (f.quoted && c == ' ') {
                ++at_;
                continue;
            }
            // A quote opens a quoted field only where nothing but blanks came before it. Later in
            // a field it is an ordinary character, so 5" disk keeps its quote.
            if (c == '"' && isBlank(f.text) && !f.quoted) {
                if (!quoted(f))
                    return false;
                continue;
            }
            f.text += c;
            ++at_;
        }
        // Trimming waits until the row is complete, when it is known which fields were quoted;
        // those keep the blanks inside their quotes.
        for (Field& f : fields)
            if (!f.quoted)
                f.text = trimmed(f.text);
        return true;
    }

private:
    static bool isBlank(std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
    }
    static std::string trimmed(std::string_view s) {
        const auto first = s.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return {};
        return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
    }
    // Takes CR LF as one line end, so that it does not count as an additional blank row; a lone CR
    // or LF ends a line as well.
    void endLine() {
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
            ++at_;
        ++at_;
    }
    // A quoted field: doubled quotes are one, line breaks a blank each run;
    // anything after the closing quote, up to the separator, is kept too.
    bool quoted(Field& f) {
        // Drops the blanks collected before the opening quote.
        f.text.clear();
        f.quoted = true;
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    f.text += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return true;
            }
            if (c == '\r' || c == '\n') {
                endLine();
                // A run of line breaks adds one blank: a, two line breaks and b give "a b". None
                // is added where the text already ends in a blank.
                if (f.text.empty() || f.text.back() != ' ')
                    f.text += ' ';
                continue;
            }
            f.text += c;
            ++at_;
        }
        return false;
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int row_ = 0;
};

// A row of separators alone is empty too, but one holding a quoted empty field is not.
bool isEmptyRow(const std::vector<Field>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const Field& f) { return f.text.empty() && !f.quoted; });
}

// Changes only A to Z and leaves the bytes of multi-byte UTF-8 characters as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Column headings a first row may carry, in the program's languages, in
// lower case.
bool isQuestionHeading(const std::string& s) {
    static constexpr std::array<std::string_view, 12> words{
        "question", "questions", "word", "term", "front", "frage",
        "wort",     "begriff",   "pregunta", "palabra", "mot", "terme"};
    return std::find(words.begin(), words.end(), s) != words.end();
}
bool isAnswerHeading(const std::string& s) {
    static constexpr std::array<std::string_view, 17> words{
        "answer", "answers", "right answer", "translation", "definition", "back",
        "antwort", "richtige antwort", "übersetzung", "respuesta", "respuesta correcta",
        "traducción", "réponse", "bonne réponse", "traduction", "meaning", "solution"};
    return std::find(words.begin(), words.end(), s) != words.end();
}

// Both of the first two columns must be headings, so a vocabulary that begins with the word
// "question" and its translation keeps that row.
bool isHeadingRow(const std::vector<Field>& fields) {
    return fields.size() >= 2 && isQuestionHeading(lower(fields[0].text)) &&
           isAnswerHeading(lower(fields[1].text));
}

// How often the separator stands outside quotes in each of the first rows.
std::vector<int> countsPerRow(std::string_view text, char separator, int rows) {
    // Empty rows are passed over and do not use up the sample; otherwise one blank line would give
    // a count of 0 and no separator could be found in every row. A row cut short by an unclosed
    // quote still counts, as the last.
    std::vector<int> counts;
    RowReader reader(text, separator);
    std::vector<Field> fields;
    while (!reader.atEnd() && int(counts.size()) < rows) {
        const bool whole = reader.next(fields);
        if (!isEmptyRow(fields))
            counts.push_back(int(fields.size()) - 1);
        if (!whole)
            break;
    }
    return counts;
}

bool needsQuotes(std::string_view s) {
    // An empty field is written as "" so that read() does not drop it as an empty column at the
    // end of the row.
    if (s.empty())
        return true;
    if (s.front() == ' ' || s.back() == ' ' || s.front() == '\t' || s.back() == '\t')
        return true;
    // Tabs and semicolons need quotes although the file uses commas: separatorOf() counts
    // separators outside quotes, and a bare semicolon in every row would win over the comma.
    return s.find_first_of(",;\t\"\r\n") != std::string_view::npos;
}

void writeField(std::string& out, std::string_view s) {
    if (!needsQuotes(s)) {
        out += s;
        return;
    }
    out += '"';
    for (const char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

char separatorOf(std::string_view text) {
    // A spreadsheet where the comma is the decimal mark saves with
    // semicolons, and its numbers keep their commas: a separator found in
    // every row wins, tab before semicolon before comma.
    constexpr std::array<char, 3> candidates{'\t', ';', ','};
    constexpr int SampleRows = 20;
    char most = ',';
    long mostCount = 0;
    for (const char c : candidates) {
        // With the rows "1,5;2" and "3;4" the tab is found in neither, the semicolon once in each,
        // so it is returned before the comma is tried.
        const std::vector<int> counts = countsPerRow(text, c, SampleRows);
        if (!counts.empty() &&
            std::all_of(counts.begin(), counts.end(), [](int n) { return n > 0; }))
            return c;
        long total = 0;
        for (const int n : counts)
            total += n;
        // Used when no candidate is in every row: the highest total wins, a tie keeps the earlier
        // candidate, and text with no separator at all gives the comma.
        if (total > mostCount) {
            most = c;
            mostCount = total;
        }
    }
    return most;
}

ImportResult read(std::string_view bytes) {
    ImportResult result;
    std::string text;
    if (!questionlist::toUtf8(bytes, text, result))
        return result;
    RowReader reader(text, separatorOf(text));
    std::vector<Field> fields;
    bool first = true;
    while (!reader.atEnd()) {
        // Rows beyond a full test are still parsed, so an unclosed quote there refuses the file as
        // well.
        if (!reader.next(fields))
            return ImportResult::failure(ImportReason::UnclosedQuote, reader.row());
        if (isEmptyRow(fields))
            continue;
        // Only the first row that is not empty can be the headings; the same words further down
        // are a question.
        if (first) {
            first = false;
            if (isHeadingRow(fields))
                continue;
        }
        // Beyond a full test a row is only counted.
        if (int(result.questions.size()) >= Store::MaxQuests) {
            ++result.leftOut;
            continue;
        }
        // Empty columns at the end of a row are the spreadsheet's, not the
        // question's; a quoted empty answer is one.
        while (fields.size() > 1 && fields.back().text.empty() && !fields.back().quoted)
            fields.pop_back();
        // The row number is taken here for the refusals below, which drop the questions gathered
        // so far.
        const int row = reader.row();
        if (fields.size() == 1)
            return ImportResult::failure(ImportReason::OneColumn, row);
        QuestRec q;
        ImportReason why;
        if (fields.size() == 2) {
            why = questionlist::direct(std::move(fields[0].text), std::move(fields[1].text), q);
        } else {
            std::vector<std::string> wrong;
            for (std::size_t k = 2; k < fields.size(); ++k)
                wrong.push_back(std::move(fields[k].text));
            // Counted before the list is moved away: the right answer plus the wrong ones that are
            // not empty, so two wrong answers with an empty column between them give 3.
            const auto choices = 1 + std::count_if(wrong.begin(), wrong.end(),
                                                   [](const std::string& s) { return !s.empty(); });
            why = questionlist::multiple(std::move(fields[0].text), std::move(fields[1].text),
                                         std::move(wrong), q);
            // This refusal carries the number of choices as well as the row; the others need only
            // the row.
            if (why == ImportReason::TooManyChoices)
                return ImportResult::failure(why, row, {choices});
        }
        if (why != ImportReason::None)
            return ImportResult::failure(why, row);
        questionlist::keep(result, std::move(q));
    }
    return questionlist::finished(std::move(result));
}

std::string write(const std::vector<QuestRec>& questions) {
    std::string out(textencoding::Utf8Bom);
    // isHeadingRow() must recognise the first two of these words, or the headings would come back
    // as a question.
    out += "Question,Answer,Wrong answers\r\n";
    for (const QuestRec& q : questions) {
        if (q.QType == kinds::Direct) {
            writeField(out, q.QText);
            out += ',';
            writeField(out, q.Answers[0]);
        } else if (q.QType == kinds::Multiple) {
            writeField(out, q.QText);
            out += ',';
            writeField(out, q.RightAnswer);
            // The list ends at its first empty entry or when it is full; the bound is tested
            // first, so no entry past the end is read.
            for (int k = 0; k < QuestRec::MaxListEntries && !q.Answers[k].empty(); ++k) {
                out += ',';
                writeField(out, q.Answers[k]);
            }
            // Without a wrong choice the row would read as a direct question.
            if (q.Answers[0].empty())
                out += ",\"\"";
        } else {
            // Leaves before the line end is written, so a kind left out makes no blank row.
            continue;
        }
        out += "\r\n";
    }
    return out;
}

} // namespace csv
