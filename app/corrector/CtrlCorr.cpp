/*
 * Runs the analysis of a list of sentence cells shared between workers. The hand-out gives a
 * worker the next cell not yet analysed with a copy of the cursor; TraitePhrase then prepares its
 * display record, calls the analyser, completes the cell and makes the first display. Later
 * sentences wait for earlier cells to borrow their antecedents, so a failed cell is completed too,
 * and a stop wakes those who wait. The controller also keeps statistics, pairing records per block
 * of text and the matching of old and new sentences. LanceAnalyse and AttendsFinAnalyse go in
 * pairs, as the first saves the controller that the second hands back.
 */
#include "app/corrector/CtrlCorr.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/AnaphoreCopiee.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CalculDifference.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/typMarquePaire.h"
#include "platform/sys/Journal.h"
#include "platform/sys/Processeurs.h"

namespace {

bool ArretDemande()
{
    // Pairs with the release stores of ArreteTravailleurs and RelanceTravailleurs, so a thread
    // that sees the flag also sees what was written before it was set.
    return gArretAnalyse.load(std::memory_order_acquire);
}

// The quick settings of the store, or the defaults {1, 1, 0, 1} without one.
void CopieReglagesRapides(_ReglagesRapides (&sortie)[2])
{
    if (const Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
        prefs->CopieOptionsCorrecteur(sortie);
        return;
    }
    const _ReglagesRapides defaut{1, 1, 0, 1};
    sortie[0] = defaut;
    sortie[1] = defaut;
}

}  // namespace

// The destructor does not run when a constructor throws, so the handler frees what was made so
// far. It deletes all the pointers whatever the failing step, which relies on those not yet set
// being null.
CtrlCorr::CtrlCorr() : monTasMarques(new Tas(8176, 8176))
{
    try {
        maListePhrases = new ListeD();
        monCurseur = new IterListe(maListePhrases);
        mesCitations = new Liste();
        monTasResultats = new Tas(kTasResultats, kTasResultats);
        monTasDelimiteurs = new Tas(kTasDelimiteurs, kTasDelimiteurs);
        CopieReglagesRapides(mesReglagesRapides);
    } catch (...) {
        delete monTasDelimiteurs;
        delete monTasResultats;
        delete mesCitations;
        delete monCurseur;
        delete maListePhrases;
        delete monTasMarques;
        throw;
    }
}

// The order matters: cells go before the list that holds them, the cursor before the list it
// walks, and the pairing lists before their pool, which OublieMarques still empties.
CtrlCorr::~CtrlCorr()
{
    // The derived controllers override EnlevePhrases; here only the base's
    // version can run.
    CtrlCorr::EnlevePhrases();
    // The spans are freed here too, so that none is left when no full reset
    // came before.
    for (Cellule* c = mesCitations->Debut; c != nullptr; c = c->suivant) delete static_cast<sPlageCitation*>(c->donnee);
    delete mesCitations;
    delete monCurseur;
    delete maListePhrases;
    delete monTasDelimiteurs;
    // The cached results are freed here too, so that none is left when no
    // statistics reset came before.
    LibereResultats();
    delete monTasResultats;
    OublieMarques();
    delete monTasMarques;
}

// ---------------------------------------------------------------------------
// Cells and hand-out

Liste* CtrlCorr::DonneListeDelimiteurs()
{
    return mesDelimiteurs;
}

bool CtrlCorr::AccepteCorrectionDetection()
{
    return false;
}

// A record must already be attached to the cell, otherwise the analysis is not recorded. The links
// are taken only when the calling thread's analyser works on this very cell.
void CtrlCorr::AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                             std::uint8_t rapportPoids)
{
    if (Affichage* affichage = DonneAffichage(cellule); affichage != nullptr)
        affichage->EnregistreAnalyse(racine, partielle != 0 ? 1 : 0, detections, rapportPoids);
    // The cell links that the analysis of this cell found are made now,
    // under the cells' mutexes (LieCellules), not from inside the analysis.
    if (Analyseur* analyseur = DonneAnalyseurCourant(); analyseur != nullptr && analyseur->DonneCellule() == cellule)
        for (const auto& [a, b] : analyseur->PrendsLiensCellules()) a->LieCellules(b);
}

// The first form noted for a number stays: later ones are dropped before the text is converted.
void CtrlCorr::NoteGraphie(std::int32_t numero, const char* forme)
{
    if (forme == nullptr || maTableGraphies.Contient(numero)) return;
    maTableGraphies.AjouteSiAbsent(numero, UniChaine(forme, UniChaine::kCodageMacRoman));
}

namespace {

// The first offset of a pattern in a text, -1 when absent.
std::int32_t ChercheMotif(const char* texte, std::int32_t n, const std::string& motif)
{
    // An empty pattern counts as absent, whereas the standard search would find it at offset 0. A
    // negative length is read as an empty text.
    if (texte == nullptr || motif.empty()) return -1;
    const std::string_view vue(texte, static_cast<std::size_t>(std::max(n, 0)));
    const std::size_t p = vue.find(motif);
    return p == std::string_view::npos ? -1 : static_cast<std::int32_t>(p);
}

}  // namespace

