// The searches behind the moves of the corrector: the shown sentence at a
// position, the next and previous detections, ranges and quotation spans,
// each as a move from the current sentence, and the host's selection kept
// on the selection of the shown text.

#include <algorithm>
#include <climits>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"

// Looks up targets in the list of shown sentences and reports them as a signed count of sentences
// from monIndexAffichage, the kind of count DeplaceCourant takes, with a token or a text range
// beside it. The detection searches first ask DonneDepart where to start, which can itself move
// the current sentence to the one holding the window's selection, so the count is relative to the
// sentence current after that call. They then walk a separate cursor and leave monCurseurAffichage
// where it stands. The range searches instead advance the cursor their caller passes in. The arrow
// keys sit on top and carry any pending edit to the host before they move.
Affichage* CtrlCorrecteur::TrouveAffichage(std::int32_t position, std::int32_t* index) const
{
    if (index != nullptr) *index = 0;
    std::int32_t i = monNbAffichages - 1;
    // Walking from the end, the first sentence that starts at or before the position is the
    // answer. With starts 0, 12 and 30, position 29 gives index 1. A position past the text gives
    // the last sentence; one before the first start, or an empty list, gives null with the index
    // left at 0.
    for (const Cellule* c = mesAffichages->Fin; c != nullptr; c = static_cast<const CelluleD*>(c)->precedent, --i) {
        auto* a = static_cast<Affichage*>(c->donnee);
        if (a->maPosition <= position) {
            if (index != nullptr) *index = std::max(i, 0);
            return a;
        }
    }
    return nullptr;
}

// Moves the current sentence by n, backwards when n is negative, and stops at either end of the
// list instead of failing. The index follows the steps really made: from index 3 of five
// sentences, n = 4 makes one step and leaves index 4.
Affichage* CtrlCorrecteur::DeplaceCourant(std::int32_t n)
{
    std::int32_t faits = 0;
    void* v = nullptr;
    // A cursor that stands on nothing is first put on the first sentence, so that the steps below
    // count from a real one.
    if (monNbAffichages > 0 && monCurseurAffichage->DonneCourant() == nullptr) PlaceCurseurAffichage(0);
    while (n > 0 && !monCurseurAffichage->EstAuDernier()) {
        monCurseurAffichage->Suivant(&v);
        --n;
        ++faits;
    }
    while (n < 0 && !monCurseurAffichage->EstAuPremier()) {
        monCurseurAffichage->Precedent(&v);
        ++n;
        --faits;
    }
    monIndexAffichage += faits;
    // The detailed analysis follows the current sentence once its window
    // exists.
    return DonneAffichageCourant();
}

// True only when the current sentence really changed: false covers both a position with no
// sentence and one whose sentence was already current.
bool CtrlCorrecteur::RendCourante(std::int32_t position)
{
    std::int32_t index = 0;
    if (TrouveAffichage(position, &index) == nullptr) return false;
    const Affichage* avant = DonneAffichageCourant();
    DeplaceCourant(index - monIndexAffichage);
    return DonneAffichageCourant() != avant;
}

// Gives the sentence and token a detection search starts from: the selection's start when the text
// is being selected, else the current detection, else null with token 0. The selection case has
// side effects: it changes the current sentence and stores the clamped selection.
Affichage* CtrlCorrecteur::DonneDepart(std::int16_t* jeton)
{
    if (jeSelectionneLeTexte && monNbAffichages > 0) {
        std::int32_t debut = 0;
        std::int32_t fin = 0;
        if (maFenetre != nullptr) {
            GardeFenetre garde(*this);
            maFenetre->DonneSelection(debut, fin);
        } else {
            debut = maSelectionDebut;
            fin = maSelectionFin;
        }
        // A selection outside the shown text is taken at its end.
        const Affichage* dernier = static_cast<const Affichage*>(mesAffichages->Fin->donnee);
        const std::int32_t finTexte = dernier->maPosition + dernier->maLongueur;
        debut = std::clamp(debut, 0, finTexte);
        // debut is clamped first because it is the lower bound here: a selection of 50 to 60 in a
        // text of 40 becomes the empty range at 40.
        fin = std::clamp(fin, debut, finTexte);
        RendCourante(debut);
        Affichage* a = DonneAffichageCourant();
        if (jeton != nullptr) *jeton = a != nullptr ? a->DonneJetonAPosition(debut) : 0;
        maSelectionDebut = debut;
        maSelectionFin = fin;
        return a;
    }
    if (jAiUneDetectionCourante) {
        if (jeton != nullptr) *jeton = monJetonCourant;
        return DonneAffichageCourant();
    }
    if (jeton != nullptr) *jeton = 0;
    return nullptr;
}

