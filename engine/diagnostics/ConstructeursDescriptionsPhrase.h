#pragma once
// The builders of the descriptions of syntactic functions that choose their
// text from the clause around the node: coordinating words, subjects,
// attributes, pronouns taking up the subject or an object, auxiliaries (the
// compound tense or the voice they form) and complements. Each takes
// (link, context, function code) as DecrisFonction.

#include <cstdint>

class SArbre;
class typContexteFonction;
struct typLien;

void DecrisCoordonnant(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisSujet(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAttributDuSujet(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAttribut(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisRepriseDuSujet(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisPronomRepriseSujet(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisInsistanceSurLeSujet(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAuxiliaire(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAuxiliaireDuParticipe(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAuxiliaireDeLAuxiliaire(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisComplement(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisComplementAdverbial(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisComplementDuNom(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisComplementDe(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisComplementDuSuperieur(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisComplementDeConformite(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisAnteriorite(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisRelatif(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisRepriseReflechi(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisRepriseObjetIndirect(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
void DecrisRepriseObjetDirect(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);

// An agent complement among the right children of a compound form: function
// 81, or function 57 on a node of category class 637 with an introducer,
// admitted as an introduced complement.
bool EstFilsDAgent(SArbre* fils, uint16_t fonction);
