// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/giftformat.h"

#include "exchange/questionlist.h"
#include "model/kinds.h"
#include "model/store.h"

#include <algorithm>

namespace gift {

namespace {

// Reads GIFT text into questions and writes questions back as GIFT. Reading cuts the text into
// blocks at blank lines, finds the braces of each block, sorts the answers inside into a kind, and
// builds a question from the text around them. Delimiters are searched for while the backslashes
// are still in place, and only the pieces cut out are unescaped; the other way round, an escaped
// brace or sign would pass for a real one. Writing escapes each text before the real delimiters
// are put around it.
constexpr std::string_view Special = "~=#{}:\\";

// The text keeps its line breaks and escapes. The line number counts from 1 and is what an import
// error reports.
struct Block {
    std::string text;
    int line = 0; // where it starts
};

// Returns a view into the same characters, so it lives no longer than they do; text of nothing but
// blanks gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The questions of the file, comments left out, apart at blank lines.
std::vector<Block> blocks(std::string_view text) {
    std::vector<Block> out;
    Block current;
    int line = 0;
    std::size_t at = 0;
    // The bound includes the size itself, so text ending in a line break gets one last empty line,
    // which closes the block before it. Then at moves past the size and the loop ends.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view l = text.substr(at, end - at);
        if (l.ends_with('\r'))
            l.remove_suffix(1);
        ++line;
        const std::string_view t = trimmed(l);
        if (t.empty()) {
            if (!trimmed(current.text).empty())
                out.push_back(std::move(current));
            // The text has been moved away, so the block is set anew before the next line is
            // added. Comment lines do not come here and so do not split a question.
            current = Block{};
        } else if (!t.starts_with("//")) {
            if (current.text.empty())
                current.line = line;
            else
                current.text += '\n';
            current.text += l;
        }
        at = end + 1;
    }
    // Text without a final line break leaves its last block open after the loop.
    if (!trimmed(current.text).empty())
        out.push_back(std::move(current));
    return out;
}

// The position of the first of the characters not escaped by a backslash.
std::size_t findUnescaped(std::string_view s, std::string_view chars, std::size_t from = 0) {
    // A backslash takes the next character with it: in "a\{b{" the search for "{" gives 4, not 2.
    // The start must therefore not lie between a backslash and the character it escapes.
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (chars.find(s[i]) != std::string_view::npos)
            return i;
    }
    return std::string_view::npos;
}

std::string unescaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // "\n" becomes a line break, and any other escaped character stands for itself. A lone
        // backslash at the very end has nothing to escape and is kept.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char next = s[++i];
            out += next == 'n' ? '\n' : next;
            continue;
        }
        out += s[i];
    }
    return out;
}

// Text in the [html] format: tags left out, the common entities decoded.
std::string plainOfHtml(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            // A tag turns into a space, so that "one<br>two" does not run together as "onetwo". A
            // tag that is never closed drops the rest of the text.
            const std::size_t close = s.find('>', i);
            if (close == std::string_view::npos)
                break;
            out += ' ';
            i = close;
            continue;
        }
        if (s[i] == '&') {
            static constexpr std::pair<std::string_view, std::string_view> entities[] = {
                {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
            bool found = false;
            for (const auto& [name, value] : entities) {
                if (s.substr(i).starts_with(name)) {
                    out += value;
                    // Stops on the entity's last character, as the loop adds one more. Decoded
                    // text is not looked at again, so "&amp;lt;" gives "&lt;" and not "<". An
                    // entity not in the table is copied as it stands.
                    i += name.size() - 1;
                    found = true;
                    break;
                }
            }
            if (found)
                continue;
        }
        out += s[i];
    }
    return out;
}

// The question's text: the title and the format marker left out, spaces
// collapsed.
std::string questionText(std::string_view raw) {
    // The title is taken off before the format marker, which stands behind it:
    // "::Q1::[html]<p>Hi</p>" loses "::Q1::", then "[html]", and ends as "Hi". The text after the
    // answers goes through the same steps.
    std::string_view s = trimmed(raw);
    if (s.starts_with("::")) {
        const std::size_t close = s.find("::", 2);
        if (close != std::string_view::npos)
            s = trimmed(s.substr(close + 2));
    }
    bool html = false;
    if (s.starts_with('[')) {
        const std::size_t close = s.find(']');
        if (close != std::string_view::npos) {
            // Any marker in brackets is dropped, but only "[html]" has tags and entities worked
            // on.
            html = s.substr(0, close + 1) == "[html]";
            s = trimmed(s.substr(close + 1));
        }
    }
    std::string text = unescaped(s);
    if (html)
        text = plainOfHtml(text);
    std::string line = questionlist::oneLine(text);
    // Runs of blanks, as HTML or a wrapped line leaves them, become one.
    line.erase(std::unique(line.begin(), line.end(),
                           [](char a, char b) { return a == ' ' && b == ' '; }),
               line.end());
    return std::string(trimmed(line));
}

