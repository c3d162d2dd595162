// The control of the parse of one sentence: the agenda sweeps over the chart
// under a falling weight threshold, the recovery schedule when the agenda
// runs dry, the complete analyses, and the choice of a partial analysis (the
// best cover of the sentence) when no complete one was found.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/Contrat.h"
#include "engine/lexicon/CodesCategories.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/AppuisDetections.h"
#include "engine/parse/ChoixHomophones.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/MemoNoeuds.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableHomophones.h"
#include "engine/words/typDetection.h"

namespace {

constexpr uint8_t kSeuils[6] = {112, 96, 76, 57, 32, 19};
constexpr uint8_t kSeuilsEtapes[11] = {57, 57, 57, 57, 57, 32, 32, 19, 19, 19, 19};
// The steps of work counted for each node of a complete analysis.
constexpr uint32_t kTravailParNoeudAnalyse = 10;
constexpr float kFacteursTour[11] = {1.0f, 0.8f, 0.7f, 0.5f, 0.4f, 0.4f, 0.3f, 0.3f, 0.2f, 0.2f, 0.2f};

SArbre* Noeud(Cellule* c)
{
    return static_cast<SArbre*>(c->donnee);
}

bool ValideArbreCouverture(SArbre* n)
{
    const ServicesAnalyseur& s = DonneServicesAnalyseur();
    return s.valideArbre != nullptr ? s.valideArbre(n) : ValideArbre(n);
}

bool EstProposition(const Mot* m)
{
    return EstPropositionDeLecture(m);
}

// A guess of the spelling lookup over several tokens, each of which the
// chart reads exactly, stands for no unknown word: it is a proposal like
// the others («Trois chats» read as the name «Trois Chad»).
bool EstDevinetteSurMotsConnus(const Mot* m, const std::vector<bool>& exacts)
{
    if (m == nullptr || m->DonneEcart() <= 0 || !m->ADrapeauMorpho0()) return false;
    const int debut = m->DonneDebut();
    const int fin = m->DonneFin();
    if (debut < 0 || fin - debut < 2 || static_cast<std::size_t>(fin) > exacts.size()) return false;
    for (int j = debut; j < fin; ++j)
        if (!exacts[static_cast<std::size_t>(j)]) return false;
    return true;
}

// Whether a node holds a proposal over a token where the chart also holds
// an exact reading: the dictionary's reading of the text comes before a
// correction of it, in a cover as in a complete analysis. The chart's nodes
// share their children: each node is judged once and its answer kept for
// the nodes built on it.
// With `admetsHomophones`, the reading a homophone row laid over the text's
// word is no proposal: it competes with the text's (ChoixHomophones.h); with
// `admise`, that one reading alone is none.
class PropositionsEvincees {
public:
    // `reponses`: the memo of the answers, empty (the caller's, which may
    // reuse its table from one use to the next).
    PropositionsEvincees(const std::vector<bool>& exacts, MemoNoeuds<bool>& reponses, bool admetsHomophones = false,
                         const Mot* admise = nullptr)
        : mesExacts(exacts), mesReponses(reponses), monAdmise(admise), sontHomophonesAdmis(admetsHomophones)
    {}
    bool Contient(const SArbre* n)
    {
        if (const bool* vu = mesReponses.Cherche(n)) return *vu;
        bool contient = false;
        const Mot* m = n->DonneNoyau();
        if (EstProposition(m) && m->DonneDebut() >= 0 && static_cast<std::size_t>(m->DonneDebut()) < mesExacts.size() &&
            mesExacts[static_cast<std::size_t>(m->DonneDebut())] && m != monAdmise &&
            !(sontHomophonesAdmis && EstLectureHomophone(m)))
            contient = true;
        if (EstDevinetteSurMotsConnus(m, mesExacts)) contient = true;
        const typFils* fils = n->DonneEntrees();
        for (int i = 0; i < n->DonneNbFils() && !contient; ++i)
            contient = fils[i].monFils != nullptr && Contient(fils[i].monFils);
        mesReponses.Mets(n, contient);
        return contient;
    }

private:
    const std::vector<bool>& mesExacts;
    MemoNoeuds<bool>& mesReponses;
    const Mot* monAdmise;
    bool sontHomophonesAdmis;
};

// Whether the tree takes a reading that a homophone row laid over the text's
// word; the readings met are added to `lectures` (once each) when given.
bool PrendHomophone(const SArbre* n, std::vector<Mot*>* lectures, int profondeur = 0)
{
    if (n == nullptr || profondeur > 256) return false;
    bool prend = false;
    // A node's head is no child of it: each node's head is read.
    Mot* m = n->DonneNoyau();
    if (EstLectureHomophone(m)) {
        prend = true;
        if (lectures != nullptr && std::find(lectures->begin(), lectures->end(), m) == lectures->end())
            lectures->push_back(m);
    }
    for (int i = 0; i < n->DonneNbFils() && (!prend || lectures != nullptr); ++i)
        prend = PrendHomophone(n->DonneEntrees()[i].monFils, lectures, profondeur + 1) || prend;
    return prend;
}

// The tokens in [f, t) where an exact reading starts (a leaf without
// distance that is no proposal), indexed by token from 0.
std::vector<bool> JetonsExacts(Liste* const* debuts, int f, int t)
{
    std::vector<bool> exacts(static_cast<std::size_t>(t), false);
    for (int i = f; i < t; ++i)
        if (debuts[i] != nullptr)
            for (Cellule* c = debuts[i]->Debut; c != nullptr && !exacts[static_cast<std::size_t>(i)]; c = c->suivant) {
                const SArbre* n = Noeud(c);
                exacts[static_cast<std::size_t>(i)] = n->DonneNbFils() == 0 && n->DonneNoyau() != nullptr &&
                                                      n->DonneNoyau()->DonneEcart() == 0 &&
                                                      !EstProposition(n->DonneNoyau());
            }
    return exacts;
}

// Score of a node in the cover: trunc(w × k) × span.
float ScoreCouverture(SArbre* n)
{
    float w = n->DonnePoids();
    if ((n->DonneMarques() & SArbre::kMarqueRefuse) != 0) w = static_cast<float>(static_cast<int>(0.7f * w));
    const int tour = n->DonneTour() < 11 ? n->DonneTour() : 10;
    return static_cast<float>(static_cast<int>(w * kFacteursTour[tour])) *
           static_cast<float>(n->DonneFin() - n->DonneDebut());
}

// Fills the gaps that the accepted nodes of a cover (in token order) leave
// in [f, t): every node of two tokens or more that lies inside a gap and
// passes `valide` is a candidate, in decreasing cover score (between equal
// scores the later start token first, and in a start list the later node
// first, as the best node of a token is chosen); a candidate overlapping
// none accepted is accepted. A single word accepted because it was the best
// node of its token does not bound a gap: a candidate of a higher score than
// each such word it overlaps would have come before them in the choice of
// the best nodes, so it takes their place (a verb's word kept alone must
// not keep out the node that attaches its subject and object). `lus`
// counts the nodes read.
template <typename Valide>
void RemplisLacunesCouverture(Liste* const* debuts, std::vector<SArbre*>& acceptes, int f, int t, Valide& valide,
                              uint32_t& lus)
{
    struct Candidat {
        SArbre* noeud;
        float score;
    };
    // The accepted nodes that bound the gaps, and the words accepted alone.
    std::vector<SArbre*> bornes;
    std::vector<Candidat> mots;
    for (SArbre* a : acceptes)
        if (a->DonneFin() - a->DonneDebut() >= 2)
            bornes.push_back(a);
        else
            mots.push_back({a, ScoreCouverture(a)});
    std::vector<SArbre*> ajoutes;
    std::vector<const SArbre*> remplaces;
    int debutLacune = f;
    for (std::size_t k = 0; k <= bornes.size(); ++k) {
        const int finLacune = k < bornes.size() ? bornes[k]->DonneDebut() : t;
        if (finLacune - debutLacune >= 2) {
            std::vector<Candidat> candidats;
            for (int i = finLacune - 1; i >= debutLacune; --i) {
                if (debuts[i] == nullptr) continue;
                std::vector<Candidat> jeton;
                for (Cellule* c = debuts[i]->Debut; c != nullptr; c = c->suivant, ++lus) {
                    SArbre* n = Noeud(c);
                    if (n->DonneFin() > finLacune || n->DonneFin() - n->DonneDebut() < 2 || !valide(n)) continue;
                    jeton.push_back({n, ScoreCouverture(n)});
                }
                candidats.insert(candidats.end(), jeton.rbegin(), jeton.rend());
            }
            std::stable_sort(candidats.begin(), candidats.end(),
                             [](const Candidat& a, const Candidat& b) { return a.score > b.score; });
            const std::size_t largeur = static_cast<std::size_t>(finLacune - debutLacune);
            std::vector<bool> occupes(largeur, false);
            // The word accepted alone at each token of the gap, if any.
            std::vector<const Candidat*> seuls(largeur, nullptr);
            for (const Candidat& m : mots)
                if (m.noeud->DonneDebut() >= debutLacune && m.noeud->DonneDebut() < finLacune)
                    seuls[static_cast<std::size_t>(m.noeud->DonneDebut() - debutLacune)] = &m;
            for (const Candidat& c : candidats) {
                const int d = c.noeud->DonneDebut() - debutLacune;
                const int e = c.noeud->DonneFin() - debutLacune;
                bool chevauche = false;
                for (int j = d; j < e && !chevauche; ++j) {
                    const std::size_t u = static_cast<std::size_t>(j);
                    chevauche = occupes[u] || (seuls[u] != nullptr && seuls[u]->score >= c.score);
                }
                if (chevauche) continue;
                for (int j = d; j < e; ++j) {
                    const std::size_t u = static_cast<std::size_t>(j);
                    occupes[u] = true;
                    if (seuls[u] != nullptr) {
                        remplaces.push_back(seuls[u]->noeud);
                        seuls[u] = nullptr;
                    }
                }
                ajoutes.push_back(c.noeud);
            }
        }
        if (k < bornes.size()) debutLacune = bornes[k]->DonneFin();
    }
    if (ajoutes.empty()) return;
    if (!remplaces.empty())
        acceptes.erase(std::remove_if(acceptes.begin(), acceptes.end(),
                                      [&](const SArbre* a) {
                                          return std::find(remplaces.begin(), remplaces.end(), a) != remplaces.end();
                                      }),
                       acceptes.end());
    acceptes.insert(acceptes.end(), ajoutes.begin(), ajoutes.end());
    std::sort(acceptes.begin(), acceptes.end(),
              [](const SArbre* a, const SArbre* b) { return a->DonneDebut() < b->DonneDebut(); });
}

// Whether the start list holds a reading as the text writes it, over the
// same tokens as `m`, of the same sort: the same category, or a verb where
// `m` is a verb («ai» and «être»). A cover tells a word from its homophone
// only by the pieces each builds, and readings of one sort build the same.
// A demonstrative and a possessive determiner («ces» and «ses») are of two
// sorts: they build the same pieces, so the cover's margin of pieces never
// takes the other one, but the words beside may ask for it alone («ses
// jours-ci»: AppuiLocalHomophone, AppuiFortHomophone).
bool LectureDeMemeSorte(const Liste* debuts, const Mot* m)
{
    const auto sorteDeterminant = [](const Mot* x) {
        return x->EstLexie(lexie::ceDeterminant) ? 1 : (x->EstLexie(lexie::son) ? 2 : 0);
    };
    const int sorte = m->DonneCategorie() == codes_categories::kDeterminant ? sorteDeterminant(m) : 0;
    for (const Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* n = static_cast<const SArbre*>(c->donnee);
        const Mot* r = n->DonneNbFils() == 0 ? n->DonneNoyau() : nullptr;
        if (r == nullptr || r == m || r->DonneDebut() != m->DonneDebut() || r->DonneFin() != m->DonneFin() ||
            r->DonneEcart() != 0 || EstProposition(r))
            continue;
        if (sorte != 0 && r->DonneCategorie() == m->DonneCategorie() && sorteDeterminant(r) == 3 - sorte) continue;
        if (r->DonneCategorie() == m->DonneCategorie() || (r->EstVerbe() && m->EstVerbe())) return true;
    }
    return false;
}

// Whether a reading of the start list `debuts` competes with the text's: a
// reading that a homophone row laid in place of one word by one word (a
// row that reads the word as two, «deux» as «d’» and «eux», or takes the
// next word in, gives pieces that no longer stand for the text's words),
// of another sort than the text's readings there.
bool EstLectureEnConcurrence(const Liste* debuts, const Mot* m)
{
    const LigneHomophone* ligne = LigneDeLectureHomophone(m);
    return ligne != nullptr && ligne->secondEnsemble == 0 && ligne->categorieSuivant == 0 &&
           !LectureDeMemeSorte(debuts, m);
}

// Whether the node holds the reading as one of its words: its head (a
// node's head is no child of it) or a word of a child.
bool TientLecture(const SArbre* n, const Mot* m, int profondeur = 0)
{
    if (n == nullptr || profondeur > 256 || n->DonneDebut() > m->DonneDebut() || n->DonneFin() < m->DonneFin())
        return false;
    if (n->DonneNoyau() == m) return true;
    for (int i = 0; i < n->DonneNbFils(); ++i)
        if (TientLecture(n->DonneEntrees()[i].monFils, m, profondeur + 1)) return true;
    return false;
}

// Whether a node of the chart of two tokens or more holds the reading.
bool EstLectureJointe(Liste* const* debuts, const Mot* m)
{
    for (int i = 0; i <= m->DonneDebut(); ++i)
        for (Cellule* c = debuts[i] != nullptr ? debuts[i]->Debut : nullptr; c != nullptr; c = c->suivant) {
            const SArbre* n = Noeud(c);
            if (n->DonneFin() >= m->DonneFin() && n->DonneFin() - n->DonneDebut() >= 2 && TientLecture(n, m))
                return true;
        }
    return false;
}

}  // namespace

