#pragma once
// The main lexicon of one lexical analyser: the two levels through which the
// installed lexicon data is read and the level of the personal dictionary.
// The data itself (DonneesZaduzodu) is shared by every analyser.

#include <cstdint>
#include <memory>

#include <unordered_map>
#include <vector>

#include "engine/lexicon/ConstructeurLectures.h"
#include "engine/lexicon/DicoAgent.h"
#include "engine/lexicon/EtatCandidat.h"
#include "engine/lexicon/GenerateurVariantes.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/Niveau2DeTRIE.h"
#include "engine/lexicon/NiveauDeTRIE.h"

class CAutomateDet;
class DonneesZaduzodu;
class Liste;
class Mot;
struct AutomateDeterministe;

class Dico : public DicoAgent {
public:
    // Ouvre's argument that takes the root position from the companion
    // tables.
    static constexpr int kRacineDesTables = -1;

    explicit Dico(ServicesAnalex* analex);
    ~Dico() override;

    // Opens the lexicon at a root position (kRacineDesTables: the tables'
    // own): makes sure of the four code tables, binds the levels to the
    // shared data (loading it on first use), creates the personal level,
    // opens the personal dictionary through it (recovering a damaged file
    // from its backups; a failure there never leaves Ouvre) and keeps the
    // root. 0, or a position outside the trie, leaves the lexicon closed. A
    // failure to load the data leaves by an engine error (an int thrown)
    // after alert 28; the next Ouvre tries again.
    void Ouvre(int racine) override;
    bool EstOuvert() const override { return maRacine != 0; }
    virtual int DonnePasse() const { return maPasse; }

    // The exact lookup of a form (no tolerance): every payload reached along
    // it, from the root. Nothing when the lexicon is closed or the form holds
    // the byte 0xFF.
    void ChercheExacte(const char* debut, const char* fin, RecepteurEntrees& recepteur) const;

    // The lookup of a form of the text [debut, fin) (8-bit): every word or
    // stem of the lexicon (when `lexique`) and of the personal dictionary
    // (when `usager`, level `niveauUsager`, -1 the first) that starts the
    // form becomes a reading handed to the analyser. With `tolerant`, a
    // separator may differ, be missing or be skipped (one correction each).
    // The form may run past the word: the builders decide where a reading
    // ends (at a cut, not before the analyser's required end).
    virtual void ChercheForme(const char* debut, const char* fin, bool tolerant, bool lexique, bool usager,
                              int niveauUsager);
    // The approximate lookup of a typed form through spelling variants (a
    // first pass, and a recovery pass with substitutions and transpositions
    // when the first found nothing or only readings of more than 3 errors).
    virtual void AnalyseForme(const char* debut, const char* fin, int niveauUsager);
    // The lookup of a pattern held in an automaton (automate compiled it into
    // etats): every form of the lexicon (when `lexique`) and of the personal
    // dictionary (when `usager`) that the automaton accepts becomes a
    // reading; at most 500 readings are built and the search stops once more
    // than 5,000 matches are counted.
    virtual void ChercheMotif(CAutomateDet& automate, const AutomateDeterministe& etats, bool lexique, bool usager);
    // The lookup of a form in the personal level: with guide 0 the exact
    // walk, with 1 the approximate one (the level's reader lock is held,
    // nested, for the walk). The readings made.
    int ChercheDansDicoUsager(const char* debut, const char* fin, int niveauUsager, int guide);
    // Every word of the personal level under the node of a prefix (empty: the
    // whole dictionary) as readings appended to the list, each spelt whole;
    // their number. `finsCroisees` (when given) tells whether a shorter personal word ends
    // on the prefix's path (Niveau12DeTRIE::ChercheChemin).
    int ListeDicoUsager(const char* prefixe, int niveauUsager, std::vector<Mot*>& liste, bool* finsCroisees = nullptr);
    // The readings of every personal word that begins with the 8-bit text
    // [texte, texte + longueur), made in the analyser's current pool and
    // appended to `liste` (its cells in the list's own pool);
    // *finCroisee tells whether a shorter personal word ends on the text's
    // path. False, nothing added, when no personal dictionary is loaded, no
    // personal word begins with the text, the text is empty, holds a NUL or
    // passes Niveau12DeTRIE::kTailleGraphie - 1 bytes, or the store is being
    // opened or reloaded: the walk never waits for the store's writer.
    bool ChercheDebutsDicoUsager(const char* texte, int longueur, Liste* liste, bool* finCroisee);

