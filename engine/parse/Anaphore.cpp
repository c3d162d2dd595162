/*
 * Builds the candidates a pronoun may refer to, classifies and orders them, and takes them apart
 * again. Each Anaphore wraps an Antecedent description and, once known, a parse node; the two Cree
 * functions make candidates from a node or from two existing candidates and register them with the
 * current analyser. The Precede functions are comparisons that put the better candidate first.
 * Words can point at anaphores too, so OublieAnaphoresDesMots has to run while the list is still
 * filled, before VideAnaphores deletes what those pointers reach.
 */
#include "engine/parse/Anaphore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexteDirect.h"

// Wraps an existing description; lePossede decides whether the destructor deletes it. The node is
// not set here, so DonneArbre produces it on first demand.
Anaphore::Anaphore(Antecedent* lAntecedent, bool lePossede, std::int32_t laDistance, std::uint8_t lesDetections,
                   std::uint8_t leGenre, std::uint8_t leNombre, std::uint8_t lExclue, std::uint8_t laRejetee,
                   std::uint8_t genreVu, std::uint8_t nombreVu, std::uint8_t laCooccurrence,
                   std::uint8_t leNombreDuPronom, std::uint8_t laMarque)
    : antecedent(lAntecedent),
      distance(laDistance),
      apresDetections(lesDetections),
      regleGenre(leGenre),
      regleNombre(leNombre),
      exclue(lExclue),
      rejetee(laRejetee),
      accordGenreVu(genreVu),
      accordNombreVu(nombreVu),
      cooccurrence(laCooccurrence),
      nombreDuPronom(leNombreDuPronom),
      marqueSupplementaire(laMarque),
      possede(lePossede ? 1 : 0)
{}

// Creates its own description, which is why possede is always 1 here. The node passed in is kept
// as it is, so DonneArbre returns it without making a copy.
Anaphore::Anaphore(std::uint64_t drapeaux, std::uint16_t categorieMot, std::uint32_t noMot, std::uint8_t genre,
                   std::uint8_t nombre, std::uint8_t personne, const char* texteSecond, const char* texte,
                   SArbre* arbre, CellulePhrase* cellule, std::int32_t rangOccurrence)
    : antecedent(new Antecedent(drapeaux, categorieMot, noMot, genre, nombre, personne, texteSecond, texte, arbre,
                                cellule, rangOccurrence)),
      noeud(arbre),
      possede(1)
{}

Anaphore::~Anaphore()
{
    // A borrowed description is left to its owner. The node is not deleted in either case.
    if (possede) delete antecedent;
}

SArbre* Anaphore::DonneArbre()
{
    // This test precedes the cached node, so a special description yields null even when a node
    // was given at construction.
    if (antecedent == nullptr || antecedent->ADrapeau(Antecedent::kSpeciale)) return nullptr;
    if (noeud != nullptr) return noeud;
    // The description's node (the sentence's own, or the copy a cell keeps)
    // copied into the pool of the sentence being analysed: the candidate's
    // node never points into another sentence's pool.
    Analyseur* analyseur = DonneAnalyseurCourant();
    // Nothing is cached on this path, so a later call can still succeed once an analyser with a
    // pool is current.
    if (analyseur == nullptr || analyseur->DonneTas() == nullptr || antecedent->arbre == nullptr) return nullptr;
    // The copy is kept in noeud, so repeated calls return the same leaf instead of filling the
    // pool with duplicates.
    noeud = antecedent->arbre->DupliqueEnFeuille(analyseur->DonneTas(), false);
    return noeud;
}

bool Anaphore::CooccurrenceConnue(bool& trouvee) const
{
    if (cooccurrence == 2) {
        trouvee = true;
        return true;
    }
    if (cooccurrence == 1) trouvee = false;
    return false;
}

void VideAnaphores(Liste* liste)
{
    if (liste == nullptr) return;
    // The payloads go first because they are reached through the cells; between this loop and Vide
    // the cells hold dangling pointers.
    for (Cellule* c = liste->Debut; c; c = c->suivant) delete static_cast<Anaphore*>(c->donnee);
    liste->Vide();
}

// Walks the whole tree and clears a word's anaphore only if it is in the list; a word tied to any
// other anaphore keeps it. The match is by pointer identity.
void OublieAnaphoresDesMots(SArbre* arbre, const Liste& anaphores)
{
    if (arbre == nullptr || anaphores.Grandeur == 0) return;
    if (Mot* w = arbre->DonneNoyau(); w != nullptr && w->DonneAnaphore() != nullptr)
        for (const Cellule* c = anaphores.Debut; c != nullptr; c = c->suivant)
            if (c->donnee == w->DonneAnaphore()) {
                w->AttacheAnaphore(nullptr);
                break;
            }
    const typFils* f = arbre->DonneEntrees();
    for (int i = 0; f != nullptr && i < arbre->DonneNbFils(); ++i) OublieAnaphoresDesMots(f[i].monFils, anaphores);
}

