/*
 * Treats a list of text pieces as one continuous text, where a position is an offset into the
 * pieces laid end to end. Pieces and their text copies are allocated from monTas. Lookups by
 * position use a kept table of cumulative ends, rebuilt when IndexValide finds it stale, while the
 * other queries walk the list. maGeneration ties the two together: adding or replacing text
 * advances it, and a replacement then corrects the table in place where it can.
 */
#include "connectors/office/TexteMorceaux.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"

namespace {

MorceauTexte* De(const Cellule* c)
{
    return static_cast<MorceauTexte*>(c->donnee);
}

// Pieces are matched by place, not by pointer, so DonneDebutMorceau finds the right start only if
// places are distinct within the list.
bool MemePlace(const MorceauTexte& a, const MorceauTexte& b)
{
    return a.DonneConteneur1() == b.DonneConteneur1() && a.DonneConteneur2() == b.DonneConteneur2() &&
           a.DonneRangee() == b.DonneRangee() && a.DonneColonne() == b.DonneColonne();
}

}  // namespace

MorceauTexte* TexteMorceaux::AjouteMorceau(Liste& liste, int32_t colonne, int32_t rangee, int32_t diapo, int32_t forme,
                                           const char* texte, int32_t longueur)
{
    // A null text or a negative length makes an empty piece, which still gets a valid one-byte
    // buffer.
    const std::size_t n = texte != nullptr ? static_cast<std::size_t>(std::max(longueur, 0)) : 0;
    char* copie = static_cast<char*>(monTas->Alloue(n + 1));
    if (n > 0) std::memcpy(copie, texte, n);
    copie[n] = '\0';
    void* place = monTas->Alloue(sizeof(MorceauTexte));
    auto* morceau = new (place) MorceauTexte(colonne, rangee, static_cast<int32_t>(n), diapo, forme, copie);
    liste.AjouteFin(morceau);
    ++maGeneration;
    return morceau;
}

// Needs a non-null maListe. The list is not walked, so a piece's length changed in place has to
// come with a new maGeneration; the count and both end cells reveal cells added or removed at
// either end.
bool TexteMorceaux::IndexValide() const
{
    return maListeIndexee == maListe && maGenerationIndexee == maGeneration && maGrandeurIndexee == maListe->Grandeur &&
           monDebutIndexe == maListe->Debut && maFinIndexee == maListe->Fin;
}

void TexteMorceaux::Indexe() const
{
    // Sized once for the cells the list counts; a list holding more than
    // it counts still gets them all.
    const auto grandeur = static_cast<std::size_t>(std::max<int32_t>(maListe->Grandeur, 0));
    if (mesFins.size() < grandeur) {
        mesFins.resize(grandeur);
        mesMorceauxIndex.resize(grandeur);
    }
    std::size_t n = 0;
    int32_t fin = 0;
    for (const Cellule* c = maListe->Debut; c != nullptr; c = c->suivant, ++n) {
        MorceauTexte* m = De(c);
        // Pieces of 5, 0 and 3 bytes give the ends 5, 5 and 8, an ascending order the binary
        // search relies on.
        fin += m->DonneLongueur();
        if (n < mesFins.size()) {
            mesFins[n] = fin;
            mesMorceauxIndex[n] = m;
        } else {
            mesFins.push_back(fin);
            mesMorceauxIndex.push_back(m);
        }
    }
    mesFins.resize(n);
    mesMorceauxIndex.resize(n);
    maListeIndexee = maListe;
    maGenerationIndexee = maGeneration;
    maGrandeurIndexee = maListe->Grandeur;
    monDebutIndexe = maListe->Debut;
    maFinIndexee = maListe->Fin;
}

MorceauTexte* TexteMorceaux::DonneMorceau(int32_t pos) const
{
    if (maListe == nullptr) return nullptr;
    if (!IndexValide()) Indexe();
    if (mesFins.empty()) return nullptr;
    // Finds the first end strictly greater than `pos`. With ends 5, 5 and 8, position 4 is in the
    // first piece and position 5 in the third, skipping the empty one; position 8 or more falls
    // back to the last piece.
    const auto i = std::upper_bound(mesFins.begin(), mesFins.end(), pos);
    return i == mesFins.end() ? mesMorceauxIndex.back()
                              : mesMorceauxIndex[static_cast<std::size_t>(i - mesFins.begin())];
}

int32_t TexteMorceaux::DonneDebutMorceau(const MorceauTexte* morceau) const
{
    if (maListe == nullptr) return 0;
    int32_t debut = 0;
    for (const Cellule* c = maListe->Debut; c != nullptr; c = c->suivant) {
        if (morceau != nullptr && MemePlace(*De(c), *morceau)) return debut;
        debut += De(c)->DonneLongueur();
    }
    // A null or unmatched piece gives the total length.
    return debut;
}

