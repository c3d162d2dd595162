#include "engine/parse/AppuisDetections.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/words/Analex.h"
#include "engine/words/ConditionsHomophones.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableHomophones.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/typDetection.h"

namespace {

std::array<std::atomic<uint64_t>, kNbRefusAppui> gRefus{};

// The function under which a cover chains its pieces.
constexpr uint16_t kFonctionChaine = 1;
// The word categories the classes group: nouns, adjectives and proper
// nouns read alike for agreement; verbs; prepositions.
constexpr uint16_t kCategorieNom = 45;
constexpr uint16_t kCategorieAdjectif = 51;
constexpr uint16_t kCategorieNomPropre = 68;
constexpr uint16_t kCategorieVerbe = 151;
constexpr uint16_t kCategoriePreposition = 4;
// The past participle, as the lexicon reads it and as a leaf of the chart
// takes it (an adjective of the verb).
constexpr uint16_t kCategorieParticipePasse = 205;
constexpr uint16_t kCategorieParticipeAdjectif = 208;
// The personal subject pronouns («je», «il»…).
constexpr uint16_t kCategoriePronomSujet = 113;
constexpr int kClasseNominale = 1000;
constexpr int kClasseVerbe = 1001;
constexpr int kClassePreposition = 1002;

int ClasseDeCategorie(uint16_t c)
{
    if (c == kCategorieNom || c == kCategorieAdjectif || c == kCategorieNomPropre) return kClasseNominale;
    if (c == kCategorieVerbe) return kClasseVerbe;
    if (c == kCategoriePreposition) return kClassePreposition;
    return c;
}

int ClasseDe(const Mot* m)
{
    return ClasseDeCategorie(m->DonneCategorie());
}

// The class of a leaf of the chart or of the tree: its node's category,
// which tells a participle from a finite verb.
int ClasseDeFeuille(const SArbre* n)
{
    return ClasseDeCategorie(n->DonneCategorie());
}

// A reading that came from the spelling lookup rather than from the text:
// its distance from the written word is its mark (a proposal for a word the
// lexicon does not know, or a guess of its category, morphology flag 0).
bool EstLectureDevinee(const Mot* m)
{
    return m != nullptr && m->DonneEcart() > 0;
}

// A reading of the chart as the text writes it: no distance, no confusion
// reading of the lexical stage.
bool EstLectureExacte(const Mot* m)
{
    return m != nullptr && m->DonneEcart() == 0 && !EstPropositionDeLecture(m);
}

// The personal pronouns that an inverted verb takes after its hyphen
// («as-tu», «dis-moi», «prends-le»): clitics, subjects and objects.
bool EstPronomPersonnel(uint16_t c)
{
    return c == 108 || c == kCategoriePronomSujet || (c >= 146 && c <= 150);
}

// A word that the text glues by a hyphen to a word beside it («la
// sous-chaîne») where no reading of the lexical stage spans the hyphen: a
// compound the lexicon does not know, whose part read as a word alone is
// a guess («sous» as the plural of «sou»). A verb before its inverted
// pronoun («as-tu») is no compound.
bool EstPartieDeComposeInconnu(const Mot* m)
{
    const auto* a = m != nullptr ? dynamic_cast<const Analex*>(m->DonneAnalex()) : nullptr;
    if (a == nullptr) return false;
    const int32_t n = a->DonneNbJetons();
    const auto tiretColle = [a, n](int32_t t) {
        if (t <= 0 || t + 1 >= n || a->LongueurJeton(t) != 1) return false;
        const char* x = a->DonneTexteJeton(t);
        return x != nullptr && x[0] == '-' && a->DonneEspacesJeton(t - 1) == 0 && a->DonneEspacesJeton(t) == 0 &&
               a->LongueurJeton(t - 1) > 0 && a->LongueurJeton(t + 1) > 0 &&
               ClasseCar(a->DonneTexteJeton(t - 1)[a->LongueurJeton(t - 1) - 1]) <= 4 &&
               ClasseCar(a->DonneTexteJeton(t + 1)[0]) <= 4;
    };
    // The hyphen after the word or the one before it (a reading may start
    // at the hyphen it follows).
    int32_t tiret = -1;
    if (tiretColle(m->DonneFin()))
        tiret = m->DonneFin();
    else if (tiretColle(m->DonneDebut() - 1))
        tiret = m->DonneDebut() - 1;
    else if (tiretColle(m->DonneDebut()))
        tiret = m->DonneDebut();
    if (tiret < 0) return false;
    for (int32_t j = 0; j <= tiret; ++j) {
        const Liste* l = a->DonneMotsParDebut(j);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* r = static_cast<const Mot*>(c->donnee);
            if (r == nullptr || !r->EstRetenu()) continue;
            // A reading over the hyphen and a word on each side: known.
            if (r->DonneDebut() < tiret && r->DonneFin() > tiret + 1) return false;
            // The pronoun after an inverted verb, with or without its hyphen.
            if ((r->DonneDebut() == tiret || r->DonneDebut() == tiret + 1) && EstPronomPersonnel(r->DonneCategorie()))
                return false;
        }
    }
    const Liste* l = a->DonneMotsParDebut(tiret + 1);
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* r = static_cast<const Mot*>(c->donnee);
        if (r != nullptr && r->EstRetenu() && EstPronomPersonnel(r->DonneCategorie())) return false;
    }
    return true;
}

