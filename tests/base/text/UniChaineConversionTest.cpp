// Encodings of UniChaine: decoding of C strings, C-string views, typographic
// substitutions and the analyser's forms.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/text/ConversionsUniChaine.h"
#include "base/text/UniCaractere.h"
#include "base/text/UniChaine.h"
#include "tests/base/text/OutilsUniChaineTest.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

using outils_unichaine::T;
using outils_unichaine::U;

using C = UniChaine;

std::string Octets(const char* cstr)
{
    return std::string(cstr);
}

struct CasOctet {
    char16_t unite;
    C::eCodage codage;
    unsigned char octet;
};

TEST(UniChainePreteCString, UnCaractereParCodage)
{
    const CasOctet cas[] = {
        // Windows Latin 1, through the typographic substitutions.
        {0x2009, C::kCodageWindowsLatin1, 0xA0},  // thin space -> no-break space
        {0x2212, C::kCodageWindowsLatin1, 0x96},  // minus -> en dash
        {0x2010, C::kCodageWindowsLatin1, 0x2D},  // hyphen -> hyphen-minus
        {0x2014, C::kCodageWindowsLatin1, 0x97},  // em dash stays
        {0x4E00, C::kCodageWindowsLatin1, 0x07},  // not held: the loss byte
        {0x00BD, C::kCodageWindowsLatin1, 0xBD},
        {0x20AC, C::kCodageWindowsLatin1, 0x80},
        {0x2028, C::kCodageWindowsLatin1, 0x0D},  // line separator -> CR
        {0x3000, C::kCodageWindowsLatin1, 0x20},  // ideographic space -> space
        {0x2015, C::kCodageWindowsLatin1, 0x97},  // horizontal bar -> em dash
        {0x0081, C::kCodageWindowsLatin1, 0x07},  // undefined in code page 1252
        // Mac OS Roman.
        {0x00BD, C::kCodageMacRoman, 0xD7},  // Latin-1 symbol Mac lacks -> lozenge
        {0x00D7, C::kCodageMacRoman, 0xD7},
        {0x00B2, C::kCodageMacRoman, 0xD7},
        {0x25CA, C::kCodageMacRoman, 0xD7},
        {0x20AC, C::kCodageMacRoman, 0xDB},
        {0xF8FF, C::kCodageMacRoman, 0xF0},
        {0x00E9, C::kCodageMacRoman, 0x8E},
        {0x2009, C::kCodageMacRoman, 0xCA},
        {0x2014, C::kCodageMacRoman, 0xD1},
        {0x4E00, C::kCodageMacRoman, 0x07},
        // ISO 8859-15 and DOS 850.
        {0x20AC, C::kCodageISOLatin9, 0xA4},
        {0x0153, C::kCodageISOLatin9, 0xBD},
        {0x00BD, C::kCodageISOLatin9, 0x07},
        {0x00E9, C::kCodageDOSLatin1, 0x82},
        {0x2009, C::kCodageDOSLatin1, 0xFF},  // -> no-break space, 0xFF in 850
        // A value outside the enumeration counts as Mac OS Roman.
        {0x00BD, static_cast<C::eCodage>(9), 0xD7},
    };
    for (const CasOctet& c : cas) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(c.unite) << " codage " << int(c.codage));
        const UniChaine s(&c.unite, 1);
        const char* cstr = s.PreteCString(c.codage);
        ASSERT_EQ(std::strlen(cstr), 1u);
        EXPECT_EQ(static_cast<unsigned char>(cstr[0]), c.octet);
    }
}

TEST(UniChainePreteCString, UTF8EtUTF16SansSubstitution)
{
    const UniChaine s = U(u"\u00bd\u2009\u2212");
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageUTF8)), "\xc2\xbd\xe2\x80\x89\xe2\x88\x92");
    const UniChaine ab = U(u"ab");
    const char* utf16 = ab.PreteCString(C::kCodageUTF16);
    UniChar unites[3];
    std::memcpy(unites, utf16, sizeof unites);
    EXPECT_EQ(unites[0], 0x0061);
    EXPECT_EQ(unites[1], 0x0062);
    EXPECT_EQ(unites[2], 0x0000);
    EXPECT_EQ(std::u16string_view(ab.PreteUniCString()), u"ab");
    // The string itself is not changed by a conversion.
    EXPECT_EQ(T(s), u"\u00bd\u2009\u2212");
    s.PreteCString(C::kCodageMacRoman);
    EXPECT_EQ(T(s), u"\u00bd\u2009\u2212");
}

TEST(UniChainePreteCString, CaracteresSupplementairesEtSurrogatsIsoles)
{
    const UniChaine s = U(u"a\U0001F600b");
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageUTF8)),
              "a\xf0\x9f\x98\x80"
              "b");
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageMacRoman)),
              "a\x07"
              "b");  // one character, one byte
    const char16_t isole[] = {u'x', 0xD800, u'y', 0xDC00, 0};
    const UniChaine t(isole, -1);
    EXPECT_EQ(Octets(t.PreteCString(C::kCodageUTF8)), "x\x07y\x07");
    EXPECT_EQ(Octets(t.PreteCString(C::kCodageWindowsLatin1)), "x\x07y\x07");
    // A supplementary combining mark: composition leaves it, one loss byte.
    EXPECT_EQ(Octets(U(u"a\U0001D167b").PreteCString(C::kCodageMacRoman)),
              "a\x07"
              "b");
}

