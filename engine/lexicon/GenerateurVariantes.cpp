#include "engine/lexicon/GenerateurVariantes.h"

#include <array>
#include <cstddef>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/CherchePlie.h"

// Spellings that sound (or look) alike, in families; the letter after a
// spelling is its condition on the typed text (see MasqueConditions).
constexpr OrthographeVariante kOrthographes[kNbOrthographes] = {
    {"", 0},
    // 0: i
    {"i", 'G'},
    {"y", 0},
    {"iy", 'P'},
    {"ie", 0},
    {"ill", 'P'},
    {"ee", 'E'},
    // 1: è
    {"ai", 0},
    {"ès"_mr, 'A'},
    {"aient", 'A'},
    {"ei", 0},
    {"et", 'A'},
    // 2: é
    {"é"_mr, 0},
    {"ey", 'A'},
    {"ay", 'A'},
    {"oe", 'U'},
    // 3: final é
    {"ée"_mr, 'A'},
    {"er", 'A'},
    // 4: in
    {"in", 'X'},
    {"ïn"_mr, 0},
    {"en", 0},
    {"im", 'O'},
    {"ym", 'O'},
    {"yn", 0},
    {"ym", 'A'},
    {"aim", 'U'},
    {"ain", 'D'},
    {"ein", 'D'},
    // 5: un
    {"un", 'X'},
    {"um", 'O'},
    {"unt", 'A'},
    // 6: o
    {"o", 0},
    {"oo", 'B'},
    {"au", 0},
    {"aux", 'A'},
    {"eau", 0},
    // 7: on
    {"on", 'X'},
    {"omp", 'L'},
    {"um", 'O'},
    // 8: final om
    {"om", 'A'},
    {"um", 'A'},
    // 9: an
    {"an", 'X'},
    {"en", 'X'},
    {"am", 'X'},
    {"em", 'X'},
    {"ean", 'F'},
    // 10: k
    {"k", 'Z'},
    {"ck", 'D'},
    {"c", 'Y'},
    {"cc", 'S'},
    {"q", 'A'},
    {"qu", 0},
    {"que", 'W'},
    {"cqu", 'P'},
    {"ch", 'A'},
    {"ch", 'P'},
    // 11: hard g
    {"gue", 'A'},
    {"g", 'Z'},
    {"gg", 'Q'},
    {"gu", 'I'},
    // 12: f
    {"f", 'Z'},
    {"ff", 'D'},
    {"ph", 'B'},
    // 13: s
    {"sç"_mr, 'J'},
    {"s", 'Z'},
    {"ss", 'D'},
    {"sc", 'B'},
    {"c", 'K'},
    {"ç"_mr, 'B'},
    {"t", 'V'},
    // 14: z
    {"s", 'R'},
    {"z", 'Z'},
    // 15: ch
    {"ch", 0},
    {"sch", 0},
    {"sh", 0},
    // 16: gn
    {"gnon", 'A'},
    {"nion", 'A'},
    // 17, 18: ligatures
    {"ae", 0},
    {"æ"_mr, 0},
    {"oe", 0},
    {"œ"_mr, 0},
    // 19: oi
    {"wa", 'C'},
    {"oi", 'C'},
    // 20: j
    {"j", 'B'},
    {"g", 'P'},
    {"ge", 'J'},
    // 21: x
    {"xc", 'T'},
    {"x", 0},
    {"cc", 'T'},
    {"ct", 'N'},
    // 22: oin
    {"oin", 'X'},
    {"ouin", 'A'},
    // 23-31: English
    {"i", 'G'},
    {"e", 'U'},
    {"y", 'U'},
    {"ie", 'H'},
    {"ae", 'H'},
    {"ea", 'H'},
    {"ee", 'H'},
    {"a", 'H'},
    {"ae", 'H'},
    {"ai", 'H'},
    {"ay", 'H'},
    {"ei", 'H'},
    {"ey", 'H'},
    {"ea", 'H'},
    {"o", 'H'},
    {"au", 'H'},
    {"eau", 'H'},
    {"oa", 'H'},
    {"oe", 'H'},
    {"oo", 'H'},
    {"eu", 'H'},
    {"oeu", 'H'},
    {"u", 'H'},
    {"ow", 'H'},
    {"ew", 0},
    {"ou", 'H'},
    {"k", 'Z'},
    {"ck", 'D'},
    {"c", 'Y'},
    {"cc", 'S'},
    {"q", 'W'},
    {"qu", 'P'},
    {"cqu", 'P'},
    {"ch", 'A'},
    {"ch", 'P'},
    {"gu", 'P'},
    {"g", 'W'},
    {"j", 'Z'},
    {"d", 'M'},
    {"dg", 0},
    {"g", 0},
    {"s", 'Z'},
    {"sh", 'P'},
    {"ch", 'P'},
    {"sch", 'P'},
    {"sci", 'P'},
    {"ss", 'P'},
    {"si", 'P'},
    {"ti", 'P'},
    {"c", 'K'},
    {"s", 'Z'},
    {"si", 'P'},
    {"g", 'K'},
    {"z", 'P'},
    {"v", 'Z'},
    {"ph", 'P'},
    {"w", 'P'},
    {"f", 'Z'},
    {"gh", 0},
    {"pf", 'P'},
    {"ph", 'P'},
};

