#include "base/io/AutomateAcycliqueMin.h"

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/io/ProjectionFichier.h"
#include "base/text/UniCaractere.h"
#include "base/threads/DCondAttente.h"
#include "base/threads/DFil.h"
#include "base/threads/DMutex.h"
#include "platform/sys/Journal.h"

namespace bdx {

namespace {

inline uint32_t Lis16(const uint8_t* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8);
}
inline uint32_t Lis24(const uint8_t* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
}
inline uint32_t Lis32(const uint8_t* p)
{
    return Lis24(p) | (uint32_t{p[3]} << 24);
}

// One transition as stored.
struct Transition {
    char16_t car;
    uint32_t increment;
    uint32_t cible;
};

inline Transition LisTransition(const uint8_t* etats, uint32_t etat, uint32_t i)
{
    const uint8_t* p = etats + etat + 2 + 8 * i;
    return {static_cast<char16_t>(Lis16(p)), Lis24(p + 2), Lis24(p + 5)};
}

int64_t TempsFilNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// A deep copy (no text shared with the source, which another thread keeps).
UniChaine Copie(const UniChaine& s)
{
    const std::u16string_view v = s.Vue();
    return UniChaine(reinterpret_cast<const UniChar*>(v.data()), static_cast<int>(v.size()));
}

std::u16string Unites(const UniChaine& s)
{
    return std::u16string(s.Vue());
}

// The check of a block: every state reachable from the root lies inside the
// state data with its transitions, every target too; no cycle; the longest
// word and the largest number fit; and the numbers can be read back: a
// word's number is the sum of the increments on its path, and the numbers
// below each transition (its increment, then as many as the words below its
// target) lie below the increment of the transition stored before it (the
// transitions are stored from the largest increment) and above the state's
// own number when the state ends a word; every state below the root leads
// to a word and numbers its words from 0 without a gap, so that each number
// leads to one word and the walk by number finds it. Answers an empty text when the
// block is sound, else the reason.
std::string VerifieBloc(const uint8_t* etats, uint32_t taille, uint32_t racine)
{
    if (uint64_t{racine} + 2 > taille) return "root outside the state data";
    struct Infos {
        int64_t numeroMax;  // the largest word number below the state, -1 none
        int profondeur;     // the longest path below it
        bool fini;
        uint64_t nombre;  // the words below it, its own included (capped past 2^32)
    };
    std::unordered_map<uint32_t, Infos> vus;
    struct Cadre {
        uint32_t etat;
        uint32_t suivante;  // next transition to visit
    };
    std::vector<Cadre> pile;
    auto entre = [&](uint32_t etat) -> std::string {
        if (uint64_t{etat} + 2 > taille) return "state outside the state data";
        const uint32_t n = Lis16(etats + etat) >> 1;
        if (uint64_t{etat} + 2 + 8 * uint64_t{n} > taille) return "transitions outside the state data";
        if (pile.size() > static_cast<std::size_t>(AutomateAcycliqueMin::kLongueurMax))
            return "a word longer than 255 units";
        vus[etat] = {-1, 0, false, 0};
        pile.push_back({etat, 0});
        return {};
    };
    if (std::string e = entre(racine); !e.empty()) return e;
    while (!pile.empty()) {
        Cadre& cadre = pile.back();
        const uint32_t etat = cadre.etat;
        const uint32_t n = Lis16(etats + etat) >> 1;
        if (cadre.suivante < n) {
            const Transition t = LisTransition(etats, etat, cadre.suivante++);
            auto it = vus.find(t.cible);
            if (it == vus.end()) {
                if (std::string e = entre(t.cible); !e.empty()) return e;
            } else if (!it->second.fini) {
                return "a cycle";
            }
            continue;
        }
        // Every child is done: the state's own figures.
        const bool final = (Lis16(etats + etat) & 1) != 0;
        Infos infos{final ? 0 : -1, 0, true, final ? 1u : 0u};
        uint64_t plafond = UINT64_MAX;  // the increment stored before, for a child with words
        for (uint32_t i = 0; i < n; ++i) {
            const Transition t = LisTransition(etats, etat, i);
            const Infos& fils = vus.at(t.cible);
            infos.profondeur = std::max(infos.profondeur, fils.profondeur + 1);
            if (fils.numeroMax >= 0) infos.numeroMax = std::max(infos.numeroMax, fils.numeroMax + t.increment);
            if (fils.nombre == 0) continue;
            if (uint64_t{t.increment} + fils.nombre > plafond) return "word numbers that overlap";
            plafond = t.increment;
            infos.nombre = std::min<uint64_t>(infos.nombre + fils.nombre, uint64_t{1} << 33);
        }
        if (final && plafond == 0) return "word numbers that overlap";
        // A state below the root leads to a word: the walk by number takes
        // the first transition whose increment the number reaches, and one
        // into a part without words would end it there.
        if (infos.nombre == 0 && etat != racine) return "a state that leads to no word";
        // The numbers below a state are 0 to its count less one: a word
        // numbered past them (an increment that skips numbers) is one the
        // walk by number never reaches.
        if (infos.nombre > 0 &&
            infos.numeroMax + 1 != static_cast<int64_t>(std::min<uint64_t>(infos.nombre, uint64_t{1} << 33)))
            return "word numbers that do not follow each other";
        if (infos.profondeur > AutomateAcycliqueMin::kLongueurMax) return "a word longer than 255 units";
        if (infos.numeroMax > int64_t{0xFFFFFFFF}) return "a word number beyond 32 bits";
        vus[etat] = infos;
        pile.pop_back();
    }
    return {};
}

constexpr int kMemoBloc = 1;

}  // namespace