struct Answer {
    bool right = false;
    bool weighted = false; // a ~ answer with a share of the mark
    bool pair = false;     // "=cat -> mouse", as a matching question's answers are
    std::string text;
};

// The feedback is cut off before unescaping, so an escaped "#" stays in the answer: "C\# #good"
// gives "C#".
std::string answerText(std::string_view raw) {
    // Feedback after "#" is not kept.
    if (const std::size_t hash = findUnescaped(raw, "#"); hash != std::string_view::npos)
        raw = raw.substr(0, hash);
    return questionlist::oneLine(unescaped(trimmed(raw)));
}

enum class Kind { ShortAnswer, MultipleChoice, Other };

// Sorts the text between the braces and fills answers in the order of the file. The answers are of
// use only when the kind is not Other, since some of the returns come after they have been filled.
Kind answersOf(std::string_view inside, std::vector<Answer>& answers) {
    const std::string_view t = trimmed(inside);
    if (t.empty() || t.starts_with('#'))
        return Kind::Other; // an essay, a number
    // The first word ends at a blank or at "#", so "TRUE#feedback" is still seen as true/false.
    // Only ASCII letters are raised, which is enough for the four words compared.
    std::string upper(t.substr(0, t.find_first_of(" \t\r\n#")));
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    if (upper == "T" || upper == "F" || upper == "TRUE" || upper == "FALSE")
        return Kind::Other;
    std::size_t at = findUnescaped(t, "=~");
    if (at == std::string_view::npos)
        return Kind::Other;
    while (at != std::string_view::npos) {
        const std::size_t next = findUnescaped(t, "=~", at + 1);
        Answer a;
        a.right = t[at] == '=';
        // An answer runs from behind its sign to the next unescaped sign: in "=a ~b" the signs are
        // at 0 and 3, so the first body is "a " and the second "b".
        std::string_view body = t.substr(at + 1, next == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : next - at - 1);
        // A share of the mark: "%50%".
        if (body.starts_with('%')) {
            const std::size_t close = body.find('%', 1);
            if (close != std::string_view::npos) {
                const std::string_view share = body.substr(1, close - 1);
                // Only a share above nothing counts: "%50%" makes a wrong answer weighted, "%0%"
                // and "%-50%" do not. The share is cut from the text in either case.
                a.weighted = !share.empty() && share != "0" && !share.starts_with('-');
                body = body.substr(close + 1);
            }
        }
        a.pair = a.right && body.find("->") != std::string_view::npos;
        a.text = answerText(body);
        answers.push_back(std::move(a));
        at = next;
    }
    const auto rights = std::count_if(answers.begin(), answers.end(),
                                      [](const Answer& a) { return a.right; });
    const bool anyWrong = rights < std::ptrdiff_t(answers.size());
    // Matching pairs come two or more; one answer with an arrow is an answer.
    if (!anyWrong && answers.size() >= 2 &&
        std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.pair; }))
        return Kind::Other;
    // A "~" answer with part of the mark is partly right, which a question with one right answer
    // cannot express. A share on a "=" answer does not matter here.
    const bool anyWeighted = std::any_of(answers.begin(), answers.end(),
                                         [](const Answer& a) { return !a.right && a.weighted; });
    if (!anyWrong && rights > 0)
        return Kind::ShortAnswer;
    // "{=Paris ~Rome}" passes; "{=a =b ~c}" with two right answers and "{~%50%a ~%50%b}" with none
    // fall through to Other.
    if (rights == 1 && !anyWeighted)
        return Kind::MultipleChoice;
    return Kind::Other;
}

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

} // namespace

