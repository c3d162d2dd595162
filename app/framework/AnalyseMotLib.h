#pragma once
// A personal-dictionary entry the framework proposes for an unknown word
// (64 bytes, little-endian): four forms (Windows-1252, new[], null when
// empty), the kind of word, its feature bits, its mark bits and a value of
// the caller's. Allocated singly with new.
//
// Feature bits, by the word record's kind: adjective 0x1, 0x2; adverb 0x4,
// 0x8, 0x10; interjection 0x20, 0x40, 0x80; noun 0x100 to 0x1000; proper
// noun 0x2000 to 0x800000, second kind 0x1000000, 0x2000000, 0x4000000;
// weight class 3 0x8000000, 1 0x10000000, 0 0x20000000, 2 0x40000000.

#include <cstddef>
#include <cstdint>

struct AnalyseMotLib {
    // The main form (the written form for a verb), then three more or null
    // (always null for a verb).
    char* formes[4] = {nullptr, nullptr, nullptr, nullptr};
    // 0 adjective, 1 adverb, 2 interjection, 3 noun, 4 and 5 proper noun, 6
    // verb, 7 adjective (second kind).
    std::int32_t sorte = 0;
    std::uint64_t traits = 0;
    // The four low bits of the word record's mark word.
    std::uint64_t marques = 0;
    std::int32_t valeurUsager = 0;
};

static_assert(sizeof(AnalyseMotLib) == 64);
static_assert(offsetof(AnalyseMotLib, sorte) == 32);
static_assert(offsetof(AnalyseMotLib, traits) == 40);
static_assert(offsetof(AnalyseMotLib, marques) == 48);
static_assert(offsetof(AnalyseMotLib, valeurUsager) == 56);
