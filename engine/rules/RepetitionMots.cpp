// The word that the analyser attached as a repetition of the word before it
// (function 131): a deletion the user can apply in a forced pass, a remark
// otherwise; a repetition inside a repetition is told by its outer link.

#include "engine/rules/RepetitionMots.h"

#include <cstdint>
#include <cstring>

#include "base/containers/Liste.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/VirgulesEtCombinaisons.h"
#include "engine/rules/donnees/ComplementsEtRepetitions.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"

using namespace outils_noeud;

namespace {

// A lone subordinating «que».
bool EstQueSeul(SArbre* d)
{
    return d->DonneNoeudDesFils()->DonneNbFils() == 0 && EstCategorie(d, 170);
}

// The doublings that French writes on purpose: the causative «faire
// faire» and the reflexive «nous nous», «vous vous».
bool EstRedoublementCorrect(SArbre* d)
{
    const Mot* mot = d->DonneNoyau();
    return mot->EstLexie(lexie::faire) || mot->EstForme("nous") || mot->EstForme("vous") || mot->EstForme("Nous") ||
           mot->EstForme("Vous");
}

// The analyser raised its own 505 on the repeated word while it parsed
// (list 0): the repetition is shown once, with that detection.
bool DejaSignaleeParLAnalyseur(SArbre* d)
{
    const Liste* l = d->DonneNoyau()->DonneListe(0);
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
        if (static_cast<const typDetection*>(c->donnee)->monNoDetection == kMotsRepetes.numero) return true;
    return false;
}

// Reported by the number of the repeated word in one of the word's lists
// (0: the analyser's, 1: the passes').
bool PorteDetection(const Mot* mot, uint16_t numero)
{
    for (uint16_t indice : {0, 1}) {
        const Liste* l = mot->DonneListe(indice);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            if (static_cast<const typDetection*>(c->donnee)->monNoDetection == numero) return true;
    }
    return false;
}

// A determiner, a preposition or an object pronoun (word categories 53, 4,
// 5, 6 and 148) in one of the word's readings, and no verb reading (categories 151, 205 and 206:
// «il entre entre les murs»): the words French never writes twice in a
// row, but «en en» (the preposition before the pronoun, «en en
// tronquant»).
bool PeutEtreDeterminantOuPreposition(const Mot* m)
{
    for (uint16_t c : {151, 205, 206})
        if (m->DonneCategorie() == c || m->ExisteAutreLectureDeCategorie(c)) return false;
    if (m->EstForme("en") || m->EstForme("En")) return false;
    for (uint16_t c : {53, 4, 5, 6, 148})
        if (m->DonneCategorie() == c || m->ExisteAutreLectureDeCategorie(c)) return true;
    return false;
}

}  // namespace

void VerifieMotRedoubleNonRattache(const typCadreNoeud* lien, Mot* w, Mot* r)
{
    if (lien == nullptr || w == nullptr || r == nullptr || lien->maFonction > 1) return;
    const char* a = w->DonneForme();
    const char* b = r->DonneForme();
    if (a == nullptr || b == nullptr || std::strcmp(a, b) != 0) return;
    if (!PeutEtreDeterminantOuPreposition(w) || !PeutEtreDeterminantOuPreposition(r)) return;
    if (lien->monNoeud != nullptr && lien->monNoeud->DonneFilsDeFonction(fonction::doublon) != nullptr) return;
    if (PorteDetection(r, kMotRepeteRemarque.numero) || PorteDetection(r, kMotsRepetes.numero)) return;
    typContexte c;
    ComposeMotRepeteRemarque(c);
    SignaleAvecValeurs(r, kMotRepeteRemarque, c);
}

void VerifieRepetition(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t octet)
{
    if (!AvecNoyaux(g, d)) return;
    if (cadre != nullptr && cadre->monPrecedent != nullptr && cadre->monPrecedent->maFonction == fonction::doublon)
        return;
    if (EstRedoublementCorrect(d) || DejaSignaleeParLAnalyseur(d)) return;
    const bool que = EstQueSeul(d);
    // A «que» only repeats the end of a conjunction that ends with one; a
    // «que que» is the forbidden sequence the word-pair pass reports.
    if (que && !NoyauEstLexie787_291_314OuATrait1062(g)) return;
    if (MotEstCategorie170_126_125_19Ou32(g->DonneNoyau()) && MotEstCategorie170_126_125_19Ou32(d->DonneNoyau()))
        return;
    typContexte c;
    if (octet != 0) {
        ValeursDetection v = kMotsRepetes;
        if (que) {
            ComposeQueRepete(c, g->DonneNoeudDesFils());
            v = kQueRepete;
        } else if (EstAdverbeRepetable(d)) {
            ComposeMotsRepetesInsistance(c);
            v = kMotsRepetesInsistance;
        } else {
            ComposeMotsRepetes(c);
        }
        d->MarqueASupprimer();
        SignaleAvecValeursListe2(d, v, c);
        return;
    }
    ValeursDetection v = kMotRepeteRemarque;
    if (que) {
        ComposeQueRepeteRemarque(c, g->DonneNoeudDesFils());
        v = kQueRepeteRemarque;
    } else if (EstAdverbeRepetable(d)) {
        ComposeMotRepeteRemarqueInsistance(c);
        v = kMotRepeteRemarqueInsistance;
    } else {
        ComposeMotRepeteRemarque(c);
    }
    SignaleAvecValeurs(d, v, c);
}
