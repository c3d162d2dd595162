#pragma once
// The disagreement detection between two nodes: "<first> et <second>
// doivent être du même nombre." (detections 27 and 28), "… genre." (14 and
// 15), "… genre et du même nombre." (any other number), followed by the
// explanation the byte selects for the second node (ReglesAccord); raised on
// the first node with the type, detection number and category given, gravity
// 2, flags 1 and extra byte 10. With a byte other than 0 and a second node
// that coordinates masculine and feminine words, the message adds that such
// a coordination calls for the masculine (AjouteNoteCoordinationGenreMixte).
// The texts are the catalogue's (donnees/desaccord.messages). The message
// context is this function's own, released also when raising throws.
// Nothing without both nodes.

#include <cstdint>

class SArbre;
class typContexte;

// Appends to the open message, when `note` is set and the node coordinates
// masculine and feminine words, that such a coordination calls for the
// masculine; raises nothing.
void AjouteNoteCoordinationGenreMixte(SArbre* noeud, bool note, typContexte& contexte);

void SignaleDesaccord(SArbre* premier, SArbre* second, uint8_t octet, uint16_t numero, uint16_t type,
                      int32_t categorie);
