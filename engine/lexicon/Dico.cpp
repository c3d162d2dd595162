#include "engine/lexicon/Dico.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "base/bytes/CAutomateDet.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/CherchePlie.h"
#include "engine/lexicon/GenerateurVariantes.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/TraceurTrie.h"

#include "base/io/DossiersApplication.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "platform/sys/Processeurs.h"

Dico::Dico(ServicesAnalex* analex) : DicoAgent(analex) {}

Dico::~Dico()
{
    for (Niveau12DeTRIE*& niveau : mesNiveauxUsager) {
        delete niveau;
        niveau = nullptr;
    }
}

void Dico::Ouvre(int racine)
{
    // 1. The four shared code tables.
    AssureTablesCodesQuatreCaracteres();
    // 2. Level 2 on its own window.
    monNiveau2.RepositionneFenetre();
    // 3. The shared data (an engine error leaves here when it cannot load).
    const DonneesZaduzodu* donnees = DonneDonneesZaduzodu();
    mesDonnees = donnees;
    monNiveau1.MetsDecodeurs(gTablesHuff, &donnees->DonneTables());
    monNiveau1.MetsDonnees(donnees->DonneTrie(), donnees->DonneTailleTrie());
    monNiveau2.MetsDecodeurs(gTablesHuff, &donnees->DonneTables());
    monNiveau2.MetsRegion(donnees->DonneRegion(), donnees->DonneTailleNiveau2(), donnees->DonneDebuts());
    // 4. Links and analyser.
    monNiveau1.MetsNiveauSuivant(&monNiveau2);
    monNiveau1.MetsAnalex(monAnalex, this);
    monNiveau2.MetsAnalex(monAnalex, this);
    // 5. The personal level.
    if (mesNiveauxUsager[0] == nullptr) mesNiveauxUsager[0] = new Niveau12DeTRIE(monAnalex);
    mesNiveauxUsager[0]->MetsDecodeurs(gTablesHuff, &donnees->DonneTables());
    mesNiveauxUsager[0]->MetsAnalex(monAnalex, this);
    if (!donnees->DonneTables().mesCategoriesPersonnelles.empty()) {
        mesNiveauxUsager[0]->MetsCategories(donnees->DonneTables().mesCategoriesPersonnelles.data());
    }
    estTolerant = 0;
    LieNoeudsPartages(*donnees);
    VideNoeuds();
    // 6. The personal dictionary of the support folder, with the recovery of
    // a damaged file; only in a program that has installed its store (the
    // folder is not even looked for otherwise).
    if (DonneDicoUsagerInstalle() != nullptr) mesNiveauxUsager[0]->OuvreDicoPerso(DonneDossierSupportUtilisateur());
    // 7. The root: the tables' own, or a position that must name a byte of
    // the trie.
    int64_t r = racine == kRacineDesTables ? int64_t{donnees->DonneTables().maRacine} : int64_t{racine};
    if (r < 0 || r >= int64_t{donnees->DonneTailleTrie()} * 8) r = 0;
    maRacine = static_cast<int32_t>(r);
}

void Dico::ChercheExacte(const char* debut, const char* fin, RecepteurEntrees& recepteur) const
{
    if (!EstOuvert() || debut == nullptr || fin <= debut) return;
    for (const char* c = debut; c < fin; ++c) {
        if (static_cast<unsigned char>(*c) == 0xFF) return;
    }
    monNiveau1.ChercheExacte(maRacine, debut, fin, recepteur);
}

bool Dico::ChercheLexieConnueParmi9a78(int32_t noLexie, int* index)
{
    if (index != nullptr) *index = -1;
    const DonneesZaduzodu* d = DonneDonneesChargees();
    const int i = d != nullptr ? d->DonneTables().IndexLexieConnueParmi9a78(noLexie) : -1;
    if (index != nullptr) *index = i;
    return i >= 0;
}

Niveau12DeTRIE* Dico::DonneNiveauUsager(int index) const
{
    if (index == -1) index = 0;
    if (index < 0 || index > 1) return nullptr;
    return mesNiveauxUsager[index];
}

// ---- word lookup

namespace {

constexpr int kMaxProfondeurMarche = 256;
// The steps of one word's guided walk: a node entered is one, a candidate
// whose readings are built kPasParCandidat. The words of French prose and
// of manuals take at most about 200,000 (about 20 ms on one core); a long
// garbage word could take many millions.
constexpr long kMaxPasMarche = 600000;
constexpr long kPasParCandidat = 8;
constexpr int kMaxChemin = 99;  // letters of a trie path kept in the output
constexpr int kMaxCorrespondancesMotif = ConstructeurLectures::kMaxCorrespondances;

// Read at every step of the walks: kept inline.
[[gnu::always_inline]] inline bool LisBitsTrie(const NiveauDeTRIE& niveau, int* p, int nb, uint32_t* v)
{
    if (*p < 0 || int64_t{*p} + nb > int64_t{niveau.DonneTailleBits()}) return false;
    *v = LisBits(niveau.DonneDonnees(), p, nb);
    return true;
}

bool EstSeparateur(unsigned char c)
{
    return c == ' ' || c == '-' || c == 0xD0 || c == 0xD1;
}

bool EstLettre(char c)
{
    return InfoCar(c).classe <= kClasseMajVoyelle;
}

bool EstLettreOuChiffre(char c)
{
    return InfoCar(c).classe <= kClasseChiffre;
}

bool ContientFF(const char* debut, const char* fin)
{
    for (const char* c = debut; c < fin; ++c)
        if (static_cast<unsigned char>(*c) == 0xFF) return true;
    return false;
}

// Reads the entry at p (the decoded form of Dico::EntreeTrie): false when it
// leaves the data or links forwards.
template <typename Entree>
bool LisEntree(const NiveauDeTRIE& niveau, int p, Entree& e)
{
    const int64_t taille = niveau.DonneTailleBits();
    const unsigned char* donnees = niveau.DonneDonnees();
    e.debut = p;
    if (p < 0 || int64_t{p} + 15 > taille) {
        // Only the closing letter 255 fits there.
        uint32_t v = 0;
        if (!LisBitsTrie(niveau, &p, 8, &v) || v != 255) return false;
        e.lettre = 255;
        e.fin = p;
        return true;
    }
    // The letter, the link bit and 6 more bits in one read (every entry but
    // the closing 255 is at least that long).
    int q = p;
    const uint32_t tete = LisBits(donnees, &q, 15);
    e.lettre = static_cast<uint8_t>(tete >> 7);
    if (e.lettre == 255) {
        e.fin = p + 8;
        return true;
    }
    e.lien = ((tete >> 6) & 1) != 0;
    if (e.lien) {
        int apresLien = p + 9;
        if (int64_t{apresLien} + 22 > taille) return false;
        const uint32_t distance = LisBits(donnees, &apresLien, 22);
        const int64_t cible = (int64_t{p + 9} / 8 - distance) * 8;
        // Links go backwards, to a node before the entry.
        if (cible < 0 || cible >= e.debut) return false;
        e.cible = static_cast<int>(cible);
        e.fin = apresLien;
        return true;
    }
    // The length code: 6 bits above 4, else a and a + 6 more bits.
    int n = static_cast<int>(tete & 63);
    if (n <= 4) {
        if (q + int64_t{n} + 6 > taille) return false;
        n = static_cast<int>((1u << (n + 6)) | LisBits(donnees, &q, n + 6));
    }
    if (int64_t{q} + n > taille) return false;
    e.contenu = q;
    e.fin = q + n;
    return true;
}

}  // namespace

int Dico::Separateur(unsigned char t, const char* c, int* corrections, bool* espace) const
{
    *corrections = 0;
    if (c < maFin && t == static_cast<unsigned char>(*c)) return 1;
    if (t == 255 || !estTolerant || c >= maFin || c <= monDebut) return -1;
    if (!EstLettre(c[-1]) || c + 1 >= maFin || !EstLettre(c[1])) return -1;
    const auto x = static_cast<unsigned char>(*c);
    const bool sepForme = EstSeparateur(x);
    if (sepForme && EstSeparateur(t)) {
        *corrections = 1;
        return 1;
    }
    if ((t == ' ' || t == '-') && !sepForme) {
        // A separator missing in the text.
        *corrections = 1;
        return 0;
    }
    if ((x == ' ' || x == '-') && static_cast<unsigned char>(c[1]) == t) {
        *corrections = 1;
        if (x == ' ') *espace = true;
        return 2;
    }
    return -1;
}

void Dico::CopieQueue(const char* courant, int longueur, Correspondance& c)
{
    const int n = static_cast<int>(std::min<std::ptrdiff_t>(maFin - courant, ConstructeurLectures::kMaxQueue));
    std::memcpy(maSortie + longueur, courant, static_cast<std::size_t>(std::max(n, 0)));
    maSortie[longueur + std::max(n, 0)] = 0;
    if (n > 0 && monAnalex != nullptr) monAnalex->AligneSeparateurs(maSortie + longueur, n, courant);
    c.debut = monDebut;
    c.finTrie = courant;
    c.finRequise = maFinRequise;
    c.finTexte = maFin;
    c.sortie = maSortie;
    c.longueurChemin = longueur;
    c.longueurSortie = longueur + std::max(n, 0);
}

void Dico::ContenuTolerant(int p, int fin, int debutEntree, bool lettre, const char* courant, int longueur,
                           int corrections, bool espace)
{
    if (lettre) {
        for (;;) {
            uint32_t l = 0;
            if (p >= fin || !LisBitsTrie(monNiveau1, &p, 8, &l)) return;
            if (l == 0) break;
            if (courant >= maFin) return;  // the form ends first
            int plus = 0;
            const int pas = Separateur(static_cast<unsigned char>(l), courant, &plus, &espace);
            if (pas < 0 || longueur >= kMaxChemin) return;
            maSortie[longueur++] = static_cast<char>(l);
            courant += pas;
            corrections += plus;
        }
    }
    uint32_t sorte = 0;
    if (!LisBitsTrie(monNiveau1, &p, 1, &sorte)) return;
    Correspondance c;
    CopieQueue(courant, longueur, c);
    c.espaceSaute = espace;
    if (monAnalex != nullptr) monAnalex->DonneEtatRecherche().espaceSaute = espace;
    if (sorte == 0) {
        monConstructeur.ConstruisLectureEntree(monNiveau1, p, debutEntree, c, corrections);
    } else {
        monConstructeur.ConstruisLectureRenvoi(monNiveau1, p, c, corrections);
    }
}

