// The current position of the corrector (the current sentence and either
// its current detection or a free range of the text), its moves from
// detection to detection, word to word, section to section and range to
// range, and the underlines redrawn around it.

#include <algorithm>
#include <climits>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/PorteeStats.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "settings/Prefs.h"

namespace {

// The prisms whose ranges open the tooltip when they are visited: the
// classes of errors and alerts, and the two prisms of the whole text's
// errors and alerts.
bool PrismeOuvreTooltip(std::uint16_t prisme)
{
    // The three tests join up into one unbroken range: 70 through 162 answer true, while 69 and
    // 163 answer false.
    return prisme == 70 || prisme == 71 || (prisme >= 72 && prisme <= 162);
}

}  // namespace

// Gives null for an empty or absent list, so callers test the result before using it. The cursor
// is read after these tests, since it has no sentence to give when the list is empty.
Affichage* CtrlCorrecteur::DonneAffichageCourant() const
{
    if (monNbAffichages <= 0 || mesAffichages == nullptr || mesAffichages->Debut == nullptr) return nullptr;
    return static_cast<Affichage*>(monCurseurAffichage->DonneCourant());
}

// Restarts from the head of the list rather than from the old position, so it can be used after
// the list has been replaced. The index it stores is the one actually reached, not the one asked
// for.
void CtrlCorrecteur::PlaceCurseurAffichage(std::int32_t index)
{
    *monCurseurAffichage = IterListe(mesAffichages);
    // Stays null if no step delivers a sentence, which is how an empty list is recognized below.
    void* v = nullptr;
    // A new cursor stands before its first element, so this first step reaches sentence 0, not
    // sentence 1.
    monCurseurAffichage->Suivant(&v);
    std::int32_t i = 0;
    // Stops at the last sentence when the index is too large: with 3 sentences and index 10, the
    // loop ends with i at 2. A negative index stays on the first sentence.
    while (i < index && !monCurseurAffichage->EstAuDernier()) {
        monCurseurAffichage->Suivant(&v);
        ++i;
    }
    monIndexAffichage = v != nullptr ? i : 0;
}

// Accepts a null sentence so that callers can pass the current sentence without testing it first.
Souligne* CtrlCorrecteur::SouligneDe(const Affichage* affichage, std::int16_t jeton, bool dePhrase)
{
    if (affichage == nullptr) return nullptr;
    return affichage->DonneSouligne(jeton, true, dePhrase);
}

// The prism counts only while the filter is active: a prism chosen with the filter off highlights
// nothing here.
bool CtrlCorrecteur::EnSurlignage(std::uint16_t prisme) const
{
    return monFiltreEstActif && DonnePrismeCourant() == prisme;
}

// ---- Position

void CtrlCorrecteur::SelectionneDetection(std::int16_t jeton, bool tooltip, bool dansTexteur, bool defile, bool centre,
                                          bool dePhrase)
{
    // Cleared even when there is no sentence to select in, so a multiple selection does not
    // outlive the request for a single one.
    maSelectionMultiple.clear();
    Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return;
    // Brings any token into the sentence: with 5 tokens, 9 becomes 4 and -1 becomes 0. A sentence
    // without tokens gives 0, because the upper bound is kept from going negative.
    jeton =
        std::clamp<std::int16_t>(jeton, 0, static_cast<std::int16_t>(std::max<std::int16_t>(a->monNbJetons - 1, 0)));
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    // A word can cover several tokens, and its first one stands for it, so that later comparisons
    // with monJetonCourant agree whichever token was given. A detection on the sentence keeps its
    // own token.
    if (!dePhrase) a->DonnePlageMot(jeton, premier, dernier);
    monJetonCourant = premier;
    jAiUneDetectionCourante = true;
    maDetectionEstDePhrase = dePhrase;
    jeSelectionneLeTexte = false;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (!a->EstAffichable()) {
        // A sentence without words to show: a caret at its start.
        debut = fin = a->maPosition;
    } else if (dePhrase) {
        // A detection on the sentence covers no word, so the selection is an empty range, a caret
        // where its underline starts.
        debut = a->DonneDebutSouligne(SouligneDe(a, premier, true));
        fin = debut;
    } else {
        a->DonneDebutFinMot(premier, debut, fin, false);
    }
    MontreSelection(debut, fin, defile, centre, a->maPosition, a->maPosition + a->maLongueur);
    // Needs the position fields set above, because it finds the underline to show from the token
    // and from the kind of detection.
    MontreCourant();
    // Reset before the tooltip is opened: AfficheTooltip stores the new kind here when its target
    // is the current detection, and a later reset would erase it.
    maSorteTooltip = 0;
    if (tooltip) {
        // A plain word without an underline has nothing to explain, so a tooltip left from the
        // previous position is hidden instead. When the tooltip argument is false, the displayed
        // one is not touched here.
        if (dePhrase || SouligneDe(a, premier, false) != nullptr)
            AfficheTooltip(1, false, nullptr, false);
        else
            CacheTooltip();
    }
    CalculeCommandes();
    if (jePeuxRafraichirFenetre && maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->RafraichisToi();
    }
    if (dansTexteur) SelectionneDansTexteur();
}