uint64_t Cle(int debut, int fin, int classe)
{
    return (static_cast<uint64_t>(debut) << 40) | (static_cast<uint64_t>(fin) << 20) | static_cast<uint64_t>(classe);
}

struct Morceau {
    int debut;
    int fin;
    bool construit;
};

// The analysis, read once for all its detections.
class Jugement {
public:
    Jugement(SArbre* racine, bool complete, Liste* const* debuts, int nbJetons)
        : maRacine(racine), estComplete(complete), mesDebuts(debuts), monNbJetons(nbJetons)
    {
        if (racine == nullptr) return;
        Parcours(racine, nullptr, 0, 0);
        if (!complete) LisMorceaux();
    }

    int Raison(Mot* porteur, uint16_t numero, const char* message, const Liste* references)
    {
        if (porteur == nullptr || !EstDetectionJugeeSurAppui(numero)) return -1;
        // The words and nodes the detection rests on: the carrier, what its
        // message names, its governor and its dependants.
        std::vector<const Mot*> mots{porteur};
        std::vector<const SArbre*> noeuds;
        LisReferences(porteur, message, references, mots, noeuds);
        const SArbre* gouverneur = nullptr;
        const SArbre* haut = PlusHautNoeudDe(porteur);
        if (haut != nullptr)
            if (const auto it = mesParents.find(haut);
                it != mesParents.end() && it->second.noeud != nullptr && it->second.fonction != kFonctionChaine)
                gouverneur = it->second.noeud;
        if (gouverneur != nullptr && gouverneur->DonneNoyau() != nullptr) mots.push_back(gouverneur->DonneNoyau());
        std::vector<const Mot*> dependants;
        if (const auto it = mesTetes.find(porteur); it != mesTetes.end())
            for (const SArbre* n : it->second)
                for (int i = 0; i < n->DonneNbFils(); ++i) {
                    const typFils& f = n->DonneEntrees()[i];
                    if (f.maFonction != kFonctionChaine && f.monFils != nullptr && f.monFils->DonneNoyau() != nullptr)
                        dependants.push_back(f.monFils->DonneNoyau());
                }
        // A homophone's reading rests on the words beside it as the text
        // writes them, an acronym among them (EstSigleInconnu), or a name
        // that opens the sentence alone (EstNomInconnuEnTete).
        const bool homophone = EstLectureHomophone(porteur);
        const auto devinee = [homophone](const Mot* m) {
            return EstLectureDevinee(m) && !(homophone && (EstSigleInconnu(m) || EstNomInconnuEnTete(m)));
        };
        for (const Mot* m : mots)
            if (devinee(m)) return static_cast<int>(RefusAppui::kLectureDevinee);
        for (const Mot* m : dependants)
            if (devinee(m)) return static_cast<int>(RefusAppui::kLectureDevinee);
        for (const SArbre* n : noeuds)
            if (devinee(n->DonneNoyau())) return static_cast<int>(RefusAppui::kLectureDevinee);
        for (const Mot* m : mots)
            if (EstPartieDeComposeInconnu(m)) return static_cast<int>(RefusAppui::kLectureDevinee);
        // The epithet the word may be, last of the reasons: the others are
        // counted first.
        const int epithete =
            EpitheteDuNomAvant(porteur, dependants) ? static_cast<int>(RefusAppui::kEpithetePossible) : -1;
        if (estComplete) return epithete;
        // The verb form that the word right before requires (a participle
        // after «avoir», an infinitive after a preposition or a modal, only
        // clitics and adverbs between), or the mood that the introducer,
        // «que» and the subject right before require, rests on those words,
        // read as the text writes them, not on a piece of the cover.
        if (porteur->EstFormeGouvernee()) return epithete;
        // One piece holds them all.
        const Morceau* morceau = MorceauDe(porteur->DonneDebut());
        if (morceau == nullptr) return static_cast<int>(RefusAppui::kHorsMorceau);
        const auto dedans = [morceau](int debut, int fin) { return debut >= morceau->debut && fin <= morceau->fin; };
        for (const Mot* m : mots)
            if (!dedans(m->DonneDebut(), m->DonneFin())) return static_cast<int>(RefusAppui::kHorsMorceau);
        // A node named is its span, but the cover's root, which spans the
        // sentence: the first piece's head stands for it.
        for (const SArbre* n : noeuds) {
            const bool racine = n == maRacine && n->DonneNoyau() != nullptr;
            const int debut = racine ? n->DonneNoyau()->DonneDebut() : n->DonneDebut();
            const int fin = racine ? n->DonneNoyau()->DonneFin() : n->DonneFin();
            if (!dedans(debut, fin)) return static_cast<int>(RefusAppui::kHorsMorceau);
        }
        if (!morceau->construit) return static_cast<int>(RefusAppui::kMotSeul);
        // The carrier's reading against the chart's at its place.
        int classe = ClasseDe(porteur);
        if (const auto it = mesTetes.find(porteur); it != mesTetes.end())
            for (const SArbre* n : it->second)
                if (n->DonneNbFils() == 0) classe = ClasseDeFeuille(n);
        // The span of the evidence: the carrier and the words its link joins.
        int premier = porteur->DonneDebut();
        int dernier = porteur->DonneFin();
        for (const Mot* m : mots) {
            premier = std::min(premier, static_cast<int>(m->DonneDebut()));
            dernier = std::max(dernier, static_cast<int>(m->DonneFin()));
        }
        const int d = porteur->DonneDebut();
        const int f = porteur->DonneFin();
        if (d < 0 || d >= monNbJetons || mesDebuts == nullptr) return epithete;
        // The node the evidence rests on: the carrier's governor, else its
        // group; its weight is the measure another reading must reach.
        const SArbre* appui = gouverneur != nullptr ? gouverneur : haut;
        if (appui == maRacine && !estComplete) appui = nullptr;
        const int poids = appui != nullptr ? appui->DonnePoids() : 0;
        // The readings of the chart at the carrier's place, as the text
        // writes them (no distance): one of another kind that a node of the
        // piece holding the whole evidence takes in, with a weight at least
        // the evidence's node's, makes the piece's reading one guess among
        // several. Only a verb against a word of another kind, or a
        // preposition against a word of another kind, counts.
        bool autreNominale = false;
        bool autreEmployee = false;
        for (const Cellule* c = mesDebuts[d] != nullptr ? mesDebuts[d]->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* n = static_cast<const SArbre*>(c->donnee);
            const Mot* m = n != nullptr && n->DonneNbFils() == 0 ? n->DonneNoyau() : nullptr;
            if (m == nullptr || m->DonneDebut() != d || m->DonneFin() != f || m->DonneEcart() != 0) continue;
            const int autre = ClasseDeFeuille(n);
            if (autre == classe ||
                (m->EstVerbe() == porteur->EstVerbe() && (m->DonneCategorie() == kCategoriePreposition) ==
                                                             (porteur->DonneCategorie() == kCategoriePreposition)))
                continue;
            // A past participle read as written where a finite verb is
            // corrected («les paquets transmis» → «transmirent») is the
            // adjective of the verb: a change of category too.
            const bool participe =
                n->DonneCategorie() == kCategorieParticipePasse || n->DonneCategorie() == kCategorieParticipeAdjectif ||
                m->DonneCategorie() == kCategorieParticipePasse || m->DonneCategorie() == kCategorieParticipeAdjectif;
            if (EstLectureExacte(m) && (autre == kClasseNominale || autre == kClassePreposition || participe))
                autreNominale = true;
            // A noun homograph of a verb form is often a rare word of the
            // lexicon («croit»): a verb's evidence is judged against its
            // adjective and preposition readings only.
            if (EmployeeDans(*morceau, premier, dernier, d, f, autre, poids) &&
                !(porteur->EstVerbe() && m->DonneCategorie() == kCategorieNom))
                autreEmployee = true;
        }
        // A verb form corrected from a word the text may write as a noun,
        // an adjective, a past participle or a preposition: a change of
        // category. The forms of
        // «être», the most frequent verb, whose noun homographs («est») are
        // rare, are left to the test below.
        // A subject pronoun right before the verb leaves no room for a noun
        // or an adjective there («je croit»): the other readings cannot fit.
        bool apresPronomSujet = false;
        for (const Mot* m : dependants)
            if (m->DonneCategorie() == kCategoriePronomSujet && m->DonneFin() == d) apresPronomSujet = true;
        if (classe == kClasseVerbe && porteur->EstModifie() && autreNominale && !apresPronomSujet &&
            !porteur->EstLexie(lexie::etre))
            return static_cast<int>(RefusAppui::kChangementCategorie);
        if (autreEmployee) return static_cast<int>(RefusAppui::kAutreCategorie);
        return epithete;
    }