void Dico::MarcheTolerante(int noeud, const char* courant, int longueur, int corrections, bool espace, int profondeur)
{
    if (profondeur > kMaxProfondeurMarche) return;
    int p = noeud;
    // 1. The prefix.
    for (;;) {
        uint32_t l = 0;
        if (!LisBitsTrie(monNiveau1, &p, 8, &l)) return;
        if (l == 0) break;
        if (courant >= maFin) return;
        int plus = 0;
        const int pas = Separateur(static_cast<unsigned char>(l), courant, &plus, &espace);
        if (pas < 0 || longueur >= kMaxChemin) return;
        maSortie[longueur++] = static_cast<char>(l);
        courant += pas;
        corrections += plus;
    }
    // 2. The terminal entries, 3. the letter entries; false ends the walk
    // of the node.
    const auto suivante = [&](const EntreeTrie& e) {
        if (e.lettre == 0) {
            if (e.lien) {
                MarcheTolerante(e.cible, courant, longueur, corrections, espace, profondeur + 1);
            } else {
                ContenuTolerant(e.contenu, e.fin, e.debut, false, courant, longueur, corrections, espace);
            }
            return true;
        }
        if (courant >= maFin) return false;
        const auto x = static_cast<unsigned char>(*courant);
        if (!estTolerant && e.lettre > x) return false;
        bool espaceEntree = espace;
        int plus = 0;
        const int pas = Separateur(static_cast<unsigned char>(e.lettre), courant, &plus, &espaceEntree);
        if (pas < 0 || longueur >= kMaxChemin) return true;
        maSortie[longueur] = static_cast<char>(e.lettre);
        if (e.lien) {
            MarcheTolerante(e.cible, courant + pas, longueur + 1, corrections + plus, espaceEntree, profondeur + 1);
        } else {
            ContenuTolerant(e.contenu, e.fin, e.debut, true, courant + pas, longueur + 1, corrections + plus,
                            espaceEntree);
        }
        // Without tolerance an exact letter is the only one followed.
        return estTolerant != 0;
    };
    // The node's entries decoded once (every lookup goes through the same
    // first nodes).
    EntreesNoeudTrie entrees;
    if (EntreesNoeud(p, entrees)) {
        if (estTolerant) {
            for (const EntreeTrie& e : entrees)
                if (!suivante(e)) return;
            return;
        }
        // Without tolerance: the terminal entries, then the entry of the
        // form's letter only (the entries go by letter).
        const EntreeTrie* e = entrees.begin();
        for (; e != entrees.end() && e->lettre == 0; ++e)
            if (!suivante(*e)) return;
        if (courant >= maFin) return;
        const int x = static_cast<unsigned char>(*courant);
        e = std::lower_bound(e, entrees.end(), x, [](const EntreeTrie& a, int l) { return a.lettre < l; });
        if (e != entrees.end() && e->lettre == x) suivante(*e);
        return;
    }
    // A node that cannot be read whole: its entries up to the fault.
    for (int i = 0; i < 256; ++i) {
        EntreeTrie e;
        if (!LisEntree(monNiveau1, p, e)) return;
        if (e.lettre == 255) return;
        p = e.fin;
        if (!suivante(e)) return;
    }
}

// Starts a search of the form [debut, fin): the counters of the position,
// the form and the end a reading must reach (the analyser's, when it lies in
// the form). False for a form holding 0xFF, which is never looked up.
bool Dico::PrepareRecherche(const char* debut, const char* fin, EtatRechercheMots& etat)
{
    etat.nbMotsPourPosition = 0;
    etat.plusPetitNbErreurs = INT_MAX;
    etat.modeMotif = false;
    if (ContientFF(debut, fin)) return false;
    monDebut = debut;
    maFin = fin;
    OublieTravaux();
    maFinRequise =
        etat.finRequise != nullptr && etat.finRequise >= debut && etat.finRequise <= fin ? etat.finRequise : debut;
    return true;
}

void Dico::ChercheForme(const char* debut, const char* fin, bool tolerant, bool lexique, bool usager, int niveauUsager)
{
    if (!EstOuvert() || monAnalex == nullptr || debut == nullptr || fin <= debut) return;
    EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    estTolerant = tolerant ? 1 : 0;
    if (!PrepareRecherche(debut, fin, etat)) return;
    BorneNoeuds();
    if (lexique) {
        etat.espaceSaute = false;
        MarcheTolerante(maRacine, debut, 0, 0, false, 0);
        etat.espaceSaute = false;
    }
    if (usager && DonneNiveauUsager(niveauUsager) != nullptr) ChercheDansDicoUsager(debut, fin, niveauUsager, 0);
}

// ---- guided walk

// The top nodes of the trie, decoded once for every analyser of the same
// data: their entries in blocks of their own, the table of their positions
// that each cache starts from, and the number of their links to nodes that
// are not shared.
struct Dico::NoeudsPartages {
    std::vector<NoeudDecode> cases;
    std::vector<std::unique_ptr<BlocEntrees>> blocs;
    int nbNoeuds = 0;
    uint32_t nbSortants = 0;
};

void Dico::BorneNoeuds()
{
    // The cache is bounded: past 20,000 nodes of its own it starts again
    // from the shared ones, never during a walk, which holds the entries of
    // the nodes it goes through.
    if (monNbNoeuds - monNbNoeudsPartages >= maBorneNoeudsPropres) VideNoeuds();
}

void Dico::VideNoeuds()
{
    if (mesPartages != nullptr) {
        mesCasesNoeuds = mesPartages->cases;
    } else {
        mesCasesNoeuds.assign(kCasesNoeuds, NoeudDecode{});
    }
    mesPlacesSortants.assign(mesPlacesSortants.size(), kSansPlace);
    monBlocCourant = mesBlocsPartages;
    monRempliBloc = 0;
    monNbNoeuds = monNbNoeudsPartages;
}

namespace {

constexpr std::size_t CaseNoeud(int debut, std::size_t masque)
{
    return static_cast<std::size_t>((static_cast<uint64_t>(static_cast<uint32_t>(debut)) * 0x9E3779B97F4A7C15ull) >>
                                    40) &
           masque;
}

}  // namespace

// The walks ask for a node at each step and nearly always find it decoded:
// that look-up is made in place, the decoding apart.
[[gnu::always_inline]] inline bool Dico::EntreesNoeud(int debut, EntreesNoeudTrie& entrees, uint32_t* place)
{
    if (!mesCasesNoeuds.empty()) {
        constexpr std::size_t kMasque = kCasesNoeuds - 1;
        for (std::size_t k = CaseNoeud(debut, kMasque); mesCasesNoeuds[k].debut != -1; k = (k + 1) & kMasque) {
            const NoeudDecode& n = mesCasesNoeuds[k];
            if (n.debut == debut) {
                EntreesPlace(n.place, entrees);
                if (place != nullptr) *place = n.place;
                return true;
            }
        }
    }
    return DecodeNoeud(debut, entrees, place);
}

int Dico::LisEntreesNoeud(int debut, EntreeTrie* lues) const
{
    int n = 0;
    for (int p = debut; n < 256; ++n) {
        new (&lues[n]) EntreeTrie{};
        if (!LisEntree(monNiveau1, p, lues[n])) return -1;
        if (lues[n].lettre == 255) break;
        p = lues[n].fin;
    }
    return n;
}

void Dico::RangeEntrees(const EntreeTrie* lues, int n, BlocEntrees& bloc, int rempli)
{
    std::copy(lues, lues + n, bloc.entrees + rempli);
    for (int i = 0; i < n; ++i) {
        bloc.plies[rempli + i] = lues[i].lettre == 0 ? 0 : InfoCar(static_cast<char>(lues[i].lettre)).plie;
        bloc.lettres[rempli + i] = lues[i].lettre;
    }
}

bool Dico::DecodeNoeud(int debut, EntreesNoeudTrie& entrees, uint32_t* place)
{
    if (mesCasesNoeuds.empty()) VideNoeuds();
    constexpr std::size_t kMasque = kCasesNoeuds - 1;
    std::size_t k = CaseNoeud(debut, kMasque);
    for (; mesCasesNoeuds[k].debut != -1; k = (k + 1) & kMasque) {
        if (mesCasesNoeuds[k].debut == debut) {
            EntreesPlace(mesCasesNoeuds[k].place, entrees);
            if (place != nullptr) *place = mesCasesNoeuds[k].place;
            return true;
        }
    }
    // A node past the table's room (a walk of more nodes than it holds, the
    // cache being emptied only between walks) is not kept: the table holds
    // at most half its slots of the cache's own nodes, and the shared ones
    // (a quarter at most).
    bool garde = monNbNoeuds - monNbNoeudsPartages < kCasesNoeuds / 2;
    // Room for a node's entries, each made afresh when it is read: the few
    // entries of a node are set, not all the room.
    alignas(EntreeTrie) unsigned char salle[256 * sizeof(EntreeTrie)];
    auto* const lues = reinterpret_cast<EntreeTrie*>(salle);
    const int n = LisEntreesNoeud(debut, lues);
    if (n < 0) return false;
    if (monRempliBloc + n > kEntreesParBloc) {
        ++monBlocCourant;
        monRempliBloc = 0;
    }
    if (monBlocCourant >= mesBlocsEntrees.size()) {
        mesBlocsPropres.push_back(std::make_unique<BlocEntrees>());
        mesBlocsEntrees.push_back(mesBlocsPropres.back().get());
    }
    BlocEntrees& bloc = *mesBlocsPropres[monBlocCourant - mesBlocsPartages];
    RangeEntrees(lues, n, bloc, monRempliBloc);
    EntreeTrie* premiere = bloc.entrees + monRempliBloc;
    unsigned char* plies = bloc.plies + monRempliBloc;
    unsigned char* lettres = bloc.lettres + monRempliBloc;
    // A block past those a place can name: the node is read, not kept.
    // Its entries stay in place until the cache is emptied, kept or not.
    const bool nomme = monBlocCourant < kBlocsGardes;
    if (!nomme) garde = false;
    if (garde) {
        mesCasesNoeuds[k] = NoeudDecode{debut, PlaceNoeud(monBlocCourant, monRempliBloc, n)};
        ++monNbNoeuds;
    }
    if (place != nullptr) *place = nomme ? PlaceNoeud(monBlocCourant, monRempliBloc, n) : kSansPlace;
    monRempliBloc += n;
    entrees.premiere = premiere;
    entrees.derniere = premiere + n;
    entrees.plies = plies;
    entrees.lettres = lettres;
    return true;
}

