// Character classes of UTF-16 units: the built-in data and every query.

#include "base/text/UniCaractere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/text/DonneesCaracteres.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

namespace {

using U = UniCaractere;

std::vector<unsigned short> Vecteur(const bdx::ListeT<unsigned short>& liste)
{
    std::vector<unsigned short> v;
    for (unsigned long i = 0; i < liste.DonneTaille(); ++i) v.push_back(liste[i]);
    return v;
}

// Whether the built-in data has a record for the unit: every record maps to
// a lower case (itself at least), a unit without data maps to U+0000.
bool AUnEnregistrement(unsigned short c)
{
    // U+0000 needs its own case: it lowers to itself, so its result 0 would look like a unit
    // without data.
    return c == 0 || U::Minuscule(c) != 0;
}

// --- The built-in data block ---------------------------------------------------

TEST(UniCaractereDonnees, CompteLesEnregistrementsClesEtSeparateurs)
{
    // The const_cast serves the constructor, which borrows the bytes as char*. The test then just
    // reads, so the constant block is not written. Reading is sequential: records, then the
    // equivalence table, then the separators, and each part begins where the one before left the
    // cursor.
    bdx::TamponMemoire flux(const_cast<char*>(reinterpret_cast<const char*>(kDonneesCaracteres)),
                            static_cast<long>(kTailleDonneesCaracteres));
    uint64_t nbEnregistrements = 0;
    ASSERT_TRUE(bdx::LisEntierCompact(flux, nbEnregistrements));
    EXPECT_EQ(nbEnregistrements, 15915u);
    long precedente = -1;
    for (uint64_t i = 0; i < nbEnregistrements; ++i) {
        unsigned char o[9];
        ASSERT_EQ(flux.Donne(9, o), 9u);
        // The unit is stored low byte first: bytes 0x30 and 0x01 give 0x30 | 0x0100 = 0x0130.
        const long unite = o[0] | o[1] << 8;
        EXPECT_GT(unite, precedente) << "records in ascending order";
        EXPECT_NE(o[8], 0) << "every record has a category";
        precedente = unite;
    }

    // After Lis, DonneTaille answers the stored 2,984, not the 113 given here. The load 2,385 /
    // 2,984 is about 0.799, just under the factor of 0.8.
    bdx::TableHache<unsigned short, EquivalencesCaractere> table(113, 0.8f);
    table.Lis(flux);
    EXPECT_EQ(table.DonneNbElements(), 2385u);
    EXPECT_EQ(table.DonneTaille(), 2984u);
    EXPECT_FLOAT_EQ(table.DonneFacteurDeChargement(), 0.8f);

    uint64_t nbSeparateurs = 0;
    ASSERT_TRUE(bdx::LisEntierCompact(flux, nbSeparateurs));
    EXPECT_EQ(nbSeparateurs, 66u);
    // Each separator takes two bytes, so 66 of them fill 132 bytes, which must end exactly at the
    // end of the block with nothing left over.
    EXPECT_EQ(flux.DonnePosition() + 2 * static_cast<long>(nbSeparateurs), static_cast<long>(kTailleDonneesCaracteres));
}

TEST(UniCaractereDonnees, InstanceChargeeCorrespondAuBloc)
{
    int nbEnregistrements = 0;
    int nbSeparateurs = 0;
    // The counter is wider than a unit; a 16-bit one would wrap from 0xFFFF to 0 and the loop
    // would not end.
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        const auto u = static_cast<unsigned short>(c);
        if (!AUnEnregistrement(u)) continue;
        ++nbEnregistrements;
        if (U::EstSeparateurDeMots(u)) ++nbSeparateurs;
    }
    EXPECT_EQ(nbEnregistrements, 15915);
    EXPECT_EQ(nbSeparateurs, 66);