// --- The search thread -------------------------------------------------------

// The walk's limits: on the search thread, its cancel flag and the
// processor time the walk started at; none on the caller's thread.
struct AutomateAcycliqueMin::Contexte {
    const std::atomic<bool>* annulation = nullptr;
    int64_t debutNs = 0;
};

class AutomateAcycliqueMin::_RechercheAsynchrone : public DFil {
public:
    _RechercheAsynchrone(const AutomateAcycliqueMin& automate, AutomateAcycliqueMinReceveur* receveur)
        : DFil(sCompteur.fetch_add(1)), monAutomate(automate), monReceveur(receveur)
    {}
    ~_RechercheAsynchrone() override = default;

    // Stores the request as the pending one and cancels the walk under way;
    // dropped once the thread is stopped.
    void PoseRequete(const ListeT<UniChaine>& mots, OptionsAutomate options, uint8_t voyelles)
    {
        ListeT<UniChaine> copie(16);
        for (unsigned long i = 0; i < mots.DonneTaille(); ++i) copie.AjouteFin(Copie(mots[i]));
        monVerrou.Verrouille();
        if (!jeMArrete) {
            monAnnulation.store(true);
            mesMotsEnAttente = std::move(copie);
            mesOptionsEnAttente = options;
            mesVoyellesEnAttente = voyelles;
            jAiUneRequete = true;
            maConditionRequete.ReveilTous();
        }
        monVerrou.Deverrouille();
    }

    // Sets stop (and cancels the walk under way), wakes the thread and waits
    // for its end.
    void Arrete()
    {
        monVerrou.Verrouille();
        jeMArrete = true;
        monAnnulation.store(true);
        maConditionRequete.ReveilTous();
        monVerrou.Deverrouille();
        AttendsFin();
    }

    bool EstAnnulee() const { return monAnnulation.load(); }

    void AttendsRequete()
    {
        monVerrou.Verrouille();
        while (!jAiUneRequete && !jeMArrete) maConditionRequete.Attends(monVerrou);
        monVerrou.Deverrouille();
    }

