#include "engine/lexicon/GenerateurVariantes.h"

#include <array>
#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"

// Spellings that sound (or look) alike, in families; the letter after a
// spelling is its condition on the typed text (see EvalueCondition).
constexpr OrthographeVariante kOrthographes[kNbOrthographes] = {
    {"", 0},
    // 0: i
    {"i", 'G'}, {"y", 0}, {"iy", 'P'}, {"ie", 0}, {"ill", 'P'}, {"ee", 'E'},
    // 1: è
    {"ai", 0}, {"ès"_mr, 'A'}, {"aient", 'A'}, {"ei", 0}, {"et", 'A'},
    // 2: é
    {"é"_mr, 0}, {"ey", 'A'}, {"ay", 'A'}, {"oe", 'U'},
    // 3: final é
    {"ée"_mr, 'A'}, {"er", 'A'},
    // 4: in
    {"in", 'X'}, {"ïn"_mr, 0}, {"en", 0}, {"im", 'O'}, {"ym", 'O'}, {"yn", 0}, {"ym", 'A'},
    {"aim", 'U'}, {"ain", 'D'}, {"ein", 'D'},
    // 5: un
    {"un", 'X'}, {"um", 'O'}, {"unt", 'A'},
    // 6: o
    {"o", 0}, {"oo", 'B'}, {"au", 0}, {"aux", 'A'}, {"eau", 0},
    // 7: on
    {"on", 'X'}, {"omp", 'L'}, {"um", 'O'},
    // 8: final om
    {"om", 'A'}, {"um", 'A'},
    // 9: an
    {"an", 'X'}, {"en", 'X'}, {"am", 'X'}, {"em", 'X'}, {"ean", 'F'},
    // 10: k
    {"k", 'Z'}, {"ck", 'D'}, {"c", 'Y'}, {"cc", 'S'}, {"q", 'A'}, {"qu", 0}, {"que", 'W'},
    {"cqu", 'P'}, {"ch", 'A'}, {"ch", 'P'},
    // 11: hard g
    {"gue", 'A'}, {"g", 'Z'}, {"gg", 'Q'}, {"gu", 'I'},
    // 12: f
    {"f", 'Z'}, {"ff", 'D'}, {"ph", 'B'},
    // 13: s
    {"sç"_mr, 'J'}, {"s", 'Z'}, {"ss", 'D'}, {"sc", 'B'}, {"c", 'K'}, {"ç"_mr, 'B'}, {"t", 'V'},
    // 14: z
    {"s", 'R'}, {"z", 'Z'},
    // 15: ch
    {"ch", 0}, {"sch", 0}, {"sh", 0},
    // 16: gn
    {"gnon", 'A'}, {"nion", 'A'},
    // 17, 18: ligatures
    {"ae", 0}, {"æ"_mr, 0}, {"oe", 0}, {"œ"_mr, 0},
    // 19: oi
    {"wa", 'C'}, {"oi", 'C'},
    // 20: j
    {"j", 'B'}, {"g", 'P'}, {"ge", 'J'},
    // 21: x
    {"xc", 'T'}, {"x", 0}, {"cc", 'T'}, {"ct", 'N'},
    // 22: oin
    {"oin", 'X'}, {"ouin", 'A'},
    // 23-31: English
    {"i", 'G'}, {"e", 'U'}, {"y", 'U'}, {"ie", 'H'}, {"ae", 'H'}, {"ea", 'H'}, {"ee", 'H'},
    {"a", 'H'}, {"ae", 'H'}, {"ai", 'H'}, {"ay", 'H'}, {"ei", 'H'}, {"ey", 'H'}, {"ea", 'H'},
    {"o", 'H'}, {"au", 'H'}, {"eau", 'H'}, {"oa", 'H'}, {"oe", 'H'}, {"oo", 'H'}, {"eu", 'H'},
    {"oeu", 'H'}, {"u", 'H'}, {"ow", 'H'}, {"ew", 0}, {"ou", 'H'},
    {"k", 'Z'}, {"ck", 'D'}, {"c", 'Y'}, {"cc", 'S'}, {"q", 'W'}, {"qu", 'P'}, {"cqu", 'P'},
    {"ch", 'A'}, {"ch", 'P'}, {"gu", 'P'}, {"g", 'W'},
    {"j", 'Z'}, {"d", 'M'}, {"dg", 0}, {"g", 0},
    {"s", 'Z'}, {"sh", 'P'}, {"ch", 'P'}, {"sch", 'P'}, {"sci", 'P'}, {"ss", 'P'}, {"si", 'P'},
    {"ti", 'P'}, {"c", 'K'},
    {"s", 'Z'}, {"si", 'P'}, {"g", 'K'}, {"z", 'P'},
    {"v", 'Z'}, {"ph", 'P'}, {"w", 'P'},
    {"f", 'Z'}, {"gh", 0}, {"pf", 'P'}, {"ph", 'P'},
};

