#pragma once
// Condition on which a thread waits while it releases a DMutex.

#include <pthread.h>

namespace bdx {

class DMutex;

class DCondAttente {
public:
    DCondAttente();
    ~DCondAttente();

    DCondAttente(const DCondAttente&) = delete;
    DCondAttente& operator=(const DCondAttente&) = delete;

    // The caller holds `m`: releases it atomically, waits for a wake-up, then
    // takes it again. A return does not prove the awaited state: test the
    // predicate in a loop around the call.
    void Attends(DMutex& m);

    // Like Attends, but returns at the latest once `secondes` have passed
    // (the mutex is held again on return either way). A time that is zero,
    // negative or not a number returns at once without releasing the mutex.
    void AttendsTemps(DMutex& m, float secondes);

    // Wakes one waiting thread, if any.
    void ReveilUn();
    // Wakes every waiting thread.
    void ReveilTous();

private:
    pthread_cond_t maCondition;
};

}  // namespace bdx