    void Execute() override
    {
        for (;;) {
            AttendsRequete();
            mesResultats.Vide();
            monVerrou.Verrouille();
            if (jeMArrete) {
                monVerrou.Deverrouille();
                break;
            }
            jAiUneRequete = false;
            monAnnulation.store(false);
            mesMots = std::move(mesMotsEnAttente);
            mesMotsEnAttente = ListeT<UniChaine>(16);
            mesOptions = mesOptionsEnAttente;
            mesVoyelles = mesVoyellesEnAttente;
            monVerrou.Deverrouille();
            if (mesMots.DonneTaille() == 0) continue;
            Contexte contexte{&monAnnulation, 0};
            if (monAutomate.CherchePrefixes(mesMots, mesResultats, mesOptions, mesVoyelles, &contexte) &&
                monReceveur != nullptr)
                monReceveur->RecoisResultats(mesMots, mesResultats);
        }
        mesResultats.Vide();
    }

private:
    static inline std::atomic<int> sCompteur{kPremierIdentifiantFil};

    const AutomateAcycliqueMin& monAutomate;
    AutomateAcycliqueMinReceveur* monReceveur;
    ListeT<UniChaine> mesMots{16};
    OptionsAutomate mesOptions;
    uint8_t mesVoyelles = 0;
    ListeT<UniChaine> mesMotsEnAttente{16};
    OptionsAutomate mesOptionsEnAttente;
    uint8_t mesVoyellesEnAttente = 0;
    bool jAiUneRequete = true;
    bool jeMArrete = false;
    std::atomic<bool> monAnnulation{false};
    DMutex monVerrou;
    DCondAttente maConditionRequete;
    ListeMotsTrouves mesResultats;
};

// --- Opening -----------------------------------------------------------------

AutomateAcycliqueMin::AutomateAcycliqueMin(const UniChemin& chemin, uint32_t decalage)
{
    const std::string cheminUtf8 = chemin.PreteCString(UniChaine::kCodageUTF8);
    maProjection = ProjectionFichier::Ouvre(cheminUtf8);
    if (!maProjection) {
        plat::JournalF("automate", "%s: cannot be opened", cheminUtf8.c_str());
        return;
    }
    const uint8_t* octets = maProjection->DonneOctets();
    const uint64_t tailleFichier = maProjection->DonneTaille();
    if (uint64_t{decalage} + kLongueurEntete > tailleFichier) {
        plat::JournalF("automate", "%s: no word automaton at offset %u (file of %llu bytes)", cheminUtf8.c_str(),
                       decalage, static_cast<unsigned long long>(tailleFichier));
        maProjection.reset();
        return;
    }
    const uint8_t* bloc = octets + decalage;
    for (int i = 0; i < 4; ++i) monIdentification[i] = bloc[i];
    const uint32_t racine = Lis32(bloc + 4);
    const uint32_t taille = Lis32(bloc + 8);
    maLongueur = taille <= 0xFFFFFFFFu - kLongueurEntete ? kLongueurEntete + taille : 0;
    if (uint64_t{decalage} + kLongueurEntete + taille > tailleFichier) {
        plat::JournalF("automate", "%s: the word automaton at offset %u is damaged (%s): not opened",
                       cheminUtf8.c_str(), decalage, "state data beyond the file's end");
        maProjection.reset();
        return;
    }
    // Checked once per block and process; the first opening logs a fault.
    const int64_t sain = maProjection->Memo(kMemoBloc, decalage, [&]() -> int64_t {
        const std::string raison = VerifieBloc(bloc + kLongueurEntete, taille, racine);
        if (raison.empty()) return 1;
        plat::JournalF("automate", "%s: the word automaton at offset %u is damaged (%s): not opened",
                       cheminUtf8.c_str(), decalage, raison.c_str());
        return 0;
    });
    if (sain != 1) {
        maProjection.reset();
        return;
    }
    maRacine = racine;
    maTailleEtats = taille;
    monDebutEtats = uint64_t{decalage} + kLongueurEntete;
    mesEtats = bloc + kLongueurEntete;
}