constexpr FamilleVariantes kFamillesVariantes[kNbFamillesVariantes + 1] = {
    {1, "iîïye"_mr},  {7, "èea"_mr},   {12, "éèêeaeo"_mr}, {16, "ée"_mr}, {18, "iïeya"_mr},
    {28, "u"},          {31, "oôae"_mr}, {36, "ou"},           {39, "ou"},      {41, "ae"},
    {46, "kcq"},        {56, "g"},         {60, "fp"},           {63, "scçt"_mr}, {70, "zs"},
    {72, "cs"},         {75, "g"},         {77, "aæ"_mr},      {79, "oœ"_mr}, {81, "wo"},
    {83, "jg"},         {86, "xc"},        {90, "o"},            {92, "iyae"},    {99, "ae"},
    {106, "oaeu"},      {118, "kcqg"},     {129, "jdg"},         {133, "sct"},    {142, "sgz"},
    {146, "pwv"},       {149, "fgp"},      {153, ""},
};

namespace {

constexpr bool DansC(const char* ensemble, unsigned char c)
{
    for (; *ensemble; ++ensemble)
        if (static_cast<unsigned char>(*ensemble) == c)
            return c != 0;
    return false;
}
bool Dans(const char* ensemble, char c) { return DansC(ensemble, static_cast<unsigned char>(c)); }

// For each byte, the families whose start set holds it (bit g for family g).
constexpr std::array<uint32_t, 256> ConstruisFamillesParCar()
{
    std::array<uint32_t, 256> t{};
    for (int c = 1; c < 256; ++c)
        for (int g = 0; g < kNbFamillesVariantes; ++g)
            if (DansC(kFamillesVariantes[g].depart, static_cast<unsigned char>(c)))
                t[static_cast<std::size_t>(c)] |= 1u << g;
    return t;
}
constexpr std::array<uint32_t, 256> kFamillesParCar = ConstruisFamillesParCar();

// Lengths of the spellings.
constexpr std::array<uint8_t, kNbOrthographes> ConstruisLongueurs()
{
    std::array<uint8_t, kNbOrthographes> t{};
    for (int e = 0; e < kNbOrthographes; ++e) {
        uint8_t n = 0;
        while (kOrthographes[e].texte[n])
            ++n;
        t[static_cast<std::size_t>(e)] = n;
    }
    return t;
}
constexpr std::array<uint8_t, kNbOrthographes> kLongueurs = ConstruisLongueurs();

// Folded form of the first character of each spelling: a typed piece whose
// first character folds otherwise cannot match it.
constexpr std::array<unsigned char, kNbOrthographes> ConstruisPremiersPlies()
{
    std::array<unsigned char, kNbOrthographes> t{};
    for (int e = 0; e < kNbOrthographes; ++e)
        t[static_cast<std::size_t>(e)] =
            kTableCarsMacRoman[static_cast<unsigned char>(kOrthographes[e].texte[0])].plie;
    return t;
}
constexpr std::array<unsigned char, kNbOrthographes> kPremiersPlies = ConstruisPremiersPlies();

// Consonants whose doubling may be offered after them.
bool EstConsonneDoublable(char c)
{
    switch (c) {
    case 'l': case 'b': case 'p': case 't': case 'd': case 'm':
    case 'n': case 's': case 'c': case 'f': case 'g': case 'r':
        return true;
    default:
        return false;
    }
}
unsigned char Classe(char c) { return ClasseCar(c); }
bool EstVoyelleMin(char c) { return Classe(c) == kClasseMinVoyelle; }
bool EstVoyelle(char c) { return Classe(c) == kClasseMinVoyelle || Classe(c) == kClasseMajVoyelle; }
bool EstLettreOuChiffre(char c) { return Classe(c) <= kClasseChiffre; }

int Dernier(int famille) { return kFamillesVariantes[famille + 1].premier - 1; }

}  // namespace