TEST(UniChainePreteCString, TamponDeLAppelantCoupeLeTexte)
{
    const UniChaine dix = U(u"0123456789");
    char tampon[4];
    std::memset(tampon, 'z', sizeof tampon);
    const char* r = dix.PreteCString(C::kCodageWindowsLatin1, sizeof tampon, tampon);
    EXPECT_EQ(r, tampon);
    EXPECT_EQ(std::string(tampon, 4), std::string("012\0", 4));

    for (C::eCodage codage : {C::kCodageMacRoman, C::kCodageUTF8, C::kCodageISOLatin9, C::kCodageDOSLatin1}) {
        std::memset(tampon, 'z', sizeof tampon);
        dix.PreteCString(codage, 4, tampon);
        EXPECT_EQ(std::string(tampon, 4), std::string("012\0", 4)) << int(codage);
    }
    // A buffer larger than the text holds it whole.
    char grand[32];
    EXPECT_STREQ(dix.PreteCString(C::kCodageUTF8, sizeof grand, grand), "0123456789");
    // One byte holds the terminator only.
    char un = 'z';
    EXPECT_STREQ(dix.PreteCString(C::kCodageMacRoman, 1, &un), "");
    // A null buffer with a size, or a size of 0, uses the cache.
    EXPECT_STREQ(dix.PreteCString(C::kCodageUTF8, 4, nullptr), "0123456789");
    EXPECT_STREQ(dix.PreteCString(C::kCodageUTF8, 0, tampon), "0123456789");
}

TEST(UniChainePreteCString, TamponDeLAppelantNeCoupePasUnCaractere)
{
    // UTF-8: "é" takes two bytes; with four bytes "aé" fits, with three only "a".
    const UniChaine s = U(u"a\u00e9b");
    char tampon[8];
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageUTF8, 4, tampon)), "a\xc3\xa9");
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageUTF8, 3, tampon)), "a");
    // UTF-16: units are whole and a surrogate pair is never split.
    const UniChaine t = U(u"ab\U0001F600");
    UniChar unites[4] = {1, 1, 1, 1};
    t.PreteCString(C::kCodageUTF16, 6, reinterpret_cast<char*>(unites));
    EXPECT_EQ(unites[0], u'a');
    EXPECT_EQ(unites[1], u'b');
    EXPECT_EQ(unites[2], 0);
    std::fill(std::begin(unites), std::end(unites), 1);
    t.PreteCString(C::kCodageUTF16, 8, reinterpret_cast<char*>(unites));
    EXPECT_EQ(unites[2], 0);  // the pair does not fit with its terminator
}

TEST(UniChainePreteCString, LeCacheNeFaitQueGrandir)
{
    UniChaine s = U(u"abcdefghij");
    const char* premier = s.PreteCString(C::kCodageUTF8);
    EXPECT_STREQ(premier, "abcdefghij");
    const char* second = s.PreteCString(C::kCodageMacRoman);
    EXPECT_EQ(premier, second);  // same buffer, big enough
    EXPECT_STREQ(second, "abcdefghij");
    // A cache big enough for one encoding but not for another grows.
    const UniChaine accents = U(u"ééé");
    EXPECT_EQ(Octets(accents.PreteCString(C::kCodageMacRoman)), "\x8e\x8e\x8e");
    EXPECT_EQ(Octets(accents.PreteCString(C::kCodageUTF8)), "\xc3\xa9\xc3\xa9\xc3\xa9");
    EXPECT_EQ(Octets(accents.PreteCString(C::kCodageMacRoman)), "\x8e\x8e\x8e");
    EXPECT_EQ(std::u16string_view(accents.PreteUniCString()), u"ééé");
    UniChaine copie(s);  // copies start without a cache
    EXPECT_NE(copie.PreteCString(C::kCodageUTF8), premier);
    EXPECT_STREQ(UniChaine().PreteCString(C::kCodageUTF8), "");
}

TEST(UniChainePreteCString, CompositionPourLesCodagesHuitBits)
{
    // e + combining acute: one character é in Mac OS Roman.
    const UniChaine s = U(u"e\u0301t\u00e9");
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageMacRoman)), "\x8et\x8e");
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageWindowsLatin1)), "\xe9t\xe9");
    // UTF-8 is written as the text stands.
    EXPECT_EQ(Octets(s.PreteCString(C::kCodageUTF8)), "e\xcc\x81t\xc3\xa9");
}

struct CasDecodage {
    const char* octets;
    int longueur;
    C::eCodage codage;
    const char16_t* attendu;
};

TEST(UniChaineDecodage, ConstructionDepuisUneCString)
{
    const CasDecodage cas[] = {
        {"\x8e\xdb\xf0\xd7", -1, C::kCodageMacRoman, u"\u00e9\u20ac\uf8ff\u25ca"},
        {"\xe9\x80\x9c", -1, C::kCodageWindowsLatin1, u"\u00e9\u20ac\u0153"},
        {"a\x81"
         "b\x8d\x8f\x90\x9d",
         -1, C::kCodageWindowsLatin1, u"ab"},  // undefined bytes skipped
        {"\xa4\xbd", -1, C::kCodageISOLatin9, u"\u20ac\u0153"},
        {"\x82\xd5", -1, C::kCodageDOSLatin1, u"\u00e9\u0131"},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", -1, C::kCodageUTF8, u"caf\u00e9 \U0001F600"},
        {"a\xffz\xc3", -1, C::kCodageUTF8, u"az"},    // ill-formed sequences skipped
        {"\xed\xa0\x80x", -1, C::kCodageUTF8, u"x"},  // encoded surrogate refused
        {"abcdef", 3, C::kCodageMacRoman, u"abc"},    // exactly three bytes
        {"ab", 0, C::kCodageUTF8, u""},
        {"\x8e", -1, static_cast<C::eCodage>(200), u"\u00e9"},  // unknown -> Mac OS Roman
    };
    for (const CasDecodage& c : cas) {
        SCOPED_TRACE(c.octets);
        EXPECT_EQ(T(UniChaine(c.octets, c.codage, c.longueur)), c.attendu);
    }
    EXPECT_TRUE(UniChaine(static_cast<const char*>(nullptr), C::kCodageUTF8).EstVide());
}

