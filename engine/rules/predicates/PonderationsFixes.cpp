/*
 * Each function here turns facts about a node, its neighbour or the current sentence into
 * percentages applied to the candidate's weight. The facts are passed as the condition of the
 * weighting call, so the steps run one after the other and those that hold multiply. Two functions
 * also answer a boolean, and one of them can refuse after having weighed. The sentence flags come
 * from the current analyser, the one piece of shared state read here besides the candidate.
 */
#include "engine/rules/predicates/PonderationsFixes.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: another reading over the head
// word's span tested with the head word is SArbre::AAutreLectureAvecMemeEtendue,
// a coordination of type 4 SArbre::EstCoordinationDeSorte4, the sentence's
// flag byte Analyseur::DonneDrapeauPhrase (0 off the analysis workers).

using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

bool EstAdjectifDeMemeLemme(Mot* mot, Mot* reference, void* /*argument*/)
{
    return MotEstAdjectifMemeLemme(mot, reference);
}

// Without a current analyser the byte is 0, so neither flag weighting of the caller applies.
uint8_t DrapeauxPhrase()
{
    const Analyseur* analyseur = DonneAnalyseurCourant();
    return analyseur != nullptr ? analyseur->DonneDrapeauPhrase() : 0;
}

}  // namespace

void PondereSelonLecturesEtObjet74(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return;
    PondereCandidat(25, noeud->AAutreLectureAvecMemeEtendue(&EstAdjectifDeMemeLemme, nullptr) &&
                            noeud->SansFilsSignificatif(false));
    // Looked up once for two of the steps below; each tests it for null before reading its
    // category.
    const SArbre* objet = noeud->DonneFilsDroitDeFonction(fonction::objetDirect);
    PondereCandidat(70, (mot->EstLexie(lexie::devoir) || mot->EstLexie(542)) && objet != nullptr &&
                            EstCategorieDeClasse(objet->DonneCategorie(), 633));
    PondereCandidat(50, lectures_noeud::AutreEtendue<&MotEstLexie936MasculinSingulier>(noeud) &&
                            noeud->DonneFilsDeFonction(53) == nullptr &&
                            noeud->DonneFilsGaucheDeFonction(fonction::objetDirect) == nullptr);
    // The object must start exactly at the end token of the head word, so any token between the
    // two cancels this step.
    PondereCandidat(25, mot->ExisteAutreLectureDeCategorie(17) && objet != nullptr && objet->DonneCategorie() == 469 &&
                            objet->DonneDebut() == noeud->DonneFinNoyau());
}

bool PondereDeterminant110EtDrapeaux(SArbre* noeud, SArbre* /*autre*/)
{
    if (noeud == nullptr) return false;
    const uint8_t drapeaux = DrapeauxPhrase();
    // The three steps are independent: the lexeme with both flags gives 40 % x 40 % x 70 %, about
    // 11 %.
    PondereCandidat(40, EstLexie(noeud, lexie::avoir));
    PondereCandidat(40, (drapeaux & 0x08) != 0);
    PondereCandidat(70, (drapeaux & 0x40) != 0);
    return true;
}

void PondereSiLexie265(SArbre* noeud)
{
    PondereCandidat(60, EstLexie(noeud, 265));
}

bool PondereSelonTraitsAutre(SArbre* noeud, SArbre* autre)
{
    const Mot* motAutre = Noyau(autre);
    if (noeud == nullptr || motAutre == nullptr) return false;
    const bool lexie642 = motAutre->EstLexie(lexie::entre);
    PondereCandidat(70,
                    !(motAutre->ATrait(375) || motAutre->ATrait(1258) || lexie642 || motAutre->EstLexie(lexie::vers)));
    // This lexeme is spared the 70 % above but has a stricter rule: the node must be a
    // coordination of type 4, whereas other words are accepted, weighed or not.
    if (lexie642) return noeud->EstCoordination() && noeud->EstCoordinationDeSorte4();
    return true;
}