bool Dico::NoeudsGardesCoherents() const
{
    for (const NoeudDecode& n : mesCasesNoeuds) {
        if (n.debut == -1) continue;
        EntreesNoeudTrie entrees;
        EntreesPlace(n.place, entrees);
        for (const EntreeTrie* e = entrees.premiere; e != entrees.derniere; ++e) {
            const auto i = static_cast<std::size_t>(e - entrees.premiere);
            const unsigned char plie = e->lettre == 0 ? 0 : InfoCar(static_cast<char>(e->lettre)).plie;
            if (entrees.lettres[i] != e->lettre || entrees.plies[i] != plie) return false;
        }
    }
    return true;
}

[[gnu::always_inline]] inline bool Dico::EntreesCible(const EntreeTrie* source, int p, EntreesNoeudTrie& entrees)
{
    if (source == nullptr) return EntreesNoeud(p, entrees);
    if (source->teteLue == EntreeTrie::kNoeudConnu) {
        EntreesPlace(source->placeCible, entrees);
        return true;
    }
    if (source->teteLue == EntreeTrie::kLienSortant) return EntreesSortant(source->placeCible, p, entrees);
    uint32_t place = kSansPlace;
    if (!EntreesNoeud(p, entrees, &place)) return false;
    if (place != kSansPlace) {
        // The entries are in the cache, which is emptied only between walks
        // and with the link's own node.
        auto& lien = const_cast<EntreeTrie&>(*source);
        lien.placeCible = place;
        lien.teteLue = EntreeTrie::kNoeudConnu;
    }
    return true;
}

bool Dico::EntreesSortant(uint32_t sortant, int p, EntreesNoeudTrie& entrees)
{
    uint32_t& gardee = mesPlacesSortants[sortant];
    if (gardee != kSansPlace) {
        EntreesPlace(gardee, entrees);
        return true;
    }
    uint32_t place = kSansPlace;
    if (!EntreesNoeud(p, entrees, &place)) return false;
    // Emptied with the cache, as the place it names.
    gardee = place;
    return true;
}

// ---- the shared nodes

namespace {

// How many nodes the analysers share: the first so many a walk by levels
// from the root meets. On the sentences of the manuals an analyser decodes
// about 5,800 nodes of its own without them, about 700 with them; decoding
// them takes about 13 M instructions, once.
constexpr int kNoeudsPartages = 16384;

// The position of the entries of the node at p, past its prefix; -1 when
// the trie cannot be read there.
int EntreesApresPrefixe(const NiveauDeTRIE& niveau, int p)
{
    for (int i = 0; i < 256; ++i) {
        uint32_t l = 0;
        if (!LisBitsTrie(niveau, &p, 8, &l)) return -1;
        if (l == 0) return p;
    }
    return -1;
}

}  // namespace

std::shared_ptr<const Dico::NoeudsPartages> Dico::ConstruitNoeudsPartages(int racine) const
{
    const int premier = racine > 0 ? EntreesApresPrefixe(monNiveau1, racine) : -1;
    if (premier < 0) return nullptr;
    auto partages = std::make_shared<NoeudsPartages>();
    std::vector<NoeudDecode>& cases = partages->cases;
    cases.assign(kCasesNoeuds, NoeudDecode{});
    constexpr std::size_t kMasque = kCasesNoeuds - 1;
    constexpr int voulus = std::min(kNoeudsPartages, kCasesNoeuds / 4);
    // The nodes met, by levels from the root: their positions in a table
    // of their own (the slot of each, the place of its entries beside it
    // once it is decoded), in the order they are decoded.
    std::vector<int> vus(kCasesNoeuds, -1);
    std::vector<uint32_t> placesVues(kCasesNoeuds, kSansPlace);
    const auto vu = [&](int debut) {
        std::size_t k = CaseNoeud(debut, kMasque);
        while (vus[k] != debut && vus[k] != -1) k = (k + 1) & kMasque;
        return k;
    };
    std::vector<int> file{premier};
    file.reserve(static_cast<std::size_t>(voulus) * 2);
    vus[vu(premier)] = premier;
    // Beside each shared entry that links, the slot of the node it links to
    // (kIllisible: its first byte cannot be read, kHors: the entries it
    // links to cannot be read or are not met).
    constexpr int kIllisible = -2;
    constexpr int kHors = -1;
    std::vector<int> slotsCibles;
    std::vector<uint32_t> decodes;
    decodes.reserve(static_cast<std::size_t>(voulus));
    alignas(EntreeTrie) unsigned char salle[256 * sizeof(EntreeTrie)];
    auto* const lues = reinterpret_cast<EntreeTrie*>(salle);
    int rempli = kEntreesParBloc;
    for (std::size_t i = 0; i < file.size() && static_cast<int>(decodes.size()) < voulus; ++i) {
        const int debut = file[i];
        const int n = LisEntreesNoeud(debut, lues);
        if (n < 0) continue;
        if (rempli + n > kEntreesParBloc) {
            if (partages->blocs.size() + 1 >= kBlocsGardes) break;
            partages->blocs.push_back(std::make_unique<BlocEntrees>());
            slotsCibles.resize(partages->blocs.size() * kEntreesParBloc, kHors);
            rempli = 0;
        }
        const std::size_t bloc = partages->blocs.size() - 1;
        BlocEntrees& b = *partages->blocs.back();
        RangeEntrees(lues, n, b, rempli);
        for (int j = 0; j < n; ++j) {
            EntreeTrie& e = b.entrees[rempli + j];
            // The byte at the link's target or the inline content.
            int q = e.lien ? e.cible : e.contenu;
            uint32_t l = 0;
            const std::size_t ici = bloc * kEntreesParBloc + static_cast<std::size_t>(rempli + j);
            if (!LisBitsTrie(monNiveau1, &q, 8, &l)) {
                slotsCibles[ici] = kIllisible;
                continue;
            }
            e.tete = static_cast<uint8_t>(l);
            if (!e.lien) {
                e.teteLue = EntreeTrie::kTeteLue;
                continue;
            }
            const int cible = l == 0 ? q : EntreesApresPrefixe(monNiveau1, e.cible);
            if (cible < 0) continue;
            const std::size_t k = vu(cible);
            if (vus[k] == -1) {
                // The table of the nodes met stays half empty at most.
                if (file.size() >= kCasesNoeuds / 2) continue;
                vus[k] = cible;
                file.push_back(cible);
            }
            slotsCibles[ici] = static_cast<int>(k);
        }
        const uint32_t place = PlaceNoeud(bloc, rempli, n);
        std::size_t k = CaseNoeud(debut, kMasque);
        while (cases[k].debut != -1) k = (k + 1) & kMasque;
        cases[k] = NoeudDecode{debut, place};
        placesVues[vu(debut)] = place;
        decodes.push_back(place);
        rempli += n;
    }
    // Every link resolved: to the place of a shared node, or to an index of
    // each cache's places.
    for (const uint32_t place : decodes) {
        const std::size_t bloc = place >> (kBitsEntreesParBloc + kBitsNombreEntrees);
        const uint32_t premiere = (place >> kBitsNombreEntrees) & (kEntreesParBloc - 1);
        const uint32_t nombre = place & ((1u << kBitsNombreEntrees) - 1);
        EntreeTrie* const entrees = partages->blocs[bloc]->entrees;
        const int* const slots = slotsCibles.data() + bloc * kEntreesParBloc;
        for (uint32_t j = premiere; j < premiere + nombre; ++j) {
            EntreeTrie& e = entrees[j];
            if (!e.lien || slots[j] == kIllisible) continue;
            const uint32_t cible = slots[j] >= 0 ? placesVues[static_cast<std::size_t>(slots[j])] : kSansPlace;
            if (cible != kSansPlace) {
                e.placeCible = cible;
                e.teteLue = EntreeTrie::kNoeudConnu;
            } else {
                e.placeCible = partages->nbSortants++;
                e.teteLue = EntreeTrie::kLienSortant;
            }
        }
    }
    partages->nbNoeuds = static_cast<int>(decodes.size());
    return partages;
}

void Dico::LieNoeudsPartages(const DonneesZaduzodu& donnees)
{
    const int racine = donnees.DonneTables().maRacine;
    const bool dansTrie = racine > 0 && int64_t{racine} < int64_t{donnees.DonneTailleTrie()} * 8;
    mesPartages.reset();
    // Confined to one processor, the process runs one analyser at a time
    // (its pool has one worker): the nodes it needs are decoded as it meets
    // them, fewer than the shared ones.
    if (mesNoeudsPartagesActifs && plat::NbProcesseurs() > 1)
        mesPartages = std::static_pointer_cast<const NoeudsPartages>(donnees.DonnePartage(
            [&] { return std::shared_ptr<const void>(ConstruitNoeudsPartages(dansTrie ? racine : 0)); }));
    mesBlocsEntrees.clear();
    mesBlocsPartages = 0;
    monNbNoeudsPartages = 0;
    mesPlacesSortants.clear();
    if (mesPartages != nullptr) {
        for (const std::unique_ptr<BlocEntrees>& b : mesPartages->blocs) mesBlocsEntrees.push_back(b.get());
        mesBlocsPartages = mesPartages->blocs.size();
        monNbNoeudsPartages = mesPartages->nbNoeuds;
        mesPlacesSortants.assign(mesPartages->nbSortants, kSansPlace);
    }
    for (const std::unique_ptr<BlocEntrees>& b : mesBlocsPropres) mesBlocsEntrees.push_back(b.get());
}

void Dico::MetsNoeudsPartages(bool actifs)
{
    mesNoeudsPartagesActifs = actifs;
    if (mesDonnees == nullptr) return;
    LieNoeudsPartages(*mesDonnees);
    VideNoeuds();
}

int Dico::DonneNbNoeudsPartages() const
{
    return monNbNoeudsPartages;
}