const std::vector<bool>& Analyseur::JetonsExactsPhrase()
{
    if (!sontJetonsExactsAJour) {
        mesJetonsExacts = JetonsExacts(mesDebuts, 0, monNbJetons);
        sontJetonsExactsAJour = true;
    }
    return mesJetonsExacts;
}

void Analyseur::RetourAuPremierSeuil()
{
    monIndiceSeuil = 0;
    monSeuil = kSeuils[0];
}

namespace {

// Whether the node is on the list, read to its end (a no-value cell does not
// stop the walk) and without moving the list's cursor.
bool ContientNoeud(const Liste* liste, const SArbre* noeud)
{
    if (liste == nullptr) return false;
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
        if (c->donnee == noeud) return true;
    return false;
}

// The nodes of a coordination list that end at a token (a further cell's
// partners on the left, see Analyse): the values other than no-value cells,
// coordinations all (RangeConjointComplete), whose ends are those of their
// filing, kept in an open-addressing table of twice their number or more.
// Read once for a cell, with the list's length and first cell then: a list
// that grew since answers no more (EstAJour), and its node is asked of the
// list itself. The table's storage is kept from one cell to the next.
struct PartenairesFinissant {
    void Lis(const Liste* liste, int fin)
    {
        maListe = liste;
        mesNoeuds.clear();
        if (liste == nullptr) return;
        maPremiere = liste->Debut;
        maGrandeur = liste->Grandeur;
        for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            if (EstSansValeur(c->donnee)) continue;
            const SArbre* n = static_cast<const Coordonnant*>(c->donnee);
            if (n->DonneFin() == fin) mesNoeuds.push_back(n);
        }
        std::size_t taille = 8;
        while (taille < 2 * mesNoeuds.size()) taille *= 2;
        maTable.assign(taille, nullptr);
        monMasque = taille - 1;
        for (const SArbre* n : mesNoeuds) {
            std::size_t i = Place(n);
            while (maTable[i] != nullptr && maTable[i] != n) i = (i + 1) & monMasque;
            maTable[i] = n;
        }
    }
    bool EstAJour(const Liste* liste) const
    {
        return liste == maListe && liste != nullptr && liste->Grandeur == maGrandeur && liste->Debut == maPremiere;
    }
    bool Tient(const SArbre* noeud) const
    {
        if (mesNoeuds.empty()) return false;
        for (std::size_t i = Place(noeud); maTable[i] != nullptr; i = (i + 1) & monMasque)
            if (maTable[i] == noeud) return true;
        return false;
    }
    std::size_t Place(const SArbre* n) const
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(n) >> 4) * 0x9E3779B97F4A7C15ULL >> 40) &
               monMasque;
    }

    const Liste* maListe = nullptr;
    const Cellule* maPremiere = nullptr;
    int32_t maGrandeur = 0;
    std::size_t monMasque = 0;
    std::vector<const SArbre*> mesNoeuds;
    std::vector<const SArbre*> maTable;
};

