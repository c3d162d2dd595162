#pragma once
// The capitalisation rules of ministries: «ministère» and «ministre» take a
// lower case, the noun of the ministry's domain a capital, and in an
// official title only the first noun keeps its capital.

class SArbre;
struct typLien;

// The link's node is lexeme 830 («ministère») or 831 («ministre»).
void VerifieMinistere(const typLien* lien);
// The link's node hangs by function 85 under the ministry node.
void VerifieDomaineApresMinistere(const typLien* lien, SArbre* ministere);
void VerifieDomaineDuMinistere(SArbre* ministere, SArbre* domaine);
// The title recognised by EstTitreOfficielDeMinistere.
void VerifieTitreOfficielDeMinistere(SArbre* noeud);
void SignaleSeulNomMajuscule(SArbre* noeud, SArbre* titre);