    ConstructeurLectures& DonneConstructeur() { return monConstructeur; }
    // The guided walk's short cuts (on from the start), which pass over
    // branches that would only count their steps: off, every branch is
    // walked; the readings and the steps are the same.
    void MetsRaccourcisMarche(bool actifs) { monRaccourcisMarche = actifs; }
    // The guided walk keeps, in a decoded entry it follows, the byte its
    // link or inline content starts with, and reads it there the next times
    // (on from the start): off, every walk reads it in the lexicon's data;
    // the readings and the steps are the same.
    void MetsTetesGardees(bool actives) { mesTetesGardees = actives; }
    // The spelling-variant generator tests the pieces of a relaunch in
    // place, on the folded letters that what they meet holds, read when the
    // relaunch starts (on from the start): off, it calls the walk's test for
    // each, which reads it at the first piece that asks; the readings and
    // the steps are the same.
    void MetsFiltreEnPlace(bool actif) { monFiltreEnPlace = actif; }
    // A walk that would only hand back to the generator (a deletion, or a
    // piece used up while emitting) counts its step and relaunches from
    // where it is started, without entering the walk of a trie position (on
    // from the start): off, it enters it; the readings and the steps are the
    // same.
    void MetsRelancesDirectes(bool actives) { mesRelancesDirectes = actives; }
    // The cache of decoded nodes starts with the top nodes of the trie,
    // decoded once for every analyser of the same data and never written
    // (on from the start, when the process may run on more than one
    // processor, as plat::NbProcesseurs counts them at Ouvre or here): off,
    // it starts empty and decodes them itself; the readings and the steps
    // are the same. Between walks: the cache is emptied.
    void MetsNoeudsPartages(bool actifs);
    // The decoded nodes the cache holds, the shared ones with them (it is
    // emptied past 20,000 of its own, between walks).
    int DonneNbNoeudsGardes() const { return monNbNoeuds; }
    // The nodes of its own past which the cache is emptied, between walks
    // (20,000 from the start; tests lower it).
    void MetsBorneNoeudsPropres(int n) { maBorneNoeudsPropres = n; }
    // Whether every kept node's folded letters and letters beside its
    // entries are those of its entries.
    bool NoeudsGardesCoherents() const;
    // The nodes every analyser on the same data shares, decoded once (the
    // top of the trie), which its cache starts with: their number.
    int DonneNbNoeudsPartages() const;
    // Whether each shared node's entries are those the lexicon's data gives
    // its position, with the byte at each entry's link or inline content,
    // and each link to another shared node naming that node's entries.
    bool NoeudsPartagesExacts() const;

    // Whether a lexeme number is one of entries 9 to 78 of the known-lexeme
    // table; its index there (-1 when not found).
    static bool ChercheLexieConnueParmi9a78(int32_t noLexie, int* index);

