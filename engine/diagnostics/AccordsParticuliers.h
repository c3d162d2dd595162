#pragma once
// The gender or number of a node in constructions where the ordinary
// agreement rules do not apply, settled and explained: a quantity that
// governs the number of its noun («Puisqu’il y en a ...»), a multiplier
// that takes the masculine, the pronoun «tout» in the feminine, plural
// proper nouns (family names, place names), «châtains», a feminine accepted
// by usage, and a participle or adjective without complement. Each stops
// silently at its first failed test (a null node, word or link included).

class Mot;
class SArbre;
struct typLien;

// The node singular when the quantity is worth less than 2, else plural,
// explained; nothing for a quantity without a value.
void SignaleNombreSelonQuantite(SArbre* noeud, SArbre* quantite);
// The link's node masculine, and its number by its quantity (function 105:
// plural, explained only under a parent).
void VerifiePlurielPuisquIlYEnA(const typLien* lien);
// A multiplier (functions 186, or 14 under 186) made masculine and
// explained; otherwise its gender passed to the node above the coordination.
void SignaleMasculinMultiplicateur(const typLien* lien);
// The gender then the number of the link's node passed to the node above the
// coordination.
void AccordeSurCoordonne(const typLien* lien);
// The pronoun «toute» introduced: always plural.
void SignaleToutFemininPluriel(const typLien* lien);
// A proper noun in the plural (traits 1216, 1215, 1217).
void SignalePlurielNomPropre(Mot* mot);
// «châtain» written for the masculine plural.
void SignaleChatainsPluriel(Mot* mot);
// A feminine that usage accepts.
void SignaleFemininAccepte(SArbre* noeud);
// A participle or adjective (right child 137 or 206) without complement.
void SignaleParticipeSansComplement(SArbre* noeud);