TEST(UniChaineDecodage, LongueurExpliciteLitLesNul)
{
    const char octets[] = {'a', 0, 'b', 'c'};
    const UniChaine s(octets, C::kCodageMacRoman, 3);
    EXPECT_EQ(s.Longueur(), 3);
    EXPECT_EQ(T(s), std::u16string(u"a\0b", 3));
    const std::string standard("x\0y", 3);
    EXPECT_EQ(UniChaine(standard, C::kCodageUTF8).Longueur(), 3);
}

TEST(UniChaineDecodage, UTF16LuCommeDesUnites)
{
    const char16_t unites[] = {u'h', u'\u00e9', 0, u'z'};
    const char* octets = reinterpret_cast<const char*>(unites);
    EXPECT_EQ(T(UniChaine(octets, C::kCodageUTF16)), u"h\u00e9");
    EXPECT_EQ(T(UniChaine(octets, C::kCodageUTF16, 4)), std::u16string(u"h\u00e9\0z", 4));
    // Unaligned units are read too.
    char decale[9] = {};
    std::memcpy(decale + 1, unites, 8);
    EXPECT_EQ(T(UniChaine(decale + 1, C::kCodageUTF16)), u"h\u00e9");
    UniChaine s = U(u"!");
    s.AjouteDebut(octets, C::kCodageUTF16);
    s.AjouteFin(octets, C::kCodageUTF16, 1);
    EXPECT_EQ(T(s), u"h\u00e9!h");
}

TEST(UniChaineDecodage, ChaineStandardEnUTF16LueEnUnites)
{
    // The bytes of a standard string hold size / 2 units: nothing past its
    // end is read, and an odd last byte is left out.
    const char16_t unites[] = {u'o', u'\u00f9', u'x'};
    const std::string deux(reinterpret_cast<const char*>(unites), 4);
    EXPECT_EQ(T(UniChaine(deux, C::kCodageUTF16)), u"o\u00f9");
    const std::string impair(reinterpret_cast<const char*>(unites), 5);
    EXPECT_EQ(T(UniChaine(impair, C::kCodageUTF16)), u"o\u00f9");
    UniChaine s = U(u"avant");
    s.Mets(deux, C::kCodageUTF16);
    EXPECT_EQ(T(s), u"o\u00f9");
    s.Mets(std::string(), C::kCodageUTF16);
    EXPECT_TRUE(s.EstVide());
}

TEST(UniChaineDecodage, AjouteEtMets)
{
    UniChaine s("milieu", C::kCodageUTF8);
    UniChaine copie(s);
    s.AjouteDebut(
        "d\xe9"
        "but ",
        C::kCodageWindowsLatin1);
    s.AjouteFin(" fin", C::kCodageMacRoman);
    EXPECT_EQ(T(s), u"d\u00e9but milieu fin");
    // Appending in place to a string that owns its text.
    s.AjouteFin("\x81!\x9d", C::kCodageWindowsLatin1);
    s.AjouteFin("\xf0\x9f\x98\x80\xff", C::kCodageUTF8);
    EXPECT_EQ(T(s), u"d\u00e9but milieu fin!\U0001F600");
    EXPECT_EQ(T(copie), u"milieu");
    s.Mets("\x8e", C::kCodageMacRoman);
    EXPECT_EQ(T(s), u"\u00e9");
    s.Mets(std::string("a\0b", 3), C::kCodageUTF8);
    EXPECT_EQ(s.Longueur(), 3);
    s.Mets(static_cast<const char*>(nullptr), C::kCodageUTF8);
    EXPECT_TRUE(s.EstVide());
    UniChaine vide;
    vide.AjouteFin("\x81", C::kCodageWindowsLatin1);  // nothing decodable: stays without storage
    EXPECT_EQ(vide.DonneChaine(), plat::Chaine::ChaineVide());
}

TEST(UniChaineDecodage, AllerRetourDesCodagesHuitBits)
{
    for (C::eCodage codage : {C::kCodageMacRoman, C::kCodageISOLatin9, C::kCodageDOSLatin1}) {
        std::string tous;
        for (int b = 1; b < 256; ++b) tous.push_back(static_cast<char>(b));
        const UniChaine s(tous, codage);
        ASSERT_EQ(s.Longueur(), 255) << int(codage);
        // The typographic substitutions leave what these encodings hold, but
        // for the next-line control of ISO 8859-15, a line end that becomes
        // CR (Mac OS Roman decodes none of the Latin-1 symbols it lacks).
        if (codage == C::kCodageISOLatin9) tous[0x85 - 1] = '\r';
        EXPECT_EQ(Octets(s.PreteCString(codage)), tous) << int(codage);
    }
}