void CtrlCorrecteur::SelectionnePlage(std::int32_t debut, std::int32_t fin, bool defile, bool fenetre, bool dansFenetre,
                                      bool plageLibre, bool fenetre2)
{
    // The pending edit is settled before the current sentence is read, so the pointer below is
    // taken after any change the edit makes.
    ValideEditionEnCours();
    Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return;
    // A range outside the shown text is brought back inside it.
    const Affichage* dernier = DernierAffichage();
    // Positions count from the start of the whole text, so the end of the last sentence is the
    // upper limit; without a last sentence the range collapses to 0.
    const std::int32_t finTexte = dernier != nullptr ? dernier->maPosition + dernier->maLongueur : 0;
    debut = std::clamp(debut, 0, finTexte);
    // The lower bound is the start already clamped, so a reversed range becomes a caret. With a
    // text of 100, 90 to 120 becomes 90 to 100, and 50 to 40 becomes 50 to 50.
    fin = std::clamp(fin, debut, finTexte);
    // The start alone decides the word; a range running over several words is attached to the
    // first of them.
    const std::int16_t w = a->DonneJetonAPosition(debut);
    std::int16_t premier = w;
    std::int16_t derniere = w;
    a->DonnePlageMot(w, premier, derniere);
    std::int32_t ws = 0;
    std::int32_t we = 0;
    a->DonneDebutFinMot(premier, ws, we, false);
    // True when the range is one whole word, not a part of it and not a longer stretch.
    const bool exact = debut == ws && fin == we;
    // Selecting exactly an underlined word amounts to visiting its detection, so the detection
    // path takes over with its tooltip, even when a free range was asked for.
    if (exact && SouligneDe(a, premier, false) != nullptr) {
        SelectionneDetection(premier, true, true, defile, true, false);
        return;
    }
    maDetectionEstDePhrase = false;
    // A free range and a current detection exclude each other: these two flags are set to opposite
    // values in both branches.
    if (plageLibre) {
        jeSelectionneLeTexte = true;
        jAiUneDetectionCourante = false;
        // A free range keeps a token when it matches a word exactly; otherwise -1 says that no
        // word is designated.
        monJetonCourant = exact ? premier : -1;
    } else {
        jeSelectionneLeTexte = false;
        // A range reached by navigation counts as the current position even when its word has no
        // underline, so the moves that follow can start from its token.
        jAiUneDetectionCourante = true;
        monJetonCourant = premier;
    }
    if (dansFenetre && maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->MontreSelection(debut, fin, fenetre, fenetre2, a->maPosition, a->maPosition + a->maLongueur);
    }
    // Stored before MontreCourant, which hands these bounds to the window while the inspection
    // filter is active.
    maSelectionDebut = debut;
    maSelectionFin = fin;
    MontreCourant();
    CacheTooltip();
    CalculeCommandes();
    SelectionneDansTexteur();
}

void CtrlCorrecteur::DeselectionneDetection()
{
    // A free range has no current detection, so it is left in place by this call.
    if (!jAiUneDetectionCourante) return;
    jeSelectionneLeTexte = false;
    maSelectionMultiple.clear();
    jAiUneDetectionCourante = false;
    maDetectionEstDePhrase = false;
    // -1 goes with the cleared flag: JetonDePosition answers the same value when there is no
    // position.
    monJetonCourant = -1;
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->MetsSelection(0, 0);
    }
    maSelectionDebut = 0;
    maSelectionFin = 0;
    MontreCourant();
    CacheTooltip();
    CalculeCommandes();
}

void CtrlCorrecteur::MontreCourant()
{
    // The inner block ends this guard before the underlines are updated, as that step takes guards
    // of its own.
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->RafraichisListeDetections();
    }
    // Must come before the reset below: it reads jAiAgiSurDetection to decide whether identical
    // cases get a temporary highlight. The flag therefore holds for a single pass.
    ActualiseSoulignementCourant();
    jAiAgiSurDetection = false;
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    // Under the inspection filter the list is addressed by text range, and 0 to 0 clears it.
    // Without the filter it is addressed by underline, and null clears it.
    if (FiltreInspectionActif()) {
        if (jAiUneDetectionCourante)
            maFenetre->SelectionneDetection(maSelectionDebut, maSelectionFin);
        else
            maFenetre->SelectionneDetection(0, 0);
    } else {
        const Affichage* a = DonneAffichageCourant();
        maFenetre->SelectionneDetectionDansListe(
            jAiUneDetectionCourante ? SouligneDe(a, monJetonCourant, maDetectionEstDePhrase) : nullptr);
    }
    // The detailed analysis follows the current word once its window exists.
}

