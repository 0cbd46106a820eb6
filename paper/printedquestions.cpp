// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/printedquestions.h"

#include "model/kinds.h"
#include "model/questrec.h"
#include "model/randomsource.h"
#include "model/run.h"
#include "model/store.h"

#include <cstdint>
#include <string_view>

namespace {
// FNV-1a over the texts, each ended by a byte no text holds, so that "ab","c"
// and "a","bc" differ.
class TextHash {
public:
    void add(std::string_view text) {
        for (const char c : text)
            byte(static_cast<unsigned char>(c));
        byte(0);
    }
    std::uint32_t value() const { return hash_; }

private:
    void byte(unsigned char b) {
        hash_ ^= b;
        hash_ *= 16777619u;
    }
    std::uint32_t hash_ = 2166136261u;
};
} // namespace

float printSeed(const Store& store) {
    TextHash hash;
    Run probe;
    while (const QuestRec* q = probe.asked(store)) {
        hash.add(q->QType);
        hash.add(q->QText);
        if (q->QType == kinds::Multiple) {
            // The bound is tested before the index is used, and the first empty answer ends the
            // list, so texts after it do not affect the seed.
            for (int k = 0; k < Run::MaxWrongShown && !q->Answers[k].empty(); ++k)
                hash.add(q->Answers[k]);
            hash.add(q->RightAnswer);
        }
        probe.next();
    }
    // Folded to 24 bits, which a float holds exactly.
    const std::uint32_t h = hash.value();
    // The shift binds before the xor: 0x12345678 gives 0x12 ^ 0x12345678 = 0x1234566A, masked to
    // 0x34566A.
    return static_cast<float>((h >> 24 ^ h) & 0xFFFFFFu);
}

std::vector<PrintedQuestion> printedQuestions(const Store& store) {
    RandomSource random;
    // The seed comes from the texts alone, so two calls on an unchanged test start from the same
    // seed and draw the same choices.
    random.seed(printSeed(store));
    std::vector<PrintedQuestion> printed;
    Run probe;
    while (const QuestRec* q = probe.asked(store)) {
        PrintedQuestion p;
        // Keeps the pointer that asked returned, not a copy, so the result must be used before the
        // store's questions change.
        p.quest = q;
        p.number = probe.AskPos + 1;
        // Other kinds draw nothing from random, so they do not shift the choices of the questions
        // after them.
        if (q->QType == kinds::Multiple)
            p.choices = Run::choicesOf(*q, random);
        printed.push_back(std::move(p));
        probe.next();
    }
    return printed;
}