    // The carrier is a verb form the detection corrects, and the chart reads
    // the word as written as an adjective or a past participle agreeing in
    // gender and number with the common noun right before it that is a
    // dependant of the verb (its subject, as the analysis reads it).
    bool EpitheteDuNomAvant(const Mot* porteur, const std::vector<const Mot*>& dependants) const
    {
        if (!porteur->EstVerbe() || !porteur->EstModifie() || mesDebuts == nullptr) return false;
        const int d = porteur->DonneDebut();
        const int f = porteur->DonneFin();
        if (d < 0 || d >= monNbJetons) return false;
        const Mot* nom = nullptr;
        for (const Mot* m : dependants)
            if (m->DonneCategorie() == kCategorieNom && m->DonneFin() == d && EstLectureExacte(m)) nom = m;
        if (nom == nullptr) return false;
        for (const Cellule* c = mesDebuts[d] != nullptr ? mesDebuts[d]->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* n = static_cast<const SArbre*>(c->donnee);
            const Mot* m = n != nullptr && n->DonneNbFils() == 0 ? n->DonneNoyau() : nullptr;
            if (m == nullptr || m->DonneDebut() != d || m->DonneFin() != f || !EstLectureExacte(m)) continue;
            const uint16_t c1 = m->DonneCategorie();
            const uint16_t c2 = n->DonneCategorie();
            if (c1 != kCategorieAdjectif && c1 != kCategorieParticipePasse && c1 != kCategorieParticipeAdjectif &&
                c2 != kCategorieAdjectif && c2 != kCategorieParticipePasse && c2 != kCategorieParticipeAdjectif)
                continue;
            if ((m->DonneGenre() & nom->DonneGenre()) != 0 && (m->DonneNombre() & nom->DonneNombre()) != 0) return true;
        }
        return false;
    }