void CtrlCorrecteur::ResouligneTout(Affichage* premier, Affichage* dernier)
{
    // The temporary highlights are forgotten here because the erasing and redrawing below removes
    // them. ActualiseSoulignementCourant relies on this to start again with no bounds.
    monAffichageSurligneDebut = nullptr;
    monAffichageSurligneFin = nullptr;
    // A null first sentence means the whole text, from 0 to INT32_MAX. A first sentence without a
    // last one means from there to the end, both for the erasing and for the redrawing.
    const std::int32_t debut = premier != nullptr ? premier->maPosition : 0;
    const std::int32_t fin =
        premier != nullptr && dernier != nullptr ? dernier->maPosition + dernier->maLongueur : INT32_MAX;
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->EnleveSoulignements(debut, fin);
    }
    // The quotations are highlighted again in full, whatever part was erased, as they are stored
    // by text range and not by sentence.
    if (EnSurlignage(kPrismeCitations) && FiltreInspectionActif()) {
        for (const Cellule* c = mesCitations != nullptr ? mesCitations->Debut : nullptr; c != nullptr; c = c->suivant)
            if (const auto* p = static_cast<const sPlageCitation*>(c->donnee); p != nullptr)
                SurligneIntervalle(p->debut, p->fin, false, 0);
    } else {
        // Redrawing starts at the first sentence asked for, or at once when none is given. The
        // first sentence has to precede the last one in the list, otherwise the walk continues to
        // the end of the text.
        bool dedans = premier == nullptr;
        for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant) {
            auto* a = static_cast<Affichage*>(c->donnee);
            if (a == premier) dedans = true;
            if (!dedans) continue;
            // The underlines are reset before being redrawn, since the window has just lost the
            // ones they described.
            a->ReinitialiseSoulignes();
            a->RedessineSoulignements();
            if (premier != nullptr && a == dernier) break;
        }
    }
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->RafraichisListeDetections();
}

void CtrlCorrecteur::ActualiseSoulignementCourant()
{
    // Undoes the highlights of the previous position by redrawing just the span of sentences they
    // reached. This happens before the early returns below, so the old ones disappear even when no
    // new ones follow.
    if (monAffichageSurligneDebut != nullptr)
        ResouligneTout(monAffichageSurligneDebut,
                       monAffichageSurligneFin != nullptr ? monAffichageSurligneFin : monAffichageSurligneDebut);
    // A free range designates no detection, so neither repetitions nor identical cases are marked
    // for it.
    if (jeSelectionneLeTexte) return;
    SouligneRepetitionsCourant();
    const Prefs* prefs = Prefs::DonneInstance();
    // Identical cases are shown when actions can apply to all of them, which is the same setting
    // ActionSurTousLesCas reads, and outside the inspection filter.
    if (prefs == nullptr || prefs->detectionsMultiples == 0 || FiltreInspectionActif() || !jAiUneDetectionCourante)
        return;
    const Affichage* a = DonneAffichageCourant();
    Souligne* u = SouligneDe(a, monJetonCourant, maDetectionEstDePhrase);
    if (u == nullptr) return;
    const std::set<Souligne*>* groupe = nullptr;
    for (const auto& [cle, membres] : mesCasIdentiques)
        if (membres.count(u) != 0) {
            // The first group holding the current underline is taken and the search stops there.
            groupe = &membres;
            break;
        }
    if (groupe == nullptr) return;
    for (Souligne* s : *groupe) {
        // The current underline is already shown as the selection, so the temporary highlight goes
        // to the other members.
        if (s == u || s == nullptr) continue;
        Affichage* sa = s->DonneAffichage();
        if (sa != nullptr) {
            // Widens the span to be restored at the next move. Members in sentences starting at
            // 120, 40 and 300 leave a span from the sentence at 40 to the one at 300.
            if (monAffichageSurligneDebut == nullptr || sa->maPosition < monAffichageSurligneDebut->maPosition)
                monAffichageSurligneDebut = sa;
            if (monAffichageSurligneFin == nullptr || sa->maPosition > monAffichageSurligneFin->maPosition)
                monAffichageSurligneFin = sa;
        }
        s->MarqueModifie();
        s->Redessine();
        // Right after an action on the detection, the members are redrawn to show their new state
        // but are not highlighted.
        if (!jAiAgiSurDetection) s->MetsSurligneTemporairement(true);
    }
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->RafraichisListeDetections();
}

// ---- Detections

void CtrlCorrecteur::AllerADetection(std::int32_t deplacement, std::int16_t jeton, bool dePhrase)
{
    // The sentence changes first, because the token is numbered within the destination sentence
    // and SelectionneDetection looks it up in the current one.
    DeplaceCourant(deplacement);
    SelectionneDetection(jeton, true, true, true, true, dePhrase);
}

bool CtrlCorrecteur::VaDetectionSuivante(std::int32_t mode)
{
    std::int32_t deplacement = 0;
    std::int16_t jeton = -1;
    bool dePhrase = false;
    // The search fills in a displacement counted in sentences from the current one, and the
    // position moves only once it has succeeded. On failure everything stays where it was.
    if (!DetectionSuivante(&deplacement, &jeton, &dePhrase, mode)) return false;
    AllerADetection(deplacement, jeton, dePhrase);
    return true;
}

bool CtrlCorrecteur::VaDetectionPrecedente(std::int32_t mode)
{
    std::int32_t deplacement = 0;
    std::int16_t jeton = -1;
    bool dePhrase = false;
    // As with the forward move, a failed search leaves the current detection selected.
    if (!DetectionPrecedente(&deplacement, &jeton, &dePhrase, mode)) return false;
    AllerADetection(deplacement, jeton, dePhrase);
    return true;
}

