/*
 * Answers through an atomic function pointer that is never null, since installing null puts back
 * the default, which refuses every word.
 */
#include "engine/parse/MentionPieceJointe.h"

#include <atomic>

namespace {

bool AucuneMention(const Mot& /*mot*/)
{
    return false;
}

std::atomic<TestMentionPieceJointe> gTestMention{&AucuneMention};

}  // namespace

bool EstMentionPieceJointe(const Mot& mot)
{
    return gTestMention.load(std::memory_order_acquire)(mot);
}

void MetsTestMentionPieceJointe(TestMentionPieceJointe test)
{
    gTestMention.store(test != nullptr ? test : &AucuneMention, std::memory_order_release);
}
