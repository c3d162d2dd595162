#include "engine/rules/DesaccordSujetVerbeEnAttente.h"

// Waits for the shared agreement message builders: nothing raised.
void SignaleSingulierMalgrePlurielEnAttente(SArbre* /*verbe*/, SArbre* /*sujet*/, bool /*pronom*/, uint8_t /*type*/) {}

// Waits for the shared agreement message builders: nothing raised.
void SignalePlurielMalgreSingulierEnAttente(SArbre* /*verbe*/, SArbre* /*sujet*/, bool /*pronom*/, uint8_t /*type*/) {}