AutomateAcycliqueMin::~AutomateAcycliqueMin()
{
    if (monFil) {
        monFil->Arrete();
        monFil.reset();
    }
}

// --- By number ---------------------------------------------------------------

bool AutomateAcycliqueMin::DonneMotParNumero(uint32_t numero, MotTrouve& mot) const
{
    if (!EstOuvert()) return false;
    char16_t texte[kLongueurMax + 1];
    uint32_t etat = maRacine, somme = 0;
    for (int profondeur = 0; profondeur <= kLongueurMax; ++profondeur) {
        const uint32_t motEtat = Lis16(mesEtats + etat);
        if ((motEtat & 1) && somme == numero) {
            mot.monMot = UniChaine(reinterpret_cast<const UniChar*>(texte), profondeur);
            mot.monNumero = numero;
            return true;
        }
        if (profondeur == kLongueurMax) return false;
        const uint32_t n = motEtat >> 1;
        bool pris = false;
        for (uint32_t i = 0; i < n; ++i) {
            const Transition t = LisTransition(mesEtats, etat, i);
            const uint64_t base = uint64_t{somme} + t.increment;
            if (numero < base) continue;
            texte[profondeur] = t.car;
            somme = static_cast<uint32_t>(base);
            etat = t.cible;
            pris = true;
            break;
        }
        if (!pris) return false;
    }
    return false;
}

// --- Joker patterns ----------------------------------------------------------

namespace {

// Marks on (state, pattern position) pairs. States start on even offsets
// of the state data, so that a bit per two bytes of it and per position
// names every pair: the walk then marks and tests without hashing or
// allocating. A map that would pass kOctetsMax (a long pattern over a large
// automaton) is a hash set instead.
class MarquesEtatsPositions {
public:
    static constexpr uint64_t kOctetsMax = 8u << 20;

    MarquesEtatsPositions(uint32_t tailleEtats, std::size_t positions)
    {
        const uint64_t unites = uint64_t{tailleEtats} / 2 + 1;
        const uint64_t bits = unites * positions;
        if (positions > 0 && bits / 8 <= kOctetsMax) {
            mesBits.assign(static_cast<std::size_t>((bits + 63) / 64), 0);
            monNbPositions = positions;
            monNbUnites = unites;
        }
    }
    bool Contient(uint32_t etat, int position) const
    {
        if (const auto i = Index(etat, position)) return (mesBits[*i / 64] >> (*i % 64)) & 1;
        return monEnsemble.count(Cle(etat, position)) != 0;
    }
    void Ajoute(uint32_t etat, int position)
    {
        if (const auto i = Index(etat, position))
            mesBits[*i / 64] |= uint64_t{1} << (*i % 64);
        else
            monEnsemble.insert(Cle(etat, position));
    }

private:
    static uint64_t Cle(uint32_t etat, int position)
    {
        return (uint64_t{etat} << 32) | static_cast<uint32_t>(position);
    }
    std::optional<uint64_t> Index(uint32_t etat, int position) const
    {
        const uint64_t u = etat / 2;
        if (mesBits.empty() || (etat & 1) != 0 || u >= monNbUnites || position < 0 ||
            static_cast<std::size_t>(position) >= monNbPositions)
            return std::nullopt;
        return u * monNbPositions + static_cast<uint64_t>(position);
    }

    std::vector<uint64_t> mesBits;
    std::size_t monNbPositions = 0;
    uint64_t monNbUnites = 0;
    std::unordered_set<uint64_t> monEnsemble;
};

}  // namespace

