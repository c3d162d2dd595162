#include "engine/words/AppariementMarques.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Pile.h"
#include "base/containers/Tas.h"
#include "engine/words/typMarquePaire.h"

namespace {

// Distances, in characters, beyond which marks are no longer paired.
constexpr std::int32_t kReculMaxSousLeSommet = 500;
constexpr std::int32_t kReculMaxSommet = 10000;
constexpr std::int32_t kReculGuillemetDroitApresDeuxPoints = 101;
constexpr std::int32_t kPorteeGuillemetSuivant = 500;

unsigned char Octet(const char* p)
{
    return static_cast<unsigned char>(*p);
}

bool EstAlphanumerique(unsigned char c)
{
    return kTableCarsMacRoman[c].classe < 7;
}

bool EstChiffre(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool EstBlanc(unsigned char c)
{
    return kTableCarsMacRoman[c].classe == kClasseBlanc;
}

bool EstFinPhrase(unsigned char c)
{
    return kTableCarsMacRoman[c].classe == kClasseFinPhrase;
}

bool EstApostrophe(unsigned char c)
{
    return c == 39 || c == 96 || c == 171 || c == 212 || c == 213;
}

// The family of marks that enclose a mark of kind `sorte` and give it its
// depth: 0 for quotes and apostrophes (enclosed by double quotes and curly
// single quotes), 1 for parentheses (by parentheses), -1 for the others.
constexpr int FamilleContenue(int sorte)
{
    if (sorte == 1 || sorte == 2 || sorte == 3 || sorte == 7 || sorte == 8) return 0;
    return sorte == 4 ? 1 : -1;
}

// The kinds of the marks that enclose the marks of each family.
constexpr std::array<std::array<int, 4>, 2> kSortesConteneurs = {{{2, 3, 7, 8}, {4, 0, 0, 0}}};

constexpr int FamilleConteneur(int sorte)
{
    if (sorte == 2 || sorte == 3 || sorte == 7 || sorte == 8) return 0;
    return sorte == 4 ? 1 : -1;
}

constexpr int SorteMarque(unsigned char c)
{
    switch (c) {
        case 39: return 1;
        case 34: return 2;
        case 199:
        case 200: return 3;
        case '(':
        case ')': return 4;
        case '{':
        case '}': return 5;
        case '[':
        case ']': return 6;
        case 210:
        case 211: return 7;
        case 212:
        case 213: return 8;
        default: return 0;
    }
}

// The kind of mark of every byte that has a role (0: none), so that the walk
// passes over the others with one look-up.
constexpr std::array<std::uint8_t, 256> ConstruisSortes()
{
    std::array<std::uint8_t, 256> sortes{};
    for (int c = 0; c < 256; ++c)
        if (kTableCarsMacRoman[c].role != kRoleAucun)
            sortes[c] = static_cast<std::uint8_t>(SorteMarque(static_cast<unsigned char>(c)));
    return sortes;
}

constexpr std::array<std::uint8_t, 256> kSortesMarques = ConstruisSortes();

}  // namespace

int DonneSorteMarque(unsigned char c)
{
    return SorteMarque(c);
}

namespace {

// ClasseMarque, the most recent open mark given (or null).
int ClasseMarqueSous(const char* p, const char* debut, const char* fin, const typMarquePaire* ouverte, int sorte,
                     std::int32_t base)
{
    const unsigned char b = Octet(p);
    const unsigned char c = p > debut ? Octet(p - 1) : 0;
    unsigned char f = p + 1 < fin ? Octet(p + 1) : 0;

    // 1. An apostrophe inside a word, after a digit or after another one.
    if (EstApostrophe(b)) {
        if (EstAlphanumerique(c) && EstAlphanumerique(f)) return 1;
        if (EstChiffre(c) || EstApostrophe(c)) return 1;
    }
    // 2. Inches after feet: 5'10".
    if ((b == 34 || b == 210 || b == 211) && EstChiffre(c)) {
        const char* q = p - 1;
        while (q >= debut && EstChiffre(Octet(q))) --q;
        if (q < debut) return 1;
        while (q >= debut && EstBlanc(Octet(q))) --q;
        if (q >= debut && EstApostrophe(Octet(q))) return 1;
    }
    // 3. Marks whose role does not depend on the context.
    const unsigned char role = kTableCarsMacRoman[b].role;
    if (role == kRoleOuvrant) return 0;
    if (role == kRoleFermant) return 2;
    // 4. Straight quotes that open.
    // After a doubled apostrophe, the byte that follows both stands for f.
    const char* suite = p + 1;
    if (b == 39 && f == 39) {
        suite = p + 2;
        f = suite < fin ? Octet(suite) : 0;
    }
    const char* apres = suite + 1;
    if (p == debut) return 0;
    if ((EstBlanc(c) && EstAlphanumerique(f)) || kTableCarsMacRoman[c].role == kRoleOuvrant) return 0;
    if (EstApostrophe(c) && b == 34) return 0;
    // 5. Straight quotes that close.
    if (EstAlphanumerique(c) && EstBlanc(f)) return 2;
    if (kTableCarsMacRoman[f].role == kRoleFermant) return 2;
    if (EstFinPhrase(c)) return 2;
    if (EstFinPhrase(f) && (apres >= fin || EstBlanc(Octet(apres)))) return 2;
    // 6. Decided by the most recent open mark.
    const int sorteOuverte = ouverte ? ouverte->maSorte : 0;
    const std::int32_t recul = ouverte ? base + static_cast<std::int32_t>(p - debut) - ouverte->maPosition : 0;
    if (b == 34 && c == ' ' && p - 2 >= debut && Octet(p - 2) == ':') {
        if (!(sorteOuverte == 2 && recul < kReculGuillemetDroitApresDeuxPoints)) return 0;
    }
    if (ouverte && sorteOuverte == sorte) return 2;
    if (b != 34 || (sorteOuverte != 3 && sorteOuverte != 7)) {
        if (EstBlanc(c)) return 0;
        if (EstBlanc(f)) return 2;
        return 1;
    }
    // A straight double quote inside guillemets or curly quotes: it opens
    // when the next one closes.
    const char* limite = fin - p > kPorteeGuillemetSuivant ? p + kPorteeGuillemetSuivant : fin;
    for (const char* q = p + 1; q < limite; ++q) {
        if (Octet(q) != 34) continue;
        if (q + 1 >= fin || !EstAlphanumerique(Octet(q + 1))) return 0;
        return 2;
    }
    return 2;
}

}  // namespace

int ClasseMarque(const char* p, const char* debut, const char* fin, Pile& pile, int sorte, std::int32_t base)
{
    return ClasseMarqueSous(p, debut, fin,
                            pile.Debut ? static_cast<const typMarquePaire*>(pile.Debut->donnee) : nullptr, sorte, base);
}

AppariementMarques::AppariementMarques(Liste* resultat, Tas* tas) : monResultat(resultat), monTas(tas)
{
    if (resultat == nullptr) throw std::invalid_argument("AppariementMarques: the list of records is required");
}

AppariementMarques::~AppariementMarques()
{
    Termine();
}

void AppariementMarques::Termine()
{
    for (int famille = 0; famille < kFamilles; ++famille) {
        for (typMarquePaire* marque : mesAttentes[famille]) RegleMarque(*marque, famille);
        mesAttentes[famille].clear();
    }
    maBase += static_cast<std::int64_t>(maPile.size());
    maPile.clear();
    for (auto& pile : mesPilesSortes) pile.clear();
}

typMarquePaire* AppariementMarques::NouvelleMarque()
{
    if (monTas != nullptr) {
        auto* marque = static_cast<typMarquePaire*>(monTas->Alloue(sizeof(typMarquePaire)));
        return new (marque) typMarquePaire{};
    }
    return &mesMarques.emplace_back();
}

std::int16_t AppariementMarques::Profondeur(const typMarquePaire& marque) const
{
    if (!marque.estEnAttente) return marque.maProfondeur;
    const int famille = FamilleContenue(marque.maSorte);
    return static_cast<std::int16_t>(marque.maProfondeur - (mesRetraits[famille] - marque.mesRetraitsVus));
}

void AppariementMarques::RegleMarque(typMarquePaire& marque, int famille)
{
    marque.maProfondeur =
        static_cast<std::int16_t>(marque.maProfondeur - (mesRetraits[famille] - marque.mesRetraitsVus));
    marque.estEnAttente = false;
    if (marque.monPartenaire != nullptr) marque.monPartenaire->maProfondeur = marque.maProfondeur;
}

void AppariementMarques::Regle()
{
    for (int famille = 0; famille < kFamilles; ++famille) {
        // The oldest enclosing mark still open: the marks before it, and
        // it, can lose no more levels.
        std::int32_t bas = INT32_MAX;
        for (const int sorte : kSortesConteneurs[famille]) {
            if (sorte == 0 || mesPilesSortes[sorte].empty()) continue;
            bas = std::min(bas, DonneOuverte(mesPilesSortes[sorte].front()).marque->maPosition);
        }
        auto& attentes = mesAttentes[famille];
        while (!attentes.empty() && attentes.front()->maPosition <= bas) {
            RegleMarque(*attentes.front(), famille);
            attentes.pop_front();
        }
    }
}

void AppariementMarques::Depile()
{
    const Ouverte& o = maPile.back();
    mesPilesSortes[o.marque->maSorte].pop_back();
    maPile.pop_back();
}

void AppariementMarques::Retire()
{
    const Ouverte& o = maPile.front();
    mesPilesSortes[o.marque->maSorte].pop_front();
    // Every mark waiting opened after it (the marks before are settled):
    // those of its family lose one level.
    if (const int famille = FamilleConteneur(o.marque->maSorte); famille >= 0) ++mesRetraits[famille];
    maPile.pop_front();
    ++maBase;
}

void AppariementMarques::OublieOuvertesAvant(std::int32_t position)
{
    // Each mark dropped settles the marks opened before it, which it does
    // not enclose.
    while (!maPile.empty() && position - maPile.front().marque->maPosition > kReculMaxSommet) {
        Retire();
        Regle();
    }
}

std::int32_t AppariementMarques::PremiereMarqueModifiable() const
{
    std::int32_t premiere = INT32_MAX;
    for (const auto& attentes : mesAttentes)
        if (!attentes.empty()) premiere = std::min(premiere, attentes.front()->maPosition);
    return premiere;
}

void AppariementMarques::OublieAvant(std::int32_t position)
{
    if (monTas != nullptr) return;
    // A mark still open, and every mark opened inside it, may change.
    if (!maPile.empty()) position = std::min(position, maPile.front().marque->maPosition);
    while (!mesMarques.empty() && mesMarques.front().maPosition < position) {
        if (monResultat->Debut != nullptr && monResultat->Debut->donnee == &mesMarques.front())
            monResultat->EnlevePremier();
        mesMarques.pop_front();
    }
}

void AppariementMarques::Avance(const char* texte, const char* fin, const char* jusqua, std::int32_t debut)
{
    if (texte == nullptr || jusqua <= texte) return;
    const char* p = texte + std::max<std::ptrdiff_t>(0, maSuite - debut);
    for (; p < jusqua; ++p) {
        const int sorte = kSortesMarques[Octet(p)];
        if (sorte == 0) continue;
        const typMarquePaire* sommet = maPile.empty() ? nullptr : Sommet().marque;
        const int classe = ClasseMarqueSous(p, texte, fin, sommet, sorte, debut);
        if (classe == 1) continue;
        const std::int32_t position = debut + static_cast<std::int32_t>(p - texte);

        if (classe == 2) {
            typMarquePaire* marque = NouvelleMarque();
            marque->maPosition = position;
            marque->estGuillemet = EstSorteGuillemet(sorte);
            marque->maSorte = static_cast<std::uint8_t>(sorte);
            marque->monRole = 2;
            monResultat->AjouteFin(marque);
            // Closing: its opening mark is the most recent open one of its
            // kind, else a double quote on top for a double quote.
            const std::deque<std::int64_t>& memes = mesPilesSortes[sorte];
            const Ouverte* candidat = nullptr;
            if (!memes.empty())
                candidat = &DonneOuverte(memes.back());
            else if (sommet && sommet->estGuillemet && marque->estGuillemet)
                candidat = &Sommet();
            if (candidat == nullptr) continue;
            const std::int64_t rang = Sommet().rang - candidat->rang;
            typMarquePaire* ouverte = candidat->marque;
            const std::int32_t recul = marque->maPosition - ouverte->maPosition;
            if (rang > 0) {
                if (recul > kReculMaxSousLeSommet) continue;
                // A mark above the candidate that closes soon after would
                // be left unpaired: refuse.
                bool refuse = false;
                const char* limite = fin - p > recul ? p + recul + 1 : fin;
                for (const char* q = p + 1; q < limite && !refuse; ++q) {
                    const unsigned char o = Octet(q);
                    if (kTableCarsMacRoman[o].role == kRoleAucun) continue;
                    const int sorteQ = DonneSorteMarque(o);
                    if (sorteQ == 0) continue;
                    const std::deque<std::int64_t>& autres = mesPilesSortes[sorteQ];
                    if (autres.empty() || autres.back() <= candidat->rang) continue;
                    if (ClasseMarqueSous(q, texte, fin, sommet, sorteQ, debut) == 2) refuse = true;
                }
                if (refuse) continue;
            } else if (recul > kReculMaxSommet) {
                continue;
            }
            marque->monPartenaire = ouverte;
            marque->maPositionPartenaire = ouverte->maPosition;
            ouverte->monPartenaire = marque;
            ouverte->maPositionPartenaire = marque->maPosition;
            marque->maProfondeur = Profondeur(*ouverte);
            for (;;) {
                const bool fini = Sommet().marque == ouverte;
                Depile();
                if (fini) break;
            }
            Regle();
            continue;
        }

        // Opening: forget the marks opened too far back (the bottom of the
        // stack holds the oldest).
        OublieOuvertesAvant(position);
        if (maPile.size() >= kOuvertesMax) {
            if (!monIgnoreEnCours) mesIgnorees.push_back(position);
            monIgnoreEnCours = true;
            continue;
        }
        monIgnoreEnCours = false;
        typMarquePaire* marque = NouvelleMarque();
        marque->maPosition = position;
        marque->estGuillemet = EstSorteGuillemet(sorte);
        marque->maSorte = static_cast<std::uint8_t>(sorte);
        marque->monRole = 0;
        monResultat->AjouteFin(marque);
        // Its depth: the marks of the kinds that enclose it, open now.
        if (const int famille = FamilleContenue(sorte); famille >= 0) {
            std::size_t conteneurs = 0;
            for (const int s : kSortesConteneurs[famille])
                if (s != 0) conteneurs += mesPilesSortes[s].size();
            marque->maProfondeur = static_cast<std::int16_t>(conteneurs);
            if (conteneurs > 0) {
                marque->mesRetraitsVus = mesRetraits[famille];
                marque->estEnAttente = true;
                mesAttentes[famille].push_back(marque);
            }
        }
        const std::int64_t rang = maBase + static_cast<std::int64_t>(maPile.size());
        maPile.push_back({marque, rang});
        mesPilesSortes[sorte].push_back(rang);
    }
    maSuite = std::max(maSuite, debut + static_cast<std::int32_t>(p - texte));
}

void AppaireMarquesTexte(Liste* resultat, Tas* tas, const char* texte, std::int32_t longueur, std::int32_t debut)
{
    if (resultat == nullptr || tas == nullptr)
        throw std::invalid_argument("AppaireMarquesTexte: the list of records and its pool are required");
    if (texte == nullptr || longueur <= 0) return;
    AppariementMarques appariement(resultat, tas);
    appariement.Avance(texte, texte + longueur, texte + longueur, debut);
}
