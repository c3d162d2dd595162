#pragma once
// The message of a required comma: the reason the calling rule gives
// selects the text, the side (before or after the node) its side words.
// The detections themselves are raised by the service
// SignaleVirgulesRequises of ServicesReglesPhrase (the rules answer it).
//
// Reasons 2 to 32 have texts of their own (the rules' comma catalogue);
// any other gives the generic "Une virgule est requise dans ce contexte.".

#include <cstdint>

class SArbre;
class typContexte;

// The writer's setting for missing commas (`alerterVirgulesManquantes`): 0
// none is asked, 1 the clear cases, 2 every case.
uint8_t AlerteVirgules();

// Appends the message of the reason for that side to the context; the word
// designated is the node's.
void ComposeMessageVirguleRequise(SArbre* noeud, uint16_t raison, bool avant, typContexte& contexte);