int32_t TexteMorceaux::DonneDecalageDansMorceau(int32_t pos) const
{
    const MorceauTexte* morceau = DonneMorceau(pos);
    return morceau != nullptr ? pos - DonneDebutMorceau(morceau) : 0;
}

int32_t TexteMorceaux::DonnePosFinBoite(int32_t pos, int32_t finDocument) const
{
    if (maListe == nullptr) return finDocument;
    int32_t fin = 0;
    for (const Cellule* c = maListe->Debut; c != nullptr; c = c->suivant) {
        fin += De(c)->DonneLongueur();
        // A position on a boundary belongs to the next piece: with lengths 5 and 3, position 5
        // answers 8, not 5.
        if (fin > pos) return fin;
    }
    return finDocument;
}

void TexteMorceaux::DonneTexteSelectionnay(int32_t debut, int32_t fin, UniChaine& texte) const
{
    std::string octets;
    if (maListe != nullptr && fin > debut) {
        octets.reserve(static_cast<std::size_t>(fin - debut));
        int32_t depart = 0;  // the start of the piece in hand
        for (const Cellule* c = maListe->Debut; c != nullptr; c = c->suivant) {
            const MorceauTexte& m = *De(c);
            const int32_t longueur = m.DonneLongueur();
            const int32_t finMorceau = depart + longueur;
            if (finMorceau > debut && longueur > 0) {
                // From debut in the first piece copied, from the start after.
                const int32_t de = octets.empty() ? std::max(debut - depart, 0) : 0;
                // With lengths 5 and 3, the range 3 to 7 copies bytes 3 to 5 of the first piece,
                // then 0 to 2 of the second.
                const int32_t a = std::min(longueur, fin - depart);
                if (a > de) octets.append(m.DonneTexte() + de, static_cast<std::size_t>(a - de));
            }
            if (finMorceau >= fin) break;
            depart = finMorceau;
        }
    }
    std::replace(octets.begin(), octets.end(), '\x0B', '\r');
    texte = UniChaine(octets.c_str(), UniChaine::kCodageMacRoman);
}

void TexteMorceaux::RemplaceDansMorceau(MorceauTexte* morceau, int32_t debut, int32_t fin, int32_t delta,
                                        const char* texte)
{
    if (morceau == nullptr) return;
    const int32_t longueur = morceau->DonneLongueur();
    const char* ancien = morceau->DonneTexte();
    // The offset is measured in whichever piece holds `debut`, so `debut` must lie in `morceau`.
    // The clamps keep the copies inside the old text, and a range running past the piece leaves
    // its neighbours untouched.
    const int32_t o = std::clamp(DonneDecalageDansMorceau(debut), 0, longueur);
    const int32_t suite = std::clamp(o + std::max(fin - debut, 0), o, longueur);
    const std::size_t n = texte != nullptr ? std::strlen(texte) : 0;
    const std::size_t total = static_cast<std::size_t>(o) + n + static_cast<std::size_t>(longueur - suite);
    char* nouveau = static_cast<char*>(monTas->Alloue(total + 1));
    std::memcpy(nouveau, ancien, static_cast<std::size_t>(o));
    if (n > 0) std::memcpy(nouveau + o, texte, n);
    std::memcpy(nouveau + o + n, ancien + suite, static_cast<std::size_t>(longueur - suite));
    nouveau[total] = '\0';
    morceau->MetsTexte(nouveau);
    const int32_t attendu = longueur + delta;
    // The bytes really built decide the length: replacing 3 bytes of 5 by 2 gives 4, so the change
    // is -1 even if `delta` says 0.
    const int32_t change = attendu == static_cast<int32_t>(total) ? delta : static_cast<int32_t>(total) - longueur;
    morceau->AjouteALongueur(change);
    // The kept ends follow the piece when they were the list's: the ends
    // from that piece on move by its change.
    const bool suivies = maListe != nullptr && IndexValide();
    ++maGeneration;
    if (!suivies) return;
    const auto i = std::find(mesMorceauxIndex.begin(), mesMorceauxIndex.end(), morceau);
    // The table keeps its old generation here, so the next lookup rebuilds it.
    if (i == mesMorceauxIndex.end()) return;
    // A change of -1 in the first piece turns the ends 5 and 8 into 4 and 7.
    for (auto k = static_cast<std::size_t>(i - mesMorceauxIndex.begin()); k < mesFins.size(); ++k) mesFins[k] += change;
    maGenerationIndexee = maGeneration;
}

int32_t TexteMorceaux::LongueurTotale() const
{
    if (maListe == nullptr) return 0;
    int32_t total = 0;
    for (const Cellule* c = maListe->Debut; c != nullptr; c = c->suivant) total += De(c)->DonneLongueur();
    return total;
}