// Tells whether the token's text, without its trailing blanks, appears nowhere earlier: first in
// the sentences before, then in its own. When the token or its text can't be had, the answer is
// true. The search compares bytes, so it depends on case and also matches inside longer words.
bool CtrlCorr::EstPremiereOccurrence(const Affichage* affichage, std::int16_t jeton) const
{
    if (affichage == nullptr || affichage->maPhrase == nullptr || affichage->maPhrase->mesJetons == nullptr ||
        jeton < 0 || jeton >= affichage->monNbJetons)
        return true;
    std::int32_t longueur = 0;
    std::int32_t sansBlancs = 0;
    char* texte = affichage->DonneTexteOriginal(-1, jeton, &longueur, &sansBlancs, nullptr, -1, nullptr);
    if (texte == nullptr) return true;
    const std::string motif(texte, static_cast<std::size_t>(sansBlancs));
    // The text is a new[] buffer that belongs to this method. It is copied into the string and
    // freed here, before the early returns below.
    delete[] texte;
    const CellulePhrase* cellule = affichage->maPhrase;
    for (const CellulePhrase* autre : DonnePhrasesAvant(cellule))
        if (ChercheMotif(autre->monTexte, autre->maLongueur, motif) >= 0) return false;
    // Only the first match in the sentence counts: for a token starting at 40, a match at 12 makes
    // it a repeat and a match at 40 makes it the first.
    const std::int32_t p = ChercheMotif(cellule->monTexte, cellule->maLongueur, motif);
    return p < 0 || p >= cellule->mesJetons[jeton].debut;
}

// Collects the pointers under the mutex and returns them in list order; the caller reads the cells
// after it is released, so they must stay alive that long. A cell that is not in the list gets the
// whole list.
std::vector<const CellulePhrase*> CtrlCorr::DonnePhrasesAvant(const CellulePhrase* cellule) const
{
    std::vector<const CellulePhrase*> avant;
    if (maListePhrases == nullptr) return avant;
    monMutex.Verrouille();
    for (const Cellule* c = maListePhrases->Debut; c != nullptr && c->donnee != cellule; c = c->suivant)
        avant.push_back(static_cast<const CellulePhrase*>(c->donnee));
    monMutex.Deverrouille();
    return avant;
}

bool CtrlCorr::EstDernierePhrase(const CellulePhrase* cellule) const
{
    if (maListePhrases == nullptr || cellule == nullptr) return false;
    monMutex.Verrouille();
    const bool derniere = maListePhrases->Fin != nullptr && maListePhrases->Fin->donnee == cellule;
    monMutex.Deverrouille();
    return derniere;
}

// Checks that no pair of marks has one mark strictly inside the interval and the other outside.
// For a pair at 10 and 20, the interval 12 to 30 fails because the partner falls inside, 5 to 15
// fails because it falls outside, and 5 to 30 passes.
bool CtrlCorr::IntervalleEstEquilibre(std::int32_t a, std::int32_t b)
{
    const std::int32_t bas = std::min(a, b);
    const std::int32_t haut = std::max(a, b);
    if (mesDelimiteurs == nullptr) return true;
    for (Cellule* c = mesDelimiteurs->Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMarquePaire*>(c->donnee);
        if (m == nullptr) continue;
        // Stopping here relies on the list being in ascending order of position.
        if (m->maPosition >= haut) return true;
        const std::int32_t partenaire = m->maPositionPartenaire;
        // A mark without a partner has a negative position there and can't unbalance anything.
        if (partenaire < 0) continue;
        if (m->maPosition <= bas) {
            if (bas < partenaire && partenaire < haut) return false;
        } else if (partenaire >= haut) {
            return false;
        }
    }
    return true;
}

// The answer may be out of date as soon as the mutex is released; a worker that wants a cell must
// ask DonneProchainePhrase.
bool CtrlCorr::RestePhrasesADistribuer()
{
    monMutex.Verrouille();
    const bool reste = maPhraseADistribuer != nullptr;
    monMutex.Deverrouille();
    return reste;
}

