/*
 * Builds the lock from a flag and an integer guarded by a mutex held only for short steps; a
 * thread that cannot take the lock sleeps on the condition variable until a release wakes it to
 * test again.
 */
#include "platform/runloop/VerrouCondition.h"

namespace plat {

VerrouCondition::VerrouCondition(int condition) : condition_(condition) {}

void VerrouCondition::Verrouille()
{
    std::unique_lock l(m_);
    cv_.wait(l, [&] { return !tenu_; });
    tenu_ = true;
}

void VerrouCondition::VerrouilleQuandCondition(int condition)
{
    std::unique_lock l(m_);
    // Both tests are made under m_: a waiter for 2 stays asleep when a release sets 1.
    cv_.wait(l, [&] { return !tenu_ && condition_ == condition; });
    tenu_ = true;
}

void VerrouCondition::Deverrouille()
{
    {
        std::lock_guard l(m_);
        tenu_ = false;
    }
    // Waiters may wait for different conditions: wake them all.
    cv_.notify_all();
}

void VerrouCondition::DeverrouilleAvecCondition(int condition)
{
    {
        std::lock_guard l(m_);
        tenu_ = false;
        condition_ = condition;
    }
    cv_.notify_all();
}

int VerrouCondition::Condition() const
{
    // Unless the caller holds the lock, the value may already have been replaced on return.
    std::lock_guard l(m_);
    return condition_;
}

}  // namespace plat