constexpr FamilleVariantes kFamillesVariantes[kNbFamillesVariantes + 1] = {
    {1, "iîïye"_mr}, {7, "èea"_mr}, {12, "éèêeaeo"_mr}, {16, "ée"_mr}, {18, "iïeya"_mr}, {28, "u"},     {31, "oôae"_mr},
    {36, "ou"},      {39, "ou"},    {41, "ae"},         {46, "kcq"},   {56, "g"},        {60, "fp"},    {63, "scçt"_mr},
    {70, "zs"},      {72, "cs"},    {75, "g"},          {77, "aæ"_mr}, {79, "oœ"_mr},    {81, "wo"},    {83, "jg"},
    {86, "xc"},      {90, "o"},     {92, "iyae"},       {99, "ae"},    {106, "oaeu"},    {118, "kcqg"}, {129, "jdg"},
    {133, "sct"},    {142, "sgz"},  {146, "pwv"},       {149, "fgp"},  {153, ""},
};

namespace {

constexpr bool DansC(const char* ensemble, unsigned char c)
{
    for (; *ensemble; ++ensemble)
        if (static_cast<unsigned char>(*ensemble) == c) return c != 0;
    return false;
}

// What the step rules and the conditions ask of a typed byte, one bit per
// question, so that each is a single table look-up. NUL has none of them.
enum : uint16_t {
    kLettreOuChiffre = 1 << 0,
    kVoyelleMin = 1 << 1,
    kVoyelle = 1 << 2,  // either case
    kConsonneMin = 1 << 3,
    kAEIOY = 1 << 4,
    kAOU = 1 << 5,
    kEIY = 1 << 6,
    kEIYOuEGrave = 1 << 7,
    kDoublable = 1 << 8,  // consonants whose doubling may be offered after them
    kPHCS = 1 << 9,
    kPCS = 1 << 10,
    kGJ = 1 << 11,
    kAO = 1 << 12,
    kRL = 1 << 13,
    kPB = 1 << 14,
};
constexpr std::array<uint16_t, 256> ConstruisProprietes()
{
    std::array<uint16_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        const unsigned char classe = kTableCarsMacRoman[c].classe;
        uint16_t p = 0;
        if (classe <= kClasseChiffre) p |= kLettreOuChiffre;
        if (classe == kClasseMinVoyelle) p |= kVoyelleMin;
        if (classe == kClasseMinVoyelle || classe == kClasseMajVoyelle) p |= kVoyelle;
        if (classe == kClasseMinConsonne) p |= kConsonneMin;
        const struct {
            const char* ensemble;
            uint16_t bit;
        } ensembles[] = {
            {"aeioy", kAEIOY}, {"aou", kAOU}, {"eiy", kEIY}, {"lbptdmnscfgr", kDoublable},
            {"phcs", kPHCS},   {"pcs", kPCS}, {"gj", kGJ},   {"ao", kAO},
            {"rl", kRL},       {"pb", kPB},
        };
        for (const auto& e : ensembles)
            if (DansC(e.ensemble, c)) p |= e.bit;
        if (DansC("eiy", c) || c == static_cast<unsigned char>("è"_mr[0])) p |= kEIYOuEGrave;
        t[c] = p;
    }
    return t;
}
constexpr std::array<uint16_t, 256> kProprietes = ConstruisProprietes();
static_assert(kProprietes[0] == 0, "NUL must answer no to every question");

