#pragma once
// The style and usage remarks that one construction each calls for in the
// finished tree: a redundant restriction («ne ... que seulement»), «l’un»
// without its article, «pour quoi», the impersonal «ils ... il y a»,
// «dont» opening a sentence, «de quoi» and «la faute à» of the spoken
// language, «tel que» with a participle, «selon» before a personal pronoun,
// a redundant antecedent, a pleonastic coordination and the familiar «ça».
// Each stops silently at its first failed test (a null node or link
// included); the walk flag is the dispatcher's.

#include <cstdint>

class SArbre;
struct typLien;

void SignaleRestrictionRedondante(SArbre* noeud, SArbre* parent, uint16_t fonction, bool drapeau);
void SignaleLUnSansArticle(SArbre* noeud);
void SignalePourQuoi(SArbre* noeud, uint16_t fonction);
// Never raised until the test of the «il y a» turn is given (it answers
// false).
void SignaleIlsImpersonnel(SArbre* noeud);
void SignaleDontEnDebutDePhrase(const typLien* lien);
void SignaleDeQuoiPopulaire(SArbre* noeud, bool drapeau);
void SignaleTelQueParticipe(const typLien* lien);
// The introducer's reading becomes «selon» (lexeme 323, category 4) before
// the remark; without that reading, nothing.
void SignaleSelonDevantPronom(SArbre* noeud, SArbre* introducteur);
void SignaleRedondanceAvecAntecedent(const typLien* lien);
void VerifieCoordinationLexie166(SArbre* noeud);
void SignaleCaFamilier(SArbre* noeud);
void SignaleLaFauteA(const typLien* lien);

// The «il y a» turn (subject or none, then the three options of the test):
// its category and subject tests are not given, so false.
bool EstTournureIlYA(SArbre* noeud, SArbre* sujet, bool sujetAGauche, bool sansNombre, bool sansLexie);
