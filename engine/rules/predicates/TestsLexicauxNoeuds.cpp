/*
 * Evaluates yes-or-no rule conditions on one parse node or a pair, combining the head word's
 * lexeme and traits with the node's category, children, introducer and position. A missing head
 * word or a missing trait ends a test early, and the later direct calls on the node rely on that.
 * Some tests also search the readings before, after or over the node.
 * EstPronom109OuTrait1439_1437AvecLexie can also write to the current candidate, so its place in a
 * longer condition matters.
 */
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The candidate state under its names here: the dependant's first-word marks
// the new node does not inherit are EtatCandidat::blocageTransmission, the
// pair's cooccurrence kinds Analyseur::DonneSortesSatisfaites(0) (none off
// the analysis workers). A node without children is
// SArbre::SansFilsSignificatif(false), one ending at its head
// SArbre::SansFilsDroit(false).

using outils_noeud::ATrait;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

bool NoyauATrait1202OuQualifie1127Ou1247(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (NoyauATrait1177Et1127Ou1247(noeud) || NoyauATrait1202(noeud)) return true;
    return NoyauATrait1206Ou1207(noeud) && (ATrait(noeud, 1127) || ATrait(noeud, 1247));
}

bool EstNoeud120Ou121Trait1437FinissantAuNoyau(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    return (c == 121 || c == 120) && ATrait(noeud, 1437) && noeud->SansFilsDroit(false);
}

bool ATrait2013OuNoeud521OuParticipe270(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr) return false;
    if (NoyauOuUnCoordonneATrait2013(noeud)) return true;
    const uint16_t c = noeud->DonneCategorie();
    // A coordination whose conjuncts all fail is not refused here: it goes on to the participle
    // test at the end, as does a node of category 521 whose partner fails.
    if (c == 355) {
        if (const Coordonnant* coordination = outils_noeud::CommeCoordination(noeud))
            if (coordination->UnCoordonneSatisfait(&NoyauOuUnCoordonneATrait2013)) return true;
    }
    if (c == 521 && autre != nullptr && PeutEtrePluriel(autre)) return true;
    return EstParticipeSujet270Trait1035(noeud);
}

bool EstTrait1280Et1289AvecFils74(SArbre* noeud)
{
    if (!ATrait(noeud, 1280) || !ATrait(noeud, 1289) || noeud->DonneFilsDeFonction(fonction::objetDirect) == nullptr)
        return false;
    const Analyseur* analyseur = DonneAnalyseurCourant();
    // The mask isolates one bit: kinds 0x201 give 0x200 and refuse the node, kinds 0x1FF give 0
    // and accept it. Without a current analyser there are no kinds to consult, so the traits and
    // the child decide.
    return analyseur == nullptr || (analyseur->DonneSortesSatisfaites(0) & 0x200) == 0;
}

bool EstTrait1018EtLexie813Ou108SansFils(SArbre* noeud, SArbre* autre)
{
    // The lexeme test on the other node stands before the direct call on it, and the trait test
    // does the same for the first node; keep that order, since the direct calls need a real node.
    return ATrait(noeud, 1018) && noeud->SansFilsSignificatif(false) &&
           (EstLexie(autre, 813) || EstLexie(autre, lexie::aussi)) && autre->SansFilsSignificatif(false);
}

bool PrecedeNomAmbiguTrait374(SArbre* noeud, SArbre* autre)
{
    const Mot* motAutre = Noyau(autre);
    if (Noyau(noeud) == nullptr || motAutre == nullptr || !motAutre->EstCategorie(45, false)) return false;
    // The word must be ambiguous: its current reading is a noun, and a different reading must also
    // fit as adjective or participle. An unambiguous noun fails here.
    if (!lectures_noeud::AutreEtendue<&MotEstAdjectifSans1003OuParticipe208>(autre)) return false;
    const uint16_t c = noeud->DonneCategorie();
    return noeud->EstImmediatementAvant(autre) && (c == 21 || c == 35 || c == 36) && ATrait(noeud, 374);
}

bool EstPronom109OuTrait1439_1437AvecLexie(SArbre* noeud, SArbre* autre, bool nonHerite)
{
    const Mot* mot = Noyau(noeud);
    const Mot* motAutre = Noyau(autre);
    if (mot == nullptr || motAutre == nullptr) return false;
    // This refusal comes before the write below, so a pronoun turned away here leaves the
    // candidate's marks as they were.
    if (mot->EstCategorie(109, false) && mot->EstMarque315()) return false;
    // Only the candidate state is written: the next rule starts afresh.
    if (nonHerite && DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->blocageTransmission |= 0x20000;
    if (!autre->SansFilsSignificatif(false) || !noeud->SansFilsSignificatif(false)) return false;
    if ((mot->ATrait(1439) && motAutre->EstLexie(1064)) || (mot->ATrait(1437) && motAutre->EstLexie(226))) return true;
    if (!motAutre->EstLexie(lexie::autreAdjectif)) return false;
    if (mot->EstLexie(lexie::nousTonique) || mot->EstLexie(lexie::vousTonique)) return true;
    // Equality, not a bit test: a gender of 3, which contains bit 1, is refused, and so is a
    // number of 3. The form must be settled in both.
    return mot->EstLexie(217) && noeud->DonneGenre() == 1 && noeud->DonneNombre() == 2;
}

bool IntroducteurTrait421NonFinal(SArbre* noeud)
{
    if (noeud == nullptr || !ATrait(noeud->DonneIntroducteur(), 421)) return false;
    return !noeud->EstEnFinDePhrase() && EstEncadreParVirgulesOuBornes(noeud) &&
           lectures_noeud::Apres<&MotEstAdjectifOuAdverbeAvantAdjectif>(noeud);
}

bool EstIntroduitPar8DevantPronom119(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    SArbre* intro = noeud->DonneIntroducteur();
    // The category test must come first. The trait test is negated, so by itself it would let
    // through an introducer that merely lacks the trait, whatever its category.
    if (!outils_noeud::EstCategorie(intro, 8) || outils_noeud::ATrait(intro, 1249)) return false;
    if (!outils_noeud::ATraitSemantique(noeud, 1862) && !outils_noeud::ATrait(noeud, 1017)) return false;
    return NoyauEstLexie119Ou499OuPronomDemonstratif119(autre);
}