namespace {

// What the copy of a cell's candidates needs while the cell's mutex is held.
struct CopieCandidats {
    Analyseur* analyseur;
    Tas* tas;
    std::int32_t distance;
    bool coupure;
    Liste* liste;
};

// One candidate of an earlier cell: an owning copy of the description (held
// by the candidate), whose node is a copy in the current analyser's pool, so
// that nothing of this sentence points into the earlier cell once its mutex
// is released (a reset of that cell deletes its descriptions and empties its
// pool).
void CopieCandidat(IAntecedentCellule& garde, void* donnee)
{
    // The cells keep plain descriptions: their type is checked before the
    // general cast.
    auto* a =
        typeid(garde) == typeid(Antecedent) ? static_cast<Antecedent*>(&garde) : dynamic_cast<Antecedent*>(&garde);
    // Candidates of another kind are passed over without a copy.
    if (a == nullptr) return;
    const auto& copie = *static_cast<const CopieCandidats*>(donnee);
    auto anaphore = std::make_unique<AnaphoreCopiee>(*a, copie.distance, copie.coupure ? 1 : 0);
    // The distance and break mark go into the new description, while the node needs its own copy
    // in the pool of the analyser that will use it. Without a pool the copy has no node.
    anaphore->antecedent->arbre =
        copie.tas != nullptr && a->arbre != nullptr ? a->arbre->CopieDetachee(copie.tas) : nullptr;
    // When both are given, the analyser owns the copy and the list only refers to it, so the list
    // must not delete its items or outlive them.
    if (copie.liste != nullptr) copie.liste->AjouteFin(anaphore.get());
    if (copie.analyseur != nullptr) {
        copie.analyseur->AjouteAnaphore(anaphore.release());
    } else if (copie.liste != nullptr) {
        // Without an analyser the list's owner deletes it.
        anaphore.release();
    }
}

// Appends copies of the candidates of the cell to the list and to the
// analyser, made under the cell's mutex.
void AjouteCandidats(CellulePhrase* cellule, Analyseur* analyseur, std::int32_t distance, bool coupure, Liste* liste)
{
    // With no receiver the copy would have no owner, so the cell is not visited at all.
    if (analyseur == nullptr && liste == nullptr) return;
    CopieCandidats copie{analyseur, analyseur != nullptr ? analyseur->DonneTas() : nullptr, distance, coupure, liste};
    cellule->ParcoursAntecedents(&CopieCandidat, &copie);
}

// A line break follows and the sentence ends with a punctuation or quotation
// mark other than ")".
bool FinitParCoupure(const CellulePhrase* cellule)
{
    // Only the very last byte is looked at, so a mark followed by anything else within the
    // sentence's length does not count.
    if (cellule->mesSautsApres <= 0 || cellule->monTexte == nullptr || cellule->maLongueur <= 0) return false;
    const auto dernier = static_cast<unsigned char>(cellule->monTexte[cellule->maLongueur - 1]);
    if (dernier == ')') return false;
    const int classe = ClasseCar(static_cast<char>(dernier));
    return classe == kClassePonctuation || classe == kClasseFinPhrase;
}

// The cell one step back from the copy of a hand-out cursor, or null at the
// head. The copy stands on its cell with its first step done, so each
// backward step moves one cell back.
CellulePhrase* ReculeUneCellule(IterListe& copie)
{
    void* v = nullptr;
    return copie.Precedent(&v) ? static_cast<CellulePhrase*>(v) : nullptr;
}

}  // namespace

// Gives the candidates of the n sentences before the cursor, nearest first, with distances 1 to n.
// Waits go only backwards in the list, so two workers can't wait for each other here. The caller's
// cursor is copied and does not move.
std::int32_t CtrlCorr::AjouteAntecedentsPrecedents(Analyseur* analyseur, IterListe* curseur, std::int32_t n,
                                                   Liste* liste)
{
    if (curseur == nullptr) return n;
    IterListe copie = *curseur;
    // Set once a cell followed by a line break has been met (the cells
    // walked so far, nearest first): the break, not the detections of a
    // cell, is what this hand-out has always marked.
    bool apresCoupure = false;
    for (std::int32_t i = 1; i <= n; ++i) {
        CellulePhrase* cellule = ReculeUneCellule(copie);
        if (cellule == nullptr) continue;
        cellule->AttendsAnalyse();
        // A stop wakes the wait without finishing the analysis, so the cell's candidates must not
        // be read after it.
        if (ArretDemande()) return n;
        // The mark stays set for farther cells: with n = 3 and a break after the second nearest,
        // distance 1 is unmarked, 2 and 3 are marked.
        if (cellule->mesSautsApres > 0) apresCoupure = true;
        AjouteCandidats(cellule, analyseur, i, apresCoupure, liste);
    }
    return n;
}

// Unlike AjouteAntecedentsPrecedents, this gives the candidates of a single cell, the one n steps
// back, and numbers it n + 1: with n = 2, the second cell back comes at distance 3. The nearer
// cells are read only for their line breaks, without waiting for their analysis.
std::int32_t CtrlCorr::AjouteAntecedentsPhrase(Analyseur* analyseur, IterListe* curseur, std::int32_t n, Liste* liste,
                                               bool tout)
{
    if (curseur == nullptr) return n;
    IterListe copie = *curseur;
    bool coupure = false;
    for (std::int32_t i = 1; i <= n; ++i) {
        CellulePhrase* cellule = ReculeUneCellule(copie);
        if (cellule == nullptr) continue;
        if (!coupure && FinitParCoupure(cellule)) coupure = true;
        // The test comes before the target is used, so a break after the target itself also
        // excludes it unless everything is asked for.
        if (coupure && !tout) return n;
        if (i == n) {
            cellule->AttendsAnalyse();
            if (ArretDemande()) return n;
            AjouteCandidats(cellule, analyseur, n + 1, coupure, liste);
        }
    }
    return n;
}