GenerateurVariantes::GenerateurVariantes(const EtatCandidat& candidat, const char* debut,
                                         const char* position, const char* fin, unsigned char limite,
                                         int etatFinal)
    : maCopie(candidat),
      monDebut(debut),
      maPosition(position),
      maFinTexte(fin),
      monDepart(position),
      maLimite(limite),
      monEstFrancais((candidat.mesIndicateurs & EtatCandidat::kFrancais) != 0),
      monEtat(kEtatCopie),
      monNbFamilles(monEstFrancais ? kNbFamillesFrancaises : kNbFamillesVariantes),
      monIndice(1),
      monEmis(0),
      monDernier(6),
      monEtatFinal(etatFinal >= kEtatArret1 && etatFinal <= kEtatTransposition ? etatFinal : kEtatFin)
{
}

bool GenerateurVariantes::EstFinDeMot(const char* p) const
{
    if (p >= maFinTexte || !EstLettreOuChiffre(*p))
        return true;
    return *p == 's' && (p + 1 >= maFinTexte || !EstLettreOuChiffre(p[1]));
}

bool GenerateurVariantes::EvalueCondition(char condition, const char* s, const char* p) const
{
    const bool debut = s == monDebut;
    const char avant = s > monDebut ? s[-1] : '\0';
    const bool suivi = p < maFinTexte;
    const char apres = suivi ? *p : '\0';
    const bool fin = EstFinDeMot(p);
    switch (condition) {
    case 0:
        return true;
    case 'A':
        return fin;
    case 'B':
        return !fin;
    case 'C':
        return debut;
    case 'D':
        return !debut;
    case 'E':
        return !debut && !fin;
    case 'F':
        return !debut && (avant == 'g' || avant == 'j');
    case 'G':
        return debut || (avant != 'a' && avant != 'o');
    case 'H':
        return debut || !EstVoyelleMin(avant);
    case 'I':
        return Dans("aeioy", apres);
    case 'J':
        return Dans("aou", apres);
    case 'K':
        return Dans("eiy", apres);
    case 'L':
        return apres == 't';
    case 'M':
        return apres == 'u';
    case 'N':
        return apres == 'i';
    case 'O':
        return apres == 'p' || apres == 'b';
    case 'P':
        return suivi && EstVoyelleMin(apres);
    case 'Q':
        return suivi && (EstVoyelleMin(apres) || apres == 'r' || apres == 'l');
    case 'R':
        return !debut && s > monDebut && EstVoyelleMin(avant) && suivi && EstVoyelleMin(apres);
    case 'S':
        return !debut && !fin && Dans("aou", apres);
    case 'T':
        return !debut && !fin && (Dans("eiy", apres) || apres == "è"_mr[0]);
    case 'U':
        return suivi && Classe(apres) == kClasseMinConsonne;
    case 'V':
        return !debut && apres == 'i';
    case 'W':
        return !suivi || apres != 'u';
    case 'X':
        return !suivi || !EstVoyelleMin(apres);
    case 'Y':
        return !suivi || !Dans("eiy", apres);
    case 'Z': {
        if (p <= monDebut)
            return false;
        const char derniere = p[-1];
        if (p - 2 >= monDebut && derniere == p[-2])
            return false;
        return !suivi || derniere != apres;
    }
    default:
        return false;
    }
}

bool GenerateurVariantes::CherchePortion(int* indice)
{
    const unsigned char premier = maPosition < maFinTexte ? InfoCar(*maPosition).plie : 0;
    for (int e = *indice; e <= monDernier; ++e) {
        const char* texte = kOrthographes[e].texte;
        const int longueur = kLongueurs[static_cast<std::size_t>(e)];
        if (longueur > maFinTexte - maPosition || kPremiersPlies[static_cast<std::size_t>(e)] != premier)
            continue;
        bool egal = true;
        for (int i = 0; i < longueur && egal; ++i)
            egal = InfoCar(texte[i]).plie == InfoCar(maPosition[i]).plie;
        if (!egal)
            continue;
        const char* debut = maPosition;
        maPosition += longueur;
        maLongueur = longueur;
        monEstFinDeMot = EstFinDeMot(maPosition);
        if (EvalueCondition(kOrthographes[e].condition, debut, maPosition)) {
            *indice = e;
            return true;
        }
        maPosition = debut;
        monEstFinDeMot = EstFinDeMot(maPosition);
    }
    *indice = monDernier + 1;
    return false;
}