// Outputs are written only on success and each may be null. A displacement of 0 means the
// detection found is in the starting sentence itself.
bool CtrlCorrecteur::DetectionSuivante(std::int32_t* deplacement, std::int16_t* jeton, bool* estDePhrase,
                                       std::int32_t mode)
{
    std::int16_t t = 0;
    bool marque = maDetectionEstDePhrase;
    std::int32_t n = 0;
    const bool tous = mode != 0;
    const Affichage* depart = DonneDepart(&t);
    IterListe curseur(mesAffichages);
    bool trouve = false;
    if (depart == nullptr) {
        // With no start, the new cursor stands before the first sentence and the first step must
        // give the displacement to index 0. With current index 3, n starts at -4 and the first
        // step makes it -3.
        n = -(monIndexAffichage + 1);
    } else {
        if (depart->SouligneSuivant(t, marque, tous)) trouve = true;
        // The copy stands on the current sentence: its first step is to the
        // next one.
        curseur = *monCurseurAffichage;
    }
    void* v = nullptr;
    while (!trouve && curseur.Suivant(&v)) {
        // Counted before the sentence is tested, so sentences that cannot be shown still count in
        // the displacement.
        ++n;
        // -1 stands before token 0, so the first token of a newly entered sentence can be found
        // too.
        t = -1;
        marque = false;
        const auto* a = static_cast<const Affichage*>(v);
        if (a->EstAffichable() && a->SouligneSuivant(t, marque, tous)) trouve = true;
    }
    if (!trouve) return false;
    if (deplacement != nullptr) *deplacement = n;
    if (jeton != nullptr) *jeton = t;
    if (estDePhrase != nullptr) *estDePhrase = marque;
    return true;
}

bool CtrlCorrecteur::DetectionPrecedente(std::int32_t* deplacement, std::int16_t* jeton, bool* estDePhrase,
                                         std::int32_t mode)
{
    std::int16_t t = 0;
    const bool tous = mode != 0;
    const Affichage* depart = DonneDepart(&t);
    // Unlike the forward search, which then begins at the first sentence, there is nothing before
    // a missing start.
    if (depart == nullptr) return false;
    bool marque = maDetectionEstDePhrase;
    std::int32_t n = 0;
    bool trouve = depart->SouligneSuivantArriere(t, marque, tous);
    // Copied only after DonneDepart, which may have moved monCurseurAffichage; an earlier copy
    // would walk from the old sentence while n counts from the new one.
    IterListe curseur = *monCurseurAffichage;
    void* v = nullptr;
    // The copy stands on the current sentence: its first step is to the
    // previous one.
    while (!trouve && curseur.Precedent(&v)) {
        --n;
        const auto* a = static_cast<const Affichage*>(v);
        // One past the last token, the mirror of -1 in the forward search.
        t = a->monNbJetons;
        marque = false;
        if (a->EstAffichable() && a->SouligneSuivantArriere(t, marque, tous)) trouve = true;
    }
    if (!trouve) return false;
    if (deplacement != nullptr) *deplacement = n;
    if (jeton != nullptr) *jeton = t;
    if (estDePhrase != nullptr) *estDePhrase = marque;
    return true;
}

