#pragma once
// The state of one branch of the approximate lookup of a typed word: the
// candidate spelling built so far (in the search's buffer), its cost, and
// what the last step of the spelling-variant generator allows next.
//
// Texts are Mac Roman. The candidate text starts at monDebut, ends at maFin,
// and is kept NUL-terminated.

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/bytes/TableCarsMacRoman.h"

// In a namespace of its own: the parse has a candidate state of the same
// name (engine/parse/CandidatArbre.h), and two classes of one name in one
// program break the one-definition rule (their inline members share a
// symbol).
namespace recherche_approchee {

// For the test of a letter inserted at the full cost, one look-up a byte:
// the folded form of a byte that may be inserted, or kInsertionRefusee for
// one that never may (a character past the digits but '!'), a value that
// no other byte folds to.
inline constexpr unsigned char kInsertionRefusee = 0xFF;
constexpr std::array<unsigned char, 256> ConstruisPliesInsertion()
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const InfoCarMacRoman& info = kTableCarsMacRoman[static_cast<std::size_t>(b)];
        t[static_cast<std::size_t>(b)] = info.classe > kClasseChiffre && b != '!' ? kInsertionRefusee : info.plie;
    }
    return t;
}
inline constexpr std::array<unsigned char, 256> kPliesInsertion = ConstruisPliesInsertion();
constexpr bool RefusSansAutrePlie()
{
    for (int b = 0; b < 256; ++b)
        if (kTableCarsMacRoman[static_cast<std::size_t>(b)].plie == kInsertionRefusee &&
            kPliesInsertion[static_cast<std::size_t>(b)] != kInsertionRefusee)
            return false;
    return true;
}
static_assert(RefusSansAutrePlie(), "a byte that may be inserted folds to the refusal's value");

class EtatCandidat {
public:
    // Indicator bits of mesIndicateurs.
    enum : uint8_t {
        kPeutInsererH = 0x01,
        kPeutDoubler = 0x02,
        kDebutDeMot = 0x04,
        kFinDeMot = 0x10,
        kFrancais = 0x20,
        kLettreLegereInseree = 0x40,
        kLettreInseree = 0x80,
    };
    // Kinds of the last step (maSorte).
    enum : uint8_t {
        kSorteSuppression = 0,
        kSorteArret = 1,
        kSorteEmission = 2,
        kSorteInsertion = 3,
    };

    // Start and end of the candidate text.
    unsigned char* monDebut = nullptr;
    unsigned char* maFin = nullptr;
    // The consonant that may be doubled, or the letter being replaced.
    unsigned char maLettre = 0;
    unsigned char monCout = 0;
    unsigned char monCoutSauve = 0;
    // The last step copied the typed letter unchanged.
    bool monEstCopie = false;
    unsigned char mesIndicateurs = 0;
    // Bits 0x40 and 0x80 of mesIndicateurs before the last inserted letter,
    // in bits 0 and 1.
    unsigned char mesIndicateursSauves = 0;
    unsigned char maSorte = 0;
    unsigned char maSorteSauvee = 0;

    // Starts an empty candidate text in the search's buffer.
    void Place(unsigned char* tampon)
    {
        monDebut = maFin = tampon;
        *tampon = 0;
    }