bool Dico::NoeudsPartagesExacts() const
{
    if (mesPartages == nullptr) return true;
    std::unordered_map<int, uint32_t> places;
    for (const NoeudDecode& c : mesPartages->cases)
        if (c.debut != -1) places.emplace(c.debut, c.place);
    const auto placeDe = [&](int debut) {
        const auto i = places.find(debut);
        return i == places.end() ? kSansPlace : i->second;
    };
    std::vector<bool> sortants(mesPartages->nbSortants, false);
    for (const NoeudDecode& c : mesPartages->cases) {
        if (c.debut == -1) continue;
        EntreesNoeudTrie entrees;
        EntreesPlace(c.place, entrees);
        int p = c.debut;
        for (const EntreeTrie* e = entrees.premiere;; ++e) {
            EntreeTrie lue;
            if (!LisEntree(monNiveau1, p, lue)) return false;
            if (e == entrees.derniere) {
                if (lue.lettre != 255) return false;
                break;
            }
            const auto i = static_cast<std::size_t>(e - entrees.premiere);
            const unsigned char plie = lue.lettre == 0 ? 0 : InfoCar(static_cast<char>(lue.lettre)).plie;
            if (e->debut != lue.debut || e->lettre != lue.lettre || e->lien != lue.lien || e->cible != lue.cible ||
                entrees.lettres[i] != lue.lettre || entrees.plies[i] != plie)
                return false;
            if (!e->lien && e->fin != lue.fin) return false;
            int q = lue.lien ? lue.cible : lue.contenu;
            uint32_t tete = 0;
            if (!LisBitsTrie(monNiveau1, &q, 8, &tete)) {
                // Nothing to keep: the walks find it unreadable there.
                if (e->teteLue != EntreeTrie::kTeteALire) return false;
                p = lue.fin;
                continue;
            }
            if (e->tete != tete) return false;
            if (!e->lien) {
                if (e->teteLue != EntreeTrie::kTeteLue) return false;
            } else {
                const int cible = EntreesApresPrefixe(monNiveau1, lue.cible);
                const uint32_t place = cible < 0 ? kSansPlace : placeDe(cible);
                if (place != kSansPlace) {
                    if (e->teteLue != EntreeTrie::kNoeudConnu || e->placeCible != place) return false;
                } else {
                    if (e->teteLue != EntreeTrie::kLienSortant || e->placeCible >= sortants.size() ||
                        sortants[e->placeCible])
                        return false;
                    sortants[e->placeCible] = true;
                }
            }
            p = lue.fin;
        }
    }
    return true;
}

inline int Dico::SeuilGuide() const
{
    const EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    // The threshold falls to the fewest errors found so far.
    const int seuil = std::min(etat.seuilCout, etat.plusPetitNbErreurs);
    // A branch's cost only grows, and a reading found at its end counts at
    // least that cost among its corrections (PrepareTerminalGuide): from
    // the count the analyser refuses every reading at, such a branch gives
    // only readings refused with nothing else changed, so the lexicon's walk
    // drops it (the personal words' readings are made before they are
    // refused: their walk keeps its threshold).
    if (etat.correctionsRefusees == INT_MAX || monMotUsager != nullptr) return seuil;
    return std::min(seuil, etat.correctionsRefusees - kEcartSansSuite);
}

inline bool Dico::SansSuiteGuidee(const char* tape) const
{
    const EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    return GenerateurVariantes::SansSuite(monCandidat, tape, maFin, SeuilGuide(),
                                          static_cast<unsigned char>(std::clamp(etat.limiteCout, 0, 255)));
}

inline bool Dico::CoutSansSuiteGuidee(int cout) const
{
    const EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    return GenerateurVariantes::CoutSansSuite(cout, SeuilGuide(),
                                              static_cast<unsigned char>(std::clamp(etat.limiteCout, 0, 255)));
}

inline bool Dico::PasseBrancheFinie(const char* tape, int profondeur)
{
    // Such a walk counts its step (below the depth bound), finds the
    // candidate handing back (a deletion, or a letter just inserted), and
    // its relaunch stops at once.
    if (monCandidat.maSorte != EtatCandidat::kSorteSuppression || !SansSuiteGuidee(tape)) return false;
    if (profondeur <= kMaxProfondeurMarche) ++monNbPasMarche;
    return true;
}

// MarcheGuidee's bounds and its hand-back to the generator, then the rest of
// the walk.
[[gnu::always_inline]] inline void Dico::PremiersPasMarche(const unsigned char* piece, const char* tape, int p,
                                                           bool contenu, int debutEntree, int longueur, int profondeur,
                                                           const EntreesNoeudTrie* connues, const EntreeTrie* source)
{
    if (profondeur > kMaxProfondeurMarche) return;
    if (++monNbPasMarche > monBornePasMarche) return;
    const EtatCandidat& c = monCandidat;
    // 1. Hand-back to the generator.
    if (c.maSorte == EtatCandidat::kSorteSuppression || (c.maSorte == EtatCandidat::kSorteEmission && *piece == 0)) {
        RelanceGuidee(tape, p, contenu, debutEntree, longueur, profondeur, source);
        return;
    }
    SuiteMarcheGuidee(piece, tape, p, contenu, debutEntree, longueur, profondeur, connues, source);
}

// Most walks the relaunches and the entries start hand back at once (step 1
// of MarcheGuidee: a deletion, or a piece used up while emitting): their
// step is counted and the relaunch made here, without MarcheGuidee's frame.
[[gnu::always_inline]] inline void Dico::MarcheOuRelance(const unsigned char* piece, const char* tape, int p,
                                                         bool contenu, int debutEntree, int longueur, int profondeur,
                                                         const EntreesNoeudTrie* connues, const EntreeTrie* source)
{
    if (!mesRelancesDirectes) {
        MarcheGuidee(piece, tape, p, contenu, debutEntree, longueur, profondeur, connues, source);
        return;
    }
    PremiersPasMarche(piece, tape, p, contenu, debutEntree, longueur, profondeur, connues, source);
}

TravailPositionVariantes* Dico::TravailPosition(const char* tape)
{
    const std::ptrdiff_t position = tape - monDebut;
    if (position < 0 || position >= kPositionsTravaux) return nullptr;
    if (monDebutTravaux != monDebut || maFinTravaux != maFin) {
        for (auto& langue : mesTravaux)
            for (TravailPositionVariantes& t : langue) t.Oublie();
        monDebutTravaux = monDebut;
        maFinTravaux = maFin;
    }
    const int langue = (monCandidat.mesIndicateurs & EtatCandidat::kFrancais) ? 0 : 1;
    return &mesTravaux[langue][position];
}

// Whether the guided walk of an emitted piece whose first byte is a letter
// (no separator, not its end) would go further than its step from p. Its
// walk (MarcheGuidee, the candidate emitting): past the step, where the trie
// cannot be read, it ends; before a letter of the node's prefix or of an
// entry's letters, it ends unless the piece's letter folds alike (the
// separator rule needs a separator in the piece) and the path has room; at
// an entry's payload, it ends (the piece is not used up); before a node's
// entries, it passes over every entry that does not fold like the piece's
// letter and ends when none does. Nothing is changed on the way (the output
// and the candidate are written only past those tests). Asked for every
// piece a relaunch produces (by the generator's filter too): made in place.
[[gnu::always_inline]] inline bool Dico::PieceSuivie(const ApresRelance& apres, unsigned char lettre,
                                                     int longueur) const
{
    const unsigned char plie = InfoCar(static_cast<char>(lettre)).plie;
    switch (apres.sorte) {
        case ApresRelance::kLettre: return longueur < kMaxChemin && apres.plie == plie;
        case ApresRelance::kEntrees:
            return CherchePlie(apres.entrees.plies, plie,
                               static_cast<std::size_t>(apres.entrees.derniere - apres.entrees.premiere)) != nullptr;
        case ApresRelance::kContenu:
        case ApresRelance::kRien: return false;
        default: return true;
    }
}

// Whether the guided walk of the word's end (the candidate stopping) at p
// would go no further than its step, from what a piece read there: before a
// letter (of a prefix or an entry's letters) it ends, where the trie cannot
// be read too, and before a node's entries it walks only the terminal
// entries (folded letter 0), so a node without one gives nothing. Unread, or
// an entry's payload: false.
[[gnu::always_inline]] inline bool Dico::SansFinLue(const ApresRelance& apres)
{
    switch (apres.sorte) {
        case ApresRelance::kLettre:
        case ApresRelance::kRien: return true;
        case ApresRelance::kEntrees:
            return CherchePlie(apres.entrees.plies, 0,
                               static_cast<std::size_t>(apres.entrees.derniere - apres.entrees.premiere)) == nullptr;
        default: return false;
    }
}

[[gnu::always_inline]] inline bool Dico::LisTete(const EntreeTrie* source, int* p, uint32_t* l) const
{
    if (source != nullptr && source->teteLue != EntreeTrie::kTeteALire) {
        *l = source->tete;
        *p += 8;
        return true;
    }
    if (!LisBitsTrie(monNiveau1, p, 8, l)) return false;
    if (source != nullptr) {
        source->tete = static_cast<uint8_t>(*l);
        source->teteLue = EntreeTrie::kTeteLue;
    }
    return true;
}

void Dico::MetsPliesFiltre(FiltrePieces& filtre, ApresRelance& apres, int longueur)
{
    filtre.pliesConnues = true;
    filtre.nbPlies = 0;
    switch (apres.sorte) {
        case ApresRelance::kLettre:
            if (longueur < kMaxChemin) {
                std::memset(apres.pliesLettre, 0, sizeof apres.pliesLettre);
                apres.pliesLettre[0] = apres.plie;
                filtre.plies = apres.pliesLettre;
                filtre.nbPlies = 1;
            }
            return;
        case ApresRelance::kEntrees:
            // The blocks keep 16 bytes of room past a node's folded letters.
            filtre.plies = apres.entrees.plies;
            filtre.nbPlies = static_cast<std::size_t>(apres.entrees.derniere - apres.entrees.premiere);
            return;
        default: return;
    }
}

