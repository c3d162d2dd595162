#pragma once
// A lock that carries an integer condition: it can be taken whatever the
// condition, or only once the condition has a given value, and its holder
// sets the condition when it releases it.

#include <condition_variable>
#include <mutex>

namespace plat {

class VerrouCondition {
public:
    explicit VerrouCondition(int condition = 0);

    VerrouCondition(const VerrouCondition&) = delete;
    VerrouCondition& operator=(const VerrouCondition&) = delete;

    // Takes the lock whatever its condition (waits while another holds it).
    void Verrouille();
    // Takes the lock once it is free and its condition equals `condition`.
    void VerrouilleQuandCondition(int condition);
    // Releases the lock, keeping the condition.
    void Deverrouille();
    // Releases the lock and sets its condition.
    void DeverrouilleAvecCondition(int condition);

    int Condition() const;

private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    bool tenu_ = false;
    int condition_;
};

}  // namespace plat