// DetruisAnaphores is VideAnaphores.

void DetermineSorte(Anaphore* candidat, SArbre* pronom)
{
    if (candidat == nullptr) return;
    // Reset first, so a pronoun without a head word, or one that matches no row, leaves sort 0
    // rather than an earlier result.
    candidat->sortePronom = 0;
    const Mot* tete = pronom != nullptr ? pronom->DonneNoyau() : nullptr;
    if (tete == nullptr) return;
    // The first matching row: head word category, then the node's features
    // (0 where the row does not read the feature).
    struct Ligne {
        std::uint16_t categorie;
        std::uint16_t nombre;
        std::uint16_t genre;
        std::uint16_t personne;
        std::uint8_t sorte;
    };
    // Columns are category, number, gender, person, sort. Category 148 with number 1 and gender 2
    // gives 5, while with number 2 it gives 4 whatever the gender. Features are compared for
    // equality, not as bit masks.
    static constexpr Ligne kSortes[] = {
        {148, 1, 1, 0, 6}, {148, 1, 2, 0, 5}, {148, 1, 3, 0, 3}, {148, 2, 0, 0, 4},
        {113, 0, 2, 4, 2}, {113, 0, 1, 4, 1}, {108, 1, 0, 2, 8}, {108, 2, 0, 2, 7},
    };
    const std::uint16_t categorie = tete->DonneCategorie();
    const std::uint16_t nombre = pronom->DonneNombre();
    const std::uint16_t genre = pronom->DonneGenre();
    const std::uint16_t personne = pronom->DonnePersonnes();
    for (const Ligne& l : kSortes) {
        if (l.categorie != categorie) continue;
        if ((l.nombre != 0 && l.nombre != nombre) || (l.genre != 0 && l.genre != genre) ||
            (l.personne != 0 && l.personne != personne))
            continue;
        candidat->sortePronom = l.sorte;
        return;
    }
}

namespace {

// Excluded, rejected, or a description whose base score is negative (bit 36).
bool EstMisDeCote(const Anaphore* a)
{
    constexpr std::uint64_t kScoreNegatif = std::uint64_t{1} << 36;
    return a->exclue != 0 || a->rejetee != 0 || (a->antecedent != nullptr && a->antecedent->ADrapeau(kScoreNegatif));
}

// A candidate without a description counts as position 0, so the comparisons stay defined for it.
std::int64_t PositionDe(const Anaphore* a)
{
    return a->antecedent != nullptr ? static_cast<std::int64_t>(a->antecedent->position) : 0;
}

}  // namespace

// Smaller distance wins. At equal non-zero distance the later position wins; at distance 0 it is
// the position closest to r on either side. With r = 10, position 12 (gap 2) precedes position 7
// (gap 3), while 8 and 12 tie and neither precedes the other.
bool PrecedeParDistance(const Anaphore* x, const Anaphore* y, std::int32_t r)
{
    if (x == nullptr || y == nullptr) return false;
    if (x->distance != y->distance) return x->distance < y->distance;
    const std::int64_t px = PositionDe(x);
    const std::int64_t py = PositionDe(y);
    if (x->distance != 0) return px > py;
    const std::int64_t ecartX = px > r ? px - r : r - px;
    const std::int64_t ecartY = py > r ? py - r : r - py;
    return ecartX < ecartY;
}

bool PrecedeCandidat(const Anaphore* x, const Anaphore* y, std::int32_t r)
{
    if (x == nullptr || y == nullptr) return false;
    const bool xDeCote = EstMisDeCote(x);
    // Being set aside outweighs the score: a kept candidate scoring 1 precedes an excluded one
    // scoring 50. Scores are compared only within the same group.
    if (xDeCote != EstMisDeCote(y)) return !xDeCote;
    if (x->score != y->score) return x->score > y->score;
    return PrecedeParDistance(x, y, r);
}

namespace {

constexpr std::size_t kTailleTexteNoeud = 256;
constexpr char kOctetEmphase = 0x0B;

// A new string of at most kTailleTexteNoeud - 1 bytes of the text: one byte
// a character, but an emphasis byte cut from the letter it announces goes.
char* CopieBornee(const char* texte, std::size_t longueur)
{
    // One byte is reserved for the terminator: a text of 300 bytes is cut to 255.
    std::size_t n = std::min(longueur, kTailleTexteNoeud - 1);
    // Applies only when the text was really cut; a shorter text keeps its last byte whatever it
    // is.
    if (n < longueur && n > 0 && texte[n - 1] == kOctetEmphase) --n;
    char* copie = new char[n + 1];
    if (n > 0) std::memcpy(copie, texte, n);
    copie[n] = 0;
    return copie;
}

}  // namespace