// Read once a relaunch, at the first piece that asks: in place.
[[gnu::always_inline]] inline void Dico::LisApresRelance(int p, bool contenu, ApresRelance& apres,
                                                         const EntreeTrie* source)
{
    uint32_t l = 0;
    if (!LisTete(source, &p, &l)) {
        apres.sorte = ApresRelance::kRien;
    } else if (l != 0) {
        apres.sorte = ApresRelance::kLettre;
        apres.plie = InfoCar(static_cast<char>(l)).plie;
    } else if (contenu) {
        apres.sorte = ApresRelance::kContenu;
    } else {
        // Past the byte 0 that starts the node: its entries.
        apres.sorte = EntreesCible(source, p, apres.entrees) ? ApresRelance::kEntrees : ApresRelance::kRien;
    }
}

void Dico::RelanceGuidee(const char* tape, int p, bool contenu, int debutEntree, int longueur, int profondeur,
                         const EntreeTrie* source)
{
    if (profondeur > kMaxProfondeurMarche) return;
    // Most branches come back here past the threshold (an inserted or
    // deleted letter too many): their generator would give nothing.
    if (SansSuiteGuidee(tape)) return;
    EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    const auto limite = static_cast<unsigned char>(std::clamp(etat.limiteCout, 0, 255));
    const int seuil = SeuilGuide();
    GenerateurVariantes g(monCandidat, monDebut, tape, maFin, limite, maPasse, TravailPosition(tape));
    ContexteVariantes contexte;
    contexte.seuil = seuil;
    contexte.finTampon = monTamponCandidat + sizeof monTamponCandidat - 1;
    unsigned char* emis = nullptr;
    const char* suivante = nullptr;
    // What a piece of letters meets at p: read when the relaunch starts,
    // with the generator's filter in place, else at the first piece that
    // asks.
    ApresRelance apres;
    // The pieces of letters that nothing at p continues are passed over by
    // the generator itself (their walk would count its step and end without
    // a change, see below); their steps are counted here, in their place
    // among the pieces produced.
    FiltrePieces filtre;
    // The test the generator calls when it is not made in place (set only
    // then).
    struct Relance {
        Dico* dico;
        ApresRelance* apres;
        int p;
        bool contenu;
        int longueur;
        const EntreeTrie* source;
    } relance;
    if (monRaccourcisMarche && monMotUsager == nullptr) {
        contexte.filtre = &filtre;
        if (monFiltreEnPlace) {
            // What is at p depends on nothing the pieces change.
            LisApresRelance(p, contenu, apres, source);
            MetsPliesFiltre(filtre, apres, longueur);
        } else {
            relance = Relance{this, &apres, p, contenu, longueur, source};
            filtre.suivie = [](void* objet, unsigned char premier) {
                Relance& r = *static_cast<Relance*>(objet);
                if (r.apres->sorte == ApresRelance::kALire) r.dico->LisApresRelance(r.p, r.contenu, *r.apres, r.source);
                return r.dico->PieceSuivie(*r.apres, premier, r.longueur);
            };
            filtre.objet = &relance;
        }
    }
    // The personal walk: a piece whose first letter no letter of the node
    // at p meets is passed over by the generator (its walk would meet
    // nothing there). It counts no step, as the personal walk counts none.
    struct RelanceUsager {
        const Dico* dico;
        int p;
    } relanceUsager{this, p};
    const bool filtreUsager = monRaccourcisMarche && monMotUsager != nullptr;
    if (filtreUsager) {
        filtre.suivie = [](void* objet, unsigned char premier) {
            const RelanceUsager& r = *static_cast<RelanceUsager*>(objet);
            return r.dico->LettreUsagerSuivie(r.p, premier);
        };
        filtre.objet = &relanceUsager;
        contexte.filtre = &filtre;
    }
    const bool compte = profondeur + 1 <= kMaxProfondeurMarche && !filtreUsager;
    const auto comptePassees = [&] {
        // Each one step, as long as the walk's bound is not passed: at most
        // up to one past the bound.
        if (filtre.passees == 0) return;
        if (compte && monNbPasMarche <= monBornePasMarche)
            monNbPasMarche = std::min(monNbPasMarche + filtre.passees, monBornePasMarche + 1);
        filtre.passees = 0;
    };
    while (g.DonneSuivante(monCandidat, &emis, &suivante, contexte)) {
        comptePassees();
        // Past the walk's bound the generator still runs to its end, which
        // puts the candidate back as it found it.
        if (monNbPasMarche > monBornePasMarche) continue;
        if (monMotUsager != nullptr) {
            MarcheGuideeUsager(emis, suivante, p, longueur, profondeur + 1);
        } else if (!PasseBrancheFinie(suivante, profondeur + 1)) {
            if (monRaccourcisMarche && monCandidat.maSorte == EtatCandidat::kSorteEmission && *emis != 0 &&
                *emis != ' ' && *emis != '-') {
                // A piece that nothing at p continues: its walk would count
                // its step and end without a change.
                if (apres.sorte == ApresRelance::kALire) LisApresRelance(p, contenu, apres, source);
                if (!PieceSuivie(apres, *emis, longueur)) {
                    if (profondeur + 1 <= kMaxProfondeurMarche) ++monNbPasMarche;
                    continue;
                }
            }
            if (monRaccourcisMarche && monCandidat.maSorte == EtatCandidat::kSorteArret && SansFinLue(apres)) {
                // The word's end where a piece read that p holds no payload
                // and no terminal entry: its walk would count its step and
                // end without a change.
                if (profondeur + 1 <= kMaxProfondeurMarche) ++monNbPasMarche;
                continue;
            }
            // What is at p, when a piece asked it: the node's entries.
            MarcheOuRelance(emis, suivante, p, contenu, debutEntree, longueur, profondeur + 1,
                            apres.sorte == ApresRelance::kEntrees ? &apres.entrees : nullptr, source);
        }
    }
    comptePassees();
}

bool Dico::PrepareTerminalGuide(const char* tape, int longueur, Correspondance& k, int* erreurs)
{
    EtatCandidat& c = monCandidat;
    // (a) An opening for an inserted letter ends nothing.
    if (c.maSorte == EtatCandidat::kSorteInsertion && (longueur == 0 || maSortie[longueur - 1] != '!')) return false;
    // (c) An inserted separator before a letter of the text.
    if ((c.mesIndicateurs & EtatCandidat::kLettreInseree) && longueur > 0 &&
        !EstLettreOuChiffre(maSortie[longueur - 1]) && tape < maFin && EstLettreOuChiffre(*tape)) {
        return false;
    }
    // (d) The rest of the typed word is copied behind the output.
    const char* finMot = tape;
    while (finMot < maFin && EstLettreOuChiffre(*finMot)) ++finMot;
    if (finMot < maFinRequise) return false;
    // (e) The path and the candidate text have the same length.
    const int n = c.DonneLongueur();
    if (longueur <= 0 || longueur > kMaxChemin || longueur != n) return false;
    // (f) The errors: the positions where the path and the candidate differ.
    int differences = 0;
    for (int i = 1; i <= longueur; ++i)
        if (static_cast<unsigned char>(maSortie[longueur - i]) != c.monDebut[n - i]) ++differences;
    *erreurs = (differences <= 2 ? differences : (differences + 1) / 2) + c.monCout;
    const int queue = static_cast<int>(std::min<std::ptrdiff_t>(finMot - tape, ConstructeurLectures::kMaxQueue));
    std::memcpy(maSortie + longueur, tape, static_cast<std::size_t>(queue));
    maSortie[longueur + queue] = 0;
    k.debut = monDebut;
    k.finTrie = tape;
    k.finRequise = maFinRequise;
    k.finTexte = maFin;
    k.sortie = maSortie;
    k.longueurChemin = longueur;
    k.longueurSortie = longueur + queue;
    k.guide = true;
    return true;
}

void Dico::TerminalGuide(int p, int debutEntree, const char* tape, int longueur)
{
    // A candidate's readings cost more than a node: they count as several
    // steps.
    monNbPasMarche += kPasParCandidat;
    if (monNbPasMarche > monBornePasMarche) return;
    Correspondance k;
    int erreurs = 0;
    if (!PrepareTerminalGuide(tape, longueur, k, &erreurs)) return;
    uint32_t sorte = 0;
    if (LisBitsTrie(monNiveau1, &p, 1, &sorte)) {
        // (g) The builder.
        if (sorte == 0) {
            monConstructeur.ConstruisLectureEntree(monNiveau1, p, debutEntree, k, erreurs);
        } else {
            monConstructeur.ConstruisLectureRenvoi(monNiveau1, p, k, erreurs);
        }
    }
    maSortie[longueur] = 0;
}

void Dico::MarcheGuidee(const unsigned char* piece, const char* tape, int p, bool contenu, int debutEntree,
                        int longueur, int profondeur, const EntreesNoeudTrie* connues, const EntreeTrie* source)
{
    PremiersPasMarche(piece, tape, p, contenu, debutEntree, longueur, profondeur, connues, source);
}