struct AutomateAcycliqueMin::ParcoursMotif {
    ParcoursMotif(uint32_t tailleEtats, std::u16string m) : motif(std::move(m)), morts(tailleEtats, motif.size() + 1) {}
    std::u16string motif;
    int drapeaux = 0;
    bool nonLettres = false;
    char16_t texte[kLongueurMax + 1];
    TableHache<uint32_t, UniChaine> trouves{113, 0.8f};
    MarquesEtatsPositions morts;  // (state, position) that reached no word
};

void AutomateAcycliqueMin::ChercheMotif(const UniChaine& motif, ListeMotsTrouves& sortie, uint32_t drapeaux,
                                        uint32_t /*max*/) const
{
    if (!EstOuvert()) return;
    std::u16string unites = Unites(motif);
    for (std::size_t i; (i = unites.find(u"**")) != std::u16string::npos;) unites.erase(i, 1);
    // Every character but a star takes one unit of the word: a pattern of
    // more such characters than the longest word matches nothing.
    std::size_t nonEtoiles = 0;
    for (char16_t c : unites) nonEtoiles += c != u'*';
    if (nonEtoiles > static_cast<std::size_t>(kLongueurMax)) return;
    ParcoursMotif p(maTailleEtats, std::move(unites));
    p.drapeaux = static_cast<int>(drapeaux & 0x0E);
    p.nonLettres = (drapeaux & OptionsAutomate::kNonLettresFacultatives) != 0;
    ChercheMotif(p, 0, maRacine, 0, 0);
    p.trouves.PourChaqueElement([&](const uint32_t& numero, const UniChaine& mot) { sortie.AjouteFin(mot, numero); });
}

bool AutomateAcycliqueMin::ChercheMotif(ParcoursMotif& p, int position, uint32_t etat, uint32_t somme,
                                        int profondeur) const
{
    if (p.morts.Contient(etat, position)) return false;
    bool trouve = false;
    const int n = static_cast<int>(p.motif.size());
    const uint32_t motEtat = Lis16(mesEtats + etat);
    if ((motEtat & 1) && position == n) {
        p.trouves.AjouteSiAbsent(somme, UniChaine(reinterpret_cast<const UniChar*>(p.texte), profondeur));
        trouve = true;
    }
    const bool fin = position == n;
    const char16_t c = fin ? 0 : p.motif[static_cast<std::size_t>(position)];
    if (profondeur < kLongueurMax) {
        const uint32_t nb = motEtat >> 1;
        for (uint32_t i = 0; i < nb; ++i) {
            const Transition t = LisTransition(mesEtats, etat, i);
            const bool m = !fin && UniChaine::UniCarEgalOption(t.car, c, p.drapeaux);
            const bool lettre = UniCaractere::EstAlpha(t.car);
            // 0 skip, 1 advance in the pattern, 2 the star absorbs t, 3 t is
            // passed over as a non-letter.
            int action;
            if (!m && !fin && c == u'*') {
                action = 2;
            } else if (!m && !p.nonLettres && !lettre) {
                action = 0;
            } else if (fin) {
                action = p.nonLettres && !lettre ? 3 : 0;
            } else if (m || c == u'?' || (c == u'&' && UniCaractere::EstVoyelle(t.car)) ||
                       (c == u'#' && UniCaractere::EstConsonne(t.car))) {
                action = 1;
            } else if (c == u'*') {
                action = 2;
            } else {
                action = p.nonLettres && !lettre ? 3 : 0;
            }
            if (action == 0) continue;
            p.texte[profondeur] = t.car;
            trouve |=
                ChercheMotif(p, action == 1 ? position + 1 : position, t.cible, somme + t.increment, profondeur + 1);
        }
    }
    if (!fin && c == u'*') trouve |= ChercheMotif(p, position + 1, etat, somme, profondeur);
    if (!trouve) p.morts.Ajoute(etat, position);
    return trouve;
}

// --- Approximate searches ----------------------------------------------------

struct AutomateAcycliqueMin::Budgets {
    uint8_t suppressions = 0;
    uint8_t lettres = 0;
    uint8_t ajouts = 0;
    uint8_t consonnes = 0;
    uint8_t voyelles = 0;
};