// Returns a new array that the caller must release with delete[], or null without a node or, for
// teteSeule, without a head form. The head form is copied whole, while the node's text is limited
// to 255 bytes.
char* DonneTexteNoeud(SArbre* noeud, CellulePhrase* cellule, std::int32_t* valeur, bool teteSeule)
{
    if (valeur != nullptr) *valeur = 0;
    if (noeud == nullptr) return nullptr;
    char* texte = nullptr;
    if (teteSeule) {
        const Mot* tete = noeud->DonneNoyau();
        const char* forme = tete != nullptr ? tete->DonneForme() : nullptr;
        if (forme == nullptr) return nullptr;
        const std::size_t n = std::strlen(forme);
        texte = new char[n + 1];
        std::memcpy(texte, forme, n + 1);
    } else {
        // The node's words in form code 11, without emphasis: the messages
        // that quote the label put their own around it.
        typContexteDirect contexte;
        contexte.MetsEmphase(false);
        contexte.DesigneMot(noeud).EcrisMotDesigne(11);
        const char* ecrit = contexte.DonneTexte();
        texte = CopieBornee(ecrit, static_cast<std::size_t>(std::max(contexte.DonneLongueur(), 0L)));
    }
    // The count is looked up with the text just built, so it follows the cut form when the text
    // was shortened. Without a cell, valeur stays 0.
    if (valeur != nullptr && cellule != nullptr) *valeur = cellule->CompteOccurrences(texte, noeud->DonneDebut());
    return texte;
}

Anaphore* CreeAnaphoreDeNoeud(SArbre* noeud, CellulePhrase* cellule)
{
    Analyseur* analyseur = DonneAnalyseurCourant();
    const Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (analyseur == nullptr || tete == nullptr) return nullptr;
    constexpr std::uint64_t kDuNoeudCourant = 0x800000000;
    std::int32_t rang = 0;
    // The buffer is released when this function returns, so the pointer handed to the constructor
    // is valid only during the call.
    std::unique_ptr<char[]> texte(DonneTexteNoeud(noeud, cellule, &rang, false));
    auto* anaphore =
        new Anaphore(kDuNoeudCourant, tete->DonneCategorie(), tete->DonneIdentifiant(),
                     static_cast<std::uint8_t>(noeud->DonneGenre()), static_cast<std::uint8_t>(noeud->DonneNombre()),
                     static_cast<std::uint8_t>(noeud->DonnePersonnes()), nullptr, texte.get(), noeud, cellule, rang);
    analyseur->AjouteAnaphore(anaphore);
    return anaphore;
}

Anaphore* CreeAnaphoreCoordonnee(Anaphore* a, Anaphore* b, CellulePhrase* cellule)
{
    Analyseur* analyseur = DonneAnalyseurCourant();
    if (analyseur == nullptr || a == nullptr || b == nullptr || a->antecedent == nullptr || b->antecedent == nullptr)
        return nullptr;
    // Bit 53 together with the bit 35 that kDuNoeudCourant holds; bit 36 is clear, so these flags
    // alone do not set the candidate aside.
    constexpr std::uint64_t kCoordonne = 0x20000800000000;
    const Antecedent& da = *a->antecedent;
    const Antecedent& db = *b->antecedent;
    const std::uint8_t ga = da.DonneGenre();
    const std::uint8_t gb = db.DonneGenre();
    // Genders 2 and 2 give 2, and a 2 paired with a 3 gives 3 in either order; 1 with 2 keeps this
    // default of 1.
    std::uint8_t genre = 1;
    if (ga == 2 && gb == 2)
        genre = 2;
    else if ((ga == 2 && gb == 3) || (ga == 3 && gb == 2))
        genre = 3;
    const char* ta = da.DonneTexte();
    const char* tb = db.DonneTexte();
    const std::string texte = std::string(ta != nullptr ? ta : "") + " et " + (tb != nullptr ? tb : "");
    // Category, word number, person and node come from a alone, so the order of the arguments
    // matters beyond the text. The number is fixed at 2, and the node may be null if a cannot
    // supply one.
    auto* anaphore = new Anaphore(kCoordonne, da.DonneCategorieMot(), da.DonneNoMot(), genre, 2, da.personne,
                                  texte.c_str(), texte.c_str(), a->DonneArbre(), cellule, 0);
    analyseur->AjouteAnaphore(anaphore);
    return anaphore;
}
