// Tests of the JSON reader and writers over the defaults' values.

#include "platform/foundation/JSON.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using plat::ErreurJSON;
using plat::JSON;
using plat::ValeurPref;

TEST(JSON, LitChaqueSorte)
{
    auto v = JSON::Lis(R"( {"n":null,"v":true,"f":false,"i":-42,"r":2.5,"e":1E3,"s":"été","t":[1,[]],"o":{}} )");
    ASSERT_TRUE(v.has_value());
    // A null member is present and holds nothing, which differs from a member that is not there.
    EXPECT_TRUE(v->Cherche("n")->EstRien());
    EXPECT_EQ(*v->Cherche("v"), ValeurPref::Booleen(true));
    EXPECT_EQ(*v->Cherche("f"), ValeurPref::Booleen(false));
    EXPECT_EQ(*v->Cherche("i"), ValeurPref::Entier(-42));
    EXPECT_EQ(*v->Cherche("r"), ValeurPref::Reel(2.5));
    // An exponent makes a real even when the value is whole.
    EXPECT_EQ(*v->Cherche("e"), ValeurPref::Reel(1000.0));
    EXPECT_EQ(*v->Cherche("s"), ValeurPref::Chaine("été"));
    EXPECT_EQ(*v->Cherche("t"), ValeurPref::DeTableau({ValeurPref::Entier(1), ValeurPref::DeTableau()}));
    EXPECT_EQ(*v->Cherche("o"), ValeurPref::DeDictionnaire());
}

TEST(JSON, GardeLOrdreDesCles)
{
    // Sorted by bytes, "_d2I" would come before "message", so reading the names into a sorted map
    // alone would fail this.
    auto v = JSON::Lis(R"({"message":"_d7l","_d2I":4,"_d2W":9})");
    ASSERT_TRUE(v.has_value());
    std::vector<std::string> cles;
    for (const auto* entree : v->DonneEntreesOrdonnees()) cles.push_back(entree->first);
    EXPECT_EQ(cles, (std::vector<std::string>{"message", "_d2I", "_d2W"}));
    // Written compactly in the order read, the text comes back byte for byte.
    EXPECT_EQ(JSON::Ecris(*v), R"({"message":"_d7l","_d2I":4,"_d2W":9})");
}

TEST(JSON, EcritUnMessageDansLOrdreOuIlEstFait)
{
    // Starts out holding nothing; the first Ajoute turns it into a dictionary.
    ValeurPref m;
    m.Ajoute("message", ValeurPref::Chaine("_d7B")).Ajoute("_d2I", ValeurPref::Entier(57));
    m.Ajoute("_d2W", ValeurPref::Entier(62)).Ajoute("_d4d", ValeurPref::Chaine("19e"));
    EXPECT_EQ(JSON::Ecris(m), R"({"message":"_d7B","_d2I":57,"_d2W":62,"_d4d":"19e"})");
    // Setting a key again keeps its place.
    m.Ajoute("_d2I", ValeurPref::Entier(58));
    EXPECT_EQ(JSON::Ecris(m), R"({"message":"_d7B","_d2I":58,"_d2W":62,"_d4d":"19e"})");
}

TEST(JSON, LesClesDonneesAutrementSuiventTriees)
{
    ValeurPref m = ValeurPref::DeDictionnaire({{"b", ValeurPref::Entier(1)}, {"a", ValeurPref::Entier(2)}});
    // The order may name a key that does not exist or name one twice: z is passed over and b is
    // written once. The keys it does not name, a and the later c, follow in sorted order.
    m.FixeOrdreCles({"z", "b", "b"});
    m.ModifieDictionnaire()["c"] = ValeurPref::Entier(3);
    EXPECT_EQ(JSON::Ecris(m), R"({"b":1,"a":2,"c":3})");
}