std::atomic<bool> gListesCoordinationLues{true};
thread_local uint64_t tNbListesCoordinationLues = 0;

}  // namespace

void Analyseur::MetsListesCoordinationLues(bool lues)
{
    gListesCoordinationLues.store(lues, std::memory_order_relaxed);
}

uint64_t Analyseur::DonneNbListesCoordinationLues()
{
    return tNbListesCoordinationLues;
}

bool Analyseur::ListeTientNoeud(Liste* liste, const SArbre* noeud, PartenairesLus** lues)
{
    if (liste == nullptr) return false;
    // A coordination list only grows at its end, by the coordinations that
    // complete its node (RangeConjointComplete, never a no-value cell): the
    // cells read so far are all of its cells once its length and its first
    // cell are those of their reading. A further cell of a clause is tried
    // with every node that ends at its start, each asked of the clause's
    // list, and each cell of a clause's start list with every further cell
    // on its right: a walk of the list each time, tens of cells long in
    // sentences of many coordinations. The map's entries stay where they are
    // while it grows: one found is kept for the calls that follow on its
    // list.
    if (gListesCoordinationLues.load(std::memory_order_relaxed)) {
        PartenairesLus& lus = lues != nullptr && *lues != nullptr ? **lues : LusDe(liste);
        if (lues != nullptr) *lues = &lus;
        if (lus.grandeur != liste->Grandeur || lus.premiere != liste->Debut) LisPartenaires(liste, lus);
        if (!lus.arretee) {
            ++tNbListesCoordinationLues;
            return lus.places.find(noeud) != lus.places.end();
        }
    }
    return ContientNoeud(liste, noeud);
}