TEST(UniChaineTypographie, ConvertisCarsTypographiques)
{
    UniChaine s = U(u"a\u2009b\u2212c\u00bd\u2028");
    UniChaine copie(s);
    s.ConvertisCarsTypographiques(C::kCodageWindowsLatin1);
    EXPECT_EQ(T(s), u"a\u00a0b\u2013c\u00bd\r");
    EXPECT_EQ(T(copie), u"a\u2009b\u2212c\u00bd\u2028");
    copie.ConvertisCarsTypographiques(C::kCodageMacRoman);
    EXPECT_EQ(T(copie), u"a\u00a0b\u2013c\u25ca\r");
    UniChaine inchange = U(u"a\u2009b");
    const plat::Chaine* avant = inchange.DonneChaine();
    inchange.ConvertisCarsTypographiques(C::kCodageUTF8);
    inchange.ConvertisCarsTypographiques(C::kCodageUTF16);
    EXPECT_EQ(inchange.DonneChaine(), avant);
    EXPECT_EQ(T(inchange), u"a\u2009b");
    UniChaine rien = U(u"abc");
    rien.ConvertisCarsTypographiques(C::kCodageMacRoman);  // nothing to replace: still shared
    EXPECT_EQ(T(rien), u"abc");
}

TEST(UniChaineTypographie, TablesDeSubstitution)
{
    C::InitialiseJeuxDeCaracteres();
    const C::DictionnaireSubstitutions* d = C::DonneSubstitutions();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->size(), 6u);
    EXPECT_EQ(d->at(0x000D), std::u16string(UniCaractere::sFinsDeLigne, 3));
    EXPECT_EQ(d->at(0x0020).size(), 13u);
    EXPECT_EQ(d->at(0x00A0), u"\u2007\u2009\u202f");
    EXPECT_EQ(d->at(0x002D).size(), 10u);
    EXPECT_EQ(d->at(0x2014).size(), 7u);
    EXPECT_EQ(d->at(0x2013), u"\u2012\u2212\ufe32");
    EXPECT_EQ(C::DonneEnsLatin1NonMac(), u"\u00b2\u00b3\u00b9\u00bc\u00bd\u00be\u00d7");
    EXPECT_EQ(T(C::DonneCanoLatin1NonMac()), u"\u25ca");
    // The replacements are in no set.
    for (const auto& [remplacement, ensemble] : *d)
        for (const auto& [autre, ensemble2] : *d) EXPECT_EQ(ensemble2.find(remplacement), std::u16string::npos);
}

TEST(UniChaineTypographie, InitialisationDepuisPlusieursFils)
{
    std::vector<std::thread> fils;
    std::vector<const C::DictionnaireSubstitutions*> vus(8, nullptr);
    std::vector<std::string> octets(8);
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([i, &vus, &octets] {
            C::InitialiseJeuxDeCaracteres();
            vus[i] = C::DonneSubstitutions();
            const UniChaine s(u"\u2212\u00bd", 2);
            octets[i] = s.PreteCString(i % 2 ? C::kCodageMacRoman : C::kCodageWindowsLatin1);
        });
    for (auto& f : fils) f.join();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vus[i], vus[0]);
        EXPECT_EQ(octets[i], i % 2 ? "\xd0\xd7" : "\x96\xbd");
    }
}

TEST(UniChaineTypographie, RetoursDeChariotInchanges)
{
    UniChaine s = U(u"a\r\nb\rc\n");
    s.ConvertisRetoursDeCharriot(C::kCodageMacRoman);
    s.ConvertisRetoursDeCharriot(C::kCodageUTF8);
    EXPECT_EQ(T(s), u"a\r\nb\rc\n");
}

TEST(UniChaineCodage, CodageUniChaine)
{
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::UTF16), C::kCodageUTF16);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::ISOLatin1), C::kCodageWindowsLatin1);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::WindowsLatin1), C::kCodageWindowsLatin1);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::ISOLatin9), C::kCodageISOLatin9);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::DOSLatin1), C::kCodageDOSLatin1);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::UTF8), C::kCodageUTF8);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::MacRoman), C::kCodageMacRoman);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::ASCII), C::kCodageMacRoman);
    EXPECT_EQ(C::CodageUniChaine(plat::Codage::UTF16BE), C::kCodageMacRoman);
}

TEST(UniChaineAnalyseur, EspacesFinesMarquees)
{
    const UniChaine s = U(u"a\u2009b\u202fc\u2006d\u2008e\u200af\u00a0g");
    EXPECT_EQ(Octets(s.PreteCStringPourAnalyseur()),
              "a\x05"
              "b\x05"
              "c\x05"
              "d\x05"
              "e\x05"
              "f\xca"
              "g");
    int longueur = -1;
    std::unique_ptr<char[]> cree(s.CreeCStringPourAnalyseur(longueur));
    EXPECT_EQ(longueur, 13);
    EXPECT_EQ(Octets(cree.get()),
              "a\x05"
              "b\x05"
              "c\x05"
              "d\x05"
              "e\x05"
              "f\xca"
              "g");
}

TEST(UniChaineAnalyseur, PositionsApresComposition)
{
    // "e" + combining acute composes into one byte: the space after it is at
    // byte 2, not at its UTF-16 index 3.
    const UniChaine s = U(u"ae\u0301\u2009b\u2009");
    EXPECT_EQ(Octets(s.PreteCStringPourAnalyseur()),
              "a\x8e\x05"
              "b\x05");
    int longueur = 0;
    std::unique_ptr<char[]> cree(s.CreeCStringPourAnalyseur(longueur));
    EXPECT_EQ(longueur, 5);
    EXPECT_EQ(Octets(cree.get()),
              "a\x8e\x05"
              "b\x05");
}

TEST(UniChaineAnalyseur, CaractereSupplementaireNeDecalePas)
{
    const UniChaine s = U(u"\U0001F600\u2009");
    EXPECT_EQ(Octets(s.PreteCStringPourAnalyseur()), "\x07\x05");
    // A C string shorter than the text is never written past its end.
    char court[2] = {'x', 0};
    U(u"ab\u2009").ConvertisEspacesPourAnalyseur(court);
    EXPECT_EQ(Octets(court), "x");
}

