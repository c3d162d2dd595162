#pragma once
// The random draws of the dictionaries' data readers (a random word of the
// etymology data): one generator for the process, seeded from the clock
// when first used; a test seeds it to repeat its draws. Callable from any
// thread (the draws are serialised).

#include <cstdint>

class HasardDicos {
public:
    // A number drawn uniformly from 0 to 2^32 - 1.
    static std::uint32_t Tire();
    // Restarts the generator from the seed.
    static void Seme(std::uint32_t graine);
};