    NiveauDeTRIE& DonneNiveau1() { return monNiveau1; }
    Niveau2DeTRIE& DonneNiveau2() { return monNiveau2; }
    // Personal level i (-1: the first); null when absent.
    Niveau12DeTRIE* DonneNiveauUsager(int index) const;
    int32_t DonneRacine() const { return maRacine; }
    const DonneesZaduzodu* DonneDonnees() const { return mesDonnees; }

private:
    using Correspondance = ConstructeurLectures::Correspondance;
    // Starts a search of a form; false when the form is never looked up.
    bool PrepareRecherche(const char* debut, const char* fin, EtatRechercheMots& etat);
    // An entry of a node: its letter (255 the node's end), link and the
    // linked node or inline content.
    // Sixteen bytes, as the cache of decoded nodes keeps them (every worker
    // keeps its own cache: the smaller, the more of them stay in the shared
    // processor cache). A link has its target, an entry without link its
    // inline content: never both, so they share their place.
    struct EntreeTrie {
        int debut = 0;
        // A link's end is read only while its node is decoded: in the cache
        // of decoded nodes, a link may keep in its place the place of the
        // entries of the node it links to, past the node's prefix (teteLue
        // kNoeudConnu).
        union {
            int fin = 0;
            uint32_t placeCible;
        };
        union {
            int cible = 0;
            int contenu;
        };
        uint8_t lettre = 0;
        bool lien = false;
        // The byte at the linked node or the inline content (its first
        // prefix letter or the 0 that ends the prefix, the first remaining
        // letter or the 0 before the payload), kept by the guided walk the
        // first time it reads it (its padding: the size is the same).
        mutable uint8_t tete = 0;
        // kLienSortant: a link of a shared node to a node that is not
        // (tete read): the place of the entries it links to is kept by each
        // analyser, at the index that placeCible holds (the shared entries
        // are never written).
        enum : uint8_t { kTeteALire, kTeteLue, kNoeudConnu, kLienSortant };
        mutable uint8_t teteLue = kTeteALire;
    };
    static_assert(sizeof(EntreeTrie) == 16);
    // The entries of a node, in letter order.
    struct EntreesNoeudTrie {
        const EntreeTrie* premiere = nullptr;
        const EntreeTrie* derniere = nullptr;
        // Beside each entry, its letter folded (InfoCar's plie; 0 for the
        // terminal entries): a walk looking for one letter reads these.
        const unsigned char* plies = nullptr;
        // Beside each entry, its letter: a walk that reads only the letters
        // of entries it does not follow reads these.
        const unsigned char* lettres = nullptr;
        const EntreeTrie* begin() const { return premiere; }
        const EntreeTrie* end() const { return derniere; }
    };
    // The entries of the node whose entries start at p, decoded once (the
    // approximate lookup's walk comes back to the same nodes for every
    // spelling variant, and every lookup goes through the first nodes);
    // false when the node cannot be read. They stay in place until the
    // cache is emptied, never during a walk.
    // With `place`, the place of the entries (kSansPlace: none a place can
    // name).
    static constexpr uint32_t kSansPlace = ~uint32_t{0};
    bool EntreesNoeud(int p, EntreesNoeudTrie& entrees, uint32_t* place = nullptr);
    // The same, the node being looked up, and decoded if it is not kept.
    bool DecodeNoeud(int p, EntreesNoeudTrie& entrees, uint32_t* place);
    // Reads the entries of the node at p into `lues` (room for 256): their
    // number, -1 when the trie cannot be read there.
    int LisEntreesNoeud(int p, EntreeTrie* lues) const;
    // The entries at p of the node that the link `source` (null: none)
    // links to, p being past the node's prefix: the link keeps their place
    // once they are found.
    bool EntreesCible(const EntreeTrie* source, int p, EntreesNoeudTrie& entrees);
    // The entries at p of the node linked to by an outgoing link of a
    // shared node, kept at index `sortant` once found.
    bool EntreesSortant(uint32_t sortant, int p, EntreesNoeudTrie& entrees);
    // Empties the cache of nodes once it holds 20,000 of them; called
    // before a walk.
    void BorneNoeuds();
    // Empties the cache of nodes: only the shared ones are left.
    void VideNoeuds();
    struct NoeudsPartages;
    // The shared nodes of the data (made by the first analyser that opens
    // on it), for the cache to start with.
    void LieNoeudsPartages(const DonneesZaduzodu& donnees);
    std::shared_ptr<const NoeudsPartages> ConstruitNoeudsPartages(int racine) const;
    // The separator rule: the step in the form (-1: no match), whether the
    // trie letter is written and the corrections.
    int Separateur(unsigned char lettre, const char* courant, int* corrections, bool* espace) const;
    void MarcheTolerante(int noeud, const char* courant, int longueur, int corrections, bool espace, int profondeur);
    // An entry's inline content after its letter: remaining letters (letter
    // entries), then the payload. Builds the readings when matched.
    void ContenuTolerant(int p, int fin, int debutEntree, bool lettre, const char* courant, int longueur,
                         int corrections, bool espace);
    void CopieQueue(const char* courant, int longueur, Correspondance& c);
    // The guided walk from a position in a node's prefix (or, with contenu,
    // in an entry's remaining letters before its payload). With `connues`,
    // the caller has read what is at p: no letter before the node's entries,
    // which are those (as EntreesNoeud gives them).
    // With `source`, p is the target of that decoded entry (its link or
    // inline content), which keeps the byte at p once read.
    void MarcheGuidee(const unsigned char* piece, const char* tape, int p, bool contenu, int debutEntree, int longueur,
                      int profondeur, const EntreesNoeudTrie* connues = nullptr, const EntreeTrie* source = nullptr);
    // MarcheGuidee past its bounds and its hand-back to the generator.
    void SuiteMarcheGuidee(const unsigned char* piece, const char* tape, int p, bool contenu, int debutEntree,
                           int longueur, int profondeur, const EntreesNoeudTrie* connues, const EntreeTrie* source);
    void RelanceGuidee(const char* tape, int p, bool contenu, int debutEntree, int longueur, int profondeur,
                       const EntreeTrie* source);
    // MarcheGuidee, or, for a candidate that would hand back at once, its
    // step and relaunch made in place (with the direct relaunches on).
    void MarcheOuRelance(const unsigned char* piece, const char* tape, int p, bool contenu, int debutEntree,
                         int longueur, int profondeur, const EntreesNoeudTrie* connues, const EntreeTrie* source);
    // MarcheGuidee's bounds and hand-back, inline in both its callers.
    void PremiersPasMarche(const unsigned char* piece, const char* tape, int p, bool contenu, int debutEntree,
                           int longueur, int profondeur, const EntreesNoeudTrie* connues, const EntreeTrie* source);
    // The byte at *p (advanced past it), from the entry whose target p is
    // when it keeps it (it is kept there once read); false when the trie
    // cannot be read there.
    bool LisTete(const EntreeTrie* source, int* p, uint32_t* l) const;
    // What the walk of a piece handed back at p meets first: a letter (of
    // a node's prefix or an entry's letters, folded), an entry's payload,
    // a node's entries, or nothing readable.
    struct ApresRelance {
        enum : uint8_t { kALire, kLettre, kContenu, kEntrees, kRien } sorte = kALire;
        unsigned char plie = 0;
        EntreesNoeudTrie entrees;
        // The folded letter of a letter, where the generator's filter
        // searches it 16 bytes at a time (set with the filter's letters).
        unsigned char pliesLettre[16];
    };
    // Hands the generator's filter the folded letters that a followed
    // piece's first byte folds to, once apres is read (PieceSuivie's
    // answers), so that it tests the pieces in place.
    static void MetsPliesFiltre(FiltrePieces& filtre, ApresRelance& apres, int longueur);
    void LisApresRelance(int p, bool contenu, ApresRelance& apres, const EntreeTrie* source);
    bool PieceSuivie(const ApresRelance& apres, unsigned char lettre, int longueur) const;
    static bool SansFinLue(const ApresRelance& apres);
    // The threshold of a guided walk's costs (a branch is dropped from the
    // threshold + 5 on).
    int SeuilGuide() const;
    // Whether the candidate as it is, at the typed position, is past the
    // threshold of a guided walk, so that its generator would give nothing.
    bool SansSuiteGuidee(const char* tape) const;
    // The same for a candidate of that cost that holds some text.
    bool CoutSansSuiteGuidee(int cout) const;
    // Whether a guided walk at the depth given, of the candidate as it is,
    // would do no more than hand back to a generator with nothing to give
    // (a deletion or inserted letter past the threshold); if so its step is
    // counted as it would count it, and the walk need not be made.
    bool PasseBrancheFinie(const char* tape, int profondeur);
    void EntreesGuidees(const unsigned char* piece, const char* tape, int p, int longueur, int profondeur,
                        bool seulementTerminales);
    void TerminalGuide(int p, int debutEntree, const char* tape, int longueur);
    // Steps (a) to (f) of a guided walk's end: false when the candidate is
    // dropped; else the match (the tail copied behind the output) and the
    // error count.
    bool PrepareTerminalGuide(const char* tape, int longueur, Correspondance& k, int* erreurs);
    // The guided walk of the personal trie from the node reached after
    // `position` letters (mesNoeudsUsager[position]), every letter of the
    // node tried as the next one.
    void MarcheGuideeUsager(const unsigned char* piece, const char* tape, int position, int longueur, int profondeur);
    // Whether a letter of that node meets a piece's first letter (folded, a
    // space and a hyphen meeting each other): the walk would follow it.
    bool LettreUsagerSuivie(int position, unsigned char premier) const;
    // A node of the personal trie as the guided walk reads it: whether a
    // word's main key or a form stored apart ends there before its letters,
    // and its letters in rising order (up to the first that does not rise:
    // a damaged node cannot offer a letter twice), each with its folded form
    // and the node it leads to. The walk meets each node many times, once
    // per piece of the spelling variants: the node is read once a lookup.
    struct NoeudUsagerLu {
        int noeud = 0;
        unsigned long lecture = 0;  // the lookup that read it
        bool motPrincipal = false;
        bool blanc = false;  // a space or a hyphen among the letters
        int nbLettres = 0;
        uint64_t plies[4] = {};  // the folded letters, a bit each
        unsigned char lettres[256];
        unsigned char lettresPliees[256];
        int32_t suivants[256];
    };
    // The node at mesNoeudsUsager[position], read for this lookup.
    const NoeudUsagerLu& NoeudUsager(int position) const;
    void ChercheUsagerGuidee(Niveau12DeTRIE& niveau, const char* debut, const char* fin);
    void MarcheMotif(int p, int etat, int longueur, int profondeur);
    void ContenuMotif(int p, int fin, int debutEntree, bool lettre, int etat, int longueur, int profondeur);
    bool Accepte(int etat, unsigned char lettre, int* cible, int* suivant) const;
    void VerifieArretMotif() const;
    void ChercheUsagerExacte(Niveau12DeTRIE& niveau, const char* debut, const char* fin);