uint8_t Analyseur::Analyse()
{
    PartenairesFinissant partenaires;
    for (;;) {
        // 1. One sweep: at most one waiting node per start token.
        for (monCurseur = 0; monCurseur < monNbJetons; ++monCurseur) {
            Liste* l = mesDebuts[monCurseur];
            if (l == nullptr) continue;
            Cellule* c = mesDerniersTraites[monCurseur] != nullptr ? mesDerniersTraites[monCurseur]->suivant : l->Debut;
            if (c == nullptr) continue;
            SArbre* p = Noeud(c);
            // A start list holds the nodes that start at its token: the
            // left partners are read at that index.
            ELVORIN_CONTRAT(p->DonneDebut() == monCurseur);
            if (p->DonnePoids() < monSeuil) continue;
            MarqueTraite(monCurseur, c);
            if (p->DonnePoids() < monPoidsMin) continue;
            estCombinaisonAjoutee = estRafraichissementDemande = estRetraitRequis = estReadmissionRequise = 0;
            const int e = p->DonneFin();
            // A further cell of a completed clause filed again for a
            // coordination h (RangeConjointComplete: the clause, no
            // coordination, already has a cell in its start list, before
            // this one, and is now on a list L holding h). Its pairs were
            // tried at that cell, or will be, and what the filing changed is
            // L; a pair tried again with the same nodes gives the nodes of
            // its first trial, found equal and not filed. L changes the
            // answer only in the pairs (k, p) with k on L:
            // - with L set, p as a dependant passes TesteCoordination only
            //   under a head k on the left, as its conjunct, with k on L; p
            //   as a head only on the left, and no more often than with no
            //   list (the node built inherits L, which node equality does
            //   not read). The rule conditions read a dependant's list only
            //   once that test is passed.
            // - the completion of a coordination k's gapped conjunct reads
            //   its dependant's list, and runs only for a coordination on
            //   the left: p, no coordination, is never its k.
            // So the cell is tried only with the nodes of L ending at its
            // start, in the order and at the time it would be with all, and
            // goes no second time to the end list; the right partners' walk
            // of another node passes it (the pair is tried at the first
            // cell) but for a coordination on the clause's list, whose pair
            // may run the completion again. (Over the correct and error
            // corpora, no pair so left out ever filed a node when tried.)
            const bool rerangee = !mesCellulesRerangees.empty() && mesCellulesRerangees.count(c) != 0;
            // Partners on the right: the processed nodes starting at p's end.
            if (!rerangee && e < kNbPositions && mesDebuts[e] != nullptr) {
                Cellule* r = mesDebuts[e]->Debut;
                // The further cells of one clause filed again share its list
                // (and the nodes built on a head inherit the head's): the
                // last answer holds for the same list at the same length and
                // first cell, p being the same.
                const Liste* listeVue = nullptr;
                const Cellule* premiereVue = nullptr;
                int32_t grandeurVue = 0;
                bool tenueVue = false;
                const auto tientCoordination = [&](Liste* liste) {
                    if (liste == nullptr) return false;
                    if (liste == listeVue && liste->Grandeur == grandeurVue && liste->Debut == premiereVue &&
                        gListesCoordinationLues.load(std::memory_order_relaxed)) {
                        ++tNbListesCoordinationLues;
                        return tenueVue;
                    }
                    tenueVue = ListeTientNoeud(liste, p);
                    listeVue = liste;
                    grandeurVue = liste->Grandeur;
                    premiereVue = liste->Debut;
                    return tenueVue;
                };
                for (int i = 0; i < mesNbTraites[e] && r != nullptr; ++i, r = r->suivant) {
                    if (Noeud(r)->DonnePoids() < monPoidsMin) break;
                    if (!mesCellulesRerangees.empty() && mesCellulesRerangees.count(r) != 0 &&
                        !(p->EstCoordination() && tientCoordination(Noeud(r)->DonnePartenairesPermis())))
                        continue;
                    EssaiePaire(p, Noeud(r));
                    if (const uint8_t t = VerifieTempsParIntervalles(); t != 0) return t;
                }
            }
            // Partners on the left: the processed nodes ending at p's start.
            if (mesFins[p->DonneDebut()] != nullptr) {
                // The cells read of the cell's list, kept while the list is
                // the same.
                const Liste* listeLue = nullptr;
                PartenairesLus* lues = nullptr;
                // A further cell's partners are the nodes of its list that
                // end at its start (PartenairesFinissant): a few dozen at
                // most, against every processed node ending there, which a
                // sentence of many readings counts by the thousand. The walk
                // keeps its order and its stop on weight, and asks each node
                // of those; the list is asked itself once a pair tried made
                // it grow. With none of them, no pair is tried, nothing can
                // make the list grow, and the walk is left out (one answer
                // of the list read).
                const bool parPartenaires = rerangee && gListesCoordinationLues.load(std::memory_order_relaxed);
                if (parPartenaires) partenaires.Lis(p->DonnePartenairesPermis(), p->DonneDebut());
                const bool sansPartenaire = parPartenaires && partenaires.mesNoeuds.empty();
                if (sansPartenaire) ++tNbListesCoordinationLues;
                for (Cellule* q = sansPartenaire ? nullptr : mesFins[p->DonneDebut()]->Debut; q != nullptr;
                     q = q->suivant) {
                    if (Noeud(q)->DonnePoids() < monPoidsMin) break;
                    if (parPartenaires && partenaires.EstAJour(p->DonnePartenairesPermis())) {
                        ++tNbListesCoordinationLues;
                        if (!partenaires.Tient(Noeud(q))) continue;
                    } else if (rerangee) {
                        Liste* liste = p->DonnePartenairesPermis();
                        if (liste != listeLue) {
                            listeLue = liste;
                            lues = nullptr;
                        }
                        if (!ListeTientNoeud(liste, Noeud(q), &lues)) continue;
                    }
                    EssaiePaire(Noeud(q), p);
                    if (const uint8_t t = VerifieTempsParIntervalles(); t != 0) return t;
                }
            }
            if (!rerangee && e < kNbPositions) InsereSelonPoids(mesFins[e], p, nullptr, mesAttentesFins[e]);
            ++monNbTraitesBalayage;
            if (gArretAnalyse.load(std::memory_order_acquire)) return kAnalyseInterrompue;
            if (const uint8_t t = VerifieTempsParIntervalles(); t != 0) return t;
        }
        // 2. End of a sweep.
        if (!estTerminee) {
            if (const uint8_t t = VerifieTemps(); t != 0) return t;
            if (monNbTraitesBalayage == 0) {
                const uint8_t r = EtapeSuivante();
                if (r == kAnalyseEtapesFinies)
                    estTerminee = 1;
                else if (r != 0)
                    return r;
            }
        }
        // 3.
        monCurseur = 0;
        monNbTraitesBalayage = 0;
        if (estTerminee) return kAnalyseFinie;
    }
}