// Refuses the file at the first fault: a failure is a new result, so the questions gathered until
// then are dropped with the old one.
ImportResult read(std::string_view bytes) {
    ImportResult result;
    std::string text;
    if (!questionlist::toUtf8(bytes, text, result))
        return result;
    for (const Block& b : blocks(text)) {
        const std::string_view s = b.text;
        // A category is no question, so it is passed over without being counted as skipped.
        if (trimmed(s).starts_with("$CATEGORY:"))
            continue;
        const std::size_t open = findUnescaped(s, "{");
        if (open == std::string_view::npos) {
            ++result.skipped; // a description
            continue;
        }
        const std::size_t close = findUnescaped(s, "}", open + 1);
        if (close == std::string_view::npos)
            return ImportResult::failure(ImportReason::UnclosedAnswers, b.line);
        std::vector<Answer> answers;
        const Kind kind = answersOf(s.substr(open + 1, close - open - 1), answers);
        if (kind == Kind::Other) {
            ++result.skipped;
            continue;
        }
        // Tested after the kind, so a question that cannot be asked counts as skipped even when
        // the test is full, and before the question is built, so an empty answer beyond the last
        // slot does not refuse the file.
        if (int(result.questions.size()) >= Store::MaxQuests) {
            ++result.leftOut;
            continue;
        }
        // Text after the answers makes a gap to fill in.
        std::string question = questionText(s.substr(0, open));
        // "The capital {=Paris} is large" becomes "The capital _____ is large". With nothing
        // before the braces the gap comes first, without a leading space.
        const std::string after = questionText(s.substr(close + 1));
        if (!after.empty())
            question += (question.empty() ? "_____ " : " _____ ") + after;
        QuestRec q;
        ImportReason why;
        if (kind == Kind::ShortAnswer) {
            // A short answer has at least one right answer and no wrong one, so the front exists
            // and is right.
            why = questionlist::direct(std::move(question), answers.front().text, q);
        } else {
            std::string right;
            std::vector<std::string> wrong;
            for (Answer& a : answers) {
                if (a.right)
                    right = std::move(a.text);
                else
                    wrong.push_back(std::move(a.text));
            }
            // Counted before the wrong answers are moved into the call below, for the error
            // message. The right answer is the 1 and blank wrong ones do not count: 12 wrong
            // answers with text give 13.
            const auto choices = 1 + std::count_if(wrong.begin(), wrong.end(),
                                                   [](const std::string& w) { return !w.empty(); });
            why = questionlist::multiple(std::move(question), std::move(right), std::move(wrong), q);
            if (why == ImportReason::TooManyChoices)
                return ImportResult::failure(why, b.line, {choices});
        }
        if (why != ImportReason::None)
            return ImportResult::failure(why, b.line);
        questionlist::keep(result, std::move(q));
    }
    return questionlist::finished(std::move(result));
}

// The backslash is itself escaped, so a backslash followed by "n" in a question is written with
// two backslashes and read back as it was, not as a line break.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (Special.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// The number is put in before the picture, so a "%1" in a picture's name is left as it is. Only
// the first of each mark is replaced, and a wording without one is used as it stands.
std::string labelQuestion(const LabelWording& wording, int number, std::string_view picture) {
    std::string out = wording.question;
    if (const std::size_t at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, std::to_string(number));
    if (const std::size_t at = out.find("%2"); at != std::string::npos)
        out.replace(at, 2, picture);
    return out;
}

// A blank line follows each question, as blank lines are what keeps questions apart when the text
// is read. A question of any other type writes nothing.
std::string write(const std::vector<QuestRec>& questions, const LabelWording& wording) {
    std::string out;
    for (const QuestRec& q : questions) {
        if (q.QType == kinds::Direct) {
            appendLine(out, escaped(q.QText) + " {=" + escaped(q.Answers[0]) + "}");
            out += '\n';
        } else if (q.QType == kinds::Multiple) {
            appendLine(out, escaped(q.QText) + " {");
            appendLine(out, "\t=" + escaped(q.RightAnswer));
            // The list of wrong choices ends at the first empty entry or when the array is full,
            // whichever comes first.
            for (int k = 0; k < QuestRec::MaxListEntries && !q.Answers[k].empty(); ++k)
                appendLine(out, "\t~" + escaped(q.Answers[k]));
            // Without a wrong choice the question would read as a short answer.
            if (q.Answers[0].empty())
                appendLine(out, "\t~");
            appendLine(out, "}");
            out += '\n';
        } else if (q.QType == kinds::Labelling) {
            const int n = q.labelCount();
            for (int k = 0; k < n; ++k) {
                // Escaped after the wording is filled in, so special characters in the wording and
                // in the picture's name are both covered: "map:1.png" is written "map\:1.png".
                appendLine(out, escaped(labelQuestion(wording, k + 1, q.PicFile)) + " {=" +
                                    escaped(q.Labels[k].LabelText) + "}");
                out += '\n';
            }
        }
    }
    return out;
}

} // namespace gift