namespace {

struct CleMorte {
    uint64_t a, b;
    bool operator==(const CleMorte&) const = default;
};
struct HacheCleMorte {
    std::size_t operator()(const CleMorte& c) const { return std::hash<uint64_t>()(c.a * 0x9E3779B97F4A7C15ull ^ c.b); }
};

}  // namespace

struct AutomateAcycliqueMin::ParcoursNoeuds {
    std::u16string motif;
    int drapeaux = 0;
    bool nonLettres = false;
    char16_t texte[kLongueurMax + 1];
    TableNoeuds* noeuds = nullptr;
    bool cleTriee = false;                              // sorted keys: no added letter after the next one
    std::unordered_set<CleMorte, HacheCleMorte> morts;  // (state, position, budgets) that recorded nothing
    // (state, number so far, position, budgets) already walked that
    // recorded nodes: the state and the number so far name the text read,
    // so walking it again would record the same nodes. Letters added on
    // several budgets reach one such place once per order of spending them.
    std::unordered_set<CleMorte, HacheCleMorte> vivants;
    uint32_t pas = 0;  // places walked, up to kPasRechercheApprochee
};

bool AutomateAcycliqueMin::ChercheNoeuds(ParcoursNoeuds& p, int position, uint32_t etat, uint32_t somme, Budgets b,
                                         int profondeur) const
{
    const int n = static_cast<int>(p.motif.size()) - position;
    auto enregistre = [&](bool developpe) {
        NoeudRecherche noeud;
        noeud.monNumero = somme;
        noeud.monEtat = etat;
        noeud.monTexte = UniChaine(reinterpret_cast<const UniChar*>(p.texte), profondeur);
        noeud.jeDeveloppe = developpe;
        p.noeuds->AjouteSiAbsent(CleNoeudRecherche{somme, etat}, noeud);
    };
    if (n == 0 && b.lettres == 0 && b.consonnes == 0 && b.voyelles == 0) {
        enregistre(true);
        return true;
    }
    const CleMorte cle{(uint64_t{etat} << 32) | static_cast<uint32_t>(position),
                       uint64_t{b.suppressions} | (uint64_t{b.lettres} << 8) | (uint64_t{b.ajouts} << 16) |
                           (uint64_t{b.consonnes} << 24) | (uint64_t{b.voyelles} << 32)};
    if (p.morts.count(cle)) return false;
    const CleMorte vu{(uint64_t{etat} << 32) | somme, (uint64_t{static_cast<uint32_t>(position)} << 40) | cle.b};
    if (p.vivants.count(vu)) return true;
    if (p.pas >= kPasRechercheApprochee) return false;
    ++p.pas;
    const uint32_t motEtat = Lis16(mesEtats + etat);
    if (monMarqueurFin && (motEtat & 1) && n == 1 && p.motif.back() == u'!') {
        enregistre(false);
        return true;
    }
    bool trouve = false;
    const char16_t c = n > 0 ? p.motif[static_cast<std::size_t>(position)] : 0;
    if (profondeur < kLongueurMax) {
        const uint32_t nb = motEtat >> 1;
        for (uint32_t i = 0; i < nb; ++i) {
            const Transition t = LisTransition(mesEtats, etat, i);
            p.texte[profondeur] = t.car;
            const uint32_t s = somme + t.increment;
            if (n > 0 && UniChaine::UniCarEgalOption(t.car, c, p.drapeaux)) {
                trouve |= ChercheNoeuds(p, position + 1, t.cible, s, b, profondeur + 1);
                continue;
            }
            if (p.nonLettres && !UniCaractere::EstAlpha(t.car)) {
                trouve |= ChercheNoeuds(p, position, t.cible, s, b, profondeur + 1);
                continue;
            }
            // In a sorted key every later letter sorts at or after this one:
            // none would match the pattern's next letter.
            if (p.cleTriee && n > 0 && UniCaractere::EstAlpha(t.car) && UniCaractere::EstAlpha(c) &&
                UniCaractere::SansAccent(t.car) > UniCaractere::SansAccent(c))
                continue;
            if (b.lettres > 0) {
                Budgets b2 = b;
                --b2.lettres;
                trouve |= ChercheNoeuds(p, position, t.cible, s, b2, profondeur + 1);
            }
            if (b.ajouts > 0) {
                Budgets b2 = b;
                --b2.ajouts;
                b2.suppressions = 0;
                trouve |= ChercheNoeuds(p, position, t.cible, s, b2, profondeur + 1);
            }
            if (b.consonnes > 0 && UniCaractere::EstConsonne(t.car)) {
                Budgets b2 = b;
                --b2.consonnes;
                trouve |= ChercheNoeuds(p, position, t.cible, s, b2, profondeur + 1);
            }
            if (b.voyelles > 0 && UniCaractere::EstVoyelle(t.car)) {
                Budgets b2 = b;
                --b2.voyelles;
                trouve |= ChercheNoeuds(p, position, t.cible, s, b2, profondeur + 1);
            }
        }
    }
    if (n > 0 && b.suppressions > 0) {
        Budgets b2 = b;
        --b2.suppressions;
        b2.ajouts = 0;
        trouve |= ChercheNoeuds(p, position + 1, etat, somme, b2, profondeur);
    }
    if (trouve)
        p.vivants.insert(vu);
    else
        p.morts.insert(cle);
    return trouve;
}

