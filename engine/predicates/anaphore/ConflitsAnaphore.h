#pragma once
// The conflict test between a pronoun and a candidate antecedent and the
// exclusion and veto tests built on it. N is the pronoun node, `lien` its
// path link, P the link's parent node. Null links, nodes and candidates make
// the tests false (null for the searches).

#include <cstdint>

class Anaphore;
class SArbre;
struct MaillonParcours;

bool EstMotDeCandidat(SArbre* n, Anaphore* c);
bool GenreResoluAdmis(Anaphore* c, const MaillonParcours* lien);
bool GenreDiscordantSelon(Anaphore* c, bool actif, const MaillonParcours* lien);
bool PersonneDiscordante(Anaphore* c, const MaillonParcours* lien);
bool NombreFormeAccepteParVerbe(const MaillonParcours* lien);

// The conflict test; the out flags may be null.
bool AccordDiscordant(SArbre* n, const MaillonParcours* lien, SArbre* p, Anaphore* c, bool* conflitGenre,
                      bool* conflitNombre, bool* forme = nullptr);
// The participle check of a pronoun before a compound verb form; leaves the
// pronoun's head word as it found it.
bool AccordParticipeDiscordant(SArbre* p, SArbre* n, const MaillonParcours* lien, Anaphore* c, bool* conflitGenre);

bool ExclutParDeterminant(Anaphore* c, const MaillonParcours* lien, bool actif, uint8_t valeur);
bool ExclutParGenreDiscordant(Anaphore* c, const MaillonParcours* lien);
bool ExclutSiDiscordantMarque(Anaphore* c, const MaillonParcours* lien);
bool EstDiscordant(SArbre* n, const MaillonParcours* lien, SArbre* p, Anaphore* c, bool* forme = nullptr);
Anaphore* CandidatLieSansConflit(Anaphore* c1, Anaphore* c2, const MaillonParcours* lien);
// Null, or the second candidate when it must replace the chosen one; sets
// *veto and *secondGagne (either may be null).
Anaphore* VerifieResultatFinal(const MaillonParcours* lien, Anaphore* choisi, Anaphore* second, bool* veto,
                               bool* secondGagne);

// Tests on a node X met by a walk.
bool AutreReferentPourPronom(SArbre* x, SArbre* n, SArbre* p);
bool AutreReferentCompatible(SArbre* x, SArbre* y);
bool AutreReferentDuCandidat(SArbre* x, SArbre* noeud, Anaphore* c);

bool ExclutParLien(Anaphore* c, const MaillonParcours* lien);
bool ExclutParIntroducteur(Anaphore* c, const MaillonParcours* lien);
bool ExclutCoordination(Anaphore* c, const MaillonParcours* lien, SArbre* x, SArbre* y);
bool ExclutParObjet(const MaillonParcours* lien, SArbre* n, Anaphore* c);
bool ParticipeExclut(const MaillonParcours* lien, SArbre* n, Anaphore* c, bool actif);
// Climbs verbal parents from the link; the first one passing the test.
SArbre* RemonteVerbes(const MaillonParcours* lien, bool (*test)(SArbre* noeud));