uint8_t Analyseur::EtapeSuivante()
{
    // 1. Ellipsis completion first.
    if (monEtape == 0 && monIndiceSeuil <= 1) {
        const int32_t avant = monNbNoeuds;
        const uint8_t r = CompleteEllipse(nullptr, nullptr, nullptr);
        if (r != 0) return r;
        monNbNoeudsCompletion = avant;
        if (monNbNoeuds != avant) {
            RetourAuPremierSeuil();
            return 0;
        }
    }
    // 2. A best analysis and nothing more to lower.
    if (maMeilleureAnalyse != nullptr && monSeuil <= monPoidsMin) return kAnalyseEtapesFinies;
    // 3. Lower the threshold to the step's, or run the next step.
    for (uint8_t b = monEtape; b <= 10; b = monEtape) {
        if (kSeuilsEtapes[b] != monSeuil) {
            if (monIndiceSeuil + 1 < 6) {
                ++monIndiceSeuil;
                monSeuil = kSeuils[monIndiceSeuil];
                return 0;
            }
            // The threshold cannot fall below the last value: run the step.
        }
        monEtape = static_cast<uint8_t>(b + 1);
        uint8_t succes = 0;
        switch (b) {
            case 0: succes = AjouteReserve(0); break;
            case 5: succes = AjouteReserve(1); break;
            case 1: succes = ChercheRepetitions(); break;
            case 2:
            case 4:
            case 6: succes = RelacheCombinaisons(); break;
            case 3: succes = EmballeSegments(); break;
            case 7:
            case 8:
            case 9: {
                if (b == 7) maPosRecuperation = -1;
                if (estRecuperationBloquee) break;
                int fin = -1;
                for (int i = maPosRecuperation + 1; i < monNbJetons && fin < 0; ++i) {
                    if (mesDebuts[i] == nullptr || mesDebuts[i]->Debut == nullptr) continue;
                    for (Cellule* c = mesDebuts[i]->Debut; c != nullptr; c = c->suivant)
                        if (Noeud(c)->DonneFin() > fin) fin = Noeud(c)->DonneFin();
                }
                maPosRecuperation = fin;
                if (fin <= 0 || fin >= monNbJetons) return kAnalyseEtapesFinies;
                // The re-analysis around the token belongs to the lexical stage.
                succes = RecupereAutour(fin);
                break;
            }
            default: return kAnalyseEtapesFinies;
        }
        if (succes != 0) {
            if (b == 2 || b == 3 || b == 4 || b == 6) monEtape = b;
            RetourAuPremierSeuil();
            return 0;
        }
    }
    return kAnalyseEtapesFinies;
}

namespace {

// Whether the sentence passes may still let a complete analysis be accepted,
// that is leave it heavier than 18. Passes that never make the root heavier
// (PassesPhrase::racineJamaisAlourdie, run as installed, no service in their
// place), followed by the subtree factor, which only ever lowers it, cannot
// lift a tree that the validation left at 18 or less: it is refused whatever
// they find, so they are not run. Nothing they would do outlives such an
// analysis: a refused analysis is neither reported nor the best one, the
// marks of its nodes and the state of their head words are put back after
// it (RestaureEtatArbre) and its anaphora candidates dropped, and the list of
// refused analyses only serves the equal-node search, which reads no weight.
// The only traces they left were the work counted by the reading searches of
// their rules and the links to earlier cells whose antecedents they used,
// which the cell no longer depends on through an analysis that reads none.
bool PassesPeuventAccepter(const SArbre* n, const ServicesAnalyseur& s)
{
    return n->DonnePoids() > 18 || s.appliqueReglesPhrase != nullptr || !DonnePassesPhrase().racineJamaisAlourdie;
}

}  // namespace

void Analyseur::TraiteAnalyseComplete(SArbre* n)
{
    TraiteAnalyseComplete(n, false);
}

void Analyseur::TraiteAnalyseComplete(SArbre* n, bool admetsHomophones)
{
    const ServicesAnalyseur& s = DonneServicesAnalyseur();
    // The sentence rules and the report ask the settings for every node: the
    // thread's analyser, its lexical analyser and the settings it took for
    // the sentence stay as they are until the analysis is done.
    const ReglagesPredicatsFixes reglages;
    // 1.
    n->SauveEtatArbre(monTas.get(), true);
    const int nbNoeuds = n->CompteNoeuds(nullptr);
    // The sentence passes walk the tree several times over (a node costs
    // about as much as ten pairs tried), and a reported analysis takes its
    // place among those the controller already keeps for the sentence.
    CompteTravail(kTravailParNoeudAnalyse * static_cast<uint32_t>(1 + nbNoeuds) + monNbAnalysesReportees);
    estEnPasseRegles = 1;
    const uint8_t w0 = n->DonnePoids();
    Liste* detections = NouvelleListe();
    // 2.
    // An analysis that puts a spelling proposal where the text has an exact
    // reading is refused, as in the cover: the text's word is never replaced
    // by a proposal the rules cannot tell from it.
    // The memo of the proposal search is emptied for each analysis (the
    // heads of its nodes are read as they are now) but keeps its table: a
    // sentence's analyses are of like sizes.
    thread_local MemoNoeuds<bool> tReponsesEvincees(256);
    tReponsesEvincees.Vide(static_cast<std::size_t>(1 + nbNoeuds));
    bool accepte = false;
    // An analysis that a homophone's reading alone keeps out is set aside
    // for the choice at the end of the parse (ChoixHomophones.h); the parse
    // goes on as for a refused one.
    const bool evincee = PropositionsEvincees(JetonsExactsPhrase(), tReponsesEvincees).Contient(n);
    if (evincee && !admetsHomophones) {
        tReponsesEvincees.Vide(static_cast<std::size_t>(1 + nbNoeuds));
        if (!PropositionsEvincees(JetonsExactsPhrase(), tReponsesEvincees, true).Contient(n) &&
            std::find(mesAnalysesHomophones.begin(), mesAnalysesHomophones.end(), n) == mesAnalysesHomophones.end())
            mesAnalysesHomophones.push_back(n);
    }
    // Where the words beside a homophone's reading leave the text's no
    // place, no analysis that keeps the text's word is accepted either
    // (HomophoneAppuiFort).
    if ((!evincee || admetsHomophones) && (admetsHomophones || !HomophoneAppuiFort()) &&
        (s.estAnalyseComplete == nullptr || s.estAnalyseComplete(n)) && ValidePhraseAnalyse(n, true) &&
        PassesPeuventAccepter(n, s)) {
        AppliqueReglesAnalyse(n, true, detections);
        accepte = n->AppliqueFacteurSousArbre() && n->DonnePoids() > 18;
    }
    if (accepte) {
        // 3.
        if (maMeilleureAnalyse == nullptr || maMeilleureAnalyse->DonnePoids() < n->DonnePoids()) {
            maMeilleureAnalyse = n;
            monPoidsMin = n->DonnePoids() < 31 ? 19 : static_cast<uint8_t>(n->DonnePoids() - 12);
        }
        if (n->DonnePoids() >= monPoidsMin && monCtrlCorr != nullptr) {
            // The sentence rules may have made the tree heavier: the ratio
            // is capped at a byte's largest value instead of wrapping.
            const uint8_t rapport =
                w0 == 0 ? 128
                        : static_cast<uint8_t>(std::min(static_cast<uint32_t>(n->DonnePoids()) * 128u / w0, 255u));
            // The cell keeps the descriptions of a reported analysis.
            RemetAntecedentsAnalyse(maCellule);
            // The detections whose evidence fails are held back here, the
            // one place for every rule (AppuisDetections.h).
            RetiensDetectionsSurAppuis(n, true, mesDebuts, monNbJetons);
            monCtrlCorr->AjouteAnalyse(maCellule, n, 0, detections, rapport);
            ++monNbAnalysesReportees;
            detections = nullptr;
        }
        AjouteIndexe(mesAnalysesCompletes, monIndexCompletes, n);
    } else if (!admetsHomophones) {
        // 4. (A set-aside analysis weighed again is on the list already.)
        AjouteIndexe(mesAnalysesRejetees, monIndexRejetees, n);
    }
    // 5.
    estEnPasseRegles = 0;
    n->RestaureEtatArbre();
    OublieAnaphoresDesMots(n, mesAnaphores);
    VideAnaphores(&mesAnaphores);
}