// ---- Words and sections

bool CtrlCorrecteur::VaAuJeton(std::int32_t index, std::int16_t jeton)
{
    // Also covers an empty text: DernierMot then passes -1, and PremierMot passes 0 with a count
    // of 0; both are refused.
    if (index < 0 || index >= monNbAffichages) return false;
    // Turns an absolute index into a relative move: from sentence 4 to sentence 1 the displacement
    // is -3.
    DeplaceCourant(index - monIndexAffichage);
    SelectionneDetection(jeton, true, true, true, true, false);
    return true;
}

namespace {

// The token of the position: the selection's start in a free range, else
// the current detection; -1 without a position.
std::int16_t JetonDePosition(const CtrlCorrecteur& ctrl, const Affichage* a)
{
    if (a == nullptr) return -1;
    if (ctrl.jeSelectionneLeTexte) return a->DonneJetonAPosition(ctrl.maSelectionDebut);
    return ctrl.jAiUneDetectionCourante ? ctrl.monJetonCourant : static_cast<std::int16_t>(-1);
}

std::int16_t DernierJeton(const Affichage* a)
{
    // Gives 0 for a missing or empty sentence, a value the clamp in SelectionneDetection accepts.
    return a != nullptr && a->monNbJetons > 0 ? static_cast<std::int16_t>(a->monNbJetons - 1) : 0;
}

}  // namespace

bool CtrlCorrecteur::MotPrecedent()
{
    const Affichage* a = DonneAffichageCourant();
    std::int16_t t = JetonDePosition(*this, a);
    // Without a position there is nothing to go back from, whereas MotSuivant starts at the first
    // word.
    if (t < 0) return false;
    // The call changes t in place to the previous word. When it fails, the position is on the
    // first word and the move goes to the end of the previous sentence.
    if (a->MotPrecedent(t)) return VaAuJeton(monIndexAffichage, t);
    if (monIndexAffichage == 0) return false;
    // Works on a copy: the controller's own cursor must move together with monIndexAffichage,
    // which is left to DeplaceCourant.
    IterListe c = *monCurseurAffichage;
    void* v = nullptr;
    if (!c.Precedent(&v)) return false;
    return VaAuJeton(monIndexAffichage - 1, DernierJeton(static_cast<const Affichage*>(v)));
}

bool CtrlCorrecteur::MotSuivant()
{
    const Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return false;
    std::int16_t t = JetonDePosition(*this, a);
    // With no current word the first move forward enters the text at its first word.
    if (t < 0) return VaAuJeton(0, 0);
    if (a->MotSuivant(t, false)) return VaAuJeton(monIndexAffichage, t);
    if (monIndexAffichage + 1 >= monNbAffichages) return false;
    // Token 0 need not be the start of a visible word by itself; the selection extends it to the
    // word that contains it.
    return VaAuJeton(monIndexAffichage + 1, 0);
}

bool CtrlCorrecteur::PremierMot()
{
    return VaAuJeton(0, 0);
}

bool CtrlCorrecteur::DernierMot()
{
    return VaAuJeton(monNbAffichages - 1, DernierJeton(DernierAffichage()));
}

bool CtrlCorrecteur::SectionPrecedente()
{
    if (DonneAffichageCourant() == nullptr) return false;
    // Walking back from the sentence before the current one, the nearest
    // sentence followed by a section break: its next sentence starts the
    // section.
    std::int32_t i = monIndexAffichage - 1;
    IterListe c = *monCurseurAffichage;
    void* v = nullptr;
    // This step onto the previous sentence is not tested: a break after it would lead back to the
    // current sentence. From sentence 5 with breaks after 4 and 2, the move goes to sentence 3.
    c.Precedent(&v);
    while (c.Precedent(&v)) {
        // Keeps i equal to the index of the sentence in v, so that i + 1 is the start of the
        // section.
        --i;
        if ((static_cast<const Affichage*>(v)->mesEtats & Affichage::kSautDeSection) != 0) return VaAuJeton(i + 1, 0);
    }
    // No earlier break means that the section began with the text.
    return PremierMot();
}

bool CtrlCorrecteur::SectionSuivante()
{
    if (DonneAffichageCourant() == nullptr) return false;
    std::int32_t i = monIndexAffichage;
    IterListe c = *monCurseurAffichage;
    void* v = c.DonneCourant();
    do {
        // The current sentence is tested first, as a break after it already opens the next
        // section. From sentence 2 with a break after 4, the move goes to 5. A break after the
        // last sentence opens nothing and is passed over.
        if (v != nullptr && (static_cast<const Affichage*>(v)->mesEtats & Affichage::kSautDeSection) != 0 &&
            i + 1 < monNbAffichages)
            return VaAuJeton(i + 1, 0);
        ++i;
    } while (c.Suivant(&v));
    // Without a following section the move ends on the last word of the text.
    return DernierMot();
}

// ---- Highlighted ranges

