// The insertion a walk foresees (CoutInsertion, InsereEtRetire) against the
// insertion it makes and takes back (PeutInserer, AjouteLettre,
// RetireLettre): the same answer and the same state left, for every
// indicator set, replaced letter, inserted letter, cost and a few candidate
// texts.

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EtatCandidat.h"

namespace {

struct Candidat {
    unsigned char tampon[16];
    EtatCandidat etat;
};

void Prepare(Candidat& c, const char* texte, unsigned char indicateurs, unsigned char lettre, unsigned char cout)
{
    std::memset(c.tampon, 0x5A, sizeof c.tampon);
    c.etat.Place(c.tampon);
    for (const char* p = texte; *p; ++p) *c.etat.maFin++ = static_cast<unsigned char>(*p);
    *c.etat.maFin = 0;
    c.etat.mesIndicateurs = indicateurs;
    c.etat.maLettre = lettre;
    c.etat.monCout = cout;
    c.etat.maSorte = EtatCandidat::kSorteInsertion;
    c.etat.monCoutSauve = 17;
    c.etat.maSorteSauvee = 2;
    c.etat.mesIndicateursSauves = 1;
}

// Every field and every byte of the buffer.
void ExpectMemes(const Candidat& a, const Candidat& b)
{
    EXPECT_EQ(a.etat.maFin - a.etat.monDebut, b.etat.maFin - b.etat.monDebut);
    EXPECT_EQ(a.etat.maLettre, b.etat.maLettre);
    EXPECT_EQ(a.etat.monCout, b.etat.monCout);
    EXPECT_EQ(a.etat.monCoutSauve, b.etat.monCoutSauve);
    EXPECT_EQ(a.etat.monEstCopie, b.etat.monEstCopie);
    EXPECT_EQ(a.etat.mesIndicateurs, b.etat.mesIndicateurs);
    EXPECT_EQ(a.etat.mesIndicateursSauves, b.etat.mesIndicateursSauves);
    EXPECT_EQ(a.etat.maSorte, b.etat.maSorte);
    EXPECT_EQ(a.etat.maSorteSauvee, b.etat.maSorteSauvee);
    EXPECT_EQ(0, std::memcmp(a.tampon, b.tampon, sizeof a.tampon));
}

TEST(EtatCandidatInsertion, PrevoitCeQueFaitLInsertion)
{
    const char* const textes[] = {"", "a", "on", "ost", "pe", "ai", "ou"};
    const unsigned char couts[] = {0, 3, 251, 254, 255};
    const unsigned char lettres[] = {0, 'a', 'e', 'h', 's', 't', 'c', 'n', static_cast<unsigned char>("é"_mr[0]), '!'};
    int acceptees = 0;
    int legeres = 0;
    for (const char* texte : textes) {
        for (int indicateurs = 0; indicateurs < 256; ++indicateurs) {
            for (unsigned char remplacee : lettres) {
                for (unsigned char cout : couts) {
                    for (int l = 0; l < 256; ++l) {
                        const auto lettre = static_cast<char>(l);
                        Candidat vu;
                        Prepare(vu, texte, static_cast<unsigned char>(indicateurs), remplacee, cout);
                        Candidat fait;
                        Prepare(fait, texte, static_cast<unsigned char>(indicateurs), remplacee, cout);
                        const int prevu = vu.etat.CoutInsertion(lettre);
                        const bool legere = vu.etat.InsertionLegere(lettre);
                        const bool lourdeRefusee =
                            EtatCandidat::InsertionLourdeRefusee(lettre, InfoCar(static_cast<char>(remplacee)).plie);
                        const bool insere = fait.etat.PeutInserer(lettre);
                        ASSERT_EQ(prevu >= 0, insere) << texte << " " << indicateurs << " " << l;
                        if (!insere) continue;
                        ++acceptees;
                        if (legere) ++legeres;
                        // The parts agree with the whole.
                        EXPECT_EQ(prevu, legere ? (cout == 255 ? 255 : cout + 1) : vu.etat.CoutInsertionLourde());
                        EXPECT_TRUE(legere || !lourdeRefusee);
                        if (vu.etat.SansInsertionLegere()) {
                            EXPECT_FALSE(legere);
                        }
                        EXPECT_EQ(prevu, fait.etat.monCout);
                        fait.etat.AjouteLettre(nullptr, lettre);
                        fait.etat.RetireLettre();
                        vu.etat.InsereEtRetire();
                        ExpectMemes(vu, fait);
                    }
                }
            }
        }
    }
    // Both kinds of letters were met.
    EXPECT_GT(acceptees, 100000);
    EXPECT_GT(legeres, 10000);
}

// The test of a letter inserted at the full cost, one look-up a byte,
// answers as the character table does: refused when the letter folds like
// the replaced one, or is a character past the digits but '!', for every
// byte and every folded form of the replaced letter.
TEST(EtatCandidatInsertion, LInsertionLourdeRefuseeCommeLaTableDesCaracteres)
{
    int refusees = 0;
    for (int b = 0; b < 256; ++b) {
        const auto lettre = static_cast<char>(b);
        const InfoCarMacRoman& info = InfoCar(lettre);
        for (int plie = 0; plie < 256; ++plie) {
            const auto p = static_cast<unsigned char>(plie);
            const bool attendu = info.plie == p || (info.classe > kClasseChiffre && lettre != '!');
            EXPECT_EQ(EtatCandidat::InsertionLourdeRefusee(lettre, p), attendu) << b << " after " << plie;
            refusees += attendu;
        }
    }
    EXPECT_GT(refusees, 10000);
    EXPECT_LT(refusees, 65536 - 10000);
}

// The letters that may be silent, found in place before the call: the
// others are never silent, after any candidate text, in either language.
TEST(EtatCandidatInsertion, SeulesLesLettresQuiPeuventEtreMuettesLeSont)
{
    const char* const textes[] = {"",   "a",  "s",  "t",  "m",  "n",  "st",  "ct",  "xt",  "in",
                                  "on", "an", "ou", "au", "et", "es", "ant", "ain", "oig", "e"};
    int muettes = 0;
    for (const bool anglais : {false, true}) {
        for (const char* texte : textes) {
            Candidat c;
            c.etat.Place(c.tampon);
            c.etat.Reinitialise(anglais);
            for (const char* p = texte; *p; ++p) c.etat.AjouteLettre(nullptr, *p);
            for (int b = 0; b < 256; ++b) {
                const auto lettre = static_cast<char>(b);
                const bool muette = c.etat.EstLettreMuette(lettre);
                if (!EtatCandidat::PeutEtreMuette(lettre)) {
                    EXPECT_FALSE(muette) << b << " after " << texte;
                }
                muettes += muette;
            }
        }
    }
    EXPECT_GT(muettes, 50);
}

}  // namespace