// Starts with the sentence after the cursor's. The displacement is added to, not reset, so the
// caller must initialise it and can go on with the same cursor. On failure the cursor and the
// displacement have still advanced, while debut and fin are untouched.
bool CtrlCorrecteur::PlageSuivante(IterListe* curseur, std::int32_t* deplacement, std::int32_t* debut,
                                   std::int32_t* fin)
{
    if (curseur == nullptr) return false;
    void* v = nullptr;
    while (curseur->Suivant(&v)) {
        if (deplacement != nullptr) ++*deplacement;
        const auto* a = static_cast<const Affichage*>(v);
        // An empty range just before the sentence, so that a range beginning on its first
        // character still counts as following.
        std::int32_t d = a->maPosition - 1;
        std::int32_t f = a->maPosition - 1;
        if (a->InspectionSuivante(d, f)) {
            if (debut != nullptr) *debut = d;
            if (fin != nullptr) *fin = f;
            return true;
        }
    }
    return false;
}

bool CtrlCorrecteur::PlagePrecedente(IterListe* curseur, std::int32_t* deplacement, std::int32_t* debut,
                                     std::int32_t* fin)
{
    if (curseur == nullptr) return false;
    void* v = nullptr;
    while (curseur->Precedent(&v)) {
        if (deplacement != nullptr) --*deplacement;
        const auto* a = static_cast<const Affichage*>(v);
        // Just past the sentence's end, so that a range reaching its last character still counts
        // as preceding.
        std::int32_t d = a->maPosition + a->maLongueur;
        std::int32_t f = d;
        if (a->InspectionPrecedente(d, f)) {
            if (debut != nullptr) *debut = d;
            if (fin != nullptr) *fin = f;
            return true;
        }
    }
    return false;
}

namespace {

// The quotation span next to [debut, fin): forwards the smallest start
// after debut (or the same start with a later end), ties by the smallest
// end; backwards the mirror.
const sPlageCitation* CitationVoisine(const Liste* citations, std::int32_t debut, std::int32_t fin, bool enAvant)
{
    const sPlageCitation* meilleure = nullptr;
    // The whole list is scanned, so its order does not matter. The strict comparisons leave out
    // the starting span itself, so repeated calls advance. Among [20, 25), [5, 12) and [5, 9),
    // going forwards from [5, 9) gives [5, 12), then [20, 25).
    for (const Cellule* c = citations != nullptr ? citations->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* p = static_cast<const sPlageCitation*>(c->donnee);
        if (p == nullptr) continue;
        if (enAvant) {
            if (!(p->debut > debut || (p->debut == debut && p->fin > fin))) continue;
            if (meilleure == nullptr || p->debut < meilleure->debut ||
                (p->debut == meilleure->debut && p->fin < meilleure->fin))
                meilleure = p;
        } else {
            if (!(p->debut < debut || (p->debut == debut && p->fin < fin))) continue;
            if (meilleure == nullptr || p->debut > meilleure->debut ||
                (p->debut == meilleure->debut && p->fin > meilleure->fin))
                meilleure = p;
        }
    }
    return meilleure;
}

}  // namespace

// debut and fin are read as the starting span and overwritten with the one found; they stay
// unchanged when false is returned.
bool CtrlCorrecteur::CitationSuivante(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin)
{
    if (debut == nullptr || fin == nullptr) return false;
    const sPlageCitation* p = CitationVoisine(mesCitations, *debut, *fin, true);
    if (p == nullptr) return false;
    *debut = p->debut;
    *fin = p->fin;
    std::int32_t index = 0;
    // A span that starts before the first shown sentence is attributed to that sentence.
    if (TrouveAffichage(p->debut, &index) == nullptr) index = 0;
    if (deplacement != nullptr) *deplacement = index - monIndexAffichage;
    return true;
}