// Returns false when a stop is asked or no cell is left, and true even after a sentence that
// failed, so that a caller looping on it goes on to the next one.
bool CtrlCorr::AnalyseProchainePhrase()
{
    if (ArretDemande()) return false;
    CellulePhrase* cellule = nullptr;
    IterListe curseur(nullptr);
    if (!DonneProchainePhrase(&cellule, &curseur)) return false;
    if (cellule != nullptr && !cellule->EstAnalysee()) {
        bool decoupee = true;
        // Cutting into tokens is left to the worker and done once, for cells that ask for it and
        // have no tokens yet.
        if (cellule->mesJetons == nullptr && cellule->estADecouper) {
            try {
                cellule->DecoupeEnJetons();
            } catch (...) {
                decoupee = false;
                SignaleExceptionCourante(cellule);
                CompleteApresEchec(cellule, nullptr);
            }
        }
        // A cell whose cutting failed has already been completed by CompleteApresEchec and must
        // not be treated again.
        if (decoupee) TraitePhrase(cellule, &curseur);
    }
    return !ArretDemande();
}

void CtrlCorr::ApresAnalysePhrase(CellulePhrase* cellule)
{
    if (cellule == nullptr) return;
    cellule->MetsAnalyseeBis(0);
    // The first display of the sentence: its words' choices, detections
    // and underline kinds.
    if (Affichage* affichage = DonneAffichage(cellule); affichage != nullptr && affichage->EstPretePourAffichage())
        affichage->AfficheApresAnalyse(false);
}

// Takes one cell through all its steps. Exceptions are caught here, so that one bad sentence is
// reported and completed and the worker can take the next.
void CtrlCorr::TraitePhrase(CellulePhrase* cellule, IterListe* curseur)
{
    if (cellule == nullptr) return;
    Analyseur* analyseur = nullptr;
    try {
        // 1-2.
        const std::int16_t n = cellule->monNbJetons;
        // A sentence with too many tokens still gets a record and is completed, only without the
        // analyser; otherwise those waiting for it would stay blocked.
        const bool analysable = n <= kMaxJetonsAnalyses;
        PreparePhrase(cellule, analysable);
        // 3. A worker whose analyser could not be made completes its cells
        // without analysis.
        if (analysable) {
            analyseur = DonneAnalyseurCourant();
            if (analyseur != nullptr) {
                const IterListe position = curseur != nullptr ? *curseur : IterListe(nullptr);
                // Relaxed order is enough, as this is a plain count that publishes no other data.
                if (analyseur->CorrigePhrase(this, cellule, position) == kAnalyseTempsEcoule)
                    mesPhrasesBudgetEpuise.fetch_add(1, std::memory_order_relaxed);
            }
        }
        // 4.
        if (!ArretDemande())
            TermineAnalysePhrase(cellule);
        else
            cellule->ReveilleAttente();
        // 5.
        if (analyseur != nullptr) analyseur->TerminePhrase();
        // 6.
        if (!ArretDemande()) ApresAnalysePhrase(cellule);
    } catch (...) {
        // The report comes first because it rethrows the exception being handled; both calls must
        // stay inside this handler.
        SignaleExceptionCourante(cellule);
        CompleteApresEchec(cellule, analyseur);
    }
}

// Must be called from a catch block: it rethrows the current exception to learn its type, and
// without one the program would end. It writes the journal first, then sends the matching report.
void CtrlCorr::SignaleExceptionCourante(const CellulePhrase* cellule)
{
    const std::string texte = cellule != nullptr && cellule->monTexte != nullptr
                                  ? std::string(cellule->monTexte, static_cast<std::size_t>(cellule->maLongueur))
                                  : std::string();
    enum { Indefinie, Memoire, Code } sorte = Indefinie;
    std::int32_t code = 0;
    std::string quoi;
    try {
        throw;
    } catch (int erreur) {
        code = erreur;
        // An exhausted pool is thrown as an integer code but is reported like a failed allocation;
        // other integers keep their code.
        sorte = erreur == kErreurTasEpuise ? Memoire : Code;
        quoi = "erreur " + std::to_string(erreur);
    } catch (const std::bad_alloc&) {
        sorte = Memoire;
        quoi = "mémoire épuisée";
    } catch (const std::exception& e) {
        quoi = e.what();
    } catch (...) {
        quoi = "exception inconnue";
    }
    plat::JournalF("analyse", "phrase abandonnée (%s) à la position %d : %s", quoi.c_str(),
                   cellule != nullptr ? cellule->monDebut : -1, texte.c_str());
    try {
        if (sorte == Memoire)
            SignaleMemoirePleine();
        else if (sorte == Code)
            SignaleErreur(code);
        else
            SignaleErreurIndefinie();
    } catch (...) {
        // A report that fails must not stop the worker.
    }
}

// Leaves the failed cell complete with no analysis. Each step has its own handler, so that one
// that throws can't keep the cell from being marked finished. The analyser is null when the
// failure came before it was obtained.
void CtrlCorr::CompleteApresEchec(CellulePhrase* cellule, Analyseur* analyseur)
{
    if (analyseur != nullptr) {
        try {
            analyseur->TerminePhrase();
        } catch (...) {
        }
    }
    try {
        Affichage* affichage = DonneAffichage(cellule);
        if (affichage == nullptr) {
            affichage = new Affichage(cellule, this);
            cellule->MetsResultat(affichage);
        }
        // The lists may be half built, so they are detached before the closing steps read them.
        affichage->mesAnalyses = nullptr;
        affichage->mesAnalysesEnReserve = nullptr;
        affichage->TermineAnalyse();
        affichage->mesEtats |= Affichage::kAnalyseComplete;
        affichage->Finalise();
    } catch (...) {
        // The cell is completed below even when its record could not be.
    }
    // Must be reached on every path: workers in AttendsAnalyse on this cell wait for it.
    cellule->SignaleAnalyseFinie();
    try {
        ApresAnalysePhrase(cellule);
    } catch (...) {
    }
}