void Dico::SuiteMarcheGuidee(const unsigned char* piece, const char* tape, int p, bool contenu, int debutEntree,
                             int longueur, int profondeur, const EntreesNoeudTrie* connues, const EntreeTrie* source)
{
    EtatCandidat& c = monCandidat;
    // 3. and 4. The letters before the entries (or the payload): none when
    // the caller read the node's entries at p (the byte 0 that ends the
    // prefix only hands back an emitting candidate whose piece is used up,
    // which step 1 did).
    // The entry whose target p is keeps its first byte: only the first
    // read may be answered there.
    // The link to the node whose entries p reaches past its prefix.
    const EntreeTrie* lienDuNoeud = nullptr;
    for (const EntreeTrie* ici = source; connues == nullptr; ici = nullptr) {
        const int avant = p;
        uint32_t l = 0;
        if (!LisTete(ici, &p, &l)) return;
        if (l == 0) {
            if (*piece == 0 && c.maSorte == EtatCandidat::kSorteEmission) {
                RelanceGuidee(tape, avant, contenu, debutEntree, longueur, profondeur, ici);
                return;
            }
            // From the link's target, through its prefix, if any.
            if (!contenu) lienDuNoeud = source;
            break;
        }
        // 2. The candidate ends here: no letter may follow.
        if (c.maSorte == EtatCandidat::kSorteArret) return;
        if (longueur >= kMaxChemin) return;
        const auto lettre = static_cast<unsigned char>(l);
        if (*piece != 0 &&
            (InfoCar(static_cast<char>(lettre)).plie == InfoCar(static_cast<char>(*piece)).plie ||
             (EstSeparateur(lettre) && lettre != 0xD0 && lettre != 0xD1 && (*piece == ' ' || *piece == '-')))) {
            maSortie[longueur++] = static_cast<char>(lettre);
            ++piece;
            continue;
        }
        if (c.maSorte == EtatCandidat::kSorteInsertion) {
            if (static_cast<int>(c.maFin - c.monDebut) + 2 < static_cast<int>(sizeof monTamponCandidat) &&
                c.PeutInserer(static_cast<char>(lettre))) {
                c.AjouteLettre(nullptr, static_cast<char>(lettre));
                maSortie[longueur] = static_cast<char>(lettre);
                if (!PasseBrancheFinie(tape, profondeur + 1))
                    MarcheOuRelance(c.maFin, tape, p, contenu, debutEntree, longueur + 1, profondeur + 1, nullptr,
                                    nullptr);
                c.RetireLettre();
            }
            return;
        }
        if (*piece == 0) RelanceGuidee(tape, avant, contenu, debutEntree, longueur, profondeur, ici);
        return;
    }
    if (contenu && connues == nullptr) {
        // The entry's letters are matched: its payload.
        if (*piece != 0) return;
        TerminalGuide(p, debutEntree, tape, longueur);
        return;
    }
    // 5. The entries.
    const bool arret = c.maSorte == EtatCandidat::kSorteArret;
    EntreesNoeudTrie entrees;
    if (connues != nullptr)
        entrees = *connues;
    else if (!EntreesCible(lienDuNoeud, p, entrees))
        return;
    // A letter of the piece that is no separator is followed only by the
    // entries of the same folded letter: the others are passed over on
    // their folded letters alone (unless the candidate inserts letters).
    const bool uneLettre = *piece != 0 && *piece != ' ' && *piece != '-';
    const unsigned char plie = InfoCar(static_cast<char>(*piece)).plie;
    const int nbEntrees = static_cast<int>(entrees.derniere - entrees.premiere);
    struct {
        bool pret = false;
        bool legeres = false;
        bool lourdSansSuite = false;
        unsigned char plieLettre = 0;
        int coutLourd = 0;
    } insertion;
    for (int i = 0; i < nbEntrees; ++i) {
        if (uneLettre && entrees.plies[i] != plie && c.maSorte != EtatCandidat::kSorteInsertion) {
            // Nothing changes while entries are passed over: the walk goes
            // on at the next entry of the letter, if there is one.
            const unsigned char* suivante =
                CherchePlie(entrees.plies + i, plie, static_cast<std::size_t>(nbEntrees - i));
            if (suivante == nullptr) break;
            i = static_cast<int>(suivante - entrees.plies);
        }
        // The entry itself is read only when it is followed.
        const EntreeTrie& e = entrees.premiere[i];
        if (entrees.lettres[i] == 0) {
            if (*piece != 0) continue;
            // A reading found lowers the threshold.
            insertion.pret = false;
            if (e.lien) {
                MarcheOuRelance(piece, tape, e.cible, false, 0, longueur, profondeur + 1, nullptr,
                                mesTetesGardees ? &e : nullptr);
            } else {
                const unsigned char sauve = c.mesIndicateurs & EtatCandidat::kLettreLegereInseree;
                c.mesIndicateurs &= static_cast<unsigned char>(~EtatCandidat::kLettreLegereInseree);
                TerminalGuide(e.contenu, e.debut, tape, longueur);
                c.mesIndicateurs |= sauve;
            }
            continue;
        }
        if (arret || longueur >= kMaxChemin) {
            // No letter is followed: only the terminal entries (folded
            // letter 0) are left to walk, when the piece is used up.
            const unsigned char* terminale =
                monRaccourcisMarche && *piece == 0
                    ? CherchePlie(entrees.plies + i + 1, 0, static_cast<std::size_t>(nbEntrees - i - 1))
                    : nullptr;
            if (monRaccourcisMarche && terminale == nullptr) break;
            if (terminale != nullptr) i = static_cast<int>(terminale - entrees.plies) - 1;
            continue;
        }
        const unsigned char lettre = entrees.lettres[i];
        bool insere = false;
        const unsigned char* reste = piece;
        if (c.maSorte == EtatCandidat::kSorteInsertion) {
            if (static_cast<int>(c.maFin - c.monDebut) + 2 >= static_cast<int>(sizeof monTamponCandidat)) continue;
            // What every letter's insertion shares, found again after a
            // letter is walked.
            if (!insertion.pret) {
                insertion.pret = true;
                insertion.legeres = !c.SansInsertionLegere();
                insertion.plieLettre = InfoCar(static_cast<char>(c.maLettre)).plie;
                insertion.coutLourd = c.CoutInsertionLourde();
                insertion.lourdSansSuite = CoutSansSuiteGuidee(insertion.coutLourd);
            }
            const bool legere = insertion.legeres && c.InsertionLegere(static_cast<char>(lettre));
            if (!legere && insertion.lourdSansSuite) {
                // Any letter but a cheap one is one too many: the letters
                // from here to the node's next terminal entry or cheap letter
                // count their steps at once, and leave what the last of them
                // leaves.
                int j = i;
                long nb = 0;
                char derniere = 0;
                for (; j < nbEntrees && entrees.lettres[j] != 0; ++j) {
                    const auto l = static_cast<char>(entrees.lettres[j]);
                    if (j > i && insertion.legeres && c.InsertionLegere(l)) break;
                    if (EtatCandidat::InsertionLourdeRefusee(l, insertion.plieLettre)) continue;
                    ++nb;
                    derniere = l;
                }
                if (nb > 0) {
                    c.InsereEtRetire();
                    maSortie[longueur] = derniere;
                    if (profondeur + 1 <= kMaxProfondeurMarche) monNbPasMarche += nb;
                }
                i = j - 1;
                continue;
            }
            bool sansSuite = false;
            if (legere) {
                sansSuite = CoutSansSuiteGuidee(c.CoutInsertion(static_cast<char>(lettre)));
            } else {
                if (EtatCandidat::InsertionLourdeRefusee(static_cast<char>(lettre), insertion.plieLettre)) continue;
                sansSuite = insertion.lourdSansSuite;
            }
            if (sansSuite) {
                // Most letters inserted are one too many: their walk would
                // only count its step (PasseBrancheFinie). The candidate is
                // left as the insertion and its taking back leave it.
                c.InsereEtRetire();
                maSortie[longueur] = static_cast<char>(lettre);
                if (profondeur + 1 <= kMaxProfondeurMarche) ++monNbPasMarche;
                continue;
            }
            c.PeutInserer(static_cast<char>(lettre));
            c.AjouteLettre(nullptr, static_cast<char>(lettre));
            insertion.pret = false;
            insere = true;
            reste = c.maFin;
        } else if (*piece != 0 && (InfoCar(static_cast<char>(lettre)).plie == InfoCar(static_cast<char>(*piece)).plie ||
                                   ((lettre == ' ' || lettre == '-') && (*piece == ' ' || *piece == '-')))) {
            reste = piece + 1;
        } else {
            continue;
        }
        maSortie[longueur] = static_cast<char>(lettre);
        if (insere && PasseBrancheFinie(tape, profondeur + 1)) {
            // An inserted letter too many: nothing to walk under it.
        } else if (e.lien) {
            MarcheOuRelance(reste, tape, e.cible, false, 0, longueur + 1, profondeur + 1, nullptr,
                            mesTetesGardees ? &e : nullptr);
        } else {
            const unsigned char sauve = c.mesIndicateurs & EtatCandidat::kLettreLegereInseree;
            c.mesIndicateurs &= static_cast<unsigned char>(~EtatCandidat::kLettreLegereInseree);
            MarcheOuRelance(reste, tape, e.contenu, true, e.debut, longueur + 1, profondeur + 1, nullptr,
                            mesTetesGardees ? &e : nullptr);
            c.mesIndicateurs =
                static_cast<unsigned char>((c.mesIndicateurs & ~EtatCandidat::kLettreLegereInseree) | sauve);
        }
        if (insere) c.RetireLettre();
    }
}

void Dico::AnalyseForme(const char* debut, const char* fin, int niveauUsager)
{
    if (monAnalex == nullptr) return;
    EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    monCandidat.Place(monTamponCandidat);
    monCandidat.Reinitialise(etat.anglais);
    std::memset(maSortie, 0, sizeof maSortie);
    if (!EstOuvert() || debut == nullptr || fin <= debut) return;
    maPasse = GenerateurVariantes::kEtatArret;
    if (!PrepareRecherche(debut, fin, etat)) return;
    BorneNoeuds();
    estTolerant = 0;
    // The walk's bound: its own, or what the steps left allow; what it
    // spent is taken from them, also when a lookup throws.
    struct Depense {
        Dico& dico;
        EtatRechercheMots& etat;
        long nbAvant;
        long borneAvant;
        ~Depense()
        {
            if (etat.pasMarcheRestants >= 0)
                etat.pasMarcheRestants -= std::min(dico.monNbPasMarche, etat.pasMarcheRestants);
            dico.monNbPasMarche = nbAvant;
            dico.monBornePasMarche = borneAvant;
        }
    } depense{*this, etat, monNbPasMarche, monBornePasMarche};
    monNbPasMarche = 0;
    monBornePasMarche = etat.pasMarcheRestants >= 0 ? std::min(kMaxPasMarche, etat.pasMarcheRestants) : kMaxPasMarche;
    auto passe = [&] {
        monCandidat.Place(monTamponCandidat);
        monCandidat.Reinitialise(etat.anglais);
        // The walk starts by asking the generator.
        monCandidat.maSorte = EtatCandidat::kSorteSuppression;
        MarcheGuidee(monCandidat.maFin, debut, maRacine, false, 0, 0, 0);
        if (DonneNiveauUsager(niveauUsager) != nullptr) ChercheDansDicoUsager(debut, fin, niveauUsager, 1);
    };
    passe();
    const bool rien = etat.nbMotsPourPosition == 0 || etat.plusPetitNbErreurs > 3;
    const bool recuperation = etat.recuperationPermise && etat.compteurRecuperation <= 49 &&
                              (!etat.modeRestreint || etat.etat == 1 || etat.etat == 2);
    if (recuperation && rien) {
        maPasse = GenerateurVariantes::kEtatSubstitution;
        std::memset(maSortie, 0, sizeof maSortie);
        passe();
    } else if (recuperation && etat.plusPetitNbErreurs > 0) {
        // The first pass found only corrections: two swapped letters
        // («sommte») are tried as well, as one more correction among them.
        maPasse = GenerateurVariantes::kEtatTransposition;
        std::memset(maSortie, 0, sizeof maSortie);
        passe();
    }
}

