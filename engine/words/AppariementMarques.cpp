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

// The most recent open mark, or null.
typMarquePaire* Sommet(Pile& pile)
{
    return pile.Debut ? static_cast<typMarquePaire*>(pile.Debut->donnee) : nullptr;
}

// Removes the open mark from the stack's bookkeeping: its list of inner marks
// is no longer needed once it is closed or dropped.
void LibereInternes(typMarquePaire* marque)
{
    delete marque->mesInternes;
    marque->mesInternes = nullptr;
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

int ClasseMarque(const char* p, const char* debut, const char* fin, Pile& pile, int sorte, std::int32_t base)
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
    const typMarquePaire* ouverte = Sommet(pile);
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
    while (maPile.Debut) LibereInternes(static_cast<typMarquePaire*>(maPile.EnlevePremier()));
}

typMarquePaire* AppariementMarques::NouvelleMarque()
{
    if (monTas != nullptr) {
        auto* marque = static_cast<typMarquePaire*>(monTas->Alloue(sizeof(typMarquePaire)));
        return new (marque) typMarquePaire{};
    }
    return &mesMarques.emplace_back();
}

std::int32_t AppariementMarques::PremiereMarqueModifiable() const
{
    std::int32_t premiere = INT32_MAX;
    for (const Cellule* c = maPile.Debut; c; c = c->suivant) {
        const auto* o = static_cast<const typMarquePaire*>(c->donnee);
        if (o->mesInternes != nullptr && o->mesInternes->Debut != nullptr)
            premiere =
                std::min(premiere, static_cast<const typMarquePaire*>(o->mesInternes->Debut->donnee)->maPosition);
    }
    return premiere;
}

void AppariementMarques::OublieAvant(std::int32_t position)
{
    if (monTas != nullptr) return;
    // A mark still open, and every mark opened inside it, may change.
    for (const Cellule* c = maPile.Debut; c; c = c->suivant)
        position = std::min(position, static_cast<const typMarquePaire*>(c->donnee)->maPosition);
    while (!mesMarques.empty() && mesMarques.front().maPosition < position) {
        if (monResultat->Debut != nullptr && monResultat->Debut->donnee == &mesMarques.front())
            monResultat->EnlevePremier();
        mesMarques.pop_front();
    }
}

void AppariementMarques::Avance(const char* texte, const char* fin, const char* jusqua, std::int32_t debut)
{
    if (texte == nullptr || jusqua <= texte) return;
    Pile& pile = maPile;
    const char* p = texte + std::max<std::ptrdiff_t>(0, maSuite - debut);
    for (; p < jusqua; ++p) {
        const int sorte = kSortesMarques[Octet(p)];
        if (sorte == 0) continue;
        const int classe = ClasseMarque(p, texte, fin, pile, sorte, debut);
        if (classe == 1) continue;

        typMarquePaire* marque = NouvelleMarque();
        marque->maPosition = debut + static_cast<std::int32_t>(p - texte);
        marque->estGuillemet = EstSorteGuillemet(sorte);
        marque->maSorte = static_cast<std::uint8_t>(sorte);
        marque->monRole = static_cast<std::uint8_t>(classe);
        monResultat->AjouteFin(marque);

        if (classe == 2) {
            // Closing: look for its opening mark among the open ones.
            typMarquePaire* candidat = nullptr;
            int rang = 0;
            for (Cellule* c = pile.Debut; c; c = c->suivant, ++rang) {
                auto* o = static_cast<typMarquePaire*>(c->donnee);
                if (o->maSorte == sorte) {
                    candidat = o;
                    break;
                }
            }
            if (candidat == nullptr) {
                typMarquePaire* sommet = Sommet(pile);
                if (sommet && sommet->estGuillemet && marque->estGuillemet) {
                    candidat = sommet;
                    rang = 0;
                }
            }
            if (candidat == nullptr) continue;
            const std::int32_t recul = marque->maPosition - candidat->maPosition;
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
                    int r = 0;
                    for (Cellule* c = pile.Debut; c && r < rang; c = c->suivant, ++r) {
                        if (static_cast<typMarquePaire*>(c->donnee)->maSorte != sorteQ) continue;
                        if (ClasseMarque(q, texte, fin, pile, sorteQ, debut) == 2) refuse = true;
                        break;
                    }
                }
                if (refuse) continue;
            } else if (recul > kReculMaxSommet) {
                continue;
            }
            marque->monPartenaire = candidat;
            marque->maPositionPartenaire = candidat->maPosition;
            candidat->monPartenaire = marque;
            candidat->maPositionPartenaire = marque->maPosition;
            marque->maProfondeur = candidat->maProfondeur;
            for (;;) {
                auto* o = static_cast<typMarquePaire*>(pile.EnlevePremier());
                LibereInternes(o);
                if (o == candidat) break;
            }
            continue;
        }

        // Opening: forget the marks opened too far back (the bottom of the
        // stack holds the oldest).
        for (;;) {
            Cellule* precedente = nullptr;
            Cellule* derniere = pile.Debut;
            while (derniere && derniere->suivant) precedente = derniere, derniere = derniere->suivant;
            if (!derniere) break;
            auto* vieille = static_cast<typMarquePaire*>(derniere->donnee);
            if (marque->maPosition - vieille->maPosition <= kReculMaxSommet) break;
            if (vieille->mesInternes) {
                for (Cellule* c = vieille->mesInternes->Debut; c; c = c->suivant) {
                    auto* interne = static_cast<typMarquePaire*>(c->donnee);
                    --interne->maProfondeur;
                    if (interne->monPartenaire) --interne->monPartenaire->maProfondeur;
                }
            }
            LibereInternes(vieille);
            pile.EnleveCellule(precedente, derniere);
        }
        for (Cellule* c = pile.Debut; c; c = c->suivant) {
            auto* o = static_cast<typMarquePaire*>(c->donnee);
            const bool guillemets =
                (o->estGuillemet || o->maSorte == 8) && (marque->estGuillemet || sorte == 1 || sorte == 8);
            const bool parentheses = o->maSorte == 4 && sorte == 4;
            if (!guillemets && !parentheses) continue;
            ++marque->maProfondeur;
            if (!o->mesInternes) o->mesInternes = new Liste();
            o->mesInternes->AjouteFin(marque);
        }
        pile.AjouteDebut(marque);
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
