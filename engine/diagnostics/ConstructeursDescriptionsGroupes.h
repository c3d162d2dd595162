#pragma once
// The builders of the descriptions of syntactic functions of the words of a
// group: determiners and numerals, modifiers and degree words, epithets,
// appositions, introducers and correlatives, parts of locutions,
// punctuation, incidental elements and words that stand for a sentence.
// Each takes (link, context, function code) as DecrisFonction.

#include <cstdint>

class SArbre;
class typContexteFonction;
struct typLien;

void DecrisDeterminant(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisQuantifieur(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisDeterminantPartitif(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisDeterminantOuIntroducteur(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisMontant(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisArrondissement(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisModifieur(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisDegre(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisEpithete(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisEpitheteDetachee(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisRencherissement(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisApposition(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAppose(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisApposeDont(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAppositionDistributive(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisIntroducteur(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisCorrelative(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisCorrelatifComparatif(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisPointDeComparaison(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisPartieDeLocution(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisFinDePhrase(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisIncise(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisElementIncident(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisElementExplicatif(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAnnonce(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisSymbole(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisMarqueDeListe(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisMotPhrase(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);

// A numeral or a quantifier before a date noun (semantic trait 1711) that
// gives the day of the month: as its determiner (function 110), or as a
// quantifier (197) after a determiner of trait 1066, of known lexeme 510 or
// a singular one of trait 1068.
bool EstJourDuMois(SArbre* gouverneur, const typLien* lien);