    // Clears the cost and the step; keeps the position bits 0x01 to 0x10,
    // sets the French bit to the opposite of `anglais`, clears 0x40 and 0x80.
    void Reinitialise(bool anglais);
    // Saves the insertion bits, the step kind and the cost.
    void Memorise()
    {
        mesIndicateursSauves = static_cast<unsigned char>(mesIndicateurs >> 6);
        maSorteSauvee = maSorte;
        monCoutSauve = monCout;
    }
    // Appends a letter (NUL after it); the new end is stored in *fin (when
    // given) and in maFin; the step kind becomes 0. The buffer must have room
    // for the letter and its NUL.
    void AjouteLettre(unsigned char** fin, char lettre)
    {
        *maFin++ = static_cast<unsigned char>(lettre);
        *maFin = 0;
        if (fin) *fin = maFin;
        maSorte = kSorteSuppression;
    }
    // Undoes the last AjouteLettre with the insertion that preceded it.
    void RetireLettre()
    {
        mesIndicateurs = static_cast<unsigned char>((mesIndicateurs & ~(kLettreLegereInseree | kLettreInseree)) |
                                                    ((mesIndicateursSauves & 3) << 6));
        monCout = monCoutSauve;
        maSorte = maSorteSauvee;
        if (maFin > monDebut) *--maFin = 0;
    }
    // Whether the letter would be silent after the candidate text.
    bool EstLettreMuette(char lettre) const;
    // Whether the letter is one EstLettreMuette may answer yes for (d, e, g,
    // p, s, t, x), whatever the text: made in place, before the call.
    static bool PeutEtreMuette(char lettre)
    {
        constexpr uint32_t kMuettes = 1u << ('d' - 'a') | 1u << ('e' - 'a') | 1u << ('g' - 'a') | 1u << ('p' - 'a') |
                                      1u << ('s' - 'a') | 1u << ('t' - 'a') | 1u << ('x' - 'a');
        const unsigned d = static_cast<unsigned char>(lettre) - static_cast<unsigned>('a');
        return d < 26 && ((kMuettes >> d) & 1) != 0;
    }
    // Whether the letter may be inserted here; on success the state was
    // saved and the cost raised (1 for a cheap letter, else 4, or 5 at the
    // start of the word). Called for every child letter of a trie node where
    // a letter may be inserted, so kept inline.
    bool PeutInserer(char lettre)
    {
        if (InsertionLegere(lettre)) {
            const bool doublement = (mesIndicateurs & kPeutDoubler) && static_cast<unsigned char>(lettre) == maLettre;
            Memorise();
            if (!doublement) mesIndicateurs |= kLettreLegereInseree | kLettreInseree;
            monCout = AjouteCout(monCout, 1);
            return true;
        }
        if (InsertionLourdeRefusee(lettre, InfoCar(static_cast<char>(maLettre)).plie)) return false;
        const int cout = CoutInsertionLourde();
        Memorise();
        monCout = cout;
        mesIndicateurs |= kLettreInseree;
        return true;
    }

    // The cost the candidate would have once PeutInserer(lettre) succeeded,
    // or -1 when it would fail; nothing changes. A walk whose insertion
    // would at once be past its threshold asks this instead of inserting and
    // taking the letter back: in parts, the cheap letters (InsertionLegere,
    // cost + 1) and the others (refused by InsertionLourdeRefusee, else at
    // CoutInsertionLourde), whose cost is the same for every letter.
    int CoutInsertion(char lettre) const
    {
        if (InsertionLegere(lettre)) return AjouteCout(monCout, 1);
        if (InsertionLourdeRefusee(lettre, InfoCar(static_cast<char>(maLettre)).plie)) return -1;
        return CoutInsertionLourde();
    }
    [[gnu::always_inline]] bool InsertionLegere(char lettre) const
    {
        const unsigned char f = mesIndicateurs;
        const bool doublement = (f & kPeutDoubler) && static_cast<unsigned char>(lettre) == maLettre;
        return doublement || ((f & kPeutInsererH) && lettre == 'h') ||
               ((f & kFinDeMot) &&
                ((lettre == 's' && (f & kFrancais)) ||
                 (!(f & kLettreLegereInseree) && PeutEtreMuette(lettre) && EstLettreMuette(lettre))));
    }
    // Whether no cheap letter can be inserted (InsertionLegere false for
    // every letter).
    bool SansInsertionLegere() const { return (mesIndicateurs & (kPeutDoubler | kPeutInsererH | kFinDeMot)) == 0; }
    // plieLettre: the folded form of maLettre.
    [[gnu::always_inline]] static bool InsertionLourdeRefusee(char lettre, unsigned char plieLettre)
    {
        // (The letter folds like the one replaced, or may never be
        // inserted.)
        const unsigned char plie = kPliesInsertion[static_cast<unsigned char>(lettre)];
        return plie == plieLettre || plie == kInsertionRefusee;
    }
    int CoutInsertionLourde() const { return AjouteCout(monCout, (mesIndicateurs & kDebutDeMot) ? 5 : 4); }
    // What PeutInserer(lettre), AjouteLettre and RetireLettre leave behind,
    // one after the other, for a letter that CoutInsertion accepts: the
    // state saved, and the NUL written after the letter taken back. The
    // buffer must have room for the letter and its NUL.
    void InsereEtRetire()
    {
        Memorise();
        maFin[1] = 0;
    }

    // Length of the candidate text.
    int DonneLongueur() const { return static_cast<int>(maFin - monDebut); }

private:
    static unsigned char AjouteCout(unsigned char cout, int n)
    {
        const int somme = cout + n;
        return static_cast<unsigned char>(somme > 255 ? 255 : somme);
    }
};

}  // namespace recherche_approchee

using recherche_approchee::EtatCandidat;