bool CtrlCorrecteur::TrouvePlageSuivante(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin)
{
    std::int16_t jeton = 0;
    const Affichage* depart = DonneDepart(&jeton);
    // Without a starting point, going forward begins with the first range, while going backward
    // finds nothing.
    if (depart == nullptr) return PremierePlage(deplacement, debut, fin);
    return TrouvePlageVoisine(true, *depart, deplacement, debut, fin);
}

bool CtrlCorrecteur::TrouvePlagePrecedente(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin)
{
    std::int16_t jeton = 0;
    const Affichage* depart = DonneDepart(&jeton);
    if (depart == nullptr) return false;
    return TrouvePlageVoisine(false, *depart, deplacement, debut, fin);
}

// The next or previous range from the current one: a quotation under the
// quotation prism, else the inspection range of the starting sentence, else
// a highlighted range of the sentences that follow or precede.
bool CtrlCorrecteur::TrouvePlageVoisine(bool suivante, const Affichage& depart, std::int32_t* deplacement,
                                        std::int32_t* debut, std::int32_t* fin)
{
    std::int32_t n = 0;
    // The search starts from the current selection, and the calls below replace these two values
    // with the range found.
    std::int32_t d = maSelectionDebut;
    std::int32_t f = maSelectionFin;
    bool trouve = false;
    if (EnSurlignage(kPrismeCitations)) {
        trouve = suivante ? CitationSuivante(&n, &d, &f) : CitationPrecedente(&n, &d, &f);
    } else if (suivante ? depart.InspectionSuivante(d, f) : depart.InspectionPrecedente(d, f)) {
        // The displacement stays 0 because this range lies in the sentence itself.
        trouve = true;
    } else {
        // The neighbouring sentences are explored on a copy, since a search must not move the
        // current position.
        IterListe c = *monCurseurAffichage;
        trouve = suivante ? PlageSuivante(&c, &n, &d, &f) : PlagePrecedente(&c, &n, &d, &f);
    }
    if (!trouve) return false;
    // The results are written only on success, and any of the three pointers may be null.
    if (deplacement != nullptr) *deplacement = n;
    if (debut != nullptr) *debut = d;
    if (fin != nullptr) *fin = f;
    return true;
}

bool CtrlCorrecteur::PremierePlage(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin)
{
    std::int32_t d = -1;
    std::int32_t f = -1;
    // One more than the distance back to sentence 0, because the new cursor needs a step to reach
    // it. From sentence 4 the count starts at -5, and one step forward makes it -4, the move to
    // sentence 0.
    std::int32_t n = -(monIndexAffichage + 1);
    bool trouve = false;
    if (EnSurlignage(kPrismeCitations)) {
        // The quotation search does not walk from the head of the list, so it needs no such
        // offset. The bounds of -1 place it before the start of the text.
        n = 0;
        trouve = CitationSuivante(&n, &d, &f);
    } else {
        IterListe c(mesAffichages);
        trouve = PlageSuivante(&c, &n, &d, &f);
    }
    if (!trouve) return false;
    if (deplacement != nullptr) *deplacement = n;
    if (debut != nullptr) *debut = d;
    if (fin != nullptr) *fin = f;
    return true;
}

bool CtrlCorrecteur::DernierePlage(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin)
{
    // The mirror of PremierePlage: with 10 sentences and the current one at 4, the count starts at
    // 6, and the first step back makes it 5, the move to sentence 9.
    std::int32_t n = monNbAffichages - monIndexAffichage;
    std::int32_t d = 0;
    std::int32_t f = 0;
    bool trouve = false;
    if (EnSurlignage(kPrismeCitations)) {
        const Affichage* dernier = DernierAffichage();
        if (dernier == nullptr || dernier->monNbJetons <= 0) return false;
        // Both bounds are put at the end of the text so that the backward search can meet the last
        // quotation.
        d = f = dernier->DonneFinTexte();
        n = 0;
        trouve = CitationPrecedente(&n, &d, &f);
    } else {
        IterListe c(mesAffichages, false);
        // A cursor placed on the last sentence and not stepped yet: its first
        // step yields that sentence.
        trouve = PlagePrecedente(&c, &n, &d, &f);
    }
    if (!trouve) return false;
    if (deplacement != nullptr) *deplacement = n;
    if (debut != nullptr) *debut = d;
    if (fin != nullptr) *fin = f;
    return true;
}

void CtrlCorrecteur::AllerAPlage(std::int32_t deplacement, std::int32_t debut, std::int32_t fin, bool fenetre2)
{
    // The displacement is relative to the current sentence, so it has to be applied before the
    // selection, which reads the sentence it lands on.
    DeplaceCourant(deplacement);
    SelectionnePlage(debut, fin, true, true, true, false, fenetre2);
    // Comes last because SelectionnePlage hides the tooltip for a range that is not an underlined
    // word. That range was selected as current and not as free, so the tooltip has a target.
    if (PrismeOuvreTooltip(DonnePrismeCourant())) AfficheTooltip(1, false, nullptr, false);
}

bool CtrlCorrecteur::Suivant(bool mode)
{
    // The mode matters for detections alone; under the inspection filter the move goes from range
    // to range and ignores it.
    if (!FiltreInspectionActif()) return VaDetectionSuivante(mode ? 1 : 0);
    std::int32_t n = 0;
    std::int32_t d = 0;
    std::int32_t f = 0;
    if (!TrouvePlageSuivante(&n, &d, &f)) return false;
    AllerAPlage(n, d, f, false);
    return true;
}