void Analyseur::ChoisitAnalyse()
{
    // 1. The controller dropped every analysis it was given: take back the
    // ones set aside and the best of them.
    if (monCtrlCorr != nullptr && maCellule != nullptr && monCtrlCorr->DonneNbAnalysesEnregistrees(maCellule) == 0) {
        monCtrlCorr->RestaureAnalysesMisesDeCote(maCellule);
        MetsAJourMeilleure();
    }
    // 2. A complete analysis that keeps the text's reading wins over those
    // set aside for a homophone's reading; without one, the heaviest of
    // those the sentence passes accept is the analysis.
    if (maMeilleureAnalyse != nullptr) {
        if (!mesAnalysesHomophones.empty()) CompteChoixHomophone(ChoixHomophone::kRefusCompleteTexte);
        return;
    }
    // 3. The best cover (the text's), or the best one that takes a
    // homophone's reading where it joins the sentence clearly better.
    ReintegreNoeudsRefuses();
    std::vector<SArbre*> morceaux;
    SArbre* c = ConstruisCouverture(0, monNbJetons, &morceaux);
    if (ChoisitAnalyseHomophone(morceaux)) return;
    if (c != nullptr) c = ChoisitCouvertureHomophone(c, morceaux);
    if (c != nullptr) ReporteAnalysePartielle(c, false, true);
}

bool Analyseur::ChoisitAnalyseHomophone(const std::vector<SArbre*>& morceauxTexte)
{
    if (mesAnalysesHomophones.empty()) return false;
    std::vector<SArbre*> analyses;
    // An analysis joins the whole sentence: it is one piece against the
    // text's cover, and its weight stands for the score margin (the cover
    // score of an analysis found in a late round of the agenda is no measure
    // of its fit).
    for (SArbre* n : mesAnalysesHomophones) {
        std::vector<Mot*> prises;
        PrendHomophone(n, &prises);
        bool enConcurrence = !prises.empty();
        for (const Mot* m : prises)
            enConcurrence = enConcurrence && EstLectureEnConcurrence(mesDebuts[m->DonneDebut()], m);
        // Readings whose words beside leave the text's no place need no
        // margin of pieces over the text's cover (AppuiFortHomophone).
        bool fort = enConcurrence && monAppuiFortHomophone == 1;
        for (const Mot* m : prises) fort = fort && AppuiFortHomophone(mesDebuts, monNbJetons, m);
        if (!enConcurrence)
            CompteChoixHomophone(ChoixHomophone::kRefusMemeSorte);
        else if (!fort && morceauxTexte.size() < static_cast<std::size_t>(1 + kEcartMorceauxHomophone))
            CompteChoixHomophone(ChoixHomophone::kRefusMorceaux);
        else if (n->DonnePoids() < kPoidsCompleteHomophone)
            CompteChoixHomophone(ChoixHomophone::kRefusPoids);
        else if (!AppuisHomophonesTiennent(n))
            CompteChoixHomophone(ChoixHomophone::kRefusAppui);
        else
            analyses.push_back(n);
    }
    mesAnalysesHomophones.clear();
    if (analyses.empty()) return false;
    // The heaviest first: once one is accepted the others are weighed as
    // the agenda weighs its later analyses, against the best one's weight.
    std::stable_sort(analyses.begin(), analyses.end(),
                     [](const SArbre* a, const SArbre* b) { return a->DonnePoids() > b->DonnePoids(); });
    for (SArbre* n : analyses) TraiteAnalyseComplete(n, true);
    CompteChoixHomophone(maMeilleureAnalyse != nullptr ? ChoixHomophone::kGagneComplete
                                                       : ChoixHomophone::kRefusAnalyseRejetee);
    return maMeilleureAnalyse != nullptr;
}

