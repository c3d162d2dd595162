/*
 * Holds one sentence of the text and cuts it into tokens, pairs its quotation marks, brackets and
 * dashes, and keeps what the analysis found about it. The raw text is the reference: edits change
 * it and set estADecouper, and the tokens follow only when DecoupeEnJetons runs again. Cells are
 * linked both ways, as sources and dependants, so that a change in one can reset those whose
 * analysis relied on it. The links, the antecedents and the analysis flags are guarded by
 * monMutex, and two cells are locked together only through VerrouDeDeux. The text and tokens are
 * read and written without that lock.
 */
#include "engine/words/CellulePhrase.h"
#include "base/threads/DVerrou.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "base/bytes/Elisions.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/IAntecedentCellule.h"
#include "engine/words/ICtrlCellules.h"
#include "engine/words/IResultatPhrase.h"
#include "engine/words/typMarquePaire.h"
#include "settings/Prefs.h"

// Called by AttendsAnalyse just before each wait, with the cell's mutex held; null means no call.
void (*CellulePhrase::ourCrochetAvantAttente)(CellulePhrase& cellule) = nullptr;

namespace {

// Bytes that the tokeniser treats specially in the raw text: a span from 19 to 21 stays out of the
// tokens, 30 is written as '-' in the token text, 31 is dropped inside a word, and 202 and 5 are
// blanks whose sort the preceding token records.
constexpr unsigned char kDebutCache = 19;
constexpr unsigned char kFinCache = 21;
constexpr unsigned char kTiretCache = 30;
constexpr unsigned char kOmis = 31;
constexpr unsigned char kInsecable = 202;
constexpr unsigned char kEspaceFine = 5;

unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}

// The class column of the character table, packed for the tokenising loops.
constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = kTableCarsMacRoman[static_cast<std::size_t>(i)].classe;
    return t;
}();

// The order of the class numbers matters: letters lie below 5, letters and digits below 7, and
// several tests below compare against kClasseBlanc as a threshold. Renumbering the classes of the
// table would change all of them.
int Classe(char c)
{
    return kClasses[Octet(c)];
}

bool EstLettre(char c)
{
    return Classe(c) < 5;
}

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool EstAlphanumerique(char c)
{
    return Classe(c) < 7;
}

bool EstSaut(char c)
{
    const unsigned char o = Octet(c);
    return (o >= 10 && o <= 13) || o == 17;
}

// A fresh NUL-terminated copy of n bytes.
char* Copie(const char* source, std::int32_t n)
{
    char* copie = new char[static_cast<std::size_t>(n) + 1];
    if (n > 0) std::memcpy(copie, source, static_cast<std::size_t>(n));
    copie[n] = 0;
    return copie;
}

// The room for a text of n bytes: n + 20, within the signed 16-bit range.
std::int16_t Capacite(std::int32_t n)
{
    return static_cast<std::int16_t>(std::min<std::int32_t>(n + CellulePhrase::kPasCapacite, INT16_MAX));
}

// Has to run before a length is narrowed to 16 bits: 40000 would turn into -25536 there.
void RefuseLongueur(std::int32_t longueur)
{
    if (longueur > CellulePhrase::kLongueurMax)
        throw std::length_error("CellulePhrase: a sentence holds at most 31767 bytes, not " + std::to_string(longueur));
}

// The byte written into the token text for a raw byte.
char VersCopie(char c)
{
    return Octet(c) == kTiretCache ? '-' : c;
}

// Lower-case folding of one byte.
char Minuscule(char c)
{
    const InfoCarMacRoman& info = kTableCarsMacRoman[Octet(c)];
    return (info.classe == kClasseMajConsonne || info.classe == kClasseMajVoyelle) ? static_cast<char>(info.autreCasse)
                                                                                   : c;
}