bool CtrlCorrecteur::Precedent(bool mode)
{
    if (!FiltreInspectionActif()) return VaDetectionPrecedente(mode ? 1 : 0);
    std::int32_t n = 0;
    std::int32_t d = 0;
    std::int32_t f = 0;
    if (!TrouvePlagePrecedente(&n, &d, &f)) return false;
    AllerAPlage(n, d, f, false);
    return true;
}

void CtrlCorrecteur::MontrePremierePlage()
{
    std::int32_t n = 0;
    std::int32_t d = 0;
    std::int32_t f = 0;
    // The displacement is dropped: the window scrolls to the range while the current sentence and
    // selection stay as they are.
    if (!PremierePlage(&n, &d, &f) || maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->ScrolleJusquaSelection(d, f, true);
}

void CtrlCorrecteur::ChangeAnalyse(std::int16_t analyse, bool actualise)
{
    Affichage* a = DonneAffichageCourant();
    if (a == nullptr || !a->EstAffichable()) return;
    {
        // The block ends the life of portee, and with it of the cursor copy it was given, before
        // the underlines are redrawn.
        IterListe curseur = *monCurseurAffichage;
        PorteeStats portee(this, a, curseur, actualise ? 1 : 0);
        a->ChangeAnalyse(analyse, false);
    }
    // The whole text is redrawn, not just this sentence.
    ResouligneTout(nullptr, nullptr);
    // The detailed analysis follows once its window exists.
}

// The two arguments go in as the range to look around and come out as the highlighted range that
// meets it; they are unchanged when the answer is false.
bool CtrlCorrecteur::PlageAuCurseur(std::int32_t& debut, std::int32_t& fin)
{
    if (EnSurlignage(kPrismeCitations)) {
        for (const Cellule* c = mesCitations != nullptr ? mesCitations->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* p = static_cast<const sPlageCitation*>(c->donnee);
            // Ranges that merely touch do not meet: for a quotation from 10 to 20, a caret at 15
            // matches, but a caret at 10 or a range starting at 20 does not.
            if (p != nullptr && p->debut < fin && p->fin > debut) {
                debut = p->debut;
                fin = p->fin;
                return true;
            }
        }
        return false;
    }
    const Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return false;
    // The sentence's highlighted range there: the one whose search from just
    // before the range reaches it.
    std::int32_t d = debut - 1;
    std::int32_t f = debut - 1;
    // The search may run past the place asked for, so its result is checked. For 30 to 34, a range
    // of 32 to 40 is kept and one of 36 to 40 is refused.
    if (!a->InspectionSuivante(d, f) || d >= fin || f < debut) return false;
    debut = d;
    fin = f;
    return true;
}

// ---- Tooltip

bool CtrlCorrecteur::TooltipEstMontre() const
{
    return monTooltip != nullptr && monTooltip->EstMontre();
}

// The target is, in order, the tooltip's own detection, the given underline, or the current
// detection. Among the flags, 1 asks for the explanation of the detection, 2 for its longer text
// and 4 for the senses of the word.
void CtrlCorrecteur::AfficheTooltip(std::uint16_t drapeaux, bool duTooltip, Souligne* souligne, bool force)
{
    if (monTooltip == nullptr) return;
    Affichage* a = nullptr;
    std::int16_t jeton = -1;
    bool dePhrase = false;
    if (duTooltip) {
        a = monTooltip->monAffichage;
        jeton = monTooltip->monNoDetection;
        dePhrase = monTooltip->estDiscontinuite;
    } else if (souligne != nullptr) {
        a = souligne->DonneAffichage();
        jeton = souligne->DonneIndex();
        dePhrase = souligne->DonneSorte() == 1;
    } else if (jAiUneDetectionCourante) {
        a = DonneAffichageCourant();
        jeton = monJetonCourant;
        dePhrase = maDetectionEstDePhrase;
    } else {
        return;
    }
    if (a == nullptr || !a->EstAffichable()) return;
    // When the target comes from the tooltip itself, its anchor and detection are already set and
    // are kept.
    if (!duTooltip) {
        if (dePhrase) {
            monTooltip->monDebut = a->DonneDebutSouligne(SouligneDe(a, jeton, true));
            // A detection on the sentence has no width of its own, so the anchor is given one
            // character.
            monTooltip->maFin = monTooltip->monDebut + 1;
        } else {
            a->DonneDebutFinMot(jeton, monTooltip->monDebut, monTooltip->maFin, false);
        }
        monTooltip->estDiscontinuite = dePhrase;
        monTooltip->monAffichage = a;
        monTooltip->monNoDetection = jeton;
    }
    const bool courant = jAiUneDetectionCourante && a == DonneAffichageCourant() && jeton == monJetonCourant;
    monTooltip->mesDrapeaux = drapeaux;
    // A tooltip opened by hovering over another detection does not change the kind remembered for
    // the current one.
    if (courant) maSorteTooltip = drapeaux;
    // Flag 1 on a word without an underline yields no content, and then the last branch hides the
    // tooltip instead of showing an empty one.
    const bool contenu = (drapeaux & 1) != 0 && (dePhrase || SouligneDe(a, jeton, false) != nullptr);
    if (contenu) DonneTextesBulle(SouligneDe(a, jeton, dePhrase));
    if ((drapeaux & 2) != 0) {
        a->EcrisInfobulle(monTooltip, jeton);
    } else if ((drapeaux & 4) != 0) {
        // The information on the word: the descriptions and senses of its
        // readings.
        a->EcrisSensMot(monTooltip, jeton);
    } else if (!contenu) {
        // Already hidden with no flags asked for, so the window is spared a refresh.
        if (monTooltip->mesDrapeaux == 0 && !monTooltip->EstMontre()) return;
        monTooltip->mesDrapeaux = 0;
        force = true;
    }
    monTooltip->estMontre = monTooltip->mesDrapeaux != 0;
    RafraichisTooltip(force);
}

void CtrlCorrecteur::RafraichisTooltip(bool force)
{
    // Zero flags is the hidden state, which the callers set before coming here. The window is
    // still notified afterwards so that it can update its display.
    if (monTooltip != nullptr && monTooltip->mesDrapeaux == 0) monTooltip->Cache();
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->AfficheTooltipDetection(monTooltip != nullptr ? monTooltip->Prepare(force) : 0);
    if (jePeuxRafraichirFenetre) maFenetre->RafraichisToi();
}

void CtrlCorrecteur::CacheTooltip()
{
    if (monTooltip == nullptr) return;
    // SelectionnePlage and others call this without checking, so a tooltip already hidden must
    // cost nothing.
    if (monTooltip->mesDrapeaux == 0 && !monTooltip->EstMontre()) return;
    monTooltip->mesDrapeaux = 0;
    RafraichisTooltip(true);
}

void CtrlCorrecteur::ReduisTooltip()
{
    if (!TooltipEstMontre() || (monTooltip->mesDrapeaux & (2 | 4 | 8)) == 0) return;
    // Drops the two detailed modes and keeps the rest: 5 becomes 1, back to the short explanation.
    // A tooltip showing just 4 becomes 0 and is hidden by the refresh.
    monTooltip->mesDrapeaux = static_cast<std::uint16_t>(monTooltip->mesDrapeaux & ~(2 | 4));
    RafraichisTooltip(true);
}

bool CtrlCorrecteur::TouchesTooltip(bool commande, bool option, std::uint32_t touche, std::uint32_t modificateurs)
{
    if (commande) {
        if ((mesCommandesActives & kCmdAjouter) == 0 || maFenetre == nullptr) return jAiUneDetectionCourante;
        maFenetre->SimuleClicSurBouton(kCmdAjouter, touche, modificateurs);
        return true;
    }
    const bool montre = TooltipEstMontre();
    const std::uint16_t drapeaux = montre ? monTooltip->mesDrapeaux : 0;
    // Exchanges one detailed mode for the other and keeps the remaining flags: from 1, mode 4
    // gives 5; from 5, mode 2 gives 3.
    const auto remplace = [drapeaux](std::uint16_t mode) {
        return static_cast<std::uint16_t>((drapeaux & ~(2 | 4)) | mode);
    };
    if (option) {
        if (!montre || monTooltip->estDiscontinuite) {
            // The tooltip opened below needs a current detection as its target, so a free range or
            // caret first becomes the word at its start.
            if (!jAiUneDetectionCourante)
                if (const Affichage* a = DonneAffichageCourant(); a != nullptr)
                    SelectionneDetection(a->DonneJetonAPosition(maSelectionDebut), false, true, false, true, false);
            AfficheTooltip(4, false, nullptr, true);
            return true;
        }
        if ((drapeaux & 4) != 0) return jAiUneDetectionCourante;
        // Keeps the tooltip on its own detection, which can differ from the current one after
        // hovering.
        AfficheTooltip(remplace(4), true, nullptr, true);
        return true;
    }
    // Successive presses go further each time: the first opens the explanation, the second adds
    // the longer text, and the following ones scroll it.
    if (montre && (drapeaux & 2) != 0) {
        monTooltip->DefileTexte();
        return true;
    }
    if (montre && (drapeaux & 1) != 0) {
        AfficheTooltip(remplace(2), true, nullptr, true);
        return true;
    }
    if (!jAiUneDetectionCourante) return false;
    // Nothing to explain at this position, yet the answer is true, as there is a current
    // detection.
    if (SouligneDe(DonneAffichageCourant(), monJetonCourant, maDetectionEstDePhrase) == nullptr) return true;
    AfficheTooltip(1, false, nullptr, true);
    return true;
}

bool CtrlCorrecteur::ReduisOuCacheTooltip()
{
    if (!TooltipEstMontre()) return jAiUneDetectionCourante;
    // Closing goes in two stages: the details go first, and the next call hides the short tooltip.
    if ((monTooltip->mesDrapeaux & (2 | 4 | 8)) != 0)
        ReduisTooltip();
    else if (monTooltip->mesDrapeaux != 0)
        CacheTooltip();
    return true;
}

void CtrlCorrecteur::SourisSurSouligne(Souligne* souligne)
{
    if (souligne == nullptr || souligne->DonneSorte() == 0) return;
    // Staying over the same detection must not bring a tooltip opened in detail back to its short
    // form.
    if (TooltipEstMontre() && monTooltip->monAffichage == souligne->DonneAffichage() &&
        monTooltip->monNoDetection == souligne->DonneIndex())
        return;
    AfficheTooltip(1, false, souligne, true);
}

bool CtrlCorrecteur::ChoisisCorrection(std::int16_t choix, bool rafraichis)
{
    const Affichage* a = DonneAffichageCourant();
    // A word with one choice or none has nothing to choose between.
    if (a == nullptr || !jAiUneDetectionCourante || a->DonneNbChoix(monJetonCourant) <= 1) return false;
    std::int16_t analyse = 0;
    if (!a->ChoisitAnalysePourChoix(choix, monJetonCourant, analyse)) return false;
    // A choice is applied by switching the sentence to an analysis that contains it. The tooltip
    // is updated afterwards, from the choice this analysis makes current.
    ChangeAnalyse(analyse, true);
    if (monTooltip != nullptr && a->mesChoixMots != nullptr && a->mesChoixMots[monJetonCourant] != nullptr)
        monTooltip->MontreChoixCourant(a->mesChoixMots[monJetonCourant]->monChoixCourant);
    if (rafraichis && TooltipEstMontre() && (monTooltip->mesDrapeaux & (2 | 4 | 8)) != 0)
        AfficheTooltip(monTooltip->mesDrapeaux, true, nullptr, true);
    CalculeCommandes();
    return true;
}

bool CtrlCorrecteur::ChoixVoisin(int direction)
{
    if (monTooltip == nullptr || monTooltip->monAffichage == nullptr) return false;
    Affichage* a = monTooltip->monAffichage;
    const std::int16_t t = monTooltip->monNoDetection;
    const std::int16_t n = a->DonneNbChoix(t);
    if (n < 2 || a->mesChoixMots == nullptr || a->mesChoixMots[t] == nullptr) return false;
    const std::int16_t k = a->mesChoixMots[t]->monChoixCourant;
    std::int32_t choix = 0;
    // Wraps at both ends: with 3 choices, going forward from 2 gives 0 and going back from 0 gives
    // 2.
    if (direction <= 0)
        choix = k == 0 ? n - 1 : k + direction;
    else
        choix = k == n - 1 ? 0 : k + direction;
    // Larger steps stop at the end instead of wrapping: from choice 3 of 5, a step of 3 gives 6,
    // brought back to 4.
    choix = std::clamp<std::int32_t>(choix, 0, n - 1);
    // ChoisisCorrection acts on the current detection, so the tooltip's one has to become current
    // first.
    MontreDetection(a, t, false, monTooltip->estDiscontinuite);
    ChoisisCorrection(static_cast<std::int16_t>(choix), true);
    return true;
}

bool CtrlCorrecteur::MontreDetection(Affichage* affichage, std::int16_t jeton, bool fenetre, bool dePhrase)
{
    std::int32_t index = 0;
    bool present = false;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant, ++index)
        if (c->donnee == affichage) {
            present = true;
            break;
        }
    if (!present) return false;
    // Noted before the move, after which the two indexes would always agree.
    const bool dejaCourante = index == monIndexAffichage;
    DeplaceCourant(index - monIndexAffichage);
    // Selecting again would reset the tooltip to its short form, so a detection that is already
    // current is left alone.
    if (dejaCourante && jAiUneDetectionCourante && jeton == monJetonCourant && dePhrase == maDetectionEstDePhrase)
        return true;
    SelectionneDetection(jeton, true, true, fenetre, true, dePhrase);
    return true;
}

// ---- Actions on detections

namespace {

// Without settings, an action applies to the single current case.
bool ActionSurTousLesCas()
{
    const Prefs* prefs = Prefs::DonneInstance();
    return prefs != nullptr && prefs->detectionsMultiples != 0;
}

}  // namespace

void CtrlCorrecteur::CorrigeOuRetablit(bool suivant)
{
    // The active commands decide which of the two opposite actions is run. Correcting comes first
    // if both are active, and nothing happens when neither is.
    if ((mesCommandesActives & kCmdCorriger) != 0)
        AppliqueAction(suivant, ActionSurTousLesCas(), kCmdCorriger);
    else if ((mesCommandesActives & kCmdRetablir) != 0)
        AppliqueAction(suivant, ActionSurTousLesCas(), kCmdRetablir);
}

void CtrlCorrecteur::IgnoreOuReactive(bool suivant)
{
    // The same switch as for correcting: ignoring is tried before reactivating.
    if ((mesCommandesActives & kCmdIgnorer) != 0)
        AppliqueAction(suivant, ActionSurTousLesCas(), kCmdIgnorer);
    else if ((mesCommandesActives & kCmdReactiver) != 0)
        AppliqueAction(suivant, ActionSurTousLesCas(), kCmdReactiver);
}