SArbre* Analyseur::ChoisitCouvertureHomophone(SArbre* texte, const std::vector<SArbre*>& morceauxTexte)
{
    // The readings the homophone rows laid in the chart that compete.
    std::vector<Mot*> lectures;
    for (int i = 0; i < monNbJetons; ++i)
        for (Cellule* c = mesDebuts[i] != nullptr ? mesDebuts[i]->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = Noeud(c)->DonneNbFils() == 0 ? Noeud(c)->DonneNoyau() : nullptr;
            if (EstLectureEnConcurrence(mesDebuts[i], m) &&
                std::find(lectures.begin(), lectures.end(), m) == lectures.end())
                lectures.push_back(m);
        }
    if (lectures.empty()) return texte;
    const auto score = [](const std::vector<SArbre*>& l) {
        float total = 0.0f;
        for (SArbre* n : l) total += ScoreCouverture(n);
        return total;
    };
    const float scoreTexte = score(morceauxTexte);
    // For each reading, the best cover that reads the word so, judged
    // against the text's; of those that pass, the one of fewest pieces,
    // then of the best score, is weighed first. A reading the covers refuse
    // but the words beside it vouch for (AppuiLocalHomophone) is weighed
    // after them, its refusal counted only if it is not.
    struct Autre {
        SArbre* couverture;
        Mot* lecture;
        std::size_t morceaux;
        float score;
        ChoixHomophone refus;
    };
    std::vector<Autre> autres;
    std::vector<Autre> locales;
    std::vector<SArbre*> morceaux;
    for (Mot* m : lectures) {
        // A cover that takes the reading in no node of the chart joining it
        // to a neighbour leaves it a piece alone, where the text's cover
        // may leave the text's word: it joins the sentence no better, and
        // is not built unless the words beside vouch for the reading.
        const bool locale = AppuiLocalHomophone(mesDebuts, monNbJetons, m) ||
                            (monAppuiFortHomophone == 1 && AppuiFortHomophone(mesDebuts, monNbJetons, m));
        if (!locale && !EstLectureJointe(mesDebuts, m)) {
            CompteChoixHomophone(ChoixHomophone::kRefusMorceaux);
            continue;
        }
        SArbre* c = ConstruisCouverture(0, monNbJetons, &morceaux, m);
        if (c == nullptr) continue;
        const float sc = score(morceaux);
        const ChoixHomophone choix = JugeCouvertureHomophone(static_cast<int>(morceauxTexte.size()), scoreTexte,
                                                             static_cast<int>(morceaux.size()), sc);
        if (choix == ChoixHomophone::kGagneCouverture)
            autres.push_back({c, m, morceaux.size(), sc, choix});
        else if (locale)
            locales.push_back({c, m, morceaux.size(), sc, choix});
        else
            CompteChoixHomophone(choix);
    }
    std::stable_sort(autres.begin(), autres.end(), [](const Autre& a, const Autre& b) {
        return a.morceaux < b.morceaux || (a.morceaux == b.morceaux && a.score > b.score);
    });
    SArbre* choisie = nullptr;
    for (const Autre& a : autres) {
        if (!AppuisHomophonesTiennent(a.couverture)) {
            CompteChoixHomophone(ChoixHomophone::kRefusAppui);
            continue;
        }
        CompteChoixHomophone(ChoixHomophone::kGagneCouverture);
        choisie = a.couverture;
        break;
    }
    for (const Autre& a : locales) {
        if (choisie != nullptr) {
            CompteChoixHomophone(a.refus);
            continue;
        }
        // The words beside the reading vouch for it, as the word before a
        // verb form it requires does.
        const bool gouvernee = a.lecture->EstFormeGouvernee();
        const uint16_t genre = a.lecture->DonneGenreCourant();
        const uint16_t nombre = a.lecture->DonneNombreCourant();
        a.lecture->MetsFormeGouvernee(true);
        AccordeLectureLocale(a.lecture);
        if (!AppuisHomophonesTiennent(a.couverture)) {
            a.lecture->MetsFormeGouvernee(gouvernee);
            a.lecture->MetsGenreCourant(genre);
            a.lecture->MetsNombreCourant(nombre);
            CompteChoixHomophone(ChoixHomophone::kRefusAppui);
            continue;
        }
        CompteChoixHomophone(ChoixHomophone::kGagneAppuiLocal);
        choisie = a.couverture;
    }
    return choisie != nullptr ? choisie : texte;
}

bool Analyseur::HomophoneAppuiFort()
{
    if (monAppuiFortHomophone >= 0) return monAppuiFortHomophone != 0;
    bool fort = false;
    const auto juge = [&](const Mot* m) {
        if (fort || m == nullptr || m->DonneDebut() < 0 || m->DonneDebut() >= monNbJetons || !EstLectureHomophone(m))
            return;
        fort = EstLectureEnConcurrence(mesDebuts[m->DonneDebut()], m) && AppuiFortHomophone(mesDebuts, monNbJetons, m);
    };
    // The readings laid in the chart, then those the lexical stage keeps
    // for the steps after the first thresholds (level 3: a parse that finds
    // its complete analysis early never lays them).
    for (int i = 0; i < monNbJetons && !fort; ++i)
        for (Cellule* c = mesDebuts[i] != nullptr ? mesDebuts[i]->Debut : nullptr; c != nullptr && !fort;
             c = c->suivant)
            juge(Noeud(c)->DonneNbFils() == 0 ? Noeud(c)->DonneNoyau() : nullptr);
    const Liste* reserve = monAnalex != nullptr ? monAnalex->DonneEntreesAnalyseur(1) : nullptr;
    for (const Cellule* c = reserve != nullptr ? reserve->Debut : nullptr; c != nullptr && !fort; c = c->suivant) {
        const auto* m = static_cast<const Mot*>(c->donnee);
        if (m != nullptr && m->EstRetenu()) juge(m);
    }
    monAppuiFortHomophone = fort ? 1 : 0;
    if (fort) CompteChoixHomophone(ChoixHomophone::kCompleteEcarteeAppuiFort);
    return fort;
}

bool Analyseur::AppuisHomophonesTiennent(SArbre* arbre)
{
    std::vector<Mot*> prises;
    PrendHomophone(arbre, &prises);
    for (Mot* m : prises) {
        const Liste* detections = m->DonneListe(0);
        for (const Cellule* c = detections != nullptr ? detections->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            if (d != nullptr && RaisonRefusAppui(arbre, false, mesDebuts, monNbJetons, m, d->monNoDetection,
                                                 d->monMessage, d->mesReferences) >= 0)
                return false;
        }
    }
    return true;
}

void Analyseur::MetsAJourMeilleure()
{
    SArbre* gardee = monCtrlCorr != nullptr ? monCtrlCorr->DonneMeilleureAnalyseEnregistree(maCellule) : nullptr;
    if (gardee == nullptr) {
        if (maMeilleureAnalyse != nullptr) {
            maMeilleureAnalyse = nullptr;
            monPoidsMin = 19;
        }
        return;
    }
    if (maMeilleureAnalyse == nullptr || gardee->DonnePoids() != maMeilleureAnalyse->DonnePoids()) {
        maMeilleureAnalyse = gardee;
        monPoidsMin = gardee->DonnePoids() <= 30 ? 19 : static_cast<uint8_t>(gardee->DonnePoids() - 12);
    }
}

void Analyseur::ReintegreNoeudsRefuses()
{
    if (mesNoeudsRefuses == nullptr) return;
    for (Cellule* c = mesNoeudsRefuses->Debut; c != nullptr; c = c->suivant) {
        SArbre* n = Noeud(c);
        if (n->DonneDebut() < kNbPositions) InsereDansDebuts(n);
    }
    mesNoeudsRefuses->Vide();
}