uint16_t Proprietes(char c)
{
    return kProprietes[static_cast<unsigned char>(c)];
}

// Conditions as bits: bit k for the condition 'A' + k; bit 31 is set in
// every mask of true conditions and stands for "no condition".
constexpr uint32_t kSansCondition = 1u << 31;
constexpr uint32_t BitCondition(char code)
{
    return 1u << (code - 'A');
}

// Each spelling with its folded characters packed into one word (the first
// at the low byte) and the mask of their bytes, so that a spelling is
// compared with the typed text in one operation; its length, its condition
// bit and its family.
constexpr int kLongueurMax = 5;
struct Orthographe {
    uint64_t plie = 0;
    uint64_t masque = 0;
    uint32_t condition = 0;
    uint8_t longueur = 0;
    uint8_t famille = 0;
    unsigned char premier = 0;  // its first byte, unfolded
};
constexpr std::array<Orthographe, kNbOrthographes> ConstruisOrthographes()
{
    std::array<Orthographe, kNbOrthographes> t{};
    for (int e = 0; e < kNbOrthographes; ++e) {
        Orthographe& o = t[static_cast<std::size_t>(e)];
        const char* texte = kOrthographes[e].texte;
        while (texte[o.longueur]) {
            const unsigned char plie = kTableCarsMacRoman[static_cast<unsigned char>(texte[o.longueur])].plie;
            o.plie |= static_cast<uint64_t>(plie) << (8 * o.longueur);
            o.masque |= uint64_t{0xFF} << (8 * o.longueur);
            ++o.longueur;
        }
        o.premier = static_cast<unsigned char>(texte[0]);
        const char code = kOrthographes[e].condition;
        o.condition = code ? BitCondition(code) : kSansCondition;
        for (int g = 0; g < kNbFamillesVariantes; ++g)
            if (e >= kFamillesVariantes[g].premier) o.famille = static_cast<uint8_t>(g);
    }
    return t;
}
constexpr std::array<Orthographe, kNbOrthographes> kOrthographesPliees = ConstruisOrthographes();
constexpr bool LongueursBornees()
{
    for (const Orthographe& o : kOrthographesPliees)
        if (o.longueur > kLongueurMax) return false;
    return true;
}
static_assert(LongueursBornees(), "a spelling is longer than the packed comparison holds");

// The typed characters from p, folded and packed like the spellings; bytes
// past the end are 0, which no spelling holds, so that a spelling longer than
// the rest of the text cannot match.
uint64_t TextePlie(const char* p, const char* fin)
{
    const std::ptrdiff_t n = fin - p < kLongueurMax ? fin - p : kLongueurMax;
    uint64_t plie = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) plie |= static_cast<uint64_t>(InfoCar(p[i]).plie) << (8 * i);
    return plie;
}

// Sets of entries, bit e % 64 of word e / 64 for entry e.
using EnsembleEntrees = std::array<uint64_t, (kNbOrthographes + 63) / 64>;
constexpr void Ajoute(EnsembleEntrees& ensemble, int e)
{
    ensemble[static_cast<std::size_t>(e / 64)] |= uint64_t{1} << (e % 64);
}
constexpr bool Contient(const EnsembleEntrees& ensemble, int e)
{
    return ((ensemble[static_cast<std::size_t>(e / 64)] >> (e % 64)) & 1) != 0;
}

// For each folded byte, the entries whose first character folds to it: only
// those can match a typed piece starting with that byte. (Entry 0, empty, is
// listed under the space, the folded form of its terminating NUL.)
constexpr std::array<EnsembleEntrees, 256> ConstruisEntreesParPremier()
{
    std::array<EnsembleEntrees, 256> t{};
    for (int e = 0; e < kNbOrthographes; ++e)
        Ajoute(t[kTableCarsMacRoman[static_cast<unsigned char>(kOrthographes[e].texte[0])].plie], e);
    return t;
}
constexpr std::array<EnsembleEntrees, 256> kEntreesParPremier = ConstruisEntreesParPremier();