TEST(UniChaineAnalyseur, RetourDesEspaces)
{
    UniChaine s(
        "a\x05"
        "b\x05",
        C::kCodageMacRoman);
    s.ConvertisEspacesAnalyseur();
    EXPECT_EQ(T(s), u"a\u2009b\u2009");
}

TEST(UniChaineFormat, ConstructeurEtSprintf)
{
    const UniChaine nom("monde", C::kCodageUTF8);
    const UniChaine s(C::kCodageUTF8, "%s, %@ ! %d%% %5.2f|%-4d|%x", "bonjour", nom.DonneChaine(), 42, 3.14159, 7, 255);
    EXPECT_EQ(T(s), u"bonjour, monde ! 42%  3.14|7   |ff");
    UniChaine t = U(u"ancien");
    t.sprintf(C::kCodageMacRoman, "\x8e%s%C", "\x8e", 0x2009);
    EXPECT_EQ(T(t), u"\u00e9\u00e9\u2009");
    t.sprintf(C::kCodageUTF8, "");
    EXPECT_TRUE(t.EstVide());
}

}  // namespace

namespace {

// UTF-8 decoding goes eight ASCII bytes at a time: every length of ASCII
// run before and after each kind of character, and ill-formed bytes inside
// the runs (skipped), decode as one character at a time would.
TEST(UniChaineDecodeUTF8, AsciiRunsOfEveryLengthAroundEveryCharacter)
{
    const struct {
        const char* utf8;
        std::u16string unites;
    } milieux[] = {
        {"", u""},     {"\xC3\xA9", u"\u00E9"}, {"\xE2\x80\x99", u"\u2019"}, {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xFF", u""}, {"\xE2\x80", u""},
    };
    const std::string ascii = "abcdefghijklmnopqrstuvwxyz";
    for (const auto& m : milieux) {
        for (std::size_t avant = 0; avant <= 17; ++avant) {
            for (std::size_t apres : {0u, 1u, 7u, 8u, 9u, 16u}) {
                const std::string texte = ascii.substr(0, avant) + m.utf8 + ascii.substr(0, apres);
                std::u16string attendu;
                for (std::size_t i = 0; i < avant; ++i) attendu += static_cast<char16_t>(ascii[i]);
                attendu += m.unites;
                for (std::size_t i = 0; i < apres; ++i) attendu += static_cast<char16_t>(ascii[i]);
                const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8, static_cast<int>(texte.size()));
                EXPECT_EQ(std::u16string(u.Vue()), attendu) << avant << " " << apres << " " << texte;
            }
        }
    }
}

}  // namespace

namespace {

// Texts of every UTF-8 length, combining marks, pairs and ill-formed bytes.
const char* const kTextesMelanges[] = {
    "",
    "abc",
    "caf\xC3\xA9 cr\xC3\xA8me",
    "cafe\xCC\x81 et a\xCC\x80 \xE2\x80\x99l\xE2\x80\x99",
    "\xF0\x9F\x98\x80 un rire \xF0\x9F\x98\x80",
    "mal \xFF form\xC3 \xE2\x80 \xED\xA0\x80 fin",
    "\xE2\x80\x89;\xE2\x80\xAF:\xE2\x80\x86!\xE2\x80\x88?\xE2\x80\x8A.",
    "e\xCC\x81\xE2\x80\xAF!\xE2\x80\xAF\xF0\x9F\x98\x80\xE2\x80\x89"
    "e\xCC\x81",
    "\xE4\xB8\xAD\xE6\x96\x87 \xCE\xB1\xCE\xB2 \xE2\x82\xAC",
    "abcdefghijklmnop\xC3\xA9qrstuvwx",
};

}  // namespace

TEST(UniChaineDecodeUTF8, TheBoundedDecodingGivesTheFirstUnitsOfTheString)
{
    for (const char* texte : kTextesMelanges) {
        const std::size_t n = std::strlen(texte);
        const UniChaine u(texte, UniChaine::kCodageUTF8, static_cast<int>(n));
        const std::u16string entier(u.Vue());
        for (std::size_t max = 0; max <= entier.size() + 2; ++max) {
            std::u16string dest(entier.size() + 4, u'#');
            const std::size_t k = conversions::DecodeUTF8(texte, n, dest.data(), max);
            const std::size_t attendu = std::min(max, entier.size());
            ASSERT_EQ(k, attendu) << texte << " " << max;
            EXPECT_EQ(dest.substr(0, k), entier.substr(0, k)) << texte << " " << max;
            EXPECT_EQ(dest.substr(k), std::u16string(dest.size() - k, u'#')) << texte << " " << max;
        }
    }
}