// ---- pattern walk

void Dico::VerifieArretMotif() const
{
    if (monAnalex != nullptr && monAnalex->DonneEtatRecherche().nbCorrespondances > kMaxCorrespondancesMotif) {
        throw ArretMotif{};
    }
}

bool Dico::Accepte(int etat, unsigned char lettre, int* cible, int* suivant) const
{
    // From transition *suivant on: the next transition that accepts the
    // letter, its target in *cible.
    if (mesEtats == nullptr || etat < 0 || etat >= mesEtats->monNbEtats || monAutomate == nullptr) return false;
    const EtatAutomate& e = mesEtats->mesEtats[etat];
    const EtatRechercheMots& options = monAnalex->DonneEtatRecherche();
    for (int t = *suivant; t < e.monNbTransitions; ++t) {
        const TransitionAutomate& tr = e.mesTransitions[t];
        if (monAutomate->AccepteCaractere(tr.monEtiquette, static_cast<char>(lettre), options.jokersMotif,
                                          options.pliageMotif, options.separateursMotif)) {
            *cible = tr.monEtatCible;
            *suivant = t + 1;
            return true;
        }
    }
    return false;
}

void Dico::ContenuMotif(int p, int fin, int debutEntree, bool lettre, int etat, int longueur, int profondeur)
{
    if (lettre) {
        uint32_t l = 0;
        const int avant = p;
        if (p >= fin || !LisBitsTrie(monNiveau1, &p, 8, &l)) return;
        if (l != 0) {
            if (longueur >= kMaxChemin) return;
            maSortie[longueur] = static_cast<char>(l);
            int cible = 0, suivant = 0;
            while (Accepte(etat, static_cast<unsigned char>(l), &cible, &suivant)) {
                VerifieArretMotif();
                ContenuMotif(p, fin, debutEntree, true, cible, longueur + 1, profondeur + 1);
            }
            return;
        }
        (void)avant;
    }
    uint32_t sorte = 0;
    if (!LisBitsTrie(monNiveau1, &p, 1, &sorte)) return;
    maSortie[longueur] = 0;
    Correspondance c;
    c.debut = maSortie;
    c.finTrie = c.finTexte = c.finRequise = maSortie + longueur;
    c.sortie = maSortie;
    c.longueurChemin = c.longueurSortie = longueur;
    c.etatAutomate = etat;
    VerifieArretMotif();
    if (sorte == 0) {
        monConstructeur.ConstruisLecturesMotif(monNiveau1, p, debutEntree, c);
    } else {
        monConstructeur.ConstruisLecturesMotifRenvoi(monNiveau1, p, c);
    }
}

void Dico::MarcheMotif(int p, int etat, int longueur, int profondeur)
{
    if (profondeur > kMaxProfondeurMarche) return;
    VerifieArretMotif();
    // The prefix: each letter through the automaton.
    uint32_t l = 0;
    const int avant = p;
    if (!LisBitsTrie(monNiveau1, &p, 8, &l)) return;
    if (l != 0) {
        if (longueur >= kMaxChemin) return;
        maSortie[longueur] = static_cast<char>(l);
        int cible = 0, suivant = 0;
        while (Accepte(etat, static_cast<unsigned char>(l), &cible, &suivant)) {
            MarcheMotif(p, cible, longueur + 1, profondeur + 1);
        }
        return;
    }
    (void)avant;
    for (int i = 0; i < 256; ++i) {
        EntreeTrie e;
        if (!LisEntree(monNiveau1, p, e)) return;
        if (e.lettre == 255) return;
        p = e.fin;
        if (e.lettre == 0) {
            if (e.lien) {
                MarcheMotif(e.cible, etat, longueur, profondeur + 1);
            } else {
                ContenuMotif(e.contenu, e.fin, e.debut, false, etat, longueur, profondeur);
            }
            continue;
        }
        if (longueur >= kMaxChemin) continue;
        int cible = 0, suivant = 0;
        while (Accepte(etat, static_cast<unsigned char>(e.lettre), &cible, &suivant)) {
            VerifieArretMotif();
            maSortie[longueur] = static_cast<char>(e.lettre);
            if (e.lien) {
                MarcheMotif(e.cible, cible, longueur + 1, profondeur + 1);
            } else {
                ContenuMotif(e.contenu, e.fin, e.debut, true, cible, longueur + 1, profondeur + 1);
            }
        }
    }
}

void Dico::ChercheMotif(CAutomateDet& automate, const AutomateDeterministe& etats, bool lexique, bool usager)
{
    if (monAnalex == nullptr) return;
    // The walk's trace object is made on its first request.
    DonneTraceurTrie()->Etape(0);
    EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    etat.nbCorrespondances = 0;
    etat.nbLecturesMotif = 0;
    etat.nbMotsPourPosition = 0;
    monConstructeur.VideCaches();
    if (!EstOuvert() || etats.monNbEtats <= 0) return;
    monAutomate = &automate;
    mesEtats = &etats;
    monConstructeur.MetsAutomate(&automate, &etats);
    const bool motif = etat.modeMotif;
    etat.modeMotif = true;
    if (usager && DonneNiveauUsager(-1) != nullptr) {
        // The personal words that the automaton accepts.
        std::vector<Mot*> liste;
        Niveau12DeTRIE& niveau = *DonneNiveauUsager(-1);
        Niveau12DeTRIE::VerrouLecture verrou(niveau);
        const int racine = niveau.DonneRacineUsager();
        niveau.Enumere(racine, [&](const char* graphie, int longueur, int32_t enregistrement) {
            if (etat.nbCorrespondances > kMaxCorrespondancesMotif) return;
            if (!automate.AccepteChaine(etats, 0, graphie, etat.jokersMotif, etat.pliageMotif, etat.separateursMotif)) {
                return;
            }
            char sortie[Niveau12DeTRIE::kTailleGraphie];
            std::memcpy(sortie, graphie, static_cast<std::size_t>(longueur));
            sortie[longueur] = 0;
            Correspondance c;
            c.debut = c.sortie = sortie;
            c.finTrie = c.finTexte = c.finRequise = sortie + longueur;
            c.longueurChemin = c.longueurSortie = longueur;
            if (etat.nbLecturesMotif >= ConstructeurLectures::kMaxLecturesMotif) {
                ++etat.nbCorrespondances;
                return;
            }
            monConstructeur.ConstruisLecturesUsager(niveau, enregistrement, 0, c, 0);
        });
    }
    if (lexique) {
        std::memset(maSortie, 0, sizeof maSortie);
        try {
            MarcheMotif(maRacine, 0, 0, 0);
        } catch (const ArretMotif&) {
            // More than 5,000 matches: the readings found so far stay.
        }
    }
    etat.modeMotif = motif;
    monConstructeur.MetsAutomate(nullptr, nullptr);
    monAutomate = nullptr;
    mesEtats = nullptr;
}

// ---- personal dictionary

void Dico::ChercheUsagerExacte(Niveau12DeTRIE& niveau, const char* debut, const char* fin)
{
    // Each prefix of the form that is a word of the level: its end entries.
    const auto* mot = reinterpret_cast<const unsigned char*>(debut);
    const int n = static_cast<int>(std::min<std::ptrdiff_t>(fin - debut, Niveau12DeTRIE::kTailleGraphie - 1));
    char sortie[Niveau12DeTRIE::kTailleGraphie + ConstructeurLectures::kMaxQueue + 1];
    for (int longueur = 1; longueur <= n; ++longueur) {
        int noeud = 0;
        bool croisees = false;
        if (!niveau.ChercheChemin(mot, longueur, &noeud, &croisees)) return;
        unsigned char codes[64];
        int32_t numeros[64];
        const int nb = niveau.LisFins(noeud, codes, numeros, 64);
        if (nb <= 0) continue;
        const int queue =
            static_cast<int>(std::min<std::ptrdiff_t>(fin - (debut + longueur), ConstructeurLectures::kMaxQueue));
        std::memcpy(sortie, debut, static_cast<std::size_t>(longueur + queue));
        sortie[longueur + queue] = 0;
        for (int i = 0; i < nb; ++i) {
            Correspondance c;
            c.debut = debut;
            c.finTrie = debut + longueur;
            c.finRequise = maFinRequise != nullptr ? maFinRequise : debut;
            c.finTexte = fin;
            c.sortie = sortie;
            c.longueurChemin = longueur;
            c.longueurSortie = longueur + queue;
            if (codes[i] > Niveau12DeTRIE::kCodeFormeSecondaire) continue;
            monConstructeur.ConstruisLecturesUsager(niveau, numeros[i], codes[i], c, 0);
        }
    }
}