// The entries that the family states of a generator try, in their order,
// for each typed byte and each mode (bit 0: English, bit 1: restricted):
// entries 1 to 6, tried first in both modes, then the entries of every later
// family whose start set holds the byte (French families 1 to 22, English
// families 24 to 31, family 13 not in the restricted mode), kept only when
// their first character folds like the byte. The families are visited in
// increasing order and each is a run of entries, so the order of the tries
// is the order of the entries.
constexpr int kNbModes = 4;
constexpr std::array<std::array<EnsembleEntrees, 256>, kNbModes> ConstruisEntreesEssayees()
{
    std::array<std::array<EnsembleEntrees, 256>, kNbModes> t{};
    for (int mode = 0; mode < kNbModes; ++mode) {
        const bool anglais = mode & 1;
        const bool restreint = mode & 2;
        for (int c = 0; c < 256; ++c) {
            EnsembleEntrees essayees{};
            for (int e = 1; e <= 6; ++e) Ajoute(essayees, e);
            const int premiere = anglais ? kNbFamillesFrancaises + 1 : 1;
            const int fin = anglais ? kNbFamillesVariantes : kNbFamillesFrancaises;
            for (int g = premiere; g < fin; ++g) {
                if ((restreint && g == 13) || !DansC(kFamillesVariantes[g].depart, static_cast<unsigned char>(c)))
                    continue;
                for (int e = kFamillesVariantes[g].premier; e < kFamillesVariantes[g + 1].premier; ++e)
                    Ajoute(essayees, e);
            }
            const EnsembleEntrees& possibles =
                kEntreesParPremier[kTableCarsMacRoman[static_cast<unsigned char>(c)].plie];
            for (std::size_t w = 0; w < essayees.size(); ++w)
                t[static_cast<std::size_t>(mode)][static_cast<std::size_t>(c)][w] = essayees[w] & possibles[w];
        }
    }
    return t;
}
constexpr std::array<std::array<EnsembleEntrees, 256>, kNbModes> kEntreesEssayees = ConstruisEntreesEssayees();

int Dernier(int famille)
{
    return kFamillesVariantes[famille + 1].premier - 1;
}

}  // namespace

inline bool GenerateurVariantes::EstFinDeMot(const char* p) const
{
    if (p >= maFinTexte || !(Proprietes(*p) & kLettreOuChiffre)) return true;
    return *p == 's' && (p + 1 >= maFinTexte || !(Proprietes(p[1]) & kLettreOuChiffre));
}

// The conditions of the spelling table on the typed piece from s to p, all
// at once: bit k is set when the condition 'A' + k holds (see the table of
// the spellings).
uint32_t GenerateurVariantes::MasqueConditions(const char* s, const char* p) const
{
    const bool debut = s == monDebut;
    const uint16_t avant = s > monDebut ? Proprietes(s[-1]) : 0;
    const bool suivi = p < maFinTexte;
    const char apres = suivi ? *p : '\0';
    const uint16_t ap = Proprietes(apres);
    const bool fin = EstFinDeMot(p);
    // "No condition" always holds; A or B, C or D split on the end and the
    // start of the word; G and H hold at the start.
    uint32_t masque = kSansCondition | (fin ? BitCondition('A') : BitCondition('B')) |
                      (debut ? BitCondition('C') | BitCondition('G') | BitCondition('H') : BitCondition('D'));
    if (!debut) {
        if (!fin) masque |= BitCondition('E');
        if (avant & kGJ) masque |= BitCondition('F');
        if (!(avant & kAO)) masque |= BitCondition('G');
        if (!(avant & kVoyelleMin)) masque |= BitCondition('H');
        if ((avant & kVoyelleMin) && (ap & kVoyelleMin)) masque |= BitCondition('R');
        if (!fin && (ap & kAOU)) masque |= BitCondition('S');
        if (!fin && (ap & kEIYOuEGrave)) masque |= BitCondition('T');
        if (apres == 'i') masque |= BitCondition('V');
    }
    // After the piece (NUL, with no property, when the text ends there).
    if (ap & kAEIOY) masque |= BitCondition('I');
    if (ap & kAOU) masque |= BitCondition('J');
    if (ap & kEIY)
        masque |= BitCondition('K');
    else
        masque |= BitCondition('Y');
    if (apres == 't') masque |= BitCondition('L');
    if (apres == 'u')
        masque |= BitCondition('M');
    else
        masque |= BitCondition('W');
    if (apres == 'i') masque |= BitCondition('N');
    if (ap & kPB) masque |= BitCondition('O');
    if (ap & kVoyelleMin)
        masque |= BitCondition('P');
    else
        masque |= BitCondition('X');
    if (ap & (kVoyelleMin | kRL)) masque |= BitCondition('Q');
    if (ap & kConsonneMin) masque |= BitCondition('U');
    // Z: the last letter of the piece is single.
    if (p > monDebut) {
        const char derniere = p[-1];
        if (!(p - monDebut >= 2 && derniere == p[-2]) && (!suivi || derniere != apres)) masque |= BitCondition('Z');
    }
    return masque;
}