// Only the text is folded, so `mot` must be given in folded form, as "http" is. The lengths must
// be equal: a prefix does not match.
bool EgalSansAccents(const char* texte, std::int32_t longueur, const char* mot)
{
    const auto n = static_cast<std::int32_t>(std::strlen(mot));
    if (n != longueur) return false;
    for (std::int32_t i = 0; i < n; ++i)
        if (kTableCarsMacRoman[Octet(texte[i])].plie != Octet(mot[i])) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

namespace {

// The null test sits here because the delegating constructor measures the text before the main
// constructor can check it. Capping at INT32_MAX lets a huge string be refused for its length
// instead of wrapping to a small one.
std::int32_t LongueurChaine(const char* texte)
{
    if (texte == nullptr) throw std::invalid_argument("CellulePhrase: null text");
    return static_cast<std::int32_t>(std::min<std::size_t>(std::strlen(texte), INT32_MAX));
}

}  // namespace

CellulePhrase::CellulePhrase(const char* texte, std::int32_t debut, const CellulePhrase* precedente,
                             std::int16_t espacesApres, std::int16_t sautsApres, bool suiviAutre, ICtrlCellules* ctrl)
    : CellulePhrase(texte, LongueurChaine(texte), debut, precedente, espacesApres, sautsApres, suiviAutre, ctrl)
{}

// The text is copied, so the caller keeps its own. Both arguments are checked before anything is
// allocated. No token exists yet when the constructor ends; DecoupeEnJetons makes them.
CellulePhrase::CellulePhrase(const char* texte, std::int32_t longueur, std::int32_t debut,
                             const CellulePhrase* precedente, std::int16_t espacesApres, std::int16_t sautsApres,
                             bool suiviAutre, ICtrlCellules* ctrl)
    : monCtrl(ctrl),
      monDebut(debut),
      mesEspacesApres(espacesApres),
      mesSautsApres(sautsApres),
      estSuiviAutre(suiviAutre)
{
    if (texte == nullptr) throw std::invalid_argument("CellulePhrase: null text");
    if (longueur < 0) throw std::invalid_argument("CellulePhrase: negative length");
    const auto n = static_cast<std::size_t>(longueur);
    RefuseLongueur(longueur);
    monTexte = Copie(texte, longueur);
    maLongueur = static_cast<std::int16_t>(n);
    maCapacite = Capacite(maLongueur);
    // Needs monTexte and maLongueur already set, because the sort of the previous ending can
    // depend on the last byte of this sentence.
    NoteFinPhrasePrecedente(precedente);
    mesAntecedents = new Liste();
    mesDependantes = new Liste();
    mesSources = new Liste();
    monTas = new Tas(300, 300);
}

// The antecedents go before monTas, the heap passed to their CopieDansTas. The cell then leaves
// the lists of its sources and resets its dependants, whose results relied on it. Both steps walk
// the link lists, which is why the lists themselves are deleted last.
CellulePhrase::~CellulePhrase()
{
    delete[] monTexte;
    LibereJetons();
    delete monResultat;
    for (Cellule* c = mesAntecedents->Debut; c; c = c->suivant) delete static_cast<IAntecedentCellule*>(c->donnee);
    mesAntecedents->Vide();
    DetacheDesSources();
    ReinitialiseDependantes();
    // A dependant left in the list (never the case once reset) must not
    // keep a pointer to this cell.
    for (Cellule* c = mesDependantes->Debut; c; c = c->suivant)
        static_cast<CellulePhrase*>(c->donnee)->mesSources->Enleve(this);
    delete mesAntecedents;
    delete mesDependantes;
    delete mesSources;
    delete monTas;
}

// Recomputes how the preceding sentence ended and whether this one begins a line, and answers true
// if either changed. A predecessor without raw text is judged by its token text.
bool CellulePhrase::NoteFinPhrasePrecedente(const CellulePhrase* precedente)
{
    const std::uint8_t ancienneSorte = maSorteFinPrecedente;
    const bool ancienDebut = estDebutDeLigne;
    if (precedente == nullptr) {
        DonneFinPhrasePrecedente(nullptr, 0, 0, monTexte, maLongueur, maSorteFinPrecedente, estDebutDeLigne);
    } else {
        const char* texte = precedente->monTexte ? precedente->monTexte : precedente->monTexteJetons;
        const std::int32_t n = precedente->monTexte ? precedente->maLongueur : precedente->maLongueurJetons;
        // A previous cell without any text still ends a sentence.
        DonneFinPhrasePrecedente(texte != nullptr ? texte : "", texte != nullptr ? n : 0, precedente->mesSautsApres,
                                 monTexte, maLongueur, maSorteFinPrecedente, estDebutDeLigne);
    }
    return ancienneSorte != maSorteFinPrecedente || ancienDebut != estDebutDeLigne;
}

// Null and empty differ: a null predecessor means there is none, which gives sort 0 and a line
// start, while an empty one starts a line only if line breaks follow it. An ending ';' gives 3
// before a line break and 1 otherwise; ':' gives 3 only when the present sentence ends with ';',
// as in an enumeration; '?' gives 2; everything else gives 0.
void CellulePhrase::DonneFinPhrasePrecedente(const char* precedent, std::int32_t longueurPrecedent,
                                             std::int16_t sautsPrecedent, const char* texte, std::int32_t longueur,
                                             std::uint8_t& sorte, bool& debutDeLigne)
{
    if (precedent == nullptr) {
        sorte = 0;
        debutDeLigne = true;
        return;
    }
    debutDeLigne = sautsPrecedent > 0;
    const char fin = longueurPrecedent > 0 ? precedent[longueurPrecedent - 1] : 0;
    const char finCeci = texte != nullptr && longueur > 0 ? texte[longueur - 1] : 0;
    if (fin == ';')
        sorte = sautsPrecedent > 0 ? 3 : 1;
    else if (fin == ':' && finCeci == ';')
        sorte = 3;
    else if (fin == '?')
        sorte = 2;
    else
        sorte = 0;
}

// ---------------------------------------------------------------------------
// Tokens

void CellulePhrase::LibereJetons()
{
    // The tokens live in the block of the token text.
    mesJetons = nullptr;
    monNbJetons = 0;
    delete[] monTexteJetons;
    monTexteJetons = nullptr;
    maLongueurJetons = 0;
}

// Walks the raw text with i and writes the token text with k, so each token has two places: debut
// and longueur in the raw text, debutCopie and longueurCopie in the copy. They drift apart because
// hidden spans and byte 31 are left out and a run of blanks becomes one space. A token is a run of
// letters, a run of digits or any other single byte: "12,5" gives three. The pairing of marks
// comes last because it needs the finished tokens.
void CellulePhrase::DecoupeEnJetons(Liste* marques)
{
    LibereJetons();
    estADecouper = false;
    const std::int32_t n = maLongueur;
    const char* const texte = monTexte;
    // Working room reused by the calls of the thread: no allocation per
    // sentence once it has grown. A token holds at least one byte, so the
    // text's length bounds their number. The result is then copied into one
    // block: the token text followed by the tokens.
    thread_local std::vector<char> tCopie;
    if (tCopie.size() < static_cast<std::size_t>(n) + 1) tCopie.resize(static_cast<std::size_t>(n) + 1);
    char* const copie = tCopie.data();
    thread_local std::vector<JetonPhrase> tJetons;
    if (tJetons.size() < static_cast<std::size_t>(n) + 1) tJetons.resize(static_cast<std::size_t>(n) + 1);
    JetonPhrase* const jetons = tJetons.data();
    int nbJetons = 0;
    std::int32_t i = 0;
    std::int32_t k = 0;

    // Skips a hidden span that starts at i, up to and including its end.
    const auto sauteCache = [&]() {
        // A span without its end byte hides everything up to the end of the sentence.
        const void* finCache = std::memchr(texte + i + 1, kFinCache, static_cast<std::size_t>(n - i - 1));
        i = finCache ? static_cast<std::int32_t>(static_cast<const char*>(finCache) - texte) + 1 : n;
    };
    // Counts the white-space byte at i into the token.
    const auto compteEspace = [&](JetonPhrase& j, int& nb) {
        const char c = texte[i];
        // A carriage return followed by a line feed counts as one blank, not two.
        if (Octet(c) == 13 && i + 1 < n && texte[i + 1] == 10) ++i;
        if (EstSaut(c)) j.MetsSuiviSaut(true);
        // Only the first blank reaches the copy and sets the sort; the following ones are merely
        // counted. So "a", three spaces and "b" gives the copy "a b" with espacesApres at 3.
        if (nb == 0) {
            j.MetsSorteEspace(Octet(c) == kInsecable ? 1 : Octet(c) == kEspaceFine ? 2 : 0);
            copie[k++] = ' ';
        }
        ++nb;
        ++i;
    };

    // Blanks and hidden spans before the first token belong to no token and leave no trace in the
    // copy; debut of the first token shows how many bytes were passed.
    while (i < n) {
        const int classe = Classe(texte[i]);
        if (Octet(texte[i]) == kDebutCache)
            sauteCache();
        else if (classe == kClasseBlanc || classe == kClasseControle)  // a leading byte 30 too
            ++i;
        else
            break;
    }

    while (i < n) {
        JetonPhrase& j = jetons[nbJetons];
        // The 16-bit casts hold because RefuseLongueur has bounded the text, and the copy never
        // has more bytes than the text.
        j.debut = static_cast<std::int16_t>(i);
        j.debutCopie = static_cast<std::int16_t>(k);
        j.espacement = 4;
        j.espacesApres = 0;
        j.marques = JetonPhrase::kRoleNeutre << 4;
        j.partenaire = 0;
        const char premier = texte[i++];
        copie[k++] = VersCopie(premier);
        // The copy ends with a NUL, which stops both loops at the end.
        if (EstLettre(premier)) {
            for (;;) {
                const char c = texte[i];
                if (EstLettre(c)) {
                    copie[k++] = c;
                    ++i;
                } else if (Octet(c) == kOmis) {
                    // The byte stays in the raw length but not in the copy: "a", 31, "b" has
                    // longueur 3 and longueurCopie 2.
                    ++i;
                } else {
                    break;
                }
            }
        } else if (EstChiffre(premier)) {
            while (EstChiffre(texte[i])) copie[k++] = texte[i++];
        }
        j.longueur = static_cast<std::int16_t>(i - j.debut);
        j.longueurCopie = static_cast<std::int16_t>(k - j.debutCopie);
        ++nbJetons;
        // The split may add a token, so `dernier` is taken afterwards: the blanks that follow
        // belong to the second piece.
        if (j.longueurCopie >= 2) SepareContraction(copie, jetons, nbJetons);
        JetonPhrase& dernier = jetons[nbJetons - 1];

        int nb = 0;
        if (texte[i] == ' ') {  // the usual single space, of the ordinary kind
            copie[k++] = ' ';
            nb = 1;
            ++i;
        }
        // Usually a word follows at once: nothing to count or skip.
        if (Classe(texte[i]) < kClasseBlanc) {
            dernier.espacesApres = static_cast<std::uint8_t>(nb);
            continue;
        }
        while (i < n && Classe(texte[i]) == kClasseBlanc) compteEspace(dernier, nb);
        bool saute = false;
        // Hidden spans and control bytes may alternate with blanks here. Once a blank has been
        // counted the others are only skipped, so a space on each side of a hidden span counts as
        // one. Byte 30 ends the loop although its class is control, because it has to become a
        // token of its own.
        while (i < n) {
            const char c = texte[i];
            const int classe = Classe(c);
            if (Octet(c) == kDebutCache) {
                sauteCache();
                saute = true;
            } else if (classe == kClasseControle && Octet(c) != kTiretCache) {
                ++i;
                saute = true;
            } else if (classe == kClasseBlanc) {
                if (nb == 0)
                    compteEspace(dernier, nb);
                else
                    ++i;
                saute = true;
            } else {
                break;
            }
        }
        if (saute) dernier.MetsSuiviAutre(true);
        dernier.espacesApres = static_cast<std::uint8_t>(std::min(nb, 255));
    }
    copie[k] = 0;
    // Rounds the text and its NUL up to an even size so that the tokens, which hold 16-bit fields,
    // start at an even offset: 5 bytes take 6, and 6 bytes take 8.
    const std::size_t tailleTexte = (static_cast<std::size_t>(k) + 2) & ~std::size_t{1};
    char* bloc = new char[tailleTexte + static_cast<std::size_t>(nbJetons) * sizeof(JetonPhrase)];
    std::memcpy(bloc, copie, static_cast<std::size_t>(k) + 1);
    monTexteJetons = bloc;
    maLongueurJetons = static_cast<std::int16_t>(k);
    monNbJetons = static_cast<std::int16_t>(nbJetons);
    if (monNbJetons > 0) {
        // uninitialized_copy answers the end of the copied range; going back nbJetons gives its
        // start. mesJetons points into the block and is never deleted by itself.
        mesJetons =
            std::uninitialized_copy(jetons, jetons + nbJetons, reinterpret_cast<JetonPhrase*>(bloc + tailleTexte)) -
            nbJetons;
        // What follows the last token lies outside the sentence, so it comes from the cell's own
        // fields and replaces whatever the loop noted.
        JetonPhrase& dernier = mesJetons[monNbJetons - 1];
        dernier.MetsSuiviSaut(mesSautsApres > 0);
        dernier.espacesApres = static_cast<std::uint8_t>(std::clamp<int>(mesEspacesApres, 0, 255));
        dernier.MetsSuiviAutre(estSuiviAutre);
    }
    if (marques == nullptr && monCtrl != nullptr) marques = monCtrl->DonneListeDelimiteurs(*this);
    Apparie(marques, false);
}

// Cuts the last token in two when EstFormeSpeciale recognises it and gives the byte length of its
// tail. A token at 10 of length 4 with a tail of 2 becomes 10 to 12 and 12 to 14, and the same cut
// is made in the copy. A tail of zero, or one as long as the token, leaves it whole, so neither
// piece is ever empty.
void CellulePhrase::SepareContraction(const char* copie, JetonPhrase* jetons, int& nbJetons)
{
    JetonPhrase& j = jetons[nbJetons - 1];
    if (j.longueurCopie < 2) return;
    std::int32_t queue = 0;
    if (!EstFormeSpeciale(copie + j.debutCopie, j.longueurCopie, monTexte + j.debut, maLongueur - j.debut, queue))
        return;
    if (queue <= 0 || queue >= j.longueurCopie || queue >= j.longueur) return;
    JetonPhrase& suite = jetons[nbJetons++];
    suite = JetonPhrase{};
    suite.debut = static_cast<std::int16_t>(j.debut + j.longueur - queue);
    suite.longueur = static_cast<std::int16_t>(queue);
    suite.debutCopie = static_cast<std::int16_t>(j.debutCopie + j.longueurCopie - queue);
    suite.longueurCopie = static_cast<std::int16_t>(queue);
    suite.espacement = 4;
    suite.MetsRole(JetonPhrase::kRoleNeutre);
    j.longueur = static_cast<std::int16_t>(j.longueur - queue);
    j.longueurCopie = static_cast<std::int16_t>(j.longueurCopie - queue);
}

// Order of two host positions. The controller decides when there is one, so the pairing must not
// compare such positions directly with `<`.
bool CellulePhrase::EstAvant(std::int32_t a, std::int32_t b) const
{
    return monCtrl ? monCtrl->ComparePositions(a, b) < 0 : a < b;
}

bool CellulePhrase::AppliqueMarques(Liste* marques)
{
    return Apparie(marques, true);
}

// Gives the tokens their role, nesting and partner, first from the list of marks, then from the
// dashes, colons and slashes of the sentence itself. With `compare` it first notes the old state
// and resets the tokens, and answers whether anything changed; without it the tokens must be fresh
// from DecoupeEnJetons and the answer is always false.
bool CellulePhrase::Apparie(Liste* marques, bool compare)
{
    const int n = monNbJetons;
    if (n == 0 || mesJetons == nullptr) return false;
    struct Avant {
        std::uint8_t marques;
        std::uint16_t partenaire;
    };
    // Working room reused by the calls of the thread.
    thread_local std::vector<Avant> tAvant;
    thread_local std::vector<std::uint8_t> tEstMarque;
    std::vector<Avant>& avant = tAvant;
    if (compare) {
        avant.resize(static_cast<std::size_t>(n));
        for (int t = 0; t < n; ++t)
            avant[static_cast<std::size_t>(t)] = {mesJetons[t].marques, mesJetons[t].partenaire};
    }
    // Fresh tokens are already in that state.
    if (compare) {
        for (int t = 0; t < n; ++t) {
            JetonPhrase& j = mesJetons[t];
            // Keeps only the top bit; the role becomes neutral again and the other bits are
            // cleared, so nothing from an earlier pairing survives.
            j.marques = static_cast<std::uint8_t>((j.marques & 0x80) | (JetonPhrase::kRoleNeutre << 4));
            j.MetsPartenaire(0);
        }
    }

    // The token that starts at a host position, or -1.
    const auto jetonEn = [&](std::int32_t position) -> int {
        // Binary search on the raw starts, which increase from token to token. A position in the
        // middle of a token finds nothing.
        const std::int32_t relatif = position - monDebut;
        int bas = 0;
        int haut = n - 1;
        while (bas <= haut) {
            const int milieu = (bas + haut) / 2;
            if (mesJetons[milieu].debut < relatif)
                bas = milieu + 1;
            else if (mesJetons[milieu].debut > relatif)
                haut = milieu - 1;
            else
                return milieu;
        }
        return -1;
    };
    const std::int32_t fin = monDebut + maLongueur;

    // 2. The records of the block that concern this sentence.
    std::vector<std::uint8_t>& estMarque = tEstMarque;
    if (marques != nullptr) estMarque.assign(static_cast<std::size_t>(n), 0);
    const auto estUneMarque = [&](int t) { return marques != nullptr && estMarque[static_cast<std::size_t>(t)] != 0; };
    if (marques != nullptr) {
        for (Cellule* c = marques->Debut; c; c = c->suivant) {
            const auto* m = static_cast<const typMarquePaire*>(c->donnee);
            if (m == nullptr || EstSansValeur(m)) break;
            // Stops at the first mark beyond the sentence, so the list has to be in position
            // order.
            if (!EstAvant(m->maPosition, fin)) break;
            // Done before marks that precede the sentence are passed over, because a quotation may
            // open earlier. With a quotation from 5 to 40 and a sentence from 20 to 30, every
            // token is flagged although neither mark is here.
            if (m->estGuillemet && m->maPositionPartenaire >= 0 && EstAvant(m->maPosition, m->maPositionPartenaire)) {
                for (int t = 0; t < n; ++t) {
                    const std::int32_t p = monDebut + mesJetons[t].debut;
                    if (!EstAvant(p, m->maPosition) && !EstAvant(m->maPositionPartenaire, p))
                        mesJetons[t].MetsEntreGuillemets(true);
                }
            }
            if (EstAvant(m->maPosition, monDebut)) continue;
            const int t = jetonEn(m->maPosition);
            if (t < 0 || mesJetons[t].longueur != 1) continue;
            JetonPhrase& j = mesJetons[t];
            // Depths 0, 1 and 2 become 1, 2 and 3, and deeper ones stay at 3. The value 0 is left
            // for tokens without nesting.
            j.MetsImbrication(m->maProfondeur <= 0 ? 1 : m->maProfondeur == 1 ? 2 : 3);
            j.MetsRole(m->monRole);
            estMarque[static_cast<std::size_t>(t)] = 1;
            const std::int32_t partenaire = m->maPositionPartenaire;
            if (partenaire < 0) {
                j.MetsEtatPaire(JetonPhrase::kNonApparie);
            } else if (EstAvant(partenaire, monDebut)) {
                j.MetsEtatPaire(JetonPhrase::kPartenaireAvant);
            } else if (EstAvant(partenaire, fin)) {
                // The 11-bit field cannot hold a larger index: such a mark
                // stays unpaired rather than pointing at the wrong token.
                const int tp = jetonEn(partenaire);
                if (tp >= 0 && tp <= JetonPhrase::kPartenaireMax && t <= JetonPhrase::kPartenaireMax) {
                    j.MetsEtatPaire(JetonPhrase::kPartenaireIci);
                    j.MetsPartenaire(tp);
                } else {
                    j.MetsEtatPaire(JetonPhrase::kNonApparie);
                }
            } else {
                j.MetsEtatPaire(JetonPhrase::kPartenaireApres);
            }
        }
    }

    // 3. Dashes, colons, slashes, and the nesting of the marks.
    struct Entree {
        // One level of nesting: the token of its opening mark (-1 for the ground level) and the
        // dash still waiting for a partner there, or -1. Keeping the dash per level prevents one
        // inside brackets from pairing with one outside.
        int jeton;
        int tiret;
    };
    thread_local std::vector<Entree> tPile;
    std::vector<Entree>& pile = tPile;
    pile.assign(1, Entree{-1, -1});
    const auto texteJeton = [&](int t) { return monTexteJetons + mesJetons[t].debutCopie; };
    const auto estBlancOuPonctuation = [&](std::int32_t position) {
        if (position < 0 || position >= maLongueur) return true;
        const int classe = Classe(monTexte[position]);
        return classe == kClasseBlanc || (classe >= kClassePonctuation && classe <= 10);
    };
    for (int t = 0; t < n; ++t) {
        JetonPhrase& j = mesJetons[t];
        // Only one-character tokens and marks take part below.
        if (j.longueurCopie != 1 && !estUneMarque(t)) continue;
        const char* s = texteJeton(t);
        const bool unCar = j.longueurCopie == 1;
        const unsigned char c0 = Octet(s[0]);
        // A dash counts only with a blank, punctuation or the edge of the sentence on both sides,
        // so the hyphen of "porte-avions" is left alone. Bytes 208 and 209 are the en and em
        // dashes of Mac Roman.
        if (unCar && (c0 == '-' || c0 == 208 || c0 == 209) && estBlancOuPonctuation(j.debut - 1) &&
            estBlancOuPonctuation(j.debut + j.longueur)) {
            j.MetsImbrication(1);
            Entree& sommet = pile.back();
            if (sommet.tiret < 0) {
                sommet.tiret = t;
            } else if (t <= JetonPhrase::kPartenaireMax) {
                JetonPhrase& premier = mesJetons[sommet.tiret];
                premier.MetsEtatPaire(JetonPhrase::kPartenaireIci);
                premier.MetsPartenaire(t);
                premier.MetsRole(JetonPhrase::kRoleOuvrant);
                j.MetsEtatPaire(JetonPhrase::kPartenaireIci);
                j.MetsPartenaire(sommet.tiret);
                j.MetsRole(JetonPhrase::kRoleFermant);
                sommet.tiret = -1;
            }
            continue;
        }
        if (t >= 1 && unCar && c0 == ':') {
            const JetonPhrase& avant = mesJetons[t - 1];
            const char* sa = texteJeton(t - 1);
            // The colon of "http:" glued to what follows, or one between two digits as in "12:30",
            // separates nothing and keeps nesting 0.
            const bool adresse =
                t + 1 < n && j.espacesApres == 0 &&
                (EgalSansAccents(sa, avant.longueurCopie, "ftp") || EgalSansAccents(sa, avant.longueurCopie, "http") ||
                 EgalSansAccents(sa, avant.longueurCopie, "https") ||
                 EgalSansAccents(sa, avant.longueurCopie, "mailto"));
            const bool heure = j.debut > 0 && j.debut + 1 < maLongueur && EstChiffre(monTexte[j.debut - 1]) &&
                               EstChiffre(monTexte[j.debut + 1]);
            if (!adresse && !heure) j.MetsImbrication(1);
            continue;
        }
        // Only a slash with space on both sides separates: "et / ou" does, "et/ou" does not.
        if (t >= 1 && unCar && c0 == '/' && mesJetons[t - 1].espacesApres > 0 && j.espacesApres > 0) {
            j.MetsImbrication(1);
            continue;
        }
        if (estUneMarque(t)) {
            switch (j.DonneEtatPaire()) {
                case JetonPhrase::kPartenaireApres: pile.push_back({t, -1}); break;
                case JetonPhrase::kPartenaireAvant: j.MetsPartenaire(-1); break;
                case JetonPhrase::kPartenaireIci: {
                    const int p = j.DonnePartenaire();
                    if (t < p) {
                        pile.push_back({t, -1});
                    } else {
                        // Removes the level of the opening mark and everything above it, so inner
                        // marks left unclosed cannot hold the stack up.
                        auto it =
                            std::find_if(pile.begin() + 1, pile.end(), [p](const Entree& e) { return e.jeton == p; });
                        if (it != pile.end()) pile.erase(it, pile.end());
                        // Back at ground level the waiting dash is forgotten as well: when the
                        // brackets of "a - (b) - c" are a pair of marks, its two dashes do not
                        // become partners.
                        if (pile.size() == 1) pile.front().tiret = -1;
                    }
                    break;
                }
                default: break;
            }
        }
        // Two apostrophes in a row act as one mark: if the first has a role, the second, still
        // neutral, takes the same one.
        if (unCar && c0 == 39 && t >= 1 && j.DonneRole() == JetonPhrase::kRoleNeutre) {
            const JetonPhrase& avant = mesJetons[t - 1];
            if (avant.longueurCopie == 1 && Octet(texteJeton(t - 1)[0]) == 39 &&
                avant.DonneRole() != JetonPhrase::kRoleNeutre)
                j.MetsRole(avant.DonneRole());
        }
    }

    // 4. Changed?
    if (!compare) return false;
    bool change = false;
    for (int t = 0; t < n && !change; ++t) {
        const JetonPhrase& j = mesJetons[t];
        const Avant& a = avant[static_cast<std::size_t>(t)];
        // The masks limit the comparison to the low 6 bits of the marks and the 11 bits of the
        // partner index; a change in the other bits alone is not reported.
        change = (j.marques & 0x3F) != (a.marques & 0x3F) || (j.partenaire & 0x7FF) != (a.partenaire & 0x7FF);
    }
    return change;
}

// ---------------------------------------------------------------------------
// Token queries

std::int32_t CellulePhrase::DonneDecalageJeton(int i, bool avecEspaces) const
{
    // An index outside the tokens answers -1. For "un mot", token 0 ends at 2 without its spaces
    // and at 3 with them; after the last token the spaces are those noted for the cell.
    if (i < 0 || i >= monNbJetons) return -1;
    if (!avecEspaces) return mesJetons[i].debut + mesJetons[i].longueur;
    if (i + 1 < monNbJetons) return mesJetons[i + 1].debut;
    return maLongueur + mesEspacesApres;
}

std::int32_t CellulePhrase::DonneDecalageJetonCopie(int i, bool avecEspaces) const
{
    if (i < 0 || i >= monNbJetons) return -1;
    if (!avecEspaces) return mesJetons[i].debutCopie + mesJetons[i].longueurCopie;
    if (i + 1 < monNbJetons) return mesJetons[i + 1].debutCopie;
    return maLongueurJetons;
}

// Takes a host position and answers the token that covers it; a gap belongs to the token before
// it. With "un mot" starting at 100, 102 gives token 0, 103 gives token 1 and 106 gives -1. The
// subtraction is made in 64 bits so that extreme positions cannot overflow.
int CellulePhrase::DonneJetonAPosition(std::int32_t position) const
{
    if (monNbJetons <= 0) return -1;
    const std::int64_t relatif = static_cast<std::int64_t>(position) - monDebut;
    if (relatif < mesJetons[0].debut) return -1;
    const JetonPhrase& dernier = mesJetons[monNbJetons - 1];
    if (relatif >= dernier.debut + dernier.longueur) return -1;
    const JetonPhrase* p = std::upper_bound(mesJetons, mesJetons + monNbJetons, relatif,
                                            [](std::int64_t r, const JetonPhrase& j) { return r < j.debut; });
    return static_cast<int>(p - mesJetons) - 1;
}

// A partner outside the sentence is given as -1 when it lies before and as monNbJetons when it
// lies after, both of which EstSansMarqueOuverteEntre accepts as bounds. `partenaire` is untouched
// when the answer is false.
bool CellulePhrase::DonnePartenaire(int i, int& partenaire) const
{
    if (i < 0 || i >= monNbJetons) return false;
    switch (mesJetons[i].DonneEtatPaire()) {
        case JetonPhrase::kPartenaireIci: partenaire = mesJetons[i].DonnePartenaire(); return true;
        case JetonPhrase::kPartenaireApres: partenaire = monNbJetons; return true;
        case JetonPhrase::kPartenaireAvant: partenaire = -1; return true;
        default: return false;
    }
}

// The bounds are excluded and may come in either order. Every token between them that has a role
// must also have its partner strictly between them; a lone dash has a neutral role and does not
// count.
bool CellulePhrase::EstSansMarqueOuverteEntre(int a, int b) const
{
    const int bas = std::max(std::min(a, b), -1);
    const int haut = std::min<int>(std::max(a, b), monNbJetons);
    for (int t = bas + 1; t < haut; ++t) {
        const JetonPhrase& j = mesJetons[t];
        if (j.DonneRole() == JetonPhrase::kRoleNeutre) continue;
        if (j.DonneEtatPaire() != JetonPhrase::kPartenaireIci) return false;
        const int p = j.DonnePartenaire();
        if (p <= bas || p >= haut) return false;
    }
    return true;
}

// Raw text from token i to the end of token j - 1, with all that lies between, hidden spans
// included. The caller must free the answer with delete[]; a bad range gives a fresh empty string,
// never null.
char* CellulePhrase::CopieTexteEntreJetons(int i, int j) const
{
    if (i < 0 || i >= j || i >= monNbJetons || j > monNbJetons) return Copie("", 0);
    const std::int32_t debut = mesJetons[i].debut;
    const std::int32_t fin = mesJetons[j - 1].debut + mesJetons[j - 1].longueur;
    return Copie(monTexte + debut, fin - debut);
}

// Same as above on the token text, but bounds outside the sentence are brought back to its ends
// instead of giving an empty string.
char* CellulePhrase::CopieTexteJetonsEntreJetons(int i, int j) const
{
    if (i >= j || monTexteJetons == nullptr) return Copie("", 0);
    const std::int32_t debut = i < 0 ? 0 : i >= monNbJetons ? maLongueurJetons : mesJetons[i].debutCopie;
    if (j > monNbJetons) j = monNbJetons;
    const std::int32_t fin = j <= 0 ? 0 : mesJetons[j - 1].debutCopie + mesJetons[j - 1].longueurCopie;
    if (fin <= debut) return Copie("", 0);
    return Copie(monTexteJetons + debut, fin - debut);
}

// Counts whole-word occurrences that begin no later than token i, its own included. In "le chat,
// le chien", "le" counts 1 up to token 0 and 2 up to token 3. Case matters.
int CellulePhrase::CompteOccurrences(const char* mot, int i) const
{
    if (mot == nullptr || *mot == 0 || i < 0 || i >= monNbJetons) return 0;
    const auto n = static_cast<std::int32_t>(std::strlen(mot));
    const std::int32_t limite = mesJetons[i].debut;
    const auto estTiret = [](char c) { return c == '-' || Octet(c) == 208 || Octet(c) == 209; };
    const auto estApostrophe = [](char c) {
        const unsigned char o = Octet(c);
        return o == 39 || o == 96 || o == 171 || o == 212 || o == 213;
    };
    int compte = 0;
    // The word is not empty: a place whose first byte differs is no
    // occurrence, and only the rest is compared where it matches. The places
    // are those up to the token's start where the whole word fits; the next
    // one with the first byte is looked for in one search of the rest of
    // them.
    const char premier = mot[0];
    const std::int32_t dernier = std::min(limite, static_cast<std::int32_t>(maLongueur) - n);
    for (std::int32_t p = 0; p <= dernier; ++p) {
        const void* trouve = std::memchr(monTexte + p, premier, static_cast<std::size_t>(dernier - p + 1));
        if (trouve == nullptr) break;
        p = static_cast<std::int32_t>(static_cast<const char*>(trouve) - monTexte);
        if (std::memcmp(monTexte + p + 1, mot + 1, static_cast<std::size_t>(n - 1)) != 0) continue;
        // A letter or digit next to the occurrence rejects it, so "le" is not found in "chalet". A
        // word that starts with a dash may follow a letter, and one that ends with an apostrophe
        // may precede one.
        const bool debutOk = p == 0 || !EstAlphanumerique(monTexte[p - 1]) || estTiret(mot[0]);
        const bool finOk = p + n >= maLongueur || !EstAlphanumerique(monTexte[p + n]) || estApostrophe(mot[n - 1]);
        if (debutOk && finOk) ++compte;
    }
    return compte;
}

namespace {

// Byte 29 is excepted from the control class, and 17, a line break for EstSaut, is counted
// whatever its class.
bool EstCaractereControle(char c)
{
    const unsigned char o = Octet(c);
    return (kTableCarsMacRoman[o].classe == kClasseControle && o != 29) || o == 17;
}

}  // namespace

bool ContientCaractereControle(const char* texte, std::int32_t longueur)
{
    if (texte == nullptr) return false;
    for (std::int32_t i = 0; i < longueur; ++i)
        if (EstCaractereControle(texte[i])) return true;
    return false;
}

// The range is in host positions, end excluded, and is cut to the sentence. If it goes past the
// last byte, what follows the sentence counts too, through estSuiviAutre.
bool CellulePhrase::ContientCaractereControle(std::int32_t debut, std::int32_t fin) const
{
    const std::int64_t a = std::max<std::int64_t>(static_cast<std::int64_t>(debut) - monDebut, 0);
    const std::int64_t b = static_cast<std::int64_t>(fin) - monDebut;
    const std::int64_t bBorne = std::min<std::int64_t>(b, maLongueur);
    for (std::int64_t i = a; i < bBorne; ++i)
        if (EstCaractereControle(monTexte[i])) return true;
    return b > maLongueur && estSuiviAutre;
}

// True only when a line break follows, as after a title. Trailing blanks and control bytes are
// ignored, and nothing but those also answers true. A closing bracket does not count as
// punctuation: "Fin." gives false, "(voir)" gives true.
bool CellulePhrase::FinitSansPonctuation() const
{
    if (mesSautsApres <= 0) return false;
    std::int32_t i = maLongueur - 1;
    while (i >= 0 && Classe(monTexte[i]) >= kClasseBlanc) --i;
    if (i < 0) return true;
    const char c = monTexte[i];
    const int classe = Classe(c);
    return (classe != kClassePonctuation && classe != kClasseFinPhrase) || c == ')';
}

// The codes are tried first because the text search copies and folds the whole sentence. The texts
// are sought regardless of case and without word limits, so "art" is found in "partir". Without a
// result the answer is false, even if a text would match.
bool CellulePhrase::ContientExclusion(const std::vector<std::int32_t>& codes,
                                      const std::vector<std::string>& textes) const
{
    IResultatPhrase* resultat = monResultat;
    if (resultat == nullptr) return false;
    if (!codes.empty() && resultat->ContientDetection(codes.data(), static_cast<int>(codes.size()))) return true;
    if (monTexteJetons == nullptr) return false;
    std::string texte(monTexteJetons, static_cast<std::size_t>(maLongueurJetons));
    for (char& c : texte) c = Minuscule(c);
    for (const std::string& t : textes) {
        // An empty text would be found in every sentence.
        if (t.empty()) continue;
        std::string plie = t;
        for (char& c : plie) c = Minuscule(c);
        if (texte.find(plie) != std::string::npos) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Edits

void CellulePhrase::MetsLongueur(std::int32_t longueur)
{
    // Only records the length and the nominal capacity, and allocates nothing. The capacity grows
    // by whole steps and never shrinks: with 30 and a length of 45 it becomes 50.
    maLongueur = static_cast<std::int16_t>(longueur);
    if (maCapacite < longueur) {
        std::int32_t capacite = maCapacite;
        while (capacite < longueur) capacite += kPasCapacite;
        maCapacite = static_cast<std::int16_t>(std::min<std::int32_t>(capacite, INT16_MAX));
    }
}

// Answers false and changes nothing when the text is the same. The copy is made before the old
// text is deleted, so a failed allocation leaves the cell intact. The tokens still describe the
// old text until the sentence is cut again.
bool CellulePhrase::RemplaceTexte(const char* texte)
{
    if (texte == nullptr) throw std::invalid_argument("CellulePhrase::RemplaceTexte: null text");
    const std::size_t n = std::strlen(texte);
    if (n == static_cast<std::size_t>(maLongueur) && std::memcmp(texte, monTexte, n) == 0) return false;
    RefuseLongueur(static_cast<std::int32_t>(std::min<std::size_t>(n, INT32_MAX)));
    char* nouveau = Copie(texte, static_cast<std::int32_t>(n));
    delete[] monTexte;
    monTexte = nouveau;
    maLongueur = static_cast<std::int16_t>(n);
    maCapacite = Capacite(maLongueur);
    estADecouper = true;
    return true;
}

void CellulePhrase::RemplaceIntervalle(std::int32_t position, std::int32_t longueur, const char* texte,
                                       std::int32_t longueurTexte, bool finEnEspaces)
{
    // Written as a subtraction so that position + longueur cannot overflow.
    if (position < 0 || longueur < 0 || position > maLongueur || longueur > maLongueur - position)
        throw std::out_of_range("CellulePhrase::RemplaceIntervalle: range outside the sentence");
    if (longueurTexte < 0 || (texte == nullptr && longueurTexte > 0))
        throw std::invalid_argument("CellulePhrase::RemplaceIntervalle: bad replacement text");
    std::int32_t gardes = longueurTexte;
    std::int32_t espacesFin = 0;
    // Blanks appended at the very end do not enter the text; they are added to the spaces after
    // the sentence. Appending "s" and two spaces to "mot" gives "mots" and two more spaces.
    if (finEnEspaces && position == maLongueur) {
        while (gardes > 0 && Classe(texte[gardes - 1]) == kClasseBlanc) --gardes, ++espacesFin;
    }
    const std::int32_t nouvelleLongueur = maLongueur - longueur + gardes;
    RefuseLongueur(nouvelleLongueur);
    char* nouveau = new char[static_cast<std::size_t>(nouvelleLongueur) + 1];
    std::memcpy(nouveau, monTexte, static_cast<std::size_t>(position));
    if (gardes > 0) std::memcpy(nouveau + position, texte, static_cast<std::size_t>(gardes));
    std::memcpy(nouveau + position + gardes, monTexte + position + longueur,
                static_cast<std::size_t>(maLongueur - position - longueur));
    nouveau[nouvelleLongueur] = 0;
    delete[] monTexte;
    monTexte = nouveau;
    const std::int32_t ecart = gardes - longueur;
    // Tokens after the replaced range move with the text; those inside it keep their start, and
    // lengths are not touched. Replacing "un" by "deux" in "un mot" moves the second token from 3
    // to 5.
    for (int t = 0; t < monNbJetons; ++t)
        if (mesJetons[t].debut >= position + longueur)
            mesJetons[t].debut = static_cast<std::int16_t>(mesJetons[t].debut + ecart);
    MetsLongueur(nouvelleLongueur);
    if (espacesFin > 0)
        mesEspacesApres = static_cast<std::int16_t>(std::min<std::int32_t>(mesEspacesApres + espacesFin, INT16_MAX));
    estADecouper = true;
}

// Updates what follows the sentence. `change` is only ever raised, never lowered, so the caller
// has to start it at false.
void CellulePhrase::MetsAJourFin(std::int16_t espacesApres, std::int16_t sautsApres, bool suiviAutre, bool* change)
{
    const Prefs* prefs = Prefs::DonneInstance();
    // The comparisons need the old values, so they come before the fields are overwritten. With
    // the setting off, nothing is reported as changed. The number of spaces matters only when
    // neither a line break nor anything else follows.
    if (prefs != nullptr && prefs->mesReglages.espacements.corrigerEspacesSignesPonctuation && change != nullptr) {
        if ((sautsApres > 0) != (mesSautsApres > 0)) *change = true;
        if (suiviAutre != estSuiviAutre) *change = true;
        if (sautsApres == 0 && !suiviAutre && espacesApres != mesEspacesApres) *change = true;
    }
    const int ajoutes = espacesApres - mesEspacesApres;
    mesEspacesApres = espacesApres;
    mesSautsApres = sautsApres;
    estSuiviAutre = suiviAutre;
    int sorteEspace = 0;
    if (monNbJetons > 0) {
        JetonPhrase& dernier = mesJetons[monNbJetons - 1];
        dernier.MetsSuiviSaut(sautsApres > 0);
        dernier.espacesApres = static_cast<std::uint8_t>(std::clamp<int>(espacesApres, 0, 255));
        dernier.MetsSuiviAutre(suiviAutre);
        sorteEspace = dernier.DonneSorteEspace();
    }
    // If no change is flagged the existing result is kept, and only its count of final spaces is
    // corrected by the difference.
    if (monResultat != nullptr && (change == nullptr || !*change) && ajoutes != 0)
        monResultat->AjusteEspacesFin(ajoutes, sorteEspace);
}

// ---------------------------------------------------------------------------
// Result, antecedents and dependencies

void CellulePhrase::MetsResultat(IResultatPhrase* resultat)
{
    // The cell owns its result. Giving it the one it already holds must do nothing, or that result
    // would be deleted while still in use.
    if (resultat == monResultat) return;
    delete monResultat;
    monResultat = resultat;
}

void CellulePhrase::OublieResultat()
{
    delete monResultat;
    monResultat = nullptr;
}

namespace {

using Verrou = bdx::DVerrou;

// The mutexes of two cells, taken in address order so that two threads
// linking the same cells in either order cannot wait for each other.
class VerrouDeDeux {
public:
    // std::less gives a total order even for unrelated pointers, which plain `<` does not promise.
    // The two cells must be different, otherwise the same mutex would be locked twice.
    VerrouDeDeux(const void* a, bdx::DMutex& ma, const void* b, bdx::DMutex& mb)
        : monPremier(std::less<const void*>()(a, b) ? ma : mb), monSecond(std::less<const void*>()(a, b) ? mb : ma)
    {
        monPremier.Verrouille();
        monSecond.Verrouille();
    }
    ~VerrouDeDeux()
    {
        monSecond.Deverrouille();
        monPremier.Deverrouille();
    }
    VerrouDeDeux(const VerrouDeDeux&) = delete;
    VerrouDeDeux& operator=(const VerrouDeDeux&) = delete;

private:
    bdx::DMutex& monPremier;
    bdx::DMutex& monSecond;
};

}  // namespace

// The caller gives up the record in every case: it is kept, or deleted when an equal one is there
// or when the insertion throws. The pointer must not be used after the call. Duplicates are sought
// first, so they take no room in monTas.
void CellulePhrase::AjouteAntecedent(IAntecedentCellule* antecedent)
{
    if (antecedent == nullptr) return;
    Verrou verrou(monMutex);
    for (Cellule* c = mesAntecedents->Debut; c; c = c->suivant) {
        auto* garde = static_cast<IAntecedentCellule*>(c->donnee);
        if (garde == antecedent) return;
        if (garde->EstEgal(*antecedent)) {
            delete antecedent;
            return;
        }
    }
    try {
        antecedent->CopieDansTas(monTas);
        mesAntecedents->AjouteFin(antecedent);
    } catch (...) {
        // The cell owns the record from the call on.
        delete antecedent;
        throw;
    }
}

// The visitor runs with the mutex held, so the list cannot change under it through
// AjouteAntecedent in another thread.
void CellulePhrase::ParcoursAntecedents(void (*visite)(IAntecedentCellule& antecedent, void* donnee),
                                        void* donnee) const
{
    if (visite == nullptr) return;
    Verrou verrou(monMutex);
    for (Cellule* c = mesAntecedents->Debut; c; c = c->suivant)
        if (c->donnee != nullptr) visite(*static_cast<IAntecedentCellule*>(c->donnee), donnee);
}

int CellulePhrase::DonneNbAntecedents() const
{
    Verrou verrou(monMutex);
    return mesAntecedents->Grandeur;
}

// Records that this cell relies on `autre`: `autre` becomes a source here and this cell a
// dependant there. Both halves are written under both mutexes, and repeating the call adds
// nothing.
void CellulePhrase::LieCellules(CellulePhrase* autre)
{
    if (autre == nullptr || autre == this) return;
    VerrouDeDeux verrous(this, monMutex, autre, autre->monMutex);
    if (!mesSources->Contient(autre)) mesSources->AjouteFin(autre);
    if (!autre->mesDependantes->Contient(this)) autre->mesDependantes->AjouteFin(this);
}

// The list is copied first and the mutex released, because VerrouDeDeux must take both mutexes
// itself to respect the address order. The copy also allows links to be removed while going
// through them.
void CellulePhrase::DetacheDesSources()
{
    std::vector<CellulePhrase*> sources;
    {
        Verrou verrou(monMutex);
        for (Cellule* c = mesSources->Debut; c; c = c->suivant)
            sources.push_back(static_cast<CellulePhrase*>(c->donnee));
    }
    for (CellulePhrase* s : sources) {
        VerrouDeDeux verrous(this, monMutex, s, s->monMutex);
        s->mesDependantes->Enleve(this);
        mesSources->Enleve(s);
    }
}

// Puts the cell back to its state before analysis. Its dependants are not touched;
// ReinitialiseDependantes does that. Tokens are dropped only if the text has changed since they
// were cut, and without `redecoupe` the cell then stays without tokens, with estADecouper still
// set.
void CellulePhrase::Reinitialise(bool redecoupe, Liste* marques)
{
    OublieResultat();
    {
        Verrou verrou(monMutex);
        for (Cellule* c = mesAntecedents->Debut; c; c = c->suivant) delete static_cast<IAntecedentCellule*>(c->donnee);
        mesAntecedents->Vide();
        monTas->Vide();
    }
    DetacheDesSources();
    monMutex.Verrouille();
    // Both flags change under one lock, so PrendsAnalyseeBis cannot see one reset and the other
    // not.
    estAnalysee = false;
    estAnalyseeBis = 0;
    monMutex.Deverrouille();
    if (estADecouper) {
        LibereJetons();
        if (redecoupe) DecoupeEnJetons(marques);
    }
}

// Counterpart of DetacheDesSources for the other direction; the dependants are only unlinked and
// keep their results.
void CellulePhrase::DetacheDesDependantes()
{
    std::vector<CellulePhrase*> dependantes;
    {
        Verrou verrou(monMutex);
        for (Cellule* c = mesDependantes->Debut; c; c = c->suivant)
            dependantes.push_back(static_cast<CellulePhrase*>(c->donnee));
    }
    for (CellulePhrase* d : dependantes) {
        VerrouDeDeux verrous(this, monMutex, d, d->monMutex);
        d->mesSources->Enleve(this);
        mesDependantes->Enleve(d);
    }
}

void CellulePhrase::ReinitialiseDependantes()
{
    std::vector<CellulePhrase*> vues;
    ReinitialiseDependantes(vues);
}

// `vues` collects the cells met and can be passed on to another call, which then skips them. The
// starting cell is noted but not reset. If C relies on B and B on A, a call on A resets C, then B.
void CellulePhrase::ReinitialiseDependantes(std::vector<CellulePhrase*>& vues)
{
    // Depth first, each dependant after its own dependants, with a stack of
    // our own: a long chain of sentences each depending on the one before
    // must not take one call frame per sentence. A cell met again (a
    // dependency loop, or a dependant of two cells) is reset once.
    std::unordered_set<const CellulePhrase*> vue(vues.begin(), vues.end());
    if (!vue.insert(this).second) return;
    vues.push_back(this);
    struct Etape {
        CellulePhrase* cellule;
        std::vector<CellulePhrase*> dependantes;
        std::size_t suivante;
    };
    // A copy is needed because Reinitialise detaches each cell from its sources and so changes
    // these lists during the walk.
    const auto dependantesDe = [](CellulePhrase* cellule) {
        std::vector<CellulePhrase*> dependantes;
        Verrou verrou(cellule->monMutex);
        for (Cellule* c = cellule->mesDependantes->Debut; c; c = c->suivant)
            dependantes.push_back(static_cast<CellulePhrase*>(c->donnee));
        return dependantes;
    };
    std::vector<Etape> pile;
    pile.push_back(Etape{this, dependantesDe(this), 0});
    while (!pile.empty()) {
        Etape& haut = pile.back();
        if (haut.suivante < haut.dependantes.size()) {
            // Read before push_back, which may move the stack and make `haut` invalid.
            CellulePhrase* d = haut.dependantes[haut.suivante++];
            if (!vue.insert(d).second) continue;
            vues.push_back(d);
            pile.push_back(Etape{d, dependantesDe(d), 0});
            continue;
        }
        CellulePhrase* finie = haut.cellule;
        pile.pop_back();
        if (finie != this) finie->Reinitialise(false, nullptr);
    }
}

// ---------------------------------------------------------------------------
// Synchronisation

void CellulePhrase::SignaleAnalyseFinie()
{
    // The flag is set under the same mutex that AttendsAnalyse holds while testing it, so no
    // waiter can miss the wake-up.
    monMutex.Verrouille();
    estAnalysee = true;
    estAnalyseeBis = 1;
    maCondition.ReveilTous();
    monMutex.Deverrouille();
}

void CellulePhrase::ReveilleAttente()
{
    // Under the mutex: a waiter that has tested the stop flag but not yet
    // begun to wait holds the mutex, so this wake-up cannot fall between its
    // test and its wait.
    monMutex.Verrouille();
    maCondition.ReveilTous();
    monMutex.Deverrouille();
}

// The test is repeated after each wake-up, since ReveilleAttente also wakes waiters without an
// analysis being finished. The return may be due to the stop flag, so the caller has to ask
// EstAnalysee before using the result.
void CellulePhrase::AttendsAnalyse()
{
    monMutex.Verrouille();
    while (!estAnalysee && !gArretAnalyse.load(std::memory_order_acquire)) {
        if (ourCrochetAvantAttente) ourCrochetAvantAttente(*this);
        maCondition.Attends(monMutex);
    }
    monMutex.Deverrouille();
}

bool CellulePhrase::EstAnalysee() const
{
    monMutex.Verrouille();
    const bool oui = estAnalysee;
    monMutex.Deverrouille();
    return oui;
}

std::uint8_t CellulePhrase::EstAnalyseeBis() const
{
    monMutex.Verrouille();
    const std::uint8_t valeur = estAnalyseeBis;
    monMutex.Deverrouille();
    return valeur;
}

// Reading and clearing happen under one lock, so when several threads ask, only one receives the
// value set by SignaleAnalyseFinie. `analysee` is read at the same moment and agrees with it.
std::uint8_t CellulePhrase::PrendsAnalyseeBis(bool& analysee)
{
    monMutex.Verrouille();
    const std::uint8_t valeur = estAnalyseeBis;
    estAnalyseeBis = 0;
    analysee = estAnalysee;
    monMutex.Deverrouille();
    return valeur;
}

void CellulePhrase::MetsAnalyseeBis(std::uint8_t valeur)
{
    monMutex.Verrouille();
    estAnalyseeBis = valeur;
    monMutex.Deverrouille();
}