// Builds the underline record in place in a pool block of fixed size, so it lives as long as the
// pool's contents and must not be deleted. Only the low four bits of the kind are kept: 0x13
// becomes 3.
Souligne* CtrlCorr::CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton)
{
    if (tas == nullptr) return nullptr;
    static_assert(sizeof(SouligneLib) <= kTailleSouligne, "an underline record holds in 24 bytes");
    void* place = tas->Alloue(kTailleSouligne);
    return new (place) SouligneLib(sorte & 0x0F, affichage, static_cast<std::int16_t>(jeton));
}

// Deletes the cells, which the list owns, so no worker may still use them. The hand-out is then
// restarted on the empty list, which keeps its cursor and next cell from pointing to freed memory.
void CtrlCorr::EnlevePhrases()
{
    if (maListePhrases != nullptr) {
        while (maListePhrases->Grandeur > 0) {
            void* v = maListePhrases->EnlevePremier();
            delete static_cast<CellulePhrase*>(v);
        }
    }
    CtrlCorr::RecommenceDistribution();
    monNbPhrases = 0;
}

std::int32_t CtrlCorr::DonneTailleSouligne()
{
    return kTailleSouligne;
}

// Walks from the cursor's record one way and gathers neighbours until their words reach the
// distance. True means that the distance was covered, false that a border or the end of the list
// came first; what was gathered stays in the output. Here the cursor's list holds display records,
// not cells, and the caller's cursor is moved.
bool CtrlCorr::CollecteVoisines(Liste* sortie, IterListe* curseur, bool versLAvant, bool franchirParagraphes,
                                Affichage* depart)
{
    const Prefs* prefs = Prefs::DonneInstance();
    const std::int32_t distance = prefs != nullptr ? prefs->mesReglagesPrisme.repetitionsEmpan : kDistanceRepetitions;
    if (distance <= 0 || curseur == nullptr) return false;
    const auto* courant = static_cast<const Affichage*>(curseur->DonneCourant());
    if (courant == nullptr) return false;
    // A sentence that closes its block (kFinDeBloc: something other than
    // blanks follows it, or the text ends) is the last one of that block,
    // the border lying after it: forwards, nothing follows it in its block;
    // backwards, the sentences before it are its block's, so that the last
    // sentence of a text looks at those before it, and is looked at from
    // them, like any other.
    if (versLAvant && (courant->mesEtats & Affichage::kFinDeBloc) != 0) return false;
    // With a start record other than the current one, nothing is gathered until it has been
    // passed, and it is left out itself. The words on the way to it still count towards the
    // distance.
    bool passe = depart == nullptr || depart == courant;
    std::int32_t total = 0;
    while (total < distance) {
        void* v = nullptr;
        if (!(versLAvant ? curseur->Suivant(&v) : curseur->Precedent(&v)) || v == nullptr) return false;
        auto* affichage = static_cast<Affichage*>(v);
        const std::uint16_t etats = affichage->mesEtats;
        const bool finDeBloc = (etats & Affichage::kFinDeBloc) != 0;
        // Backwards, a sentence closing its block ends the block before.
        if (finDeBloc && !versLAvant) return false;
        if (!franchirParagraphes) {
            // The same paragraph border is seen from either side: forwards on the sentence that
            // opens a paragraph, backwards on the one followed by a break.
            if (versLAvant && (etats & Affichage::kDebutParagraphe) != 0) return false;
            if (!versLAvant && (etats & Affichage::kSuiviSaut) != 0) return false;
        }
        if (passe) {
            if (sortie != nullptr && affichage->EstAffichable()) sortie->AjouteFin(affichage);
        } else {
            passe = affichage == depart;
        }
        // The record that crosses the limit has already been taken: for a distance of 50,
        // neighbours of 20, 20 and 15 words are all gathered and the total is 55.
        total += affichage->monNbMots;
        // Forwards, the sentence closing the block is taken, then the walk
        // stops there.
        if (finDeBloc) return total >= distance;
    }
    return true;
}

// The signal comes last because the waiting workers may read the record as soon as they wake. A
// cell without a record is signalled too.
void CtrlCorr::TermineAnalysePhrase(CellulePhrase* cellule)
{
    if (cellule == nullptr) return;
    if (Affichage* affichage = DonneAffichage(cellule); affichage != nullptr) {
        affichage->TermineAnalyse();
        affichage->mesEtats |= Affichage::kAnalyseComplete;
        affichage->LibereListesAnalyses();
        affichage->Finalise();
    }
    cellule->SignaleAnalyseFinie();
}