TEST(UniChaineAnalyseur, TheOnePassFormIsTheMarkedMacRomanView)
{
    std::vector<std::u16string> textes;
    for (const char* texte : kTextesMelanges) textes.emplace_back(UniChaine(texte, UniChaine::kCodageUTF8).Vue());
    // Lone surrogates and a NUL before a thin space.
    textes.push_back(
        std::u16string(u"a\xD800"
                       u"b\xDC00"
                       u"c\u2009d"));
    textes.push_back(std::u16string(u"ab\u2009c") + u'\0' + u"d\u2009e");
    textes.push_back(std::u16string(u"x\u0301\u2009") + u'\0' + u"\u2009e\u0301");
    for (const std::u16string& t : textes) {
        const UniChaine u(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
        std::vector<char> vue(t.size() + 1, '\x7F');
        u.PreteCString(UniChaine::kCodageMacRoman, static_cast<unsigned int>(vue.size()), vue.data());
        u.ConvertisEspacesPourAnalyseur(vue.data());
        const std::string attendu(vue.data());
        int longueur = -1;
        std::unique_ptr<char[]> forme(conversions::CreeCStringPourAnalyseur(t, longueur));
        ASSERT_EQ(longueur, static_cast<int>(attendu.size()));
        EXPECT_EQ(std::string(forme.get(), static_cast<std::size_t>(longueur) + 1),
                  std::string(attendu.c_str(), attendu.size() + 1));
        int longueurMembre = -1;
        std::unique_ptr<char[]> membre(u.CreeCStringPourAnalyseur(longueurMembre));
        EXPECT_EQ(longueurMembre, longueur);
        EXPECT_EQ(std::string(membre.get()), attendu);
    }
}

namespace {

// UTF-8 decoded one character at a time, every byte through the checked
// decoder: what the decoding gives whatever its runs of ASCII.
std::size_t DecodeUnParUn(const char* octets, std::size_t n, char16_t* dest, std::size_t max)
{
    const auto* s = reinterpret_cast<const std::uint8_t*>(octets);
    std::size_t k = 0;
    std::size_t i = 0;
    while (i < n && k < max) {
        std::int32_t j = 0;
        UChar32 c;
        U8_NEXT(s + i, j, static_cast<std::int32_t>(n - i), c);
        i += static_cast<std::size_t>(j);
        if (c < 0) continue;
        if (c <= 0xFFFF) {
            dest[k++] = static_cast<char16_t>(c);
        } else {
            dest[k++] = U16_LEAD(c);
            if (k < max) dest[k++] = U16_TRAIL(c);
        }
    }
    return k;
}

// Random texts of ASCII runs of every length (controls and NUL among them)
// between other characters, ill-formed bytes and cut sequences.
std::string TexteUtf8Hasard(std::mt19937& hasard)
{
    static const char* const autres[] = {
        "\xC3\xA9", "\xE2\x80\x99", "\xE2\x80\x89", "\xE2\x80\xAF", "\xF0\x9F\x98\x80", "\xE4\xB8\xAD",
        "\xFF",     "\xC3",         "\xE2\x80",     "\x80",         "\xED\xA0\x80",     "\xCC\x81",
        "\xC2\x80", "\xDF\xBF",     "\xC1\xBF",     "\xC0\x80",     "\xC3\xC3"};
    std::string t;
    const int morceaux = static_cast<int>(hasard() % 8);
    for (int m = 0; m < morceaux; ++m) {
        const std::size_t ascii = hasard() % 41;
        for (std::size_t i = 0; i < ascii; ++i) {
            const unsigned r = hasard() % 100;
            t += r == 0 ? '\0' : r == 1 ? '\n' : static_cast<char>(' ' + hasard() % 95);
        }
        t += autres[hasard() % std::size(autres)];
    }
    const std::size_t fin = hasard() % 40;
    for (std::size_t i = 0; i < fin; ++i) t += static_cast<char>('a' + hasard() % 26);
    return t;
}

}  // namespace

// The decoding of wide runs of ASCII gives, at every place in the bytes and
// every bound, the units of the one-at-a-time decoding, nothing written past
// the count.
TEST(UniChaineDecodeUTF8, WideRunsDecodeAsOneCharacterAtATime)
{
    std::mt19937 hasard(2061);
    for (int essai = 0; essai < 3000; ++essai) {
        const std::string texte = TexteUtf8Hasard(hasard);
        const std::size_t decalage = texte.empty() ? 0 : hasard() % std::min<std::size_t>(texte.size(), 17);
        const char* octets = texte.data() + decalage;
        const std::size_t n = texte.size() - decalage;
        std::u16string entier(n + 2, u'#');
        const std::size_t tout = DecodeUnParUn(octets, n, entier.data(), n);
        for (const std::size_t max :
             {n, tout, tout / 2, tout > 0 ? tout - 1 : 0, static_cast<std::size_t>(hasard() % (n + 1)),
              static_cast<std::size_t>(16), static_cast<std::size_t>(17)}) {
            std::u16string attendu(n + 20, u'#');
            const std::size_t ka = DecodeUnParUn(octets, n, attendu.data(), max);
            std::u16string dest(n + 20, u'#');
            const std::size_t k = conversions::DecodeUTF8(octets, n, dest.data(), max);
            ASSERT_EQ(k, ka) << essai << " " << max;
            ASSERT_EQ(dest, attendu) << essai << " " << max;
        }
        const UniChaine u(octets, UniChaine::kCodageUTF8, static_cast<int>(n));
        ASSERT_EQ(std::u16string(u.Vue()), entier.substr(0, tout)) << essai;
    }
}

// The decoding that writes the analyser's bytes beside the units gives
// DecodeUTF8's units and count at every place and bound, writes no byte past
// the count, and says its bytes are the analyser's form of the units exactly
// when each unit's own byte is its form in every text; those bytes are then
// the form CreeCStringPourAnalyseur makes of the units. Half of the texts
// hold no NUL, combining mark nor pair, so that the bytes stand for them.
TEST(UniChaineDecodeUTF8, AnalyserBytesBesideTheUnitsAreTheFormOfTheUnits)
{
    static const char* const sansForme[] = {"\xCC\x81", "\xF0\x9F\x98\x80", "\xCD\xA3"};
    std::mt19937 hasard(2063);
    int simples = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte = TexteUtf8Hasard(hasard);
        if (essai % 2 == 0) {
            // Its NULs, combining marks and pairs taken out.
            std::string pur;
            for (std::size_t i = 0; i < texte.size(); ++i) {
                bool garde = texte[i] != '\0';
                for (const char* c : sansForme)
                    if (texte.compare(i, std::strlen(c), c) == 0) {
                        i += std::strlen(c) - 1;
                        garde = false;
                    }
                if (garde) pur += texte[i];
            }
            texte = pur;
        } else if (hasard() % 2 == 0) {
            texte.insert(hasard() % (texte.size() + 1), sansForme[hasard() % std::size(sansForme)]);
        }
        const std::size_t decalage = texte.empty() ? 0 : hasard() % std::min<std::size_t>(texte.size(), 17);
        const char* octets = texte.data() + decalage;
        const std::size_t n = texte.size() - decalage;
        std::u16string entier(n + 2, u'#');
        const std::size_t tout = conversions::DecodeUTF8(octets, n, entier.data(), n);
        for (const std::size_t max : {n, tout, tout / 2, tout > 0 ? tout - 1 : 0,
                                      static_cast<std::size_t>(hasard() % (n + 1)), static_cast<std::size_t>(16)}) {
            std::u16string attendu(n + 20, u'#');
            const std::size_t ka = conversions::DecodeUTF8(octets, n, attendu.data(), max);
            std::u16string dest(n + 20, u'#');
            std::string forme(n + 20, '#');
            bool simple = true;
            const std::size_t k =
                conversions::DecodeUTF8PourAnalyseur(octets, n, dest.data(), forme.data(), max, simple);
            ASSERT_EQ(k, ka) << essai << " " << max;
            ASSERT_EQ(dest, attendu) << essai << " " << max;
            ASSERT_EQ(forme.substr(k), std::string(forme.size() - k, '#')) << essai << " " << max;
            bool chacun = true;
            for (std::size_t i = 0; i < k; ++i) {
                char octet = 0;
                if (!conversions::OctetPourAnalyseur(dest[i], octet))
                    chacun = false;
                else
                    ASSERT_EQ(forme[i], octet) << essai << " " << max << " " << i;
            }
            ASSERT_EQ(simple, chacun) << essai << " " << max;
            if (!simple) continue;
            ++simples;
            int longueur = -1;
            std::unique_ptr<char[]> vraie(conversions::CreeCStringPourAnalyseur(dest.substr(0, k), longueur));
            ASSERT_EQ(longueur, static_cast<int>(k)) << essai << " " << max;
            ASSERT_EQ(forme.substr(0, k), std::string(vraie.get(), k)) << essai << " " << max;
        }
    }
    EXPECT_GT(simples, 6000);
}