// The conditions for a piece of the given length from s, kept per length for
// pieces at the generator's own position, where every family is matched.
inline uint32_t GenerateurVariantes::Conditions(const char* s, int longueur)
{
    if (s != monDepart) return MasqueConditions(s, s + longueur);
    const auto bit = static_cast<uint8_t>(1u << longueur);
    TravailPositionVariantes& t = *monTravail;
    if (!(t.masquesFaits & bit)) {
        t.masques[longueur] = MasqueConditions(s, s + longueur);
        t.masquesFaits |= bit;
    }
    return t.masques[longueur];
}

// The entries that the family states will match at the generator's position,
// all at once: the tried entries (see kEntreesEssayees) whose characters fold
// like the typed ones and whose condition holds.
void GenerateurVariantes::ChercheCorrespondances()
{
    static_assert(kNbMotsCorrespondances == std::tuple_size_v<EnsembleEntrees>);
    uint64_t* const correspondances = monTravail->correspondances;
    monTravail->correspondancesFaites = true;
    for (int w = 0; w < kNbMotsCorrespondances; ++w) correspondances[w] = 0;
    const char* const p = monDepart;
    if (p >= maFinTexte) return;
    const uint64_t texte = TextePlie(p, maFinTexte);
    const int mode = (monEstFrancais ? 0 : 1) | (monModeRestreint ? 2 : 0);
    const EnsembleEntrees& essayees = kEntreesEssayees[static_cast<std::size_t>(mode)][static_cast<unsigned char>(*p)];
    for (std::size_t w = 0; w < essayees.size(); ++w) {
        for (uint64_t bits = essayees[w]; bits; bits &= bits - 1) {
            const auto e = static_cast<int>(w * 64) + __builtin_ctzll(bits);
            const Orthographe& o = kOrthographesPliees[static_cast<std::size_t>(e)];
            if (((texte ^ o.plie) & o.masque) == 0 && (Conditions(p, o.longueur) & o.condition))
                correspondances[w] |= uint64_t{1} << (e % 64);
        }
    }
}

// The first matched entry from e on, or -1.
// (e is never negative: one past an entry matched, or past entry 0.)
inline int GenerateurVariantes::CorrespondanceSuivante(int e) const
{
    const auto u = static_cast<unsigned>(e);
    unsigned w = u / 64;
    if (w >= kNbMotsCorrespondances) return -1;
    // The word of e without the entries before it, then the next words.
    uint64_t bits = monTravail->correspondances[w] & (~uint64_t{0} << (u % 64));
    for (;;) {
        if (bits) return static_cast<int>(w * 64) + __builtin_ctzll(bits);
        if (++w >= kNbMotsCorrespondances) return -1;
        bits = monTravail->correspondances[w];
    }
}

inline unsigned char GenerateurVariantes::CoutPlus(int n) const
{
    const int c = maCopie.monCout + n;
    return static_cast<unsigned char>(c > 255 ? 255 : c);
}

inline bool GenerateurVariantes::Emets(EtatCandidat& c, const char* texte, int longueur, std::ptrdiff_t place,
                                       unsigned char** debutEmission) const
{
    if (place < longueur + 1) return false;
    if (debutEmission) *debutEmission = c.maFin;
    // A few bytes at most: copied in place rather than through memcpy.
    for (int i = 0; i < longueur; ++i) c.maFin[i] = static_cast<unsigned char>(texte[i]);
    c.maFin += longueur;
    *c.maFin = 0;
    c.maSorte = EtatCandidat::kSorteEmission;
    return true;
}
inline bool GenerateurVariantes::Passee(int longueur, unsigned char premier, std::ptrdiff_t place,
                                        const ContexteVariantes& contexte)
{
    FiltrePieces* const filtre = contexte.filtre;
    if (filtre == nullptr) return false;
    const unsigned mot = premier / 64u;
    const uint64_t bit = uint64_t{1} << (premier % 64u);
    if (mesPremiersSuivis[mot] & bit) return false;
    // A piece Emets would not emit is not produced anyway.
    if (place < longueur + 1) return false;
    if (!(mesPremiersRefuses[mot] & bit)) {
        if (filtre->pliesConnues
                ? CherchePlie(filtre->plies, InfoCar(static_cast<char>(premier)).plie, filtre->nbPlies) != nullptr
                : filtre->suivie(filtre->objet, premier)) {
            mesPremiersSuivis[mot] |= bit;
            return false;
        }
        mesPremiersRefuses[mot] |= bit;
    }
    ++filtre->passees;
    return true;
}