void Dico::MarcheGuideeUsager(const unsigned char* piece, const char* tape, int position, int longueur, int profondeur)
{
    // The personal trie is walked along the spelling variants: at each node
    // the variants' pieces meet the node's letters, so a lookup costs the
    // pieces of the branches that match, not a walk per personal word.
    if (profondeur > kMaxProfondeurMarche || monMotUsager == nullptr || monNiveauUsager == nullptr) return;
    if (position < 0 || position >= kTailleCheminUsager) return;
    // A lookup's walk has its bound: a damaged trie whose nodes share their
    // branches could otherwise offer a number of paths that doubles with
    // each letter.
    if (++monNbPasUsager > kMaxPasUsager) return;
    EtatCandidat& c = monCandidat;
    // Hand-back to the generator.
    if (c.maSorte == EtatCandidat::kSorteSuppression || (c.maSorte == EtatCandidat::kSorteEmission && *piece == 0)) {
        RelanceGuidee(tape, position, false, 0, longueur, profondeur, nullptr);
        return;
    }
    const int noeud = mesNoeudsUsager[position];
    const NoeudUsagerLu& lu = NoeudUsager(position);
    const bool lettres = lu.nbLettres > 0;
    if (lu.motPrincipal && *piece == 0) {
        // A word ends here: its readings, once the piece is followed.
        const unsigned char sauve = c.mesIndicateurs & EtatCandidat::kLettreLegereInseree;
        c.mesIndicateurs &= static_cast<unsigned char>(~EtatCandidat::kLettreLegereInseree);
        Correspondance k;
        int erreurs = 0;
        if (PrepareTerminalGuide(tape, longueur, k, &erreurs)) {
            unsigned char codes[64];
            int32_t numeros[64];
            const int nb = monNiveauUsager->LisFins(noeud, codes, numeros, 64);
            for (int i = 0; i < nb; ++i) {
                if (codes[i] > Niveau12DeTRIE::kCodeFormeSecondaire) continue;
                monConstructeur.ConstruisLecturesUsager(*monNiveauUsager, numeros[i], codes[i], k, erreurs);
            }
        }
        maSortie[longueur] = 0;
        c.mesIndicateurs |= sauve;
    }
    // The candidate ends here: no letter may follow.
    if (!lettres || c.maSorte == EtatCandidat::kSorteArret || longueur >= kMaxChemin ||
        position + 1 >= kTailleCheminUsager)
        return;
    if (*piece == 0 && c.maSorte != EtatCandidat::kSorteInsertion) {
        // No letter to meet: the generator gives the next piece here.
        RelanceGuidee(tape, position, false, 0, longueur, profondeur, nullptr);
        return;
    }
    const unsigned char piecePliee = *piece != 0 ? InfoCar(static_cast<char>(*piece)).plie : 0;
    const bool pieceBlanche = *piece == ' ' || *piece == '-';
    const bool insertion = c.maSorte == EtatCandidat::kSorteInsertion;
    // Outside an insertion only a letter that meets the piece is followed:
    // none, nothing to try.
    if (!insertion && !((lu.plies[piecePliee >> 6] >> (piecePliee & 63)) & 1) && !(pieceBlanche && lu.blanc)) return;
    // (The node read at this position stays the one read: deeper calls read
    // deeper positions, and the calls at this position meet this node.)
    for (int k = 0; k < lu.nbLettres; ++k) {
        const unsigned char lettre = lu.lettres[k];
        const bool rencontre =
            *piece != 0 && (lu.lettresPliees[k] == piecePliee || ((lettre == ' ' || lettre == '-') && pieceBlanche));
        // (The candidate's state as each letter comes: the walks under a
        // letter give it back as they found it.)
        const bool insere = c.maSorte == EtatCandidat::kSorteInsertion;
        if (!rencontre && !insere) continue;
        const int32_t suivant = lu.suivants[k];
        // A damaged trie whose link goes back to a node of the path would
        // make the walk go round: such a letter is not followed.
        bool boucle = suivant <= 0;
        for (int i = 0; i <= position && !boucle; ++i) boucle = mesNoeudsUsager[i] == suivant;
        if (boucle) continue;
        mesLettresUsager[position] = lettre;
        mesNoeudsUsager[position + 1] = suivant;
        if (rencontre) {
            maSortie[longueur] = static_cast<char>(lettre);
            MarcheGuideeUsager(piece + 1, tape, position + 1, longueur + 1, profondeur + 1);
        } else if (insere) {
            if (static_cast<int>(c.maFin - c.monDebut) + 2 < static_cast<int>(sizeof monTamponCandidat) &&
                c.PeutInserer(static_cast<char>(lettre))) {
                c.AjouteLettre(nullptr, static_cast<char>(lettre));
                maSortie[longueur] = static_cast<char>(lettre);
                MarcheGuideeUsager(c.maFin, tape, position + 1, longueur + 1, profondeur + 1);
                c.RetireLettre();
            }
        }
    }
}

bool Dico::LettreUsagerSuivie(int position, unsigned char premier) const
{
    if (monNiveauUsager == nullptr || position < 0 || position >= kTailleCheminUsager) return true;
    const NoeudUsagerLu& lu = NoeudUsager(position);
    const unsigned char plie = InfoCar(static_cast<char>(premier)).plie;
    if ((lu.plies[plie >> 6] >> (plie & 63)) & 1) return true;
    return lu.blanc && (premier == ' ' || premier == '-');
}

const Dico::NoeudUsagerLu& Dico::NoeudUsager(int position) const
{
    if (mesNoeudsUsagerLus.size() < static_cast<std::size_t>(kTailleCheminUsager))
        mesNoeudsUsagerLus.resize(static_cast<std::size_t>(kTailleCheminUsager));
    NoeudUsagerLu& lu = mesNoeudsUsagerLus[static_cast<std::size_t>(position)];
    const int noeud = mesNoeudsUsager[position];
    if (lu.noeud == noeud && lu.lecture == maLectureUsager) return lu;
    lu.noeud = noeud;
    lu.lecture = maLectureUsager;
    lu.motPrincipal = false;
    lu.blanc = false;
    lu.nbLettres = 0;
    std::fill(std::begin(lu.plies), std::end(lu.plies), 0);
    // The node's cells: its end entries first, then its letters in rising
    // order (a letter that does not rise ends the node); the end entries
    // met once the letters have started are not the node's.
    unsigned char precedente = Niveau12DeTRIE::kCodeFormeSecondaire;
    for (int k = 0;; ++k) {
        unsigned char code = 0;
        int32_t numero = 0;
        if (!monNiveauUsager->LisCelluleNoeud(noeud, k, &code, &numero)) break;
        if (code <= Niveau12DeTRIE::kCodeFormeSecondaire) {
            // A word's main key or a form stored apart ends here.
            if (lu.nbLettres == 0) lu.motPrincipal = true;
            continue;
        }
        if (code <= precedente) break;
        precedente = code;
        const unsigned char plie = InfoCar(static_cast<char>(code)).plie;
        lu.lettres[lu.nbLettres] = code;
        lu.lettresPliees[lu.nbLettres] = plie;
        lu.suivants[lu.nbLettres] = numero;
        ++lu.nbLettres;
        lu.plies[plie >> 6] |= uint64_t{1} << (plie & 63);
        if (code == ' ' || code == '-') lu.blanc = true;
    }
    return lu;
}

void Dico::ChercheUsagerGuidee(Niveau12DeTRIE& niveau, const char* debut, const char* fin)
{
    EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    const int racine = niveau.DonneRacineUsager();
    if (racine <= 0) return;
    const char* const debutSauve = monDebut;
    const char* const finSauvee = maFin;
    // The generators' work at each typed position depends only on the text
    // (TravailPosition keeps it for one text): the lexicon's walk of the
    // same form has done it already.
    monDebut = debut;
    maFin = fin;
    monNiveauUsager = &niveau;
    monMotUsager = mesLettresUsager;
    monNbPasUsager = 0;
    ++maLectureUsager;
    mesNoeudsUsager[0] = racine;
    monCandidat.Place(monTamponCandidat);
    monCandidat.Reinitialise(etat.anglais);
    monCandidat.maSorte = EtatCandidat::kSorteSuppression;
    MarcheGuideeUsager(monCandidat.maFin, debut, 0, 0, 0);
    monMotUsager = nullptr;
    monNiveauUsager = nullptr;
    monDebut = debutSauve;
    maFin = finSauvee;
    std::memset(maSortie, 0, sizeof maSortie);
}

int Dico::ChercheDansDicoUsager(const char* debut, const char* fin, int niveauUsager, int guide)
{
    Niveau12DeTRIE* niveau = DonneNiveauUsager(niveauUsager);
    if (niveau == nullptr || monAnalex == nullptr || debut == nullptr || fin <= debut) return 0;
    if (ContientFF(debut, fin)) return 0;
    EtatRechercheMots& etat = monAnalex->DonneEtatRecherche();
    const int avant = etat.nbMotsPourPosition;
    const char* finRequise = maFinRequise;
    if (maFinRequise == nullptr || maFinRequise < debut || maFinRequise > fin) maFinRequise = debut;
    Niveau12DeTRIE::VerrouLecture verrou(*niveau);
    if (guide != 0) {
        // The spelling variants of the form, which include the form itself.
        ChercheUsagerGuidee(*niveau, debut, fin);
    } else {
        ChercheUsagerExacte(*niveau, debut, fin);
    }
    maFinRequise = finRequise;
    return etat.nbMotsPourPosition - avant;
}

int Dico::ListeDicoUsager(const char* prefixe, int niveauUsager, std::vector<Mot*>& liste, bool* finsCroisees)
{
    if (finsCroisees != nullptr) *finsCroisees = false;
    Niveau12DeTRIE* niveau = DonneNiveauUsager(niveauUsager);
    if (niveau == nullptr) return 0;
    Niveau12DeTRIE::VerrouLecture verrou(*niveau);
    int noeud = niveau->DonneRacineUsager();
    const int n = prefixe != nullptr ? static_cast<int>(std::strlen(prefixe)) : 0;
    if (n > 0) {
        bool croisees = false;
        if (!niveau->ChercheChemin(reinterpret_cast<const unsigned char*>(prefixe), n, &noeud, &croisees)) return 0;
        if (finsCroisees != nullptr) *finsCroisees = croisees;
    }
    return monConstructeur.ListeLecturesUsager(*niveau, noeud, liste, prefixe);
}

bool Dico::ChercheDebutsDicoUsager(const char* texte, int longueur, Liste* liste, bool* finCroisee)
{
    if (finCroisee != nullptr) *finCroisee = false;
    Niveau12DeTRIE* niveau = DonneNiveauUsager(-1);
    if (niveau == nullptr || liste == nullptr || texte == nullptr || longueur <= 0 ||
        longueur >= Niveau12DeTRIE::kTailleGraphie || std::memchr(texte, 0, static_cast<std::size_t>(longueur)))
        return false;
    char prefixe[Niveau12DeTRIE::kTailleGraphie];
    std::memcpy(prefixe, texte, static_cast<std::size_t>(longueur));
    prefixe[longueur] = 0;
    if (!niveau->EssaieVerrouilleLecture()) return false;
    std::vector<Mot*> mots;
    bool croisee = false;
    ListeDicoUsager(prefixe, -1, mots, &croisee);
    niveau->DeverrouilleLecture();
    if (mots.empty()) return false;
    for (Mot* m : mots) liste->AjouteFin(m);
    if (finCroisee != nullptr) *finCroisee = croisee;
    return true;
}