// A unit's own analyser byte is its form in a text of such units between
// others, or it is said not to be (NUL, a combining mark, a pair's half).
TEST(UniChaineAnalyseur, AUnitsOwnByteIsItsFormInAText)
{
    const struct {
        char16_t u;
        bool seul;
    } cas[] = {{u'a', true},       {u'\a', true},      {u'\n', true},      {u'\u00E9', true},
               {u'\u2009', true},  {u'\u202F', true},  {u'\u2019', true},  {u'\u4E2D', true},
               {u'\u0301', false}, {u'\xD83D', false}, {u'\xDE00', false}, {u'\0', false}};
    for (const auto& c : cas) {
        char octet = 0;
        ASSERT_EQ(conversions::OctetPourAnalyseur(c.u, octet), c.seul) << static_cast<int>(c.u);
        if (!c.seul) continue;
        const std::u16string texte = std::u16string(u"x") + c.u + c.u + u"y";
        int longueur = -1;
        std::unique_ptr<char[]> forme(conversions::CreeCStringPourAnalyseur(texte, longueur));
        ASSERT_EQ(longueur, 4) << static_cast<int>(c.u);
        EXPECT_EQ(std::string(forme.get(), 4), std::string("x") + octet + octet + "y") << static_cast<int>(c.u);
    }
}