    // Every word of the tree, once.
    const std::vector<Mot*>& Mots() const { return mesMots; }

private:
    struct Parent {
        const SArbre* noeud;
        uint16_t fonction;
    };

    void Parcours(SArbre* n, const SArbre* parent, uint16_t fonction, int profondeur)
    {
        if (n == nullptr || profondeur > 256 || mesParents.count(n) != 0) return;
        mesParents[n] = Parent{parent, fonction};
        if (Mot* m = n->DonneNoyau(); m != nullptr) {
            auto& tetes = mesTetes[m];
            if (tetes.empty()) mesMots.push_back(m);
            tetes.push_back(n);
        }
        for (int i = 0; i < n->DonneNbFils(); ++i)
            Parcours(n->DonneEntrees()[i].monFils, n, n->DonneEntrees()[i].maFonction, profondeur + 1);
    }

    // The first piece is the root less its chained pieces; each chained
    // piece is a node of its own.
    void LisMorceaux()
    {
        int finPremier = maRacine->DonneFin();
        bool premierConstruit = false;
        std::vector<Morceau> suite;
        for (int i = 0; i < maRacine->DonneNbFils(); ++i) {
            const typFils& f = maRacine->DonneEntrees()[i];
            if (f.monFils == nullptr) continue;
            if (f.maFonction != kFonctionChaine) {
                premierConstruit = true;
                continue;
            }
            if (suite.empty()) finPremier = f.monFils->DonneDebut();
            suite.push_back({f.monFils->DonneDebut(), f.monFils->DonneFin(), f.monFils->DonneNbFils() > 0});
        }
        mesMorceaux.push_back({maRacine->DonneDebut(), finPremier, premierConstruit});
        mesMorceaux.insert(mesMorceaux.end(), suite.begin(), suite.end());
    }