TEST(JSON, EchappeCeQueLaNormeDemande)
{
    const std::string mot = "a\"b\\c\nd\te\x01/é";
    auto ecrit = JSON::Ecris(ValeurPref::Chaine(mot));
    ASSERT_TRUE(ecrit.has_value());
    EXPECT_EQ(*ecrit, "\"a\\\"b\\\\c\\nd\\te\\u0001/é\"");
    auto relu = JSON::Lis(*ecrit);
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->DonneChaine(), mot);
}

TEST(JSON, LitLesEchappements)
{
    // A raw string, so the backslashes reach the reader. The last two escapes are a surrogate
    // pair: 0x10000 + 0x3D * 0x400 + 0x200 gives 0x1F600, which is the four UTF-8 bytes expected.
    auto v = JSON::Lis(R"("\"\\\/\b\f\n\r\t\u00e9\u00C9\ud83d\ude00")");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->DonneChaine(), "\"\\/\b\f\n\r\téÉ\xF0\x9F\x98\x80");
}

TEST(JSON, NombresAuxLimites)
{
    EXPECT_EQ(JSON::Lis("9223372036854775807"), ValeurPref::Entier(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(JSON::Lis("-9223372036854775808"), ValeurPref::Entier(std::numeric_limits<std::int64_t>::min()));
    // Past 64 bits a whole number is a real.
    EXPECT_EQ(JSON::Lis("9223372036854775808"), ValeurPref::Reel(9223372036854775808.0));
    // Without a fraction or an exponent this is an integer, and an integer has no negative zero.
    EXPECT_EQ(JSON::Lis("-0"), ValeurPref::Entier(0));
    EXPECT_EQ(JSON::Lis("0.1"), ValeurPref::Reel(0.1));
    // The smallest positive double, so still a value of its own and not rounded to zero.
    EXPECT_EQ(JSON::Lis("5e-324"), ValeurPref::Reel(5e-324));
    // Too small reads as zero; too large is refused.
    EXPECT_EQ(JSON::Lis("1e-400"), ValeurPref::Reel(0.0));
    // The exponent has more digits than a 64-bit integer can hold, so it cannot be read into one
    // without a guard against overflow; the sign decides between zero here and the refusal below.
    EXPECT_EQ(JSON::Lis("0.0001e-99999999999999999999"), ValeurPref::Reel(0.0));
    EXPECT_FALSE(JSON::Lis("1e400").has_value());
    EXPECT_FALSE(JSON::Lis("-1e99999999999999999999").has_value());
}

TEST(JSON, EcritLesReelsPourQuIlsRestentDesReels)
{
    // Written as plain "1", it would be read back as an integer and the kind would be lost.
    EXPECT_EQ(JSON::Ecris(ValeurPref::Reel(1.0)), "1.0");
    EXPECT_EQ(JSON::Ecris(ValeurPref::Reel(0.1)), "0.1");
    EXPECT_EQ(JSON::Ecris(ValeurPref::Reel(1e300)), "1e+300");
    for (double d : {1.0, -0.0, 0.1, 1e300, 5e-324, -123456.789}) {
        auto relu = JSON::Lis(*JSON::Ecris(ValeurPref::Reel(d)));
        ASSERT_TRUE(relu.has_value());
        EXPECT_EQ(relu->DonneSorte(), ValeurPref::Sorte::kReel);
        // Exact equality: the digits written must be enough to find the very same double again.
        EXPECT_EQ(relu->DonneReel(), d);
    }
}

// A text to refuse and the exact reason the reader must give for it.
struct CasRefuse {
    const char* texte;
    const char* raison;
};

TEST(JSON, RefuseCeQuiNEstPasDuJSON)
{
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string zero("\"a\0b\"", 5);
    // The invalid UTF-8 cases differ in kind: C0 AF is an overlong form of the slash, ED A0 80
    // encodes a surrogate, F4 90 80 80 lies past U+10FFFF, and 80 is a continuation byte with no
    // lead. A byte order mark is refused too, as the start of no value.
    const std::vector<CasRefuse> cas = {
        {"", "a value expected, end of text found"},
        {"  ", "a value expected, end of text found"},
        {"\xEF\xBB\xBF{}", "a value expected"},
        {"{} x", "bytes after the value"},
        {"[1,]", "a value expected"},
        {"[1 2]", "',' or ']' expected"},
        {"{\"a\":1,}", "a member name expected"},
        {"{'a':1}", "a member name expected"},
        {"{\"a\" 1}", "':' expected"},
        {"{\"a\":1,\"a\":2}", "member name given twice"},
        {"[1", "',' or ']' expected, end of text found"},
        {"01", "leading zero in a number"},
        {"+1", "a value expected"},
        {".5", "a value expected"},
        {"1.", "digits expected after '.'"},
        {"1e", "digits expected in the exponent"},
        {"-", "a value expected"},
        {"NaN", "a value expected"},
        {"Infinity", "a value expected"},
        {"tru", "a value expected"},
        {"nul", "a value expected"},
        {"\"abc", "string not closed"},
        {"\"a\\", "string not closed"},
        {"\"\\x\"", "unknown escape"},
        {"\"\\u12\"", "four hexadecimal digits expected after \\u"},
        {"\"\\ud83d\"", "lone surrogate"},
        {"\"\\ude00\"", "lone surrogate"},
        {"\"\\ud83d\\u0041\"", "lone surrogate"},
        {"\"a\nb\"", "control character in a string"},
        {"\"\xC3\"", "invalid UTF-8"},
        {"\"\xC0\xAF\"", "invalid UTF-8"},
        {"\"\xED\xA0\x80\"", "invalid UTF-8"},
        {"\"\xF4\x90\x80\x80\"", "invalid UTF-8"},
        {"\"\x80\"", "invalid UTF-8"},
        {"/* */ 1", "a value expected"},
    };
    for (const auto& c : cas) {
        // Made anew for each case, so a reason left by the previous one cannot pass for this
        // one's.
        ErreurJSON erreur;
        EXPECT_FALSE(JSON::Lis(c.texte, &erreur).has_value()) << c.texte;
        EXPECT_EQ(erreur.raison, c.raison) << c.texte;
    }
    ErreurJSON erreur;
    EXPECT_FALSE(JSON::Lis(zero, &erreur).has_value());
    EXPECT_EQ(erreur.raison, "control character in a string");
    // Counted in bytes from 0: the quote is 0, the letter 1, the zero byte 2.
    EXPECT_EQ(erreur.position, 2u);
}

TEST(JSON, LaPositionDeLErreurEstCelleDeLOctetFautif)
{
    ErreurJSON erreur;
    EXPECT_FALSE(JSON::Lis("{\"a\": [1, 2 x]}", &erreur).has_value());
    // The x is the byte at index 12; the blank before it is skipped and not blamed.
    EXPECT_EQ(erreur.position, 12u);
    EXPECT_FALSE(JSON::Lis("[\"ok\", \"\xC3\x28\"]", &erreur).has_value());
    // The position is that of the lead byte 0xC3, at index 8, and not of the 0x28 after it that
    // breaks the sequence.
    EXPECT_EQ(erreur.position, 8u);
}

TEST(JSON, ProfondeurAuPlus64)
{
    // The limit is inclusive: 64 levels pass both the reader and the writer.
    const std::string admis = std::string(64, '[') + std::string(64, ']');
    auto v = JSON::Lis(admis);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(JSON::Ecris(*v), admis);
    ErreurJSON erreur;
    EXPECT_FALSE(JSON::Lis(std::string(65, '[') + std::string(65, ']'), &erreur).has_value());
    EXPECT_EQ(erreur.raison, "arrays and objects nested too deep");
    // Counting from 0, this is the 65th bracket, the first one over the limit.
    EXPECT_EQ(erreur.position, 64u);
    // Far deeper input is refused as soon as the limit is passed.
    EXPECT_FALSE(JSON::Lis(std::string(1'000'000, '{')).has_value());

    ValeurPref profond;
    // Built level by level as a value, because the reader would not let such a text through; the
    // writer keeps the limit itself and words its refusal differently.
    for (int i = 0; i < 65; ++i) profond = ValeurPref::DeTableau({profond});
    EXPECT_FALSE(JSON::Ecris(profond, &erreur).has_value());
    EXPECT_EQ(erreur.raison, "arrays and dictionaries nested too deep");
}

TEST(JSON, LesEcrivainsRefusentCeQueJSONNePortePas)
{
    ErreurJSON erreur;
    EXPECT_FALSE(JSON::Ecris(ValeurPref::Donnees({1, 2}), &erreur).has_value());
    EXPECT_EQ(erreur.raison, "data cannot be written");
    EXPECT_FALSE(JSON::Ecris(ValeurPref::Reel(std::nan("")), &erreur).has_value());
    // The error argument is optional: without it the caller learns only that there is no text.
    EXPECT_FALSE(JSON::Ecris(ValeurPref::Reel(HUGE_VAL)).has_value());
    EXPECT_FALSE(JSON::Ecris(ValeurPref::Chaine("\xFF")).has_value());
    ValeurPref cleFausse;
    cleFausse.Ajoute("\xC3", ValeurPref());
    // Member names are held to the same UTF-8 rule as string values, and the readable writer
    // refuses like the compact one.
    EXPECT_FALSE(JSON::EcrisLisible(cleFausse, &erreur).has_value());
    EXPECT_EQ(erreur.raison, "a string that is not valid UTF-8 cannot be written");
    // Nested deep inside, the refusal reaches the top.
    EXPECT_FALSE(JSON::Ecris(ValeurPref::DeTableau({ValeurPref::Entier(1), ValeurPref::Donnees({})})).has_value());
}

TEST(JSON, EcritureLisibleTrieeEtIndentee)
{
    ValeurPref v;
    // The keys are added as zeta, alpha, mu, beta; this writer sorts them, where Ecris would keep
    // that order.
    v.Ajoute("zeta", ValeurPref::DeTableau({ValeurPref::Entier(1), ValeurPref::Chaine("deux")}));
    v.Ajoute("alpha", ValeurPref::DeDictionnaire());
    v.Ajoute("mu", ValeurPref::DeTableau());
    v.Ajoute("beta", ValeurPref::DeDictionnaire({{"x", ValeurPref::Booleen(true)}}));
    // Empty containers stay on one line, others put one element on each line with two blanks per
    // level, and the text ends with a line feed.
    EXPECT_EQ(JSON::EcrisLisible(v),
              "{\n"
              "  \"alpha\": {},\n"
              "  \"beta\": {\n"
              "    \"x\": true\n"
              "  },\n"
              "  \"mu\": [],\n"
              "  \"zeta\": [\n"
              "    1,\n"
              "    \"deux\"\n"
              "  ]\n"
              "}\n");
    EXPECT_EQ(JSON::EcrisLisible(ValeurPref::Entier(3)), "3\n");
    auto relu = JSON::Lis(*JSON::EcrisLisible(v));
    ASSERT_TRUE(relu.has_value());
    // The reread value has its keys in sorted order and still equals v, since key order plays no
    // part in equality.
    EXPECT_EQ(*relu, v);
}

TEST(JSON, UnGrandTexteAllerRetour)
{
    std::string texte;
    // Each round adds 35 bytes, 700,000 in total, with quotes, a line feed, a backslash and
    // characters of several bytes, so escaping is at work all along the text.
    for (int i = 0; i < 20000; ++i) texte += "Le 19ème «carnet» — \"cité\"\n\\ ";
    ValeurPref m;
    m.Ajoute("fonction", ValeurPref::Chaine("ReponseSynchronisePositions_c"));
    m.Ajoute("arguments", ValeurPref::DeTableau({ValeurPref::Chaine(texte), ValeurPref::Entier(0)}));
    auto ecrit = JSON::Ecris(m);
    ASSERT_TRUE(ecrit.has_value());
    // The 20,000 line feeds must come out as escapes, which keeps the whole message on a single
    // line.
    EXPECT_EQ(ecrit->find('\n'), std::string::npos);
    auto relu = JSON::Lis(*ecrit);
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(*relu, m);
}

}  // namespace