void CtrlCorr::RecommenceDistribution()
{
    monMutex.Verrouille();
    // The cursor's first step reads the first cell: it then stands on the
    // cell to hand out, and each later step moves to the next one.
    *monCurseur = IterListe(maListePhrases);
    void* premiere = nullptr;
    if (!monCurseur->Suivant(&premiere)) premiere = nullptr;
    maPhraseADistribuer = static_cast<CellulePhrase*>(premiere);
    monNbPhrasesDistribuees = 0;
    monMutex.Deverrouille();
    // Called once the mutex is released, with the address of the next cell, so that an override
    // can work on the fresh hand-out.
    ApresRecommencement(&maPhraseADistribuer, maListePhrases);
}

// The list object itself lives in the pool, so emptying the pool disposes of the old list and it
// must not be deleted. Pointers obtained earlier from DonneListeDelimiteurs are no longer valid.
void CtrlCorr::NouvelleListeDelimiteurs()
{
    monTasDelimiteurs->Vide();
    mesDelimiteurs = new (monTasDelimiteurs) Liste(monTasDelimiteurs);
}

// A partial reset keeps the citation spans, so their count is saved before the clearing and
// counted again after it. A full reset deletes the spans and leaves the count at zero.
void CtrlCorr::VideStatistiques(bool tout)
{
    const std::int32_t citations = mesStats.tabOccurPrisme[kPrismeCitations];
    mesStats.Vide();
    monTasResultats->Vide();
    LibereResultats();
    if (tout) {
        for (Cellule* c = mesCitations->Debut; c != nullptr; c = c->suivant)
            delete static_cast<sPlageCitation*>(c->donnee);
        mesCitations->Vide();
    } else {
        for (std::int32_t i = 0; i < citations; ++i) CompteDetection(mesStats, kPrismeCitations);
    }
}

// The table owns its results: they are deleted first, then the slots are emptied so that no freed
// pointer stays in it.
void CtrlCorr::LibereResultats()
{
    maTableResultats.PourChaqueElement(
        [](const sNoMotCateg&, const InterfaceAnalexAbs::MotResultat* resultat) { delete resultat; });
    maTableResultats.VideCases();
}

// Replaces one contribution by another without a full recount: with 100 words in total, a part
// going from 12 to 15 brings it to 103. Both arguments must describe the same part of the text.
void CtrlCorr::AjouteDifferenceStatistiques(const sStats& avant, const sStats& apres, bool /*drapeau*/)
{
    sStats& s = mesStats;
    s.nbParag += apres.nbParag - avant.nbParag;
    s.nbMots += apres.nbMots - avant.nbMots;
    s.nbCarSansEsp += apres.nbCarSansEsp - avant.nbCarSansEsp;
    s.nbCarac += apres.nbCarac - avant.nbCarac;
    s.nbAlertes += apres.nbAlertes - avant.nbAlertes;
    s.nbAmbig += apres.nbAmbig - avant.nbAmbig;
    s.nbErreurs += apres.nbErreurs - avant.nbErreurs;
    s.nbErreursNC += apres.nbErreursNC - avant.nbErreursNC;
    for (int i = 0; i < sStats::kNbGroupesAlertes; ++i) s.tabAlertes[i] += apres.tabAlertes[i] - avant.tabAlertes[i];
    for (int i = 0; i < sStats::kNbGroupesErreurs; ++i) {
        s.tabErreursMineures[i] += apres.tabErreursMineures[i] - avant.tabErreursMineures[i];
        s.tabErreursMajeures[i] += apres.tabErreursMajeures[i] - avant.tabErreursMajeures[i];
        s.tabErreursCorrigees[i] += apres.tabErreursCorrigees[i] - avant.tabErreursCorrigees[i];
    }
    // The loop starts at 1, so entry 0 is left as it is.
    for (int i = 1; i < sStats::kNbPrismes; ++i)
        s.tabOccurPrisme[i] += apres.tabOccurPrisme[i] - avant.tabOccurPrisme[i];
    // The old counts are taken out before the new ones are added. A word counted 5 times, with 2
    // before and 3 after, goes to 3 and then 6; one that has gone keeps its entry with a lower
    // count.
    avant.freqMots.PourChaqueElement([&](const sNoMotCateg& cle, unsigned int n) { s.freqMots[cle] -= n; });
    apres.freqMots.PourChaqueElement([&](const sNoMotCateg& cle, unsigned int n) { s.freqMots[cle] += n; });
    avant.freqEtymo.PourChaqueElement(
        [&](const diacro::InfoLangueIndex& cle, unsigned int n) { s.freqEtymo[cle] -= n; });
    apres.freqEtymo.PourChaqueElement(
        [&](const diacro::InfoLangueIndex& cle, unsigned int n) { s.freqEtymo[cle] += n; });
}

// An existing record is used again. The analysis is prepared only if the sentence will be
// analysed, but the record is made in both cases because completion and display need it.
void CtrlCorr::PreparePhrase(CellulePhrase* cellule, bool analysable)
{
    if (cellule == nullptr) return;
    Affichage* affichage = DonneAffichage(cellule);
    if (affichage == nullptr) {
        affichage = new Affichage(cellule, this);
        cellule->MetsResultat(affichage);
    }
    if (analysable) affichage->PrepareAnalyse();
}

