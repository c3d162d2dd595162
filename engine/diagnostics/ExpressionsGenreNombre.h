#pragma once
// The gender or number that particular expressions require, settled and
// explained: «professeur de conférences» (by region), the feminine
// «espace», the gender of «je» chosen in the settings, «avoir l’air» with an
// inanimate subject, «service» in the singular, the plural of «un des…»
// expressions with «le plus» in its neutral form, and «bienvenu /
// bienvenue».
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
// «les deux fois par semaine» for «tous les deux»: the remark on the
// introducer «par» (lexeme 263) of the complement.
void VerifieImproprieteTousLesLexie696(SArbre* noeud, SArbre* determinant, const typLien* lien);
// «les deux jours de la semaine» for «tous les deux jours»: the remark on
// the introducer of function 224.
void VerifieImproprieteTousLesDevantNom(SArbre* noeud, SArbre* determinant, const typLien* lien);
// «la plus belle de tout»: the plural of «tous» (function 91) and its gender
// settled against the qualifier, or «tout» made invariable after a
// masculine singular «le plus»; then, independently, the neutral «le» of
// «le plus» before a feminine or plural qualifier explained. Up to three
// remarks.
void VerifiePlurielParmiEtLePlus(const typLien* lien);

// Bit 0x40 of the link's flags, or a child entry of the node flagged 0x40.
bool EstLienOuFilsMarque40(SArbre* noeud, const typLien* lien);
// The node's category is in class 636 or is 405.
bool EstCategorie636Ou405(SArbre* noeud);
