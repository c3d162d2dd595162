#pragma once
// The gender or number that particular expressions require, settled and
// explained: «professeur de conférences» (by region), the feminine
// «espace», the gender of «je» chosen in the settings, «avoir l’air» with an
// inanimate subject, «service» in the singular and «bienvenu / bienvenue».
// Each stops silently at its first failed test (a null node or link
// included).

#include <cstdint>

class SArbre;
struct typLien;

void VerifieNombreDeConferences(SArbre* noeud);
void VerifieEspaceFeminin(const typLien* lien);
void VerifieGenreDuPronomJe(const typLien* lien);
void VerifieAccordAvecAir(SArbre* noeud, const typLien* lien);
void VerifieServiceAuSingulier(const typLien* lien);
void VerifieBienvenue(SArbre* noeud, uint16_t fonction);

// Bit 0x40 of the link's flags, or a child entry of the node flagged 0x40.
bool EstLienOuFilsMarque40(SArbre* noeud, const typLien* lien);
// The node's category is in class 636 or is 405.
bool EstCategorie636Ou405(SArbre* noeud);