bool AutomateAcycliqueMin::ChercheNoeuds(const UniChaine& motif, TableNoeuds& noeuds, const OptionsAutomate& options,
                                         uint8_t nbVoyellesAjoutees, bool cleTriee) const
{
    ParcoursNoeuds p;
    p.cleTriee = cleTriee;
    p.motif = Unites(motif);
    p.drapeaux = static_cast<int>(options.drapeaux & 0x0E);
    p.nonLettres = (options.drapeaux & OptionsAutomate::kNonLettresFacultatives) != 0;
    p.noeuds = &noeuds;
    const Budgets b{options.nbSuppressionsPermises, options.nbLettresAjoutees, options.nbAjoutsPermis,
                    options.nbConsonnesAjoutees, nbVoyellesAjoutees};
    return ChercheNoeuds(p, 0, maRacine, 0, b, 0);
}

bool AutomateAcycliqueMin::DeveloppeNoeuds(const TableNoeuds& noeuds, ListeMotsTrouves& sortie, bool developpe,
                                           const Contexte* contexte) const
{
    struct Element {
        uint32_t numero;
        uint32_t etat;
        std::u16string texte;
        bool developpe;
    };
    std::deque<Element> file;
    noeuds.PourChaqueElement([&](const CleNoeudRecherche&, const NoeudRecherche& noeud) {
        file.push_back({noeud.monNumero, noeud.monEtat, Unites(noeud.monTexte), noeud.jeDeveloppe});
    });
    uint32_t pas = 0;
    while (!file.empty()) {
        Element& e = file.front();
        const uint32_t motEtat = Lis16(mesEtats + e.etat);
        if (motEtat & 1) {
            sortie.AjouteFin(
                UniChaine(reinterpret_cast<const UniChar*>(e.texte.data()), static_cast<int>(e.texte.size())),
                e.numero);
            if (contexte != nullptr) {
                if (contexte->annulation->load(std::memory_order_relaxed)) return false;
                // The thread's clock costs a system call: read every 32
                // words.
                if ((++pas & 31) == 0 && TempsFilNs() - contexte->debutNs > kBudgetFilNs) return true;
            }
        }
        if (developpe && e.developpe && e.texte.size() < static_cast<std::size_t>(kLongueurMax)) {
            const uint32_t nb = motEtat >> 1;
            for (uint32_t i = 0; i < nb; ++i) {
                const Transition t = LisTransition(mesEtats, e.etat, i);
                std::u16string texte = e.texte;
                texte.push_back(t.car);
                file.push_back({e.numero + t.increment, t.cible, std::move(texte), true});
            }
        }
        file.pop_front();
    }
    return true;
}