bool CtrlCorrecteur::CitationPrecedente(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin)
{
    if (debut == nullptr || fin == nullptr) return false;
    const sPlageCitation* p = CitationVoisine(mesCitations, *debut, *fin, false);
    if (p == nullptr) return false;
    *debut = p->debut;
    *fin = p->fin;
    std::int32_t index = 0;
    if (TrouveAffichage(p->debut, &index) == nullptr) index = 0;
    if (deplacement != nullptr) *deplacement = index - monIndexAffichage;
    return true;
}

Souligne* CtrlCorrecteur::DernierSouligneAvant(IterListe* curseur)
{
    if (curseur == nullptr) return nullptr;
    // Walks a copy, so the caller's cursor does not move.
    IterListe c = *curseur;
    void* v = nullptr;
    // The cursor stands on its sentence: the first step passes it over.
    while (c.Precedent(&v))
        if (Souligne* s = static_cast<const Affichage*>(v)->DernierSouligne(); s != nullptr) return s;
    return nullptr;
}

// The end of the sentence's cell in host offsets, not in positions of the shown text; 0 when there
// is no cell.
std::int32_t CtrlCorrecteur::FinCellule(const Affichage* affichage)
{
    if (affichage == nullptr || affichage->maPhrase == nullptr) return 0;
    return affichage->maPhrase->monDebut + affichage->maPhrase->maLongueur;
}

void CtrlCorrecteur::SelectionneDansTexteur()
{
    const Affichage* courant = DonneAffichageCourant();
    if (monTexteur == nullptr || courant == nullptr) return;
    const std::int32_t debut = maSelectionDebut;
    const std::int32_t fin = std::max(maSelectionFin, maSelectionDebut);
    // fin is exclusive, so the last selected character decides the last sentence. With sentences
    // at 0 and 12, the selection [4, 12) ends in the first one, whereas looking up 12 would give
    // the second. An empty selection looks up its own position.
    const Affichage* derniere = TrouveAffichage(fin > debut ? fin - 1 : debut);
    if (derniere == nullptr) derniere = courant;
    // The start is converted through the current sentence without a lookup, so that sentence must
    // already be the one holding debut.
    const std::int32_t hoteDebut = courant->DonnePositionHote(debut);
    const std::int32_t hoteFin = derniere->DonnePositionHote(fin);
    monTexteur->SelectionneDansCopie(hoteDebut, std::max(hoteDebut, hoteFin), FinCellule(derniere));
}

namespace {

// The arrows: the word moves, then the detection moves with Command.
template <typename Mot, typename Detection, typename Plage>
bool ToucheFleche(CtrlCorrecteur& ctrl, bool commande, bool option, bool parMot, bool focusDansListe, Mot mot,
                  Detection detection, Plage plage)
{
    // Done before any move, since it may replace host text and rebuild the shown sentences, and
    // even when the key then turns out to move nothing.
    ctrl.ValideEditionEnCours();
    // Word moves need no Command, and theirs is the only result passed on; the Command moves
    // return true whether or not anything was found.
    if (parMot) return mot();
    if (!commande) return false;
    if (focusDansListe && ctrl.DonneFenetre() != nullptr) {
        GardeFenetre garde(ctrl);
        ctrl.DonneFenetre()->ActiveTexte();
    }
    if (option)
        plage();
    else
        detection();
    return true;
}

}  // namespace

bool CtrlCorrecteur::ToucheGauche(bool commande, bool option, bool parMot, bool focusDansListe)
{
    return ToucheFleche(
        *this, commande, option, parMot, focusDansListe, [this] { return MotPrecedent(); },
        [this] { ExecuteCommande(kCmdPrecedent, false, 0); }, [this] { Precedent(true); });
}

bool CtrlCorrecteur::ToucheDroite(bool commande, bool option, bool parMot, bool focusDansListe)
{
    return ToucheFleche(
        *this, commande, option, parMot, focusDansListe, [this] { return MotSuivant(); },
        [this] { ExecuteCommande(kCmdSuivant, false, 0); }, [this] { Suivant(true); });
}