// Skips the cells already analysed and hands out the first one that is not. The cell's mutex is
// taken while monMutex is held, so code holding a cell's mutex must not ask for monMutex.
bool CtrlCorr::DonneProchainePhrase(CellulePhrase** cellule, IterListe* curseur)
{
    monMutex.Verrouille();
    if (cellule != nullptr) *cellule = nullptr;
    while (maPhraseADistribuer != nullptr) {
        // Cells skipped because they are already analysed count as handed out too, so the count
        // follows progress through the list.
        ++monNbPhrasesDistribuees;
        CellulePhrase* candidate = maPhraseADistribuer;
        // The analysed flag is written by the worker that completes the cell,
        // under the cell's mutex: it is read under it too.
        const bool libre = !candidate->EstAnalysee();
        if (libre) {
            if (cellule != nullptr) *cellule = candidate;
            // The cursor is copied before it moves on: the copy must stand on the cell handed out,
            // as the backward walks for antecedents start from it.
            if (curseur != nullptr) *curseur = *monCurseur;
        }
        void* suivante = nullptr;
        if (!monCurseur->Suivant(&suivante)) suivante = nullptr;
        maPhraseADistribuer = static_cast<CellulePhrase*>(suivante);
        if (libre) {
            monMutex.Deverrouille();
            return true;
        }
    }
    monMutex.Deverrouille();
    return false;
}

// The list becomes the owner of the cell, which EnlevePhrases deletes. A hand-out that has already
// reached the end does not see the new cell until RecommenceDistribution runs.
void CtrlCorr::AjoutePhrase(CellulePhrase* cellule)
{
    if (cellule == nullptr) return;
    maListePhrases->AjouteFin(cellule);
    monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
}

// Gives null for a null cell, for one without a result and for a result of another kind, so
// callers must test it.
Affichage* CtrlCorr::DonneAffichage(const CellulePhrase* cellule)
{
    return cellule != nullptr ? dynamic_cast<Affichage*>(cellule->DonneResultat()) : nullptr;
}

std::int32_t CtrlCorr::DonneNbPhrasesDistribuees() const
{
    monMutex.Verrouille();
    const std::int32_t n = monNbPhrasesDistribuees;
    monMutex.Deverrouille();
    return n;
}

// ---------------------------------------------------------------------------
// Pairing records of the blocks of host text

void CtrlCorr::PrepareMarquesBloc(const char* texte, std::int32_t longueur, std::int32_t debut)
{
    // A block is known by its start offset, so preparing the same start again replaces its record.
    // The shared pool is not emptied here, since the other blocks' records use it too.
    auto it = std::find_if(mesBlocs.begin(), mesBlocs.end(), [debut](const Bloc& b) { return b.debut == debut; });
    if (it != mesBlocs.end()) {
        delete it->marques;
        mesBlocs.erase(it);
    }
    auto* marques = new Liste();
    try {
        AppaireMarquesTexte(marques, monTasMarques, texte, longueur, debut);
    } catch (...) {
        delete marques;
        throw;
    }
    // An invalid text gives an empty range, which no cell can fall into.
    const std::int32_t n = (texte == nullptr || longueur < 0) ? 0 : longueur;
    mesBlocs.push_back({debut, debut + n, marques});
}

void CtrlCorr::OublieMarques()
{
    for (Bloc& b : mesBlocs) delete b.marques;
    mesBlocs.clear();
    monTasMarques->Vide();
}

// Ranges exclude their end: a block at 100 with length 50 serves cells starting from 100 to 149. A
// cell outside the known blocks gets the general list.
Liste* CtrlCorr::DonneListeDelimiteurs(const CellulePhrase& cellule)
{
    for (const Bloc& b : mesBlocs)
        if (b.debut <= cellule.monDebut && cellule.monDebut < b.fin) return b.marques;
    return DonneListeDelimiteurs();
}

// Compares rather than subtracts, since a difference of two 32-bit positions could overflow.
int CtrlCorr::ComparePositions(std::int32_t a, std::int32_t b) const
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Stop

void CtrlCorr::AjouteCellule(CellulePhrase* cellule)
{
    if (cellule == nullptr) return;
    std::lock_guard<std::mutex> verrou(monMutexCellules);
    // Registering a cell twice has no effect. The registry only refers to its cells, so one must
    // be taken out with EnleveCellule before it is deleted, or ArreteTravailleurs would reach
    // freed memory.
    if (std::find(mesCellules.begin(), mesCellules.end(), cellule) == mesCellules.end()) mesCellules.push_back(cellule);
}

void CtrlCorr::EnleveCellule(CellulePhrase* cellule)
{
    std::lock_guard<std::mutex> verrou(monMutexCellules);
    mesCellules.erase(std::remove(mesCellules.begin(), mesCellules.end(), cellule), mesCellules.end());
}

void CtrlCorr::ArreteTravailleurs()
{
    // The flag is set before the waiters are woken: a worker woken earlier would find no stop and
    // go on. It is global, so it is seen by the workers of any controller.
    gArretAnalyse.store(true, std::memory_order_release);
    for (Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant)
        static_cast<CellulePhrase*>(c->donnee)->ReveilleAttente();
    // Registered cells may be outside the list, and a worker may be waiting on one of them, so
    // they are woken as well.
    std::lock_guard<std::mutex> verrou(monMutexCellules);
    for (CellulePhrase* c : mesCellules) c->ReveilleAttente();
}