    // The separator list: every unit with a record that separates words,
    // ascending.
    const std::vector<unsigned short> separateurs = Vecteur(U::DonneCarsSeparateurMots());
    ASSERT_EQ(separateurs.size(), 66u);
    for (size_t i = 0; i < separateurs.size(); ++i) {
        EXPECT_TRUE(U::EstSeparateurDeMots(separateurs[i])) << separateurs[i];
        EXPECT_TRUE(AUnEnregistrement(separateurs[i])) << separateurs[i];
        if (i > 0) {
            EXPECT_LT(separateurs[i - 1], separateurs[i]);
        }
    }
    // The Mongolian vowel separator was a space in Unicode 6.0.
    EXPECT_TRUE(U::EstBlanc(0x180E));
}

// Ranges keep records for their first and last code points of Unicode 6.0
// only; the units in between, and the units unassigned in 6.0, have none.
TEST(UniCaractereDonnees, PlagesEtUnitesSansDonnees)
{
    // The ends of a range answer as letters, but an ideograph inside it, such as U+4E01, does not.
    // Callers cannot read a false here as proof that the unit is no letter.
    struct Cas {
        unsigned short c;
        bool alpha;
    } cas[] = {
        {0x4E00, true},  {0x4E01, false}, {0x9FCB, true},  {0x9FCC, false}, {0x3400, true},
        {0x4DB5, true},  {0x4DB6, false}, {0xAC00, true},  {0xAC01, false}, {0xD7A3, true},
        {0xFFFE, false}, {0xFFFF, false}, {0xA7AA, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(U::EstAlpha(k.c), k.alpha) << std::hex << k.c;
    // Without data the mappings return 0, not the unit itself, so a caller must check for 0 before
    // it puts the result into a text.
    EXPECT_EQ(U::Minuscule(0x4E01), 0);
    EXPECT_EQ(U::Majuscule(0x4E01), 0);
    EXPECT_EQ(U::SansAccent(0x4E01), 0);
    EXPECT_EQ(U::Minuscule(0xFFFF), 0);
    EXPECT_EQ(U::Minuscule(0x4E00), 0x4E00);
    EXPECT_EQ(U::SansAccent(0xAC00), 0xAC00);
}

// --- Property queries ------------------------------------------------------------

TEST(UniCaractereProprietes, CasseEtFormeSansAccent)
{
    struct Cas {
        unsigned short c, minuscule, majuscule, sansAccent;
    } cas[] = {
        {'A', 'a', 'A', 'A'},
        {'a', 'a', 'A', 'a'},
        {0x00E9, 0x00E9, 0x00C9, 'e'},     // é
        {0x00C9, 0x00E9, 0x00C9, 'E'},     // É
        {0x0130, 0x0069, 0x0130, 'I'},     // İ lowers to i
        {0x0131, 0x0131, 0x0049, 0x0131},  // ı uppers to I
        {0x00DF, 0x00DF, 0x00DF, 0x00DF},  // ß has no simple upper case
        {0x01D5, 0x01D6, 0x01D5, 0x00DC},  // Ǖ: one level only, Ü
        {0x00A0, 0x00A0, 0x00A0, 0x0020},  // no-break space: compatibility form
        {0x0153, 0x0153, 0x0152, 0x0153},  // œ
        {0x10D0, 0x10D0, 0x10D0, 0x10D0},  // Georgian: no capitals in 6.0
        {0x13A0, 0x13A0, 0x13A0, 0x13A0},  // Cherokee: no small letters in 6.0
        {0x0266, 0x0266, 0x0266, 0x0266},  // its capital came after 6.0
        {0x0265, 0x0265, 0xA78D, 0x0265},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(U::Minuscule(k.c), k.minuscule) << std::hex << k.c;
        EXPECT_EQ(U::Majuscule(k.c), k.majuscule) << std::hex << k.c;
        EXPECT_EQ(U::SansAccent(k.c), k.sansAccent) << std::hex << k.c;
    }
}

TEST(UniCaractereProprietes, Categories)
{
    // The columns are not sums of each other. 0x00B2 is alphanumeric although it is neither a
    // letter nor a digit, and 0x01C5 is a letter of neither case. A row of false throughout, such
    // as the plus sign, belongs to none of these seven classes.
    struct Cas {
        unsigned short c;
        bool majuscule, minuscule, alpha, chiffre, alphaNum, ponctuation, blanc;
    } cas[] = {
        {'A', true, false, true, false, true, false, false},
        {0x00E9, false, true, true, false, true, false, false},
        {'7', false, false, false, true, true, false, false},
        {0x00B2, false, false, false, false, true, false, false},  // ² : No
        {0x2167, false, false, false, false, true, false, false},  // Ⅷ : Nl
        {',', false, false, false, false, false, true, false},
        {0x00AB, false, false, false, false, false, true, false},  // «
        {'-', false, false, false, false, false, true, false},
        {'+', false, false, false, false, false, false, false},
        {' ', false, false, false, false, false, false, true},
        {0x00A0, false, false, false, false, false, false, true},
        {0x2009, false, false, false, false, false, false, true},
        {'\n', false, false, false, false, false, false, true},
        {0x000C, false, false, false, false, false, false, true},
        {0x2028, false, false, false, false, false, false, false},  // Zl is no blank
        {0x01C5, false, false, true, false, true, false, false},    // ǅ : Lt
        {0x02B0, false, false, true, false, true, false, false},    // ʰ : Lm
        {0x10D0, false, false, true, false, true, false, false},    // Georgian: Lo in 6.0
        {0x13A0, false, false, true, false, true, false, false},    // Cherokee: Lo in 6.0
        {0x0301, false, false, false, false, false, false, false},  // combining acute
        // Units whose category a later version of the database changed.
        {0x00AA, false, true, true, false, true, false, false},     // ª : Ll in 6.0
        {0x00BA, false, true, true, false, true, false, false},     // º : Ll in 6.0
        {0x1D62, false, true, true, false, true, false, false},     // subscript i: Ll in 6.0
        {0x00A7, false, false, false, false, false, false, false},  // § : So in 6.0
        {0x00B6, false, false, false, false, false, false, false},  // ¶ : So in 6.0
        {0x0F14, false, false, false, false, false, false, false},  // So in 6.0
        {0x3248, false, false, false, false, false, false, false},  // So in 6.0
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(U::EstMajuscule(k.c), k.majuscule) << std::hex << k.c;
        EXPECT_EQ(U::EstMinuscule(k.c), k.minuscule) << std::hex << k.c;
        EXPECT_EQ(U::EstAlpha(k.c), k.alpha) << std::hex << k.c;
        EXPECT_EQ(U::EstChiffre(k.c), k.chiffre) << std::hex << k.c;
        EXPECT_EQ(U::EstAlphaNumerique(k.c), k.alphaNum) << std::hex << k.c;
        EXPECT_EQ(U::EstPonctuation(k.c), k.ponctuation) << std::hex << k.c;
        EXPECT_EQ(U::EstBlanc(k.c), k.blanc) << std::hex << k.c;
    }
}

TEST(UniCaractereProprietes, VoyellesEtConsonnes)
{
    // The three answers overlap: h is a consonant and also passes EstVoyelleOuH. Consonant is not
    // the opposite of vowel either, since '1' and a unit without data are neither. Y and accented
    // vowels count as vowels, whereas œ and æ count as consonants.
    struct Cas {
        unsigned short c;
        bool voyelle, voyelleOuH, consonne;
    } cas[] = {
        {'a', true, true, false},     {'Y', true, true, false},      {0x00C9, true, true, false},  // É
        {0x00FF, true, true, false},                                                               // ÿ
        {0x0153, false, false, true},                                                              // œ
        {0x00E6, false, false, true},                                                              // æ
        {'h', false, true, true},     {'H', false, true, true},      {'b', false, false, true},
        {0x00E7, false, false, true},  // ç
        {'1', false, false, false},   {0x4E01, false, false, false},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(U::EstVoyelle(k.c), k.voyelle) << std::hex << k.c;
        EXPECT_EQ(U::EstVoyelleOuH(k.c), k.voyelleOuH) << std::hex << k.c;
        EXPECT_EQ(U::EstConsonne(k.c), k.consonne) << std::hex << k.c;
    }
}

TEST(UniCaractereProprietes, PonctuationBlancsEtSeparateurs)
{
    for (unsigned short c :
         {u'!',      u'"',      u'(', u')',      u',',      u'.',      u':',      u';',      u'?',
          u'[',      u']',      u'{', u'}',      u'\u00AB', u'\u00BB', u'\u201A', u'\u201C', u'\u201D',
          u'\u201E', u'\u2026', u' ', u'\u00A0', u'\u3000', u'\r',     u'\n'}) {
        EXPECT_TRUE(U::EstPonctuationOuBlanc(c)) << std::hex << c;
        EXPECT_TRUE(U::EstSeparateurDeMots(c)) << std::hex << c;
    }
    // EstPonctuationOuBlanc is narrower than EstPonctuation or EstBlanc: the Categories test
    // expects '-' to be punctuation, yet here it must answer false. Replacing it by the two
    // simpler queries would change the result for such units.
    for (unsigned short c : {u'\'', u'`', u'\u00B4', u'\u2018', u'\u2019', u'-', u'<', u'>', u'&', u'+', u'=', u'/',
                             u'\u2011', u'\uFF0D'}) {
        EXPECT_FALSE(U::EstPonctuationOuBlanc(c)) << std::hex << c;
        EXPECT_TRUE(U::EstSeparateurDeMots(c)) << std::hex << c;
    }
    // The em dash, en dash and soft hyphen do not break words, nor does U+2028, although it stands
    // in the line-end set. U+4E01 has no data and answers false too.
    for (unsigned short c :
         {u'a', u'1', u'*', u'_', u'@', u'#', u'\u2014', u'\u2013', u'\u00AD', u'\u2028', u'\u4E01'}) {
        EXPECT_FALSE(U::EstSeparateurDeMots(c)) << std::hex << c;
    }
}

TEST(UniCaractereProprietes, NormaliseBlancsEtPonct)
{
    // Apostrophes become 0x0027, blanks a plain space, and the hyphens and dashes listed with '-'
    // become that; the em dash and en dash stay. U+4E01 comes back unchanged, unlike in Minuscule,
    // which answers 0 for a unit without data.
    struct Cas {
        unsigned short c, attendu;
    } cas[] = {
        {0x2019, 0x0027}, {0x0060, 0x0027}, {0x00B4, 0x0027}, {0x0027, 0x0027}, {0x2009, 0x0020}, {0x00A0, 0x0020},
        {'\n', 0x0020},   {0x3000, 0x0020}, {0x2015, '-'},    {0x2212, '-'},    {0x2011, '-'},    {0xFE32, '-'},
        {0x2014, 0x2014}, {0x2013, 0x2013}, {'a', 'a'},       {0x4E01, 0x4E01},
    };
    for (const Cas& k : cas) EXPECT_EQ(U::NormaliseBlancsEtPonct(k.c), k.attendu) << std::hex << k.c;
}

// --- Equivalent characters --------------------------------------------------------

TEST(UniCaractereEquivalences, CassesEquivalentes)
{
    struct Cas {
        unsigned short c;
        std::vector<unsigned short> attendu;
    } cas[] = {
        {'A', {'a'}},
        {'a', {'A'}},
        {'e', {'E'}},
        {'E', {'e'}},
        {0x0130, {'i', 'I'}},  // İ
        {'i', {'I', 0x0130}},
        {'I', {'i', 0x0130}},
        {0x00C9, {0x00E9}},  // É
        {'1', {}},
        {0x00DF, {0x1E9E}},  // ß: the capital ẞ lowers to it
        {0x1E9E, {0x00DF}},
        {0x4E01, {}},
    };
    for (const Cas& k : cas) EXPECT_EQ(Vecteur(U::DonneCarsCassesEquivalentes(k.c)), k.attendu) << std::hex << k.c;
}

TEST(UniCaractereEquivalences, AccentsEquivalents)
{
    const std::vector<unsigned short> e = Vecteur(U::DonneCarsAccentsEquivalents('e'));
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(std::vector<unsigned short>(e.begin(), e.begin() + 4),
              (std::vector<unsigned short>{0x00E8, 0x00E9, 0x00EA, 0x00EB}));
    for (size_t i = 1; i < e.size(); ++i) EXPECT_LT(e[i - 1], e[i]);

    const std::vector<unsigned short> eAigu = Vecteur(U::DonneCarsAccentsEquivalents(0x00E9));
    ASSERT_FALSE(eAigu.empty());
    EXPECT_EQ(eAigu.front(), 0x00E8);
    EXPECT_EQ(eAigu.back(), 'e');
    // The lists have equal length because é swaps itself for e: with n accented forms, e gets
    // those n, and é gets the other n - 1 plus e.
    EXPECT_EQ(eAigu.size(), e.size());
    for (unsigned short c : eAigu) EXPECT_NE(c, 0x00E9);

    const std::vector<unsigned short> eMaj = Vecteur(U::DonneCarsAccentsEquivalents(0x00C9));
    ASSERT_FALSE(eMaj.empty());
    EXPECT_EQ(eMaj.front(), 0x00C8);
    EXPECT_EQ(eMaj.back(), 'E');

    // Ǖ: its unaccented form is Ü, whose own variants it joins.
    const std::vector<unsigned short> u = Vecteur(U::DonneCarsAccentsEquivalents(0x01D5));
    ASSERT_FALSE(u.empty());
    EXPECT_EQ(u.back(), 0x00DC);

    // A unit that is its own unaccented form gets the others, without itself.
    const std::vector<unsigned short> un = Vecteur(U::DonneCarsAccentsEquivalents('1'));
    EXPECT_NE(std::find(un.begin(), un.end(), 0x00B9), un.end());  // ¹
    EXPECT_EQ(std::find(un.begin(), un.end(), '1'), un.end());
    // A unit without data has no equivalent (not even U+0000).
    EXPECT_TRUE(Vecteur(U::DonneCarsAccentsEquivalents(0x4E01)).empty());
    EXPECT_TRUE(Vecteur(U::DonneCarsAccentsEquivalents(0xFFFF)).empty());
}

TEST(UniCaractereEquivalences, VariantesAccentsBaseEnTete)
{
    // The unaccented letter first, then the others ascending, the unit itself left out.
    const std::vector<unsigned short> eAigu = Vecteur(U::DonneVariantesAccents(0x00E9));
    // DonneCarsAccentsEquivalents puts the base last; here it comes first, and the accented forms
    // keep their order.
    ASSERT_GE(eAigu.size(), 4u);
    EXPECT_EQ(std::vector<unsigned short>(eAigu.begin(), eAigu.begin() + 4),
              (std::vector<unsigned short>{'e', 0x00E8, 0x00EA, 0x00EB}));
    for (size_t i = 2; i < eAigu.size(); ++i) EXPECT_LT(eAigu[i - 1], eAigu[i]);
    EXPECT_EQ(std::count(eAigu.begin(), eAigu.end(), 0x00E9), 0);

    // e is its own base and is left out as the unit asked for, so the list opens directly with è.
    const std::vector<unsigned short> e = Vecteur(U::DonneVariantesAccents('e'));
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(std::vector<unsigned short>(e.begin(), e.begin() + 4),
              (std::vector<unsigned short>{0x00E8, 0x00E9, 0x00EA, 0x00EB}));
    EXPECT_EQ(std::count(e.begin(), e.end(), 'e'), 0);
    EXPECT_EQ(eAigu.size(), e.size());

    const std::vector<unsigned short> eMaj = Vecteur(U::DonneVariantesAccents(0x00C9));
    ASSERT_FALSE(eMaj.empty());
    EXPECT_EQ(eMaj.front(), 'E');
    EXPECT_EQ(std::count(eMaj.begin(), eMaj.end(), 0x00C9), 0);

    // No variant: a unit whose unaccented form has none (œ, Œ), a unit
    // without data.
    EXPECT_TRUE(Vecteur(U::DonneVariantesAccents(0x0153)).empty());
    EXPECT_TRUE(Vecteur(U::DonneVariantesAccents(0x0152)).empty());
    EXPECT_TRUE(Vecteur(U::DonneVariantesAccents(0x4E01)).empty());
    EXPECT_TRUE(Vecteur(U::DonneVariantesAccents(0xFFFF)).empty());
}

TEST(UniCaractereEquivalences, VariantesCasse)
{
    struct Cas {
        unsigned short c;
        std::vector<unsigned short> attendu;
    } cas[] = {
        {'e', {'E'}},
        {'E', {'e'}},
        {0x00E9, {0x00C9}},  // é
        {0x00C9, {0x00E9}},
        {'i', {0x0130, 'I'}},  // the other-case unit I: its variants, then I itself
        {'I', {0x0130, 'i'}},
        {0x00DF, {0x1E9E}},  // ß
        {'1', {}},
        {' ', {}},
        {0xFFFF, {}},
    };
    for (const Cas& k : cas) EXPECT_EQ(Vecteur(U::DonneVariantesCasse(k.c)), k.attendu) << std::hex << k.c;
}

// --- Predicates without tables --------------------------------------------------

TEST(UniCaracterePredicats, TiretsTraitsDUnionEtFinsDeLigne)
{
    // The em dash and en dash answer false, as they are themselves replacements; members of the
    // two dash sets such as 0x2015 and 0x2212 answer true.
    EXPECT_FALSE(U::EstTiret(0x2014));
    EXPECT_FALSE(U::EstTiret(0x2013));
    EXPECT_TRUE(U::EstTiret(0x2212));
    EXPECT_TRUE(U::EstTiret(0x2015));
    EXPECT_FALSE(U::EstTiret('-'));
    EXPECT_FALSE(U::EstTiretOuTDU(0x00AD));
    EXPECT_TRUE(U::EstTiretOuTDU('-'));
    EXPECT_TRUE(U::EstTiretOuTDU(0x2011));
    EXPECT_TRUE(U::EstTiretOuTDU(0xFE58));
    // The ASCII hyphen passes although sTraitsDUnion does not contain it, so EstTDU is more than a
    // lookup in that set.
    EXPECT_TRUE(U::EstTDU('-'));
    EXPECT_TRUE(U::EstTDU(0x30FB));
    EXPECT_FALSE(U::EstTDU(0x2212));

    // The low bytes of these two units are 0x0C and 0x0A, both line ends; a comparison on a
    // truncated value would wrongly accept them.
    EXPECT_FALSE(U::EstReturn(0x010C));
    EXPECT_FALSE(U::EstReturn(0x010A));
    for (unsigned short c : {0x0A, 0x0B, 0x0D, 0x11, 0x0C, 0x0E}) EXPECT_TRUE(U::EstReturn(c)) << c;
    // 0x0085 belongs to sFinsDeLigne, yet EstReturn does not accept it, so the two notions of line
    // end are not interchangeable.
    EXPECT_FALSE(U::EstReturn(0x0085));
    EXPECT_TRUE(U::EstSaut(0x0C));
    EXPECT_TRUE(U::EstSaut(0x0E));
    EXPECT_FALSE(U::EstSaut(0x0D));
}

TEST(UniCaracterePredicats, LigaturesApostrophesDelimiteurs)
{
    for (unsigned short c : {0x0152, 0x0153, 0x00C6, 0x00E6, 0x00DF}) EXPECT_TRUE(U::EstLigature(c)) << std::hex << c;
    EXPECT_FALSE(U::EstLigature('o'));
    EXPECT_FALSE(U::EstLigature(0xFB01));  // ﬁ is not one of the five
    for (unsigned short c : {0x0027, 0x0060, 0x00B4, 0x2018, 0x2019}) EXPECT_TRUE(U::EstApostrophe(c)) << std::hex << c;
    EXPECT_FALSE(U::EstApostrophe(0x201B));
    for (unsigned short c : {u'!', u'.', u';', u'?', u'\u2026'})
        EXPECT_TRUE(U::EstDelimiteurStrict(c)) << std::hex << c;
    EXPECT_FALSE(U::EstDelimiteurStrict(':'));
    EXPECT_FALSE(U::EstDelimiteurStrict(','));
}

TEST(UniCaracterePredicats, DecompositionLigature)
{
    // capacite counts units, the closing 0 included: two letters and the 0 need 3, and a capacity
    // of 2 leaves the letters unterminated. A unit that is no ligature writes nothing, not even a
    // 0, so a caller must test the unit or prepare the array first.
    struct Cas {
        unsigned short c;
        unsigned int capacite;
        std::vector<unsigned short> attendu;  // the 4-unit array after the call
    } cas[] = {
        {0x00DF, 3, {'s', 'z', 0, 0xAAAA}},
        {0x0152, 4, {'O', 'E', 0, 0xAAAA}},
        {0x0153, 3, {'o', 'e', 0, 0xAAAA}},
        {0x00C6, 3, {'A', 'E', 0, 0xAAAA}},
        {0x00E6, 3, {'a', 'e', 0, 0xAAAA}},
        {0x00DF, 2, {'s', 'z', 0xAAAA, 0xAAAA}},  // no room for the 0 unit
        {0x00DF, 1, {'s', 0xAAAA, 0xAAAA, 0xAAAA}},
        {0x00DF, 0, {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA}},  // nothing outside the array
        {'o', 3, {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA}},
    };
    for (const Cas& k : cas) {
        std::vector<unsigned short> sortie(4, 0xAAAA);
        U::DecompositionLigature(k.c, sortie.data(), k.capacite);
        EXPECT_EQ(sortie, k.attendu) << std::hex << k.c << " " << k.capacite;
    }
    U::DecompositionLigature(0x00DF, nullptr, 3);  // no effect
}

// --- Life of the tables and rejected data blocks -------------------------------

TEST(UniCaractereTables, LibereEtReconstruit)
{
    U::InitialiseLesTables();
    U::InitialiseLesTables();
    EXPECT_EQ(U::Minuscule('A'), 'a');
    U::LibereLesTables();
    EXPECT_EQ(U::Minuscule('A'), 'a');  // built again on first use
    EXPECT_EQ(U::DonneCarsSeparateurMots().DonneTaille(), 66u);
}

TEST(UniCaractereTables, PremiereUtilisationDepuisPlusieursFils)
{
    // Frees tables left by earlier tests in the process, so that the eight threads meet on the
    // first use.
    U::LibereLesTables();
    std::atomic<int> erreurs{0};
    std::vector<std::thread> fils;
    for (int f = 0; f < 8; ++f) {
        fils.emplace_back([&erreurs] {
            for (unsigned c = 0; c < 0x300; ++c) {
                const auto u = static_cast<unsigned short>(c);
                // Threads count errors in the atomic; the single assertion runs after the joins.
                // An upper-case unit in this range that lowers to itself would point to half-built
                // data.
                if (U::EstMajuscule(u) && U::Minuscule(u) == u) ++erreurs;
            }
            if (U::Minuscule(0x0130) != 'i' || U::DonneCarsCassesEquivalentes('A').DonneTaille() != 1) ++erreurs;
        });
    }
    for (std::thread& t : fils) t.join();
    EXPECT_EQ(erreurs.load(), 0);
}

// Converts to UTF-8 so that the accented messages can be compared with the literals. The result is
// a std::string and does not depend on the exception's lifetime.
std::string Detail(const bdx::exceptions::Exception& e)
{
    return e.Explication().PreteCString(UniChaine::kCodageUTF8);
}

// A block with no record and an equivalence table whose header is given.
std::vector<unsigned char> BlocAvecEntete(uint16_t version, uint16_t largeurInfos, float facteur)
{
    std::vector<unsigned char> bloc = {0x80};  // 0 records
    // Low byte first: version 100 becomes 0x64, 0x00.
    auto ecris16 = [&](uint16_t v) {
        bloc.push_back(static_cast<unsigned char>(v));
        bloc.push_back(static_cast<unsigned char>(v >> 8));
    };
    ecris16(version);
    // The fields follow the order in which they are read: record count, version, width of the
    // counts, width of the infos, slots, elements, load factor, separator count. That makes 14
    // bytes, and the stated count width of 1 has to match the two single-byte counts.
    ecris16(1);  // counts on 1 byte
    ecris16(largeurInfos);
    bloc.push_back(0);  // slots
    bloc.push_back(0);  // elements
    uint32_t bits;
    // Copies the bits of the float unchanged; the shifts then emit them low byte first whatever
    // the byte order of the machine, so 0.8f gives CD CC 4C 3F.
    std::memcpy(&bits, &facteur, 4);
    for (int i = 0; i < 4; ++i) bloc.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    bloc.push_back(0x80);  // no separator
    return bloc;
}

// The lengths tried at the end reach different parts of the block: 143,245 lies beyond the 15,915
// x 9 = 143,235 bytes of records, and the last one drops just the final byte.
TEST(UniCaractereTables, BlocsRejetes)
{
    // Each row spoils one field of a header that is otherwise valid (100, 1, 0.8), so the message
    // can be tied to that field. The load factor 1.0 is refused: the upper bound is excluded.
    struct Cas {
        std::vector<unsigned char> bloc;
        const char* detail;
    } cas[] = {
        {BlocAvecEntete(99, 1, 0.8f), "Version non gérée"},
        {BlocAvecEntete(100, 2, 0.8f), "Le nombre d'octets pour les infos est incorrect"},
        {BlocAvecEntete(100, 1, 1.0f), "Le facteur de chargement doit être entre 0 et 1"},
    };
    for (const Cas& k : cas) {
        // A try block instead of EXPECT_THROW, because the message is checked too. Reaching
        // ADD_FAILURE means that the block was accepted.
        try {
            UniCaractere instance(k.bloc.data(), k.bloc.size());
            ADD_FAILURE() << k.detail;
        } catch (const bdx::exceptions::TableNonValide& e) {
            EXPECT_EQ(Detail(e), k.detail);
        }
    }
    // A valid header gives a usable instance.
    const std::vector<unsigned char> bon = BlocAvecEntete(100, 1, 0.8f);
    EXPECT_NO_THROW(UniCaractere(bon.data(), bon.size()));

    // Blocks cut short, and a record count larger than the number of units.
    for (size_t taille : {size_t{0}, size_t{1}, size_t{20}, size_t{143245}, kTailleDonneesCaracteres - 1})
        EXPECT_THROW(UniCaractere(kDonneesCaracteres, taille), bdx::exceptions::TableNonValide) << taille;
    const unsigned char tropDEnregistrements[] = {0x20, 0x00, 0x00};  // 16,512
    EXPECT_THROW(UniCaractere(tropDEnregistrements, sizeof tropDEnregistrements), bdx::exceptions::TableNonValide);
}

}  // namespace