bool AutomateAcycliqueMin::CherchePrefixes(const ListeT<UniChaine>& mots, ListeMotsTrouves& sortie,
                                           OptionsAutomate options, uint8_t nbVoyellesAjoutees,
                                           Contexte* contexte) const
{
    if (!EstOuvert()) return true;
    if (contexte != nullptr) contexte->debutNs = TempsFilNs();
    bool complet = true;
    for (unsigned long i = 0; i < mots.DonneTaille(); ++i) {
        TableNoeuds noeuds(113, 0.8f);
        if (!ChercheNoeuds(mots[i], noeuds, options, nbVoyellesAjoutees)) continue;
        ListeMotsTrouves liste;
        if (!DeveloppeNoeuds(noeuds, liste, true, contexte)) complet = false;
        sortie.AjouteListe(std::move(liste));
    }
    return complet;
}

bool AutomateAcycliqueMin::CherchePrefixes(const ListeT<UniChaine>& mots, ListeMotsTrouves& sortie,
                                           OptionsAutomate options, uint8_t nbVoyellesAjoutees) const
{
    return CherchePrefixes(mots, sortie, options, nbVoyellesAjoutees, nullptr);
}

void AutomateAcycliqueMin::CherchePrefixeApproche(const UniChaine& motif, ListeMotsTrouves& sortie,
                                                  OptionsAutomate options, uint8_t nbVoyellesAjoutees) const
{
    ListeT<UniChaine> mots(16);
    mots.AjouteFin(motif);
    CherchePrefixes(mots, sortie, options, nbVoyellesAjoutees, nullptr);
}

void AutomateAcycliqueMin::ChercheMotsApproches(const UniChaine& motif, ListeMotsTrouves& sortie,
                                                OptionsAutomate options, uint8_t nbVoyellesAjoutees) const
{
    if (!EstOuvert()) return;
    TableNoeuds noeuds(113, 0.8f);
    if (ChercheNoeuds(motif, noeuds, options, nbVoyellesAjoutees)) DeveloppeNoeuds(noeuds, sortie, false, nullptr);
}

void AutomateAcycliqueMin::ChercheClesApprochees(const UniChaine& cle, ListeMotsTrouves& sortie,
                                                 OptionsAutomate options, uint8_t nbVoyellesAjoutees) const
{
    if (!EstOuvert()) return;
    TableNoeuds noeuds(113, 0.8f);
    if (ChercheNoeuds(cle, noeuds, options, nbVoyellesAjoutees, true)) DeveloppeNoeuds(noeuds, sortie, false, nullptr);
}

// --- The asynchronous search -------------------------------------------------

void AutomateAcycliqueMin::LanceRecherche(const ListeT<UniChaine>& mots, OptionsAutomate options,
                                          uint8_t nbVoyellesAjoutees)
{
    if (!monFil) {
        monFil = std::make_unique<_RechercheAsynchrone>(*this, monReceveur);
        monFil->Demarre(0);
    }
    monFil->PoseRequete(mots, options, nbVoyellesAjoutees);
}

void AutomateAcycliqueMin::LanceRecherche(const UniChaine& mot, OptionsAutomate options, uint8_t nbVoyellesAjoutees)
{
    ListeT<UniChaine> mots(16);
    mots.AjouteFin(mot);
    LanceRecherche(mots, options, nbVoyellesAjoutees);
}

bool AutomateAcycliqueMin::RechercheAnnulee() const
{
    return monFil && monFil->EstAnnulee();
}

}  // namespace bdx
