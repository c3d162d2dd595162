#pragma once
// Stand-ins for the shared agreement messages that the subject–verb
// disagreement hands its «un des … qui» subjects to: the verb left
// singular although the subject names a plural whole, and the reverse.
// They wait for the shared agreement message builders and raise nothing
// meanwhile.

#include <cstdint>

class SArbre;

void SignaleSingulierMalgrePlurielEnAttente(SArbre* verbe, SArbre* sujet, bool pronom, uint8_t type);
void SignalePlurielMalgreSingulierEnAttente(SArbre* verbe, SArbre* sujet, bool pronom, uint8_t type);