    Niveau12DeTRIE* mesNiveauxUsager[2] = {nullptr, nullptr};
    NiveauDeTRIE monNiveau1;
    Niveau2DeTRIE monNiveau2;
    int32_t maRacine = 0;
    uint8_t estTolerant = 0;
    int32_t maPasse = 0;
    const DonneesZaduzodu* mesDonnees = nullptr;
    ConstructeurLectures monConstructeur{*this};
    // The walk under way: the form, the required end, the output and the
    // candidate of a guided walk.
    const char* monDebut = nullptr;
    const char* maFin = nullptr;
    const char* maFinRequise = nullptr;
    char maSortie[2 * ConstructeurLectures::kMaxQueue + 56] = {};
    EtatCandidat monCandidat;
    unsigned char monTamponCandidat[256] = {};
    // The generators' work at each of the first typed positions, per
    // language (0 French), for the typed text [monDebutTravaux,
    // maFinTravaux); null: forgotten.
    static constexpr int kPositionsTravaux = 64;
    // The work kept for a typed position of the walk under way (null past
    // the positions kept).
    TravailPositionVariantes* TravailPosition(const char* tape);
    // Forgets the work kept (the typed text may change).
    void OublieTravaux() { monDebutTravaux = maFinTravaux = nullptr; }
    TravailPositionVariantes mesTravaux[2][kPositionsTravaux];
    const char* monDebutTravaux = nullptr;
    const char* maFinTravaux = nullptr;
    CAutomateDet* monAutomate = nullptr;
    const AutomateDeterministe* mesEtats = nullptr;
    // The cache of decoded nodes: an open-addressing table of node
    // positions (debut -1: an empty slot) over blocks of entries, each
    // node's entries contiguous in one block. A slot is eight bytes (its
    // node's place packed: block, first entry in it and number of entries),
    // so that the table of a worker takes 512 KB of the processor cache
    // that the workers share.
    static constexpr int kCasesNoeuds = 1 << 16;
    static constexpr int kBitsEntreesParBloc = 13;
    static constexpr int kEntreesParBloc = 1 << kBitsEntreesParBloc;
    static constexpr int kBitsNombreEntrees = 9;  // up to 256 entries a node
    static constexpr int kBitsBlocs = 32 - kBitsEntreesParBloc - kBitsNombreEntrees;
    static constexpr std::size_t kBlocsGardes = std::size_t{1} << kBitsBlocs;  // past them, nodes are not kept
    struct NoeudDecode {
        int debut = -1;
        uint32_t place = 0;  // block, first entry, number of entries (PlaceNoeud)
    };
    static_assert(sizeof(NoeudDecode) == 8);
    static constexpr uint32_t PlaceNoeud(std::size_t bloc, int premiere, int nombre)
    {
        return static_cast<uint32_t>(bloc) << (kBitsEntreesParBloc + kBitsNombreEntrees) |
               (static_cast<uint32_t>(premiere) & (kEntreesParBloc - 1)) << kBitsNombreEntrees |
               static_cast<uint32_t>(nombre);
    }
    // A block: its entries and, beside each, its folded letter and its
    // letter.
    struct BlocEntrees {
        EntreeTrie entrees[kEntreesParBloc];
        // 16 bytes of room past the last: a search reads them 16 at a time.
        unsigned char plies[kEntreesParBloc + 16];
        unsigned char lettres[kEntreesParBloc];
    };
    // Puts n entries read by LisEntreesNoeud into the block from `rempli`
    // on, with their folded letters and letters beside them.
    static void RangeEntrees(const EntreeTrie* lues, int n, BlocEntrees& bloc, int rempli);
    // The entries of a kept node from its place (a node without entries
    // that closes a full block names its first entry, never read).
    void EntreesPlace(uint32_t place, EntreesNoeudTrie& entrees) const
    {
        const BlocEntrees& b = *mesBlocsEntrees[place >> (kBitsEntreesParBloc + kBitsNombreEntrees)];
        const uint32_t premiere = (place >> kBitsNombreEntrees) & (kEntreesParBloc - 1);
        entrees.premiere = b.entrees + premiere;
        entrees.derniere = entrees.premiere + (place & ((1u << kBitsNombreEntrees) - 1));
        entrees.plies = b.plies + premiere;
        entrees.lettres = b.lettres + premiere;
    }
    std::vector<NoeudDecode> mesCasesNoeuds;
    // The blocks a place names: the shared ones, then this cache's own.
    std::vector<const BlocEntrees*> mesBlocsEntrees;
    std::vector<std::unique_ptr<BlocEntrees>> mesBlocsPropres;
    std::shared_ptr<const NoeudsPartages> mesPartages;
    std::size_t mesBlocsPartages = 0;
    int monNbNoeudsPartages = 0;
    // For each outgoing link of the shared nodes, the place of the entries
    // it links to once this cache keeps them (kSansPlace: not yet).
    std::vector<uint32_t> mesPlacesSortants;
    std::size_t monBlocCourant = 0;
    int monRempliBloc = 0;
    int monNbNoeuds = 0;
    // The personal word followed by a guided walk of the personal level
    // (null during the lexicon's walks), its level and trie node.
    // The steps of the guided walk under way and its bound.
    long monNbPasMarche = 0;
    long monBornePasMarche = 0;
    // The letters of the personal path followed (set while a guided walk of
    // the personal level runs) and the node after each number of them.
    static constexpr int kTailleCheminUsager = 100;
    const unsigned char* monMotUsager = nullptr;
    unsigned char mesLettresUsager[kTailleCheminUsager] = {};
    int mesNoeudsUsager[kTailleCheminUsager + 1] = {};
    Niveau12DeTRIE* monNiveauUsager = nullptr;
    // The steps of the personal walk under way (MarcheGuideeUsager calls),
    // and their bound: 400 sentences of prose with 1,000 personal words take
    // at most about 4,500 a lookup.
    static constexpr long kMaxPasUsager = 200000;
    long monNbPasUsager = 0;
    // The nodes read by the personal walk, by position, and the lookup they
    // were read for (a lookup reads the trie under its reader lock; the next
    // may find another trie).
    mutable std::vector<NoeudUsagerLu> mesNoeudsUsagerLus;
    unsigned long maLectureUsager = 0;
    bool monRaccourcisMarche = true;
    bool mesTetesGardees = true;
    bool mesRelancesDirectes = true;
    bool monFiltreEnPlace = true;
    bool mesNoeudsPartagesActifs = true;
    int maBorneNoeudsPropres = 20000;
};