// The family states: the next spelling emitted for the spellings matched at
// the generator's position, in the order of the families; false when there
// is none left.
bool GenerateurVariantes::EmetsFamille(EtatCandidat& c, const ContexteVariantes& contexte, std::ptrdiff_t place,
                                       unsigned char** debutEmission)
{
    for (;;) {
        if (monEmis == 0) {
            // The next spelling matched at this position.
            if (!monTravail->correspondancesFaites) ChercheCorrespondances();
            const int e = CorrespondanceSuivante(monTrouve + 1);
            if (e < 0) return false;
            const Orthographe& o = kOrthographesPliees[static_cast<std::size_t>(e)];
            // Entries 1 to 6 are matched in the first family state: that of
            // family 0 in French, of family 23 in English, whose spellings
            // are then emitted.
            const int famille = o.famille == 0 && !monEstFrancais ? kNbFamillesFrancaises : o.famille;
            monTrouve = static_cast<int16_t>(e);
            maLongueur = o.longueur;
            maPosition = monDepart + o.longueur;
            switch (famille) {
                case 1:
                    monEmis = 7;
                    monDernierEmis = 15;
                    break;
                case 2:
                    monEmis = 7;
                    monDernierEmis = 17;
                    break;
                case 3:
                    monEmis = 12;
                    monDernierEmis = 17;
                    break;
                default:
                    monEmis = kFamillesVariantes[famille].premier;
                    monDernierEmis = static_cast<int16_t>(Dernier(famille));
                    break;
            }
            monEtat = static_cast<uint8_t>(kEtatFamilles + famille);
        }
        // Each spelling of the emission range whose condition holds on the
        // matched piece.
        const uint32_t conditions = Conditions(monDepart, maLongueur);
        // A spelling the caller passes over: the next step would start from
        // this state again, unless it would find no step left (an empty
        // candidate at the typed text's end), which the caller then sees for
        // itself.
        const bool filtree = !(maCopie.maFin == maCopie.monDebut && maPosition >= maFinTexte);
        // (Kept in locals through the range: the caller's filter sees
        // nothing of the generator.)
        const int dernier = monDernierEmis;
        const int trouve = monTrouve;
        for (int e = monEmis; e <= dernier; ++e) {
            const Orthographe& o = kOrthographesPliees[static_cast<std::size_t>(e)];
            // (Without room for the spelling and its NUL, neither passed
            // over nor emitted.)
            if (e == trouve || !(conditions & o.condition) || place < o.longueur + 1) continue;
            if (filtree && Passee(o.longueur, o.premier, place, contexte)) continue;
            monEmis = static_cast<int16_t>(e + 1);
            Emets(c, kOrthographes[e].texte, o.longueur, place, debutEmission);
            c.monCout = CoutPlus(2);
            return true;
        }
        // The match is used up: on to the next spelling matched at the typed
        // position.
        monEmis = 0;
        maPosition = monDepart;
    }
}

// The first state: the typed letter copied, unless the caller passes it
// over or there is none or no room; then the next step starts from the
// insertion.
inline bool GenerateurVariantes::EtapeCopie(EtatCandidat& c, unsigned char** debutEmission,
                                            const char** positionSuivante, const ContexteVariantes& contexte)
{
    monEtat = kEtatInsertion;
    const char* const p = monDepart;
    if (p >= maFinTexte) return false;
    const std::ptrdiff_t place = Place(contexte);
    // (A copied letter the caller passes over: the next step starts from the
    // insertion, as it would.)
    if (Passee(1, static_cast<unsigned char>(*p), place, contexte)) return false;
    if (!Emets(c, p, 1, place, debutEmission)) return false;
    c.maLettre = 0;
    c.monEstCopie = true;
    if (positionSuivante) *positionSuivante = p + 1;
    return true;
}