    const Morceau* MorceauDe(int jeton) const
    {
        for (const Morceau& m : mesMorceaux)
            if (jeton >= m.debut && jeton < m.fin) return &m;
        return nullptr;
    }

    // The highest node the word heads: its group.
    const SArbre* PlusHautNoeudDe(const Mot* m) const
    {
        const auto it = mesTetes.find(m);
        if (it == mesTetes.end() || it->second.empty()) return nullptr;
        const SArbre* n = it->second.front();
        for (int garde = 0; garde < 256; ++garde) {
            const auto p = mesParents.find(n);
            if (p == mesParents.end() || p->second.noeud == nullptr || p->second.noeud->DonneNoyau() != m) break;
            n = p->second.noeud;
        }
        return n;
    }

    // The words and nodes the message names, in the order of its control
    // bytes (7 and a form code: a word when the code has 0x80, else a
    // node; 8: a long text).
    static void LisReferences(Mot* porteur, const char* message, const Liste* references, std::vector<const Mot*>& mots,
                              std::vector<const SArbre*>& noeuds)
    {
        if (message == nullptr || references == nullptr) return;
        const Cellule* c = references->Debut;
        for (const char* p = message; *p != 0 && c != nullptr; ++p) {
            if (*p == kCarTexteLong) {
                c = c->suivant;
                continue;
            }
            if (*p != kCarMotDesigne) continue;
            void* reference = c->donnee;
            c = c->suivant;
            if (p[1] == 0) return;
            const auto code = static_cast<uint8_t>(p[1]);
            ++p;
            if (reference == nullptr) continue;
            if (reference == kReferenceMotDetection)
                mots.push_back(porteur);
            else if ((code & kCodeFormeMot) != 0)
                mots.push_back(static_cast<const Mot*>(reference));
            else
                noeuds.push_back(static_cast<const SArbre*>(reference));
        }
    }

    // Whether a node of the chart inside the piece, over [premier, dernier)
    // and of a weight of `poids` or more, takes the reading of that class at
    // [d, f) in as a word.
    bool EmployeeDans(const Morceau& morceau, int premier, int dernier, int d, int f, int classe, int poids)
    {
        const auto it = Employees().find(Cle(d, f, classe));
        if (it == mesEmployees.end()) return false;
        for (const SArbre* n : it->second)
            if (n->DonneDebut() >= morceau.debut && n->DonneFin() <= morceau.fin && n->DonneDebut() <= premier &&
                n->DonneFin() >= dernier && n->DonnePoids() >= poids)
                return true;
        return false;
    }

    // The nodes built by the rules that take a reading in as a word, by
    // the reading's place and class: made on the first question.
    const std::unordered_map<uint64_t, std::vector<const SArbre*>>& Employees()
    {
        if (mesEmployeesLues) return mesEmployees;
        mesEmployeesLues = true;
        for (int i = 0; i < monNbJetons && mesDebuts != nullptr; ++i)
            for (const Cellule* c = mesDebuts[i] != nullptr ? mesDebuts[i]->Debut : nullptr; c != nullptr;
                 c = c->suivant) {
                const auto* n = static_cast<const SArbre*>(c->donnee);
                if (n == nullptr) continue;
                for (int k = 0; k < n->DonneNbFils(); ++k) {
                    const SArbre* fils = n->DonneEntrees()[k].monFils;
                    const Mot* m = fils != nullptr && fils->DonneNbFils() == 0 ? fils->DonneNoyau() : nullptr;
                    if (m != nullptr)
                        mesEmployees[Cle(m->DonneDebut(), m->DonneFin(), ClasseDeFeuille(fils))].push_back(n);
                }
            }
        return mesEmployees;
    }

    SArbre* maRacine;
    bool estComplete;
    Liste* const* mesDebuts;
    int monNbJetons;
    std::unordered_map<const SArbre*, Parent> mesParents;
    std::unordered_map<const Mot*, std::vector<const SArbre*>> mesTetes;
    std::vector<Mot*> mesMots;
    std::vector<Morceau> mesMorceaux;
    std::unordered_map<uint64_t, std::vector<const SArbre*>> mesEmployees;
    bool mesEmployeesLues = false;
};

}  // namespace

bool EstPropositionDeLecture(const Mot* m)
{
    if (m == nullptr) return false;
    if (m->DonneEcart() > 0) return !m->ADrapeauMorpho0();
    return m->ANiveau1A5() && m->ADrapeauAnalyse1();
}