SArbre* Analyseur::ChercheDansDebuts(int debut, PredicatNoeudArg predicat, void* donnee, bool enAttente)
{
    Liste* l = DonneDebuts(debut);
    if (l == nullptr || predicat == nullptr) return nullptr;
    Cellule* c = l->Debut;
    if (enAttente && mesDerniersTraites[debut] != nullptr) c = mesDerniersTraites[debut]->suivant;
    // The rule checks search the list for each pair they judge: a step of
    // work for every four nodes read.
    uint32_t lus = 0;
    SArbre* trouve = nullptr;
    for (; c != nullptr && trouve == nullptr; c = c->suivant, ++lus)
        if (predicat(Noeud(c), donnee)) trouve = Noeud(c);
    CompteTravail((lus + 3) / 4);
    return trouve;
}

SArbre* Analyseur::ConstruisCouverture(int f, int t, std::vector<SArbre*>* morceaux, const Mot* imposee)
{
    if (morceaux != nullptr) morceaux->clear();
    if (f < 0 || t > monNbJetons || f >= t || mesFeuilles == nullptr) return nullptr;
    struct Candidat {
        SArbre* noeud;
        float score;
    };
    const std::vector<bool> exacts = JetonsExacts(mesDebuts, f, t);
    // The walk may judge every node of the chart: the memo is made at that
    // size at once rather than grown by doubling through it.
    MemoNoeuds<bool> reponses(static_cast<std::size_t>(std::max(monNbNoeuds, int32_t{0})) + 1);
    PropositionsEvincees evincees(exacts, reponses, false, imposee);
    // Over the imposed reading's word, only the nodes that hold it.
    const auto respecteImposee = [imposee](const SArbre* n) {
        return imposee == nullptr || n->DonneFin() <= imposee->DonneDebut() || n->DonneDebut() >= imposee->DonneFin() ||
               TientLecture(n, imposee);
    };
    // A node that puts a spelling proposal before an exact reading is left
    // out, like a node that fails the tree checks.
    const auto valide = [&](SArbre* n) {
        return ValideArbreCouverture(n) && respecteImposee(n) && !evincees.Contient(n);
    };
    // 1-2. The best node of each start token, in decreasing score.
    std::vector<Candidat> candidats;
    uint32_t lus = 0;
    for (int i = f; i < t; ++i) {
        if (mesDebuts[i] == nullptr) continue;
        SArbre* garde = nullptr;
        float meilleur = 0.0f;
        for (Cellule* c = mesDebuts[i]->Debut; c != nullptr; c = c->suivant, ++lus) {
            SArbre* n = Noeud(c);
            if (n->DonneFin() > t || !valide(n)) continue;
            const float s = ScoreCouverture(n);
            if (garde == nullptr || s >= meilleur) {
                garde = n;
                meilleur = s;
            }
        }
        if (garde == nullptr) continue;
        auto it = candidats.begin();
        while (it != candidats.end() && it->score > meilleur) ++it;
        candidats.insert(it, {garde, meilleur});
    }
    // 3. Accepted candidates overlap no other, in token order.
    std::vector<SArbre*> acceptes;
    for (const Candidat& c : candidats) {
        bool chevauche = false;
        for (SArbre* a : acceptes)
            chevauche = chevauche || (c.noeud->DonneDebut() < a->DonneFin() && a->DonneDebut() < c.noeud->DonneFin());
        if (chevauche) continue;
        auto it = acceptes.begin();
        while (it != acceptes.end() && (*it)->DonneDebut() < c.noeud->DonneDebut()) ++it;
        acceptes.insert(it, c.noeud);
    }
    // 3b. A gap that the accepted nodes leave between them: the best node of
    // each of its start tokens overlapped an accepted one, while a shorter
    // node of the chart may still fit inside. The nodes of two tokens or more
    // that lie inside the gap are tried in decreasing score, as above; a
    // token still uncovered takes its word in step 4.
    RemplisLacunesCouverture(mesDebuts, acceptes, f, t, valide, lus);
    // The walks of the start lists above, a step of work for every four
    // nodes read, as the rule checks' searches (the chain below reads no
    // more of them than step 1-2).
    CompteTravail((lus + 3) / 4);
    // 4. The chain from f to t.
    SArbre* chaine = nullptr;
    std::size_t k = 0;
    for (int jeton = f; jeton < t;) {
        SArbre* pris = nullptr;
        if (k < acceptes.size() && acceptes[k]->DonneDebut() == jeton) {
            pris = acceptes[k++];
        } else {
            const int borne = k < acceptes.size() ? acceptes[k]->DonneDebut() : t;
            SArbre* premier = nullptr;
            SArbre* premierValide = nullptr;
            if (mesDebuts[jeton] != nullptr) {
                for (Cellule* c = mesDebuts[jeton]->Debut; c != nullptr && pris == nullptr; c = c->suivant) {
                    SArbre* n = Noeud(c);
                    if (n->DonneFin() > borne || n->DonneFin() <= jeton || !respecteImposee(n)) continue;
                    if (premier == nullptr) premier = n;
                    if (!ValideArbreCouverture(n)) continue;
                    if (premierValide == nullptr) premierValide = n;
                    if (!evincees.Contient(n)) pris = n;
                }
            }
            if (pris == nullptr) pris = premierValide != nullptr ? premierValide : premier;
        }
        if (pris == nullptr) return nullptr;
        if (morceaux != nullptr) morceaux->push_back(pris);
        if (chaine == nullptr) {
            chaine = pris;
        } else {
            SArbre* suite = chaine->AttacheAvecFonction(pris, 1, monTas.get());
            if (suite == nullptr) return nullptr;
            chaine = suite;
        }
        jeton = pris->DonneFin();
    }
    return chaine;
}

void Analyseur::ReporteAnalysePartielle(SArbre* n, bool complete, bool reporte)
{
    if (n == nullptr) return;
    const ReglagesPredicatsFixes reglages;
    Liste* detections = NouvelleListe();
    estEnPasseRegles = 1;
    ValidePhraseAnalyse(n, complete);
    AppliqueReglesAnalyse(n, complete, detections);
    // The detections whose evidence fails are held back (AppuisDetections.h).
    RetiensDetectionsSurAppuis(n, complete, mesDebuts, monNbJetons);
    if (complete) n->AppliqueFacteurSousArbre();
    estEnPasseRegles = 0;
    if (reporte && monCtrlCorr != nullptr) {
        RemetAntecedentsAnalyse(maCellule);
        monCtrlCorr->AjouteAnalyse(maCellule, n, complete ? 0 : 1, detections, 128);
    }
    OublieAnaphoresDesMots(n, mesAnaphores);
    VideAnaphores(&mesAnaphores);
}