// The opening for an inserted letter, always given.
inline bool GenerateurVariantes::EtapeInsertion(EtatCandidat& c, const char** positionSuivante)
{
    monEtat = kEtatSuppression;
    const char* const p = monDepart;
    const bool auDebut = p == monDebut;
    uint8_t f =
        maCopie.mesIndicateurs & static_cast<uint8_t>(~(EtatCandidat::kPeutInsererH | EtatCandidat::kPeutDoubler |
                                                        EtatCandidat::kDebutDeMot | EtatCandidat::kFinDeMot));
    if ((monModeRestreint ? p > monDebut : p > monDebut + 1) && EstFinDeMot(p)) f |= EtatCandidat::kFinDeMot;
    if (auDebut) f |= EtatCandidat::kDebutDeMot;
    // Doubling of the consonant just typed. The letter two places back
    // is never read: at the second letter it would lie before the word.
    if (p > monDebut && (Proprietes(p[-1]) & kDoublable) && (p >= maFinTexte || *p != p[-1]))
        f |= EtatCandidat::kPeutDoubler;
    if (!monModeRestreint) {
        bool h = p == monDebut ? p < maFinTexte && (Proprietes(*p) & kVoyelle) : !(Proprietes(p[-1]) & kPHCS);
        if (h && p < maFinTexte && *p == 'h') h = false;
        if (h && c.maFin > c.monDebut && c.maFin[-1] == 'h') h = false;
        if (h) f |= EtatCandidat::kPeutInsererH;
    }
    c.mesIndicateurs = f;
    c.maSorte = EtatCandidat::kSorteInsertion;
    c.maLettre = 0;
    if (!auDebut && (f & (EtatCandidat::kPeutDoubler | EtatCandidat::kFinDeMot)))
        c.maLettre = static_cast<unsigned char>(p[-1]);
    if (positionSuivante) *positionSuivante = p;
    return true;
}

// The typed letter deleted, at the cost of its rule; none past the
// threshold (then the next state is the families', in this same step).
inline bool GenerateurVariantes::EtapeSuppression(EtatCandidat& c, const char** positionSuivante, int seuil)
{
    monEtat = monEstFrancais ? kEtatFamilles : kEtatFamillesAnglaises;
    const char* const p = monDepart;
    if (p >= maFinTexte) return false;
    const char lettre = *p;
    const bool precedente = p > monDebut;
    const char avant = precedente ? p[-1] : '\0';
    int coutRegle = 0;
    if (precedente && lettre == avant)
        coutRegle = 1;
    else if (lettre == 'h')
        coutRegle = precedente && (Proprietes(avant) & kPCS) ? 4 : 1;
    else if (lettre == '-' && precedente && (Proprietes(avant) & kVoyelle))
        coutRegle = 1;
    else if (EstFinDeMot(p + 1) && c.EstLettreMuette(lettre))
        coutRegle = 1;
    else if (maCopie.monCout + 4 <= seuil + 6)
        coutRegle = p == monDebut ? 5 : 4;
    if (coutRegle == 0) return false;
    c.maSorte = EtatCandidat::kSorteSuppression;
    c.monCout = CoutPlus(coutRegle);
    if (positionSuivante) *positionSuivante = p + 1;
    return true;
}

// What every step does first: the candidate back to its state at creation;
// false when the step is none (the candidate past the threshold or the
// limit, or nothing left), which is then made.
inline bool GenerateurVariantes::Commence(EtatCandidat& c, unsigned char** debutEmission, int seuil)
{
    Restaure(c);
    c.monEstCopie = false;
    if (debutEmission) *debutEmission = maCopie.maFin;
    if (!SansSuite(maCopie, maPosition, maFinTexte, seuil, maLimite)) return true;
    monEtat = kEtatFin;
    Restaure(c);
    return false;
}

bool GenerateurVariantes::DonneCopie(EtatCandidat& c, unsigned char** debutEmission, const char** positionSuivante,
                                     const ContexteVariantes& contexte)
{
    if (!Commence(c, debutEmission, contexte.seuil)) return false;
    return EtapeCopie(c, debutEmission, positionSuivante, contexte) || EtapeInsertion(c, positionSuivante);
}