bool EstLectureHomophone(const Mot* m)
{
    return LigneDeLectureHomophone(m) != nullptr;
}

const LigneHomophone* LigneDeLectureHomophone(const Mot* m)
{
    if (m == nullptr || m->DonneEcart() != 0 || !EstPropositionDeLecture(m)) return nullptr;
    const Liste* detections = m->DonneListe(0);
    if (detections == nullptr || detections->Debut == nullptr) return nullptr;
    const auto* a = dynamic_cast<const Analex*>(m->DonneAnalex());
    if (a == nullptr || m->DonneDebut() < 0 || m->DonneDebut() >= a->DonneNbJetons()) return nullptr;
    const std::vector<LigneHomophone>& lignes = DonneTableHomophones().DonneLignes();
    const int32_t* connues = DonneTableLexiesConnues();
    const Liste* l = a->DonneMotsParDebut(m->DonneDebut());
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* r = static_cast<const Mot*>(c->donnee);
        if (r == nullptr || r == m || r->DonneEcart() != 0 || EstPropositionDeLecture(r) || !r->ATrait(1425)) continue;
        // The rows of the text's word, and a detection of one of them on the
        // reading laid over it. Rows of one word may share a detection
        // («peu» before «être» read as «peut-être», «peu» read as «peut»):
        // a row that takes the next word in and reads both as one lays a
        // reading that ends past the text's word, so a reading that does not
        // is another row's.
        for (const LigneHomophone& ligne : lignes) {
            if (connues[ligne.lexieConnue] != r->DonneNoLexie()) continue;
            if (ligne.categorieSuivant != 0 && ligne.secondEnsemble == 0 && m->DonneFin() <= r->DonneFin()) continue;
            for (const Cellule* d = detections->Debut; d != nullptr; d = d->suivant) {
                const auto* det = static_cast<const typDetection*>(d->donnee);
                if (det != nullptr && det->monNoDetection == ligne.noDetection) return &ligne;
            }
        }
    }
    return nullptr;
}

const char* NomRefusAppui(RefusAppui raison)
{
    switch (raison) {
        case RefusAppui::kLectureDevinee: return "lecture-devinee";
        case RefusAppui::kHorsMorceau: return "hors-morceau";
        case RefusAppui::kMotSeul: return "mot-seul";
        case RefusAppui::kChangementCategorie: return "changement-categorie";
        case RefusAppui::kAutreCategorie: return "autre-categorie";
        case RefusAppui::kEpithetePossible: return "epithete-possible";
    }
    return "?";
}

uint64_t DonneNbRefusAppui(RefusAppui raison)
{
    return gRefus[static_cast<std::size_t>(raison)].load(std::memory_order_relaxed);
}

void RemetRefusAppuiAZero()
{
    for (auto& n : gRefus) n.store(0, std::memory_order_relaxed);
}

bool EstDetectionJugeeSurAppui(uint16_t numero)
{
    // 80, a forbidden sequence of words («que que»), rests on the words'
    // order alone.
    return numero >= 1 && numero <= 299 && numero != 80;
}

int RaisonRefusAppui(SArbre* racine, bool complete, Liste* const* debuts, int nbJetons, Mot* porteur, uint16_t numero,
                     const char* message, const Liste* references)
{
    Jugement j(racine, complete, debuts, nbJetons);
    return j.Raison(porteur, numero, message, references);
}

int RetiensDetectionsSurAppuis(SArbre* racine, bool complete, Liste* const* debuts, int nbJetons)
{
    if (racine == nullptr) return 0;
    Jugement j(racine, complete, debuts, nbJetons);
    int retenues = 0;
    for (Mot* m : j.Mots())
        for (uint16_t i = 0; i < 2; ++i) {
            Liste* liste = m->DonneListe(i);
            if (liste == nullptr) continue;
            for (Cellule* c = liste->Debut; c != nullptr;) {
                Cellule* suivante = c->suivant;
                const auto* d = static_cast<const typDetection*>(c->donnee);
                const int raison = d != nullptr ? j.Raison(m, d->monNoDetection, d->monMessage, d->mesReferences) : -1;
                if (raison >= 0) {
                    liste->Enleve(c->donnee);
                    gRefus[static_cast<std::size_t>(raison)].fetch_add(1, std::memory_order_relaxed);
                    ++retenues;
                }
                c = suivante;
            }
        }
    return retenues;
}