void CtrlCorr::RelanceTravailleurs()
{
    gArretAnalyse.store(false, std::memory_order_release);
}

// ---------------------------------------------------------------------------
// Re-synchronisation

int CtrlCorr::ChercheSemblable(const char* nouveau, const std::vector<std::string>& anciennes, int depart, int borneMin,
                               int borneMax, bool tolerant)
{
    // Looks outward from the starting index, the lower side first: from 4 within 2 to 5 the order
    // is 4, 3, 5, 2. A start outside the bounds is allowed, the steps lead into them.
    if (nouveau == nullptr || anciennes.empty()) return -1;
    borneMin = std::max(borneMin, 0);
    borneMax = std::min<int>(borneMax, static_cast<int>(anciennes.size()) - 1);
    if (borneMin > borneMax) return -1;
    const auto longueur = static_cast<std::int32_t>(std::strlen(nouveau));
    CalculDifference difference;
    int essais = 0;
    const auto essaie = [&](int i) {
        const std::string& ancienne = anciennes[static_cast<std::size_t>(i)];
        difference.InitialiseOctets(ancienne.data(), static_cast<std::int32_t>(ancienne.size()), nouveau, longueur);
        // The loose test goes to the first three comparisons really made; indexes outside the
        // bounds don't use it up.
        const bool semblable = difference.SontSemblables(tolerant && essais < 3);
        ++essais;
        return semblable;
    };
    for (int ecart = 0; depart - ecart >= borneMin || depart + ecart <= borneMax; ++ecart) {
        const int avant = depart - ecart;
        if (avant >= borneMin && avant <= borneMax && essaie(avant)) return avant;
        const int apres = depart + ecart;
        if (ecart > 0 && apres >= borneMin && apres <= borneMax && essaie(apres)) return apres;
    }
    return -1;
}

// Returns for each new sentence the index of its old one, or -1. Equal texts are matched first;
// similarity is tried only when few matched and few remain.
std::vector<std::int32_t> CtrlCorr::ApparieListesPhrases(const std::vector<std::string>& anciennes,
                                                         const std::vector<std::string>& nouvelles)
{
    std::vector<const char*> a;
    std::vector<const char*> b;
    // These pointers belong to the strings received, which must not change while the difference
    // uses them.
    for (const std::string& s : anciennes) a.push_back(s.c_str());
    for (const std::string& s : nouvelles) b.push_back(s.c_str());
    std::vector<std::int32_t> correspondance(nouvelles.size(), -1);
    if (nouvelles.empty()) return correspondance;
    CalculDifference difference;
    difference.InitialiseAvecComparaison(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                         static_cast<std::int32_t>(b.size()), ComparaisonChaines);
    difference.DonneCorrespondance(correspondance.data());
    const auto trouvees = static_cast<std::size_t>(
        std::count_if(correspondance.begin(), correspondance.end(), [](std::int32_t i) { return i >= 0; }));
    const std::size_t restantes = nouvelles.size() - trouvees;
    // A whole-number test for less than 30 percent. With 1 match in 4, 10 < 12 and three remain,
    // so the search runs; with 1 in 3, 10 < 9 fails and the rest stay unmatched.
    if (trouvees * 10 < nouvelles.size() * 3 && restantes <= 3) {
        std::vector<bool> prises(anciennes.size(), false);
        for (std::int32_t i : correspondance)
            if (i >= 0) prises[static_cast<std::size_t>(i)] = true;
        for (std::size_t j = 0; j < nouvelles.size(); ++j) {
            if (correspondance[j] >= 0) continue;
            const int i = ChercheSemblable(nouvelles[j].c_str(), anciennes, static_cast<int>(j), 0,
                                           static_cast<int>(anciennes.size()) - 1, false);
            // An old sentence serves only once. If the nearest similar one is taken, the new
            // sentence stays unmatched and no farther one is tried.
            if (i >= 0 && !prises[static_cast<std::size_t>(i)]) {
                correspondance[j] = i;
                prises[static_cast<std::size_t>(i)] = true;
            }
        }
    }
    return correspondance;
}

void CtrlCorr::LanceAnalyse()
{
    // The current controller is remembered so that it can be handed back at the end; if it is this
    // one, null is kept instead.
    monCtrlAvantAnalyse = DonneCtrlCourant();
    if (monCtrlAvantAnalyse == this) monCtrlAvantAnalyse = nullptr;
    // The hand-out must be reset before the work is launched, because workers draw from it at
    // once.
    RecommenceDistribution();
    // Served first: a worker the pool adds for it goes to the hand-out as
    // soon as its analyser is made, without waiting to be woken.
    LanceTravail(this);
    AgrandisTravailleurs(plat::NbProcesseurs());
}

// The saved controller is cleared before it is passed on, so a second call hands over null and not
// an old pointer.
void CtrlCorr::AttendsFinAnalyse()
{
    CtrlCorr* precedent = monCtrlAvantAnalyse;
    monCtrlAvantAnalyse = nullptr;
    FinisTravail(precedent);
}