unsigned char GenerateurVariantes::CoutPlus(int n) const
{
    const int c = maCopie.monCout + n;
    return static_cast<unsigned char>(c > 255 ? 255 : c);
}

void GenerateurVariantes::Restaure(EtatCandidat& c) const
{
    c = maCopie;
    if (c.maFin)
        *c.maFin = 0;
}

bool GenerateurVariantes::Emets(EtatCandidat& c, const char* texte, int longueur,
                                const ContexteVariantes& contexte, unsigned char** debutEmission)
{
    if (!c.maFin || !contexte.finTampon || contexte.finTampon - c.maFin < longueur + 1)
        return false;
    if (debutEmission)
        *debutEmission = c.maFin;
    std::memcpy(c.maFin, texte, static_cast<std::size_t>(longueur));
    c.maFin += longueur;
    *c.maFin = 0;
    c.maSorte = EtatCandidat::kSorteEmission;
    return true;
}

bool GenerateurVariantes::DonneSuivante(EtatCandidat& c, unsigned char** debutEmission,
                                        const char** positionSuivante,
                                        const ContexteVariantes& contexte)
{
    // Every step starts again from the candidate at creation.
    Restaure(c);
    c.monEstCopie = false;
    if (debutEmission)
        *debutEmission = c.maFin;
    const int seuil = contexte.seuil;
    const int cout = maCopie.monCout;
    const bool auDebut = monDepart == monDebut;
    int etat = monEtat;
    if (cout >= seuil + 5 || cout >= maLimite + 6 ||
        (maCopie.maFin == maCopie.monDebut && maPosition >= maFinTexte))
        etat = kEtatFin;
    const char* const p = monDepart;
    auto produit = [&](const char* position) {
        if (positionSuivante)
            *positionSuivante = position;
        return true;
    };

    for (;;) {
        switch (etat) {
        case kEtatCopie:
            monEtat = kEtatInsertion;
            if (p < maFinTexte && Emets(c, p, 1, contexte, debutEmission)) {
                c.maLettre = 0;
                c.monEstCopie = true;
                return produit(p + 1);
            }
            etat = kEtatInsertion;
            continue;

        case kEtatInsertion: {
            monEtat = kEtatSuppression;
            uint8_t f = maCopie.mesIndicateurs &
                        static_cast<uint8_t>(~(EtatCandidat::kPeutInsererH | EtatCandidat::kPeutDoubler |
                                               EtatCandidat::kDebutDeMot | EtatCandidat::kFinDeMot));
            if ((monModeRestreint ? p > monDebut : p > monDebut + 1) && EstFinDeMot(p))
                f |= EtatCandidat::kFinDeMot;
            if (auDebut)
                f |= EtatCandidat::kDebutDeMot;
            // Doubling of the consonant just typed. The letter two places back
            // is never read: at the second letter it would lie before the word.
            if (p > monDebut && EstConsonneDoublable(p[-1]) && (p >= maFinTexte || *p != p[-1]))
                f |= EtatCandidat::kPeutDoubler;
            if (!monModeRestreint) {
                bool h = p == monDebut ? p < maFinTexte && EstVoyelle(*p) : !Dans("phcs", p[-1]);
                if (h && p < maFinTexte && *p == 'h')
                    h = false;
                if (h && c.maFin > c.monDebut && c.maFin[-1] == 'h')
                    h = false;
                if (h)
                    f |= EtatCandidat::kPeutInsererH;
            }
            c.mesIndicateurs = f;
            c.maSorte = EtatCandidat::kSorteInsertion;
            c.maLettre = 0;
            if (!auDebut && (f & (EtatCandidat::kPeutDoubler | EtatCandidat::kFinDeMot)))
                c.maLettre = static_cast<unsigned char>(p[-1]);
            return produit(p);
        }

        case kEtatSuppression: {
            monEtat = monEstFrancais ? kEtatFamilles : kEtatFamillesAnglaises;
            if (p < maFinTexte) {
                const char lettre = *p;
                const bool precedente = p > monDebut;
                const char avant = precedente ? p[-1] : '\0';
                int coutRegle = 0;
                if (precedente && lettre == avant)
                    coutRegle = 1;
                else if (lettre == 'h')
                    coutRegle = precedente && Dans("pcs", avant) ? 4 : 1;
                else if (lettre == '-' && precedente && EstVoyelle(avant))
                    coutRegle = 1;
                else if (EstFinDeMot(p + 1) && c.EstLettreMuette(lettre))
                    coutRegle = 1;
                else if (cout + 4 <= seuil + 6)
                    coutRegle = auDebut ? 5 : 4;
                if (coutRegle > 0) {
                    c.maSorte = EtatCandidat::kSorteSuppression;
                    c.monCout = CoutPlus(coutRegle);
                    return produit(p + 1);
                }
            }
            etat = monEtat;
            continue;
        }

        case kEtatSubstitution:
            if (p < maFinTexte && (EstLettreOuChiffre(*p) || *p == ' ' || *p == '-') &&
                cout + 4 <= seuil + 6) {
                monEtat = kEtatTransposition;
                c.maSorte = EtatCandidat::kSorteInsertion;
                c.maLettre = static_cast<unsigned char>(*p);
                c.mesIndicateurs &= static_cast<uint8_t>(
                    ~(EtatCandidat::kPeutInsererH | EtatCandidat::kPeutDoubler | EtatCandidat::kFinDeMot |
                      EtatCandidat::kDebutDeMot));
                if (auDebut)
                    c.mesIndicateurs |= EtatCandidat::kDebutDeMot;
                return produit(p + 1);
            }
            monEtat = kEtatArret;
            etat = kEtatArret;
            continue;

        case kEtatTransposition: {
            monEtat = kEtatArret;
            if (maFinTexte - p >= 2 && EstLettreOuChiffre(p[0]) && EstLettreOuChiffre(p[1]) &&
                cout + 3 <= seuil + 6) {
                const char inverse[2] = {p[1], p[0]};
                if (Emets(c, inverse, 2, contexte, debutEmission)) {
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

        default: {
            if (etat < kEtatFamilles || etat >= kEtatFamilles + kNbFamillesVariantes) {
                etat = kEtatFin;  // states that are never entered
                continue;
            }
            int famille = etat - kEtatFamilles;
            if (famille >= monNbFamilles) {
                etat = monEtat = static_cast<uint8_t>(monEtatFinal);
                continue;
            }
            if (monIndice > monDernier) {
                // This family is done: the next one that the typed character
                // may start.
                int suivante = -1;
                if (maPosition < maFinTexte) {
                    uint32_t candidates = kFamillesParCar[static_cast<unsigned char>(*maPosition)];
                    candidates &= ~((2u << famille) - 1u);  // after this family
                    if (monNbFamilles < 32)
                        candidates &= (1u << monNbFamilles) - 1u;
                    if (monModeRestreint)
                        candidates &= ~(1u << 13);
                    if (candidates)
                        suivante = __builtin_ctz(candidates);
                }
                if (suivante < 0) {
                    etat = monEtat = static_cast<uint8_t>(monEtatFinal);
                    continue;
                }
                monIndice = kFamillesVariantes[suivante].premier;
                monDernier = static_cast<int16_t>(Dernier(suivante));
                monEmis = 0;
                etat = monEtat = static_cast<uint8_t>(kEtatFamilles + suivante);
                continue;
            }
            if (monEmis == 0) {
                int indice = monIndice;
                if (!CherchePortion(&indice)) {
                    monIndice = static_cast<int16_t>(indice);
                    continue;
                }
                monIndice = monTrouve = static_cast<int16_t>(indice);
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
            }
            const char* debutPiece = maPosition - maLongueur;
            while (monEmis <= monDernierEmis) {
                const int e = monEmis++;
                if (e == monTrouve)
                    continue;
                const OrthographeVariante& o = kOrthographes[e];
                if (!EvalueCondition(o.condition, debutPiece, maPosition))
                    continue;
                if (Emets(c, o.texte, kLongueurs[static_cast<std::size_t>(e)], contexte, debutEmission)) {
                    c.monCout = CoutPlus(2);
                    return produit(maPosition);
                }
            }
            // The match is used up: look for another spelling of the family
            // from the typed position again.
            monIndice = static_cast<int16_t>(monTrouve + 1);
            monEmis = 0;
            maPosition -= maLongueur;
            monEstFinDeMot = EstFinDeMot(maPosition);
            continue;
        }
        }
    }
}