bool GenerateurVariantes::DonneSuppression(EtatCandidat& c, unsigned char** debutEmission,
                                           const char** positionSuivante, const ContexteVariantes& contexte)
{
    if (!Commence(c, debutEmission, contexte.seuil)) return false;
    if (EtapeSuppression(c, positionSuivante, contexte.seuil)) return true;
    // On to the families, from the same candidate (nothing was changed) and
    // under the same threshold.
    return DonneSuivanteComplete(c, debutEmission, positionSuivante, contexte);
}

bool GenerateurVariantes::DonneSuivanteComplete(EtatCandidat& c, unsigned char** debutEmission,
                                                const char** positionSuivante, const ContexteVariantes& contexte)
{
    // Every step starts again from the candidate at creation.
    unsigned char* const finCopie = maCopie.maFin;
    Restaure(c);
    c.monEstCopie = false;
    if (debutEmission) *debutEmission = finCopie;
    const int seuil = contexte.seuil;
    const int cout = maCopie.monCout;
    const bool auDebut = monDepart == monDebut;
    int etat = monEtat;
    if (SansSuite(maCopie, maPosition, maFinTexte, seuil, maLimite)) etat = kEtatFin;
    const char* const p = monDepart;
    auto produit = [&](const char* position) {
        if (positionSuivante) *positionSuivante = position;
        return true;
    };

    for (;;) {
        switch (etat) {
            case kEtatCopie:
                if (EtapeCopie(c, debutEmission, positionSuivante, contexte)) return true;
                etat = kEtatInsertion;
                continue;

            case kEtatInsertion: return EtapeInsertion(c, positionSuivante);

            case kEtatSuppression:
                if (EtapeSuppression(c, positionSuivante, seuil)) return true;
                etat = monEtat;
                continue;

            case kEtatSubstitution:
                if (p < maFinTexte && ((Proprietes(*p) & kLettreOuChiffre) || *p == ' ' || *p == '-') &&
                    cout + 4 <= seuil + 6) {
                    monEtat = kEtatTransposition;
                    c.maSorte = EtatCandidat::kSorteInsertion;
                    c.maLettre = static_cast<unsigned char>(*p);
                    c.mesIndicateurs &=
                        static_cast<uint8_t>(~(EtatCandidat::kPeutInsererH | EtatCandidat::kPeutDoubler |
                                               EtatCandidat::kFinDeMot | EtatCandidat::kDebutDeMot));
                    if (auDebut) c.mesIndicateurs |= EtatCandidat::kDebutDeMot;
                    return produit(p + 1);
                }
                monEtat = kEtatArret;
                etat = kEtatArret;
                continue;

            case kEtatTransposition: {
                monEtat = kEtatArret;
                if (maFinTexte - p >= 2 && (Proprietes(p[0]) & kLettreOuChiffre) &&
                    (Proprietes(p[1]) & kLettreOuChiffre) && cout + 3 <= seuil + 6) {
                    const char inverse[2] = {p[1], p[0]};
                    if (Passee(2, static_cast<unsigned char>(p[1]), Place(contexte), contexte)) {
                        etat = kEtatArret;
                        continue;
                    }
                    if (Emets(c, inverse, 2, Place(contexte), debutEmission)) {
                        c.monCout = CoutPlus(3);
                        return produit(p + 2);
                    }
                }
                etat = kEtatArret;
                continue;
            }

            case kEtatArret1:
            case kEtatArret:
                monEtat = kEtatFin;
                c.maSorte = EtatCandidat::kSorteArret;
                return produit(p);

            case kEtatFin:
                monEtat = kEtatFin;
                Restaure(c);
                return false;

            default:
                if (etat < kEtatFamilles || etat >= kEtatFamilles + kNbFamillesVariantes) {
                    etat = kEtatFin;  // states that are never entered
                    continue;
                }
                // With the matches known and none left (the last family
                // state of nearly every generator), EmetsFamille would
                // return false at once and change nothing.
                if (!(monRaccourciFamilles && monEmis == 0 && monTravail->correspondancesFaites &&
                      CorrespondanceSuivante(monTrouve + 1) < 0) &&
                    EmetsFamille(c, contexte, Place(contexte), debutEmission))
                    return produit(maPosition);
                etat = monEtat = static_cast<uint8_t>(monEtatFinal);
                continue;
        }
    }
}