// The form of one byte a unit: a character of one unit gives the byte of
// the analyser's form, one of several units (a pair, a letter and its
// combining marks, composed or not) its byte at its first unit and the
// dropped byte at the others, so that positions are the text's; up to the
// first NUL. A text of one-unit characters gives the analyser's form itself.
TEST(UniChaineAnalyseur, TheFormOfOneByteAUnitKeepsThePositionsOfTheText)
{
    static const std::u16string caracteres[] = {u"a",
                                                u" ",
                                                u".",
                                                u"\u00E9",
                                                u"\u2009",
                                                u"\u202F",
                                                u"\u2019",
                                                u"\u4E2D",
                                                u"\u263A",
                                                u"\U0001F600",
                                                u"\U00020000",
                                                u"e\u0301",
                                                u"c\u0327",
                                                u"e\u0301\u0301",
                                                u"q\u0301",
                                                u"\u00E9\u0301",
                                                u"\u0301",
                                                std::u16string(1, u'\xD800'),
                                                std::u16string(1, u'\xDC00'),
                                                std::u16string(1, u'\0')};
    const auto forme = [](const std::u16string& t, bool parUnite) {
        int longueur = -1;
        std::unique_ptr<char[]> f(parUnite ? conversions::CreeFormeParUnitePourAnalyseur(t, longueur)
                                           : conversions::CreeCStringPourAnalyseur(t, longueur));
        EXPECT_EQ(longueur, static_cast<int>(std::strlen(f.get())));
        return std::string(f.get());
    };
    // Each character alone: its analyser byte, then the dropped ones.
    EXPECT_EQ(forme(u"e\u0301t\u00E9", true), "\x8e\x1ft\x8e");
    EXPECT_EQ(forme(u"x\U0001F600y", true), forme(u"x\u263A", false) + "\x1fy");
    EXPECT_EQ(forme(u"q\u0301\u0301s", true), "q\x1f\x1fs");
    EXPECT_EQ(forme(u"a\xD800", true), forme(u"a\xD800", false));
    EXPECT_EQ(forme(u"e\u0301\0e\u0301", true), "\x8e\x1f");
    std::mt19937 hasard(2065);
    for (int essai = 0; essai < 2000; ++essai) {
        std::u16string texte;
        std::string attendu;
        bool unSeul = true;
        bool seulAJoindre = false;
        const int n = static_cast<int>(hasard() % 30);
        for (int i = 0; i < n; ++i) {
            // Mostly letters and spaces, as in a text.
            const std::u16string& c =
                hasard() % 3 != 0 ? caracteres[hasard() % 3] : caracteres[hasard() % std::size(caracteres)];
            std::string octets = forme(c, false).substr(0, 1);
            if (c.size() > 1) {
                unSeul = false;
                octets += std::string(c.size() - octets.size(), conversions::kOctetOmis);
            } else if (c[0] == u'\xD800' || c[0] == u'\u0301') {
                seulAJoindre = true;
            }
            texte += c;
            attendu += octets.empty() ? std::string(1, '\0') : octets;
        }
        // A lone lead may make a pair with the next unit, a lone mark join
        // the character before it: checked in the cases above only.
        if (seulAJoindre) continue;
        attendu = attendu.substr(0, attendu.find('\0'));
        EXPECT_EQ(forme(texte, true), attendu) << essai;
        if (unSeul) {
            EXPECT_EQ(forme(texte, true), forme(texte, false)) << essai;
        }
    }
}

// The 8-bit forms of wide runs of ASCII are the bytes of each character
// taken alone (a pair is one character), up to the first NUL: the analyser's
// form, with its thin spaces marked, and the Mac OS Roman view. A text whose
// combining marks all compose gives the form of its composed text.
TEST(UniChaineAnalyseur, WideRunsGiveTheBytesOfEachCharacterAlone)
{
    static const std::u16string autres[] = {u"\u00E9",
                                            u"\u00FC",
                                            u"\u2019",
                                            u"\u2009",
                                            u"\u202F",
                                            u"\u2006",
                                            u"\U0001F600",
                                            u"\u4E2D",
                                            std::u16string(1, u'\xD800'),
                                            std::u16string(1, u'\xDC00'),
                                            u"\u0153",
                                            std::u16string(1, u'\0'),
                                            u"\u00A0",
                                            u"\u20AC"};
    static const std::u16string composables[] = {u"e\u0301", u"a\u0300", u"c\u0327", u"o\u0302"};
    const auto octet = [](const std::u16string& c, bool analyseur) {
        const UniChaine u(reinterpret_cast<const UniChar*>(c.data()), static_cast<int>(c.size()));
        if (!analyseur) {
            const char* vue = u.PreteCString(UniChaine::kCodageMacRoman);
            return std::string(1, vue[0]);
        }
        int longueur = -1;
        std::unique_ptr<char[]> forme(conversions::CreeCStringPourAnalyseur(c, longueur));
        return std::string(1, forme[0]);
    };
    std::mt19937 hasard(2062);
    for (int essai = 0; essai < 3000; ++essai) {
        std::u16string texte;
        std::u16string compose;
        std::vector<std::u16string> caracteres;
        const bool marques = essai % 4 == 3;
        const int morceaux = static_cast<int>(hasard() % 8);
        for (int m = 0; m <= morceaux; ++m) {
            const std::size_t ascii = hasard() % 41;
            for (std::size_t i = 0; i < ascii; ++i) {
                const unsigned r = hasard() % 200;
                const char16_t c = r == 0 ? u'\0' : r == 1 ? u'\r' : static_cast<char16_t>(u' ' + hasard() % 95);
                texte += c;
                compose += c;
                caracteres.emplace_back(1, c);
            }
            if (m == morceaux) break;
            if (marques && hasard() % 2 == 0) {
                const std::u16string& c = composables[hasard() % std::size(composables)];
                const std::u16string precompose(
                    UniChaine(reinterpret_cast<const UniChar*>(c.data()), static_cast<int>(c.size()))
                        .DonneCompositionCanonique()
                        .Vue());
                texte += c;
                compose += precompose;
                caracteres.push_back(precompose);
            } else {
                const std::u16string& c = autres[hasard() % std::size(autres)];
                texte += c;
                compose += c;
                caracteres.push_back(c);
            }
        }
        for (const bool analyseur : {true, false}) {
            std::string attendu;
            for (const std::u16string& c : caracteres) attendu += octet(c, analyseur);
            attendu = attendu.substr(0, attendu.find('\0'));
            std::string obtenu;
            if (analyseur) {
                int longueur = -1;
                std::unique_ptr<char[]> forme(conversions::CreeCStringPourAnalyseur(texte, longueur));
                ASSERT_EQ(longueur, static_cast<int>(std::strlen(forme.get()))) << essai;
                obtenu = forme.get();
            } else {
                const UniChaine u(reinterpret_cast<const UniChar*>(texte.data()), static_cast<int>(texte.size()));
                obtenu = u.PreteCString(UniChaine::kCodageMacRoman);
            }
            ASSERT_EQ(obtenu, attendu) << essai << " " << analyseur;
        }
    }
}
