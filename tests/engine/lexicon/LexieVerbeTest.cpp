// Verb lexeme records: conjugated forms, spelling, cooccurrence dictionary,
// clones, and a verb read from a written lexicon.

#include "engine/lexicon/LexieVerbe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

// Checks verb records in two ways: with a conjugator that answers from a table, and with a lexicon
// written, installed and read back. With the table, a test fills formes, builds a verb in the word
// pool and asks for a form, which shows what LexieVerbe does around the conjugator: fallback
// order, options, stem replacement, cutting. With the lexicon, an exact search gives the entry's
// position and the one after it, and InitialiseVerbe reads the record from there. The pools belong
// to the analyser object, which must outlive the verbs made in them.
class AnalexVerbe : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTasMots; }

    Tas monTas{8192, 8192};
    Tas monTasMots{65536, 65536};
    Dico* monDico = nullptr;
};

// A verb whose conjugator answers from a table and records the codes and
// options it was given (in the test's vector: a record in a pool is never
// destroyed).
class VerbeEssai : public LexieVerbe {
public:
    // Both pointers are borrowed and followed at each conjugation, so the table and the vector
    // must outlive the verb.
    VerbeEssai(std::map<int, std::string>* formes, std::vector<int>* codes) : mesFormes(formes), mesCodes(codes) {}
    void MetsIndicateurEEssai(uint8_t v) { monIndicateurE = v; }

    int dernieresOptions = -1;

protected:
    // Notes the code before looking it up, so a request without result is recorded too. A code
    // missing from the table gives an empty text and 0, the case in which the spelling tries its
    // next code. A form is cut to capacite - 1 bytes.
    int Conjugue(char* dest, int capacite, int code, int options) override
    {
        dernieresOptions = options;
        mesCodes->push_back(code);
        const std::string f = mesFormes->count(code) ? (*mesFormes)[code] : std::string();
        const int n = std::min<int>(static_cast<int>(f.size()), capacite - 1);
        std::memcpy(dest, f.data(), static_cast<std::size_t>(n));
        dest[n] = 0;
        return n > 0 ? 1 : 0;
    }

private:
    std::map<int, std::string>* mesFormes;
    std::vector<int>* mesCodes;
};

std::string Forme(LexieVerbe& v, int code, int options = 0, int capacite = 256)
{
    // The buffer has one byte more than the capacity told to the verb. If its mark is gone, the
    // form was written past the caller's buffer. The length reported must also agree with the
    // closing zero, which catches a length taken before cutting.
    std::vector<char> tampon(static_cast<std::size_t>(capacite) + 1, '#');
    int longueur = -1;
    v.DonneFormeConjuguee(tampon.data(), capacite, longueur, code, options);
    EXPECT_EQ(tampon[static_cast<std::size_t>(capacite)], '#');
    EXPECT_EQ(static_cast<std::size_t>(longueur), std::strlen(tampon.data()));
    return std::string(tampon.data(), static_cast<std::size_t>(longueur));
}

class LexieVerbeTest : public ::testing::Test {
protected:
    VerbeEssai* Nouveau(const char* forme = nullptr)
    {
        // The numbers all differ, so accessors that were mixed up would show: 100 is the address,
        // 7 the start of the traits, 33 the conjugation value, 0x12 the verb's options. The
        // analyser has no dictionary here.
        auto* v = new (&analex.monTasMots) VerbeEssai(&formes, &codes);
        EXPECT_TRUE(v->InitialiseVerbe(&analex, 100, 7, 33, forme, forme ? static_cast<int>(std::strlen(forme)) : 0,
                                       0x12, '-'));
        return v;
    }

    AnalexVerbe analex;
    std::map<int, std::string> formes;
    std::vector<int> codes;
};

TEST_F(LexieVerbeTest, InitialisationKeepsTheLookupValues)
{
    auto* v = Nouveau("chantons");
    EXPECT_EQ(v->DonneCategorie(), 151);
    EXPECT_EQ(v->DonneAdresse(), 100);
    EXPECT_EQ(v->DonnePositionVerbe(), 7);  // no lexicon: the header is where the traits start
    EXPECT_EQ(v->DonneValeurConjugaison(), 33);
    EXPECT_EQ(v->DonneOptionsVerbe(), 0x12);
    EXPECT_EQ(v->DonneIndicateurVerbe(), 0);
    EXPECT_EQ(v->DonneEntierVerbe(), 0);
    v->MetsValeurVerbe(5);
    v->MetsEntierVerbe(6);
    v->MetsPositionVerbe(8);
    EXPECT_EQ(v->DonneValeurVerbe(), 5);
    EXPECT_EQ(v->DonneEntierVerbe(), 6);
    EXPECT_EQ(v->DonnePositionVerbe(), 8);
    // A verb has no noun or adjective form.
    char f[32];
    // -1 beforehand shows that the call itself sets the length to 0.
    int longueur = -1;
    v->DonneFormeFlechie(1, 1, 2, 0, 0, f, sizeof f, longueur);
    EXPECT_EQ(longueur, 0);
}

TEST_F(LexieVerbeTest, SpellingIsTheInfinitiveElseForm1ElseForm50)
{
    struct Cas {
        std::map<int, std::string> formes;
        const char* graphie;
        std::vector<int> codes;
    };
    // The code lists show that the search stops at the first form found: 42, then 1, then 50. When
    // all three fail, the spelling is empty.
    const Cas cas[] = {
        {{{42, "chanter"}, {1, "chantes"}, {50, "chantez"}}, "chanter", {42}},
        {{{1, "chantes"}, {50, "chantez"}}, "chantes", {42, 1}},
        {{{50, "chantez"}}, "chantez", {42, 1, 50}},
        {{}, "", {42, 1, 50}},
    };
    for (const Cas& c : cas) {
        // Each case has its own table and verb and starts with no codes, so nothing is carried
        // over from the case before. The codes are compared before the lemma is asked for, since
        // that call could add more.
        formes = c.formes;
        codes.clear();
        auto* v = Nouveau();
        EXPECT_STREQ(v->DonneGraphie(), c.graphie);
        EXPECT_EQ(codes, c.codes) << c.graphie;
        // The lemma is the spelling.
        char lemme[32];
        EXPECT_STREQ(v->DonneFormeCanonique(0, lemme, sizeof lemme), c.graphie);
    }
}

TEST_F(LexieVerbeTest, OptionsOfTheConjugator)
{
    formes = {{3, "chantons"}};
    auto* v = Nouveau();
    struct Cas {
        int options;
        uint8_t indicateurE;
        int attendues;
    };
    // Without 0x40, the bit 0x4000 is added, and 0x8000 as well when the indicator is set, so 0
    // becomes 0xC000. With 0x40 the options pass unchanged whatever the indicator. Other bits are
    // kept: 0x1000 becomes 0x5000.
    for (const Cas& c : {Cas{0, 0, 0x4000}, Cas{0, 1, 0xC000}, Cas{0x1000, 0, 0x5000}, Cas{0x40, 0, 0x40},
                         Cas{0x40, 1, 0x40}, Cas{0x1040, 1, 0x1040}}) {
        v->MetsIndicateurEEssai(c.indicateurE);
        EXPECT_EQ(Forme(*v, 3, c.options), "chantons");
        EXPECT_EQ(v->dernieresOptions, c.attendues) << c.options;
    }
}

TEST_F(LexieVerbeTest, PlaceholderStemTakesTheRecordsStem)
{
    // The placeholder comes in two lengths, seven bytes or seventeen with the digits. Either gives
    // way to the first bytes of the text form: with a stem length of 5, chantons lends chant, and
    // the ending ons follows.
    const std::string fictif = std::string("zzverbe") + "0123456789";
    formes = {{3, fictif + "ons"}, {4, "zzverbe"}, {5, "zzver"}, {6, fictif}};
    auto* v = Nouveau("chantons");
    // No stem length: the form stays as the conjugator gave it.
    EXPECT_EQ(Forme(*v, 3), fictif + "ons");
    v->MetsLongueurRadical(5);
    EXPECT_EQ(Forme(*v, 3), "chantons");
    EXPECT_EQ(Forme(*v, 4), "chant");  // the placeholder alone
    EXPECT_EQ(Forme(*v, 6), "chant");
    EXPECT_EQ(Forme(*v, 5), "zzver");  // not the whole placeholder
    // Cut to the caller's buffer.
    EXPECT_EQ(Forme(*v, 3, 0, 4), "cha");
    // A stem length beyond the form uses the form's bytes only.
    auto* court = Nouveau("ch");
    // 40 exceeds the two bytes of ch, so the stem is limited to those two; going on would read
    // past the text.
    court->MetsLongueurRadical(40);
    EXPECT_EQ(Forme(*court, 3), "chons");
    // Without a form, only the ending stays.
    auto* sans = Nouveau();
    sans->MetsLongueurRadical(5);
    EXPECT_EQ(Forme(*sans, 3), "ons");
}

TEST_F(LexieVerbeTest, CooccurrenceDictionaryIsPreparedOnce)
{
    auto* v = Nouveau();
    EXPECT_EQ(v->DonneCoocDico(), nullptr);
    EXPECT_FALSE(v->EstPrepare());
    v->PrepareCooccurrences();
    CoocDico* dico = v->DonneCoocDico();
    ASSERT_NE(dico, nullptr);
    EXPECT_TRUE(v->EstPrepare());
    EXPECT_EQ(dico->DonneNbEntrees(), 0);  // no record list: the empty dictionary
    v->PrepareCooccurrences();
    // The second call must keep the address, because copies made after the first one hold the same
    // pointer.
    EXPECT_EQ(v->DonneCoocDico(), dico);

    // A shallow or deep clone shares the prepared dictionary and keeps every
    // verb field.
    v->MetsValeurVerbe(9);
    v->MetsEntierVerbe(10);
    // Even the deep copy has the same address, so a change in that dictionary would show in the
    // verb and in its copies.
    for (bool profond : {false, true}) {
        auto* copie = dynamic_cast<LexieVerbe*>(v->Clone(nullptr, nullptr, profond));
        ASSERT_NE(copie, nullptr);
        EXPECT_EQ(copie->DonneCoocDico(), dico);
        EXPECT_EQ(copie->DonneValeurVerbe(), 9);
        EXPECT_EQ(copie->DonneEntierVerbe(), 10);
        EXPECT_EQ(copie->DonneOptionsVerbe(), 0x12);
        EXPECT_EQ(copie->DonneValeurConjugaison(), 33);
        EXPECT_EQ(copie->DonnePositionVerbe(), 7);
    }
    // An unprepared clone stays unprepared.
    auto* autre = Nouveau();
    auto* copie = autre->Clone(nullptr, nullptr, false);
    EXPECT_EQ(copie->DonneCoocDico(), nullptr);
}

// A verb of a written lexicon: its header (explicit model, two other stems,
// auxiliary trait), its trait list, its conjugation and its spelling.
TEST(LexieVerbe, VerbOfAWrittenLexicon)
{
    essai_lexique::PrepareLexiqueEssai();
    if (TablesParadigmes::DonneInstance() == nullptr) TablesParadigmes::Publie(TablesParadigmes::CreeTablesExemple());
    EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
    // These words begin like jet, so the search further down has to settle on the right entry
    // among its neighbours.
    for (const char* mot : {"jeu", "jetons", "jette"}) ecrivain.AjouteLexeme(mot, SuiteBits().Categorie(1, 0, false));
    // Added empty because the references cross: a form needs the key of its lexeme, and the
    // lexeme's content needs the positions of its forms. MetsContenuLexeme fills it in once both
    // forms exist.
    const int jeter = ecrivain.AjouteLexeme("jet", SuiteBits());
    // This form has 3 in its first eight bits and the next one has 1. The request with 0x1040
    // below keeps this one alone.
    const int jett = ecrivain.AjouteForme("jett", jeter, SuiteBits().Bits(3, 8).Bits(28, 10));
    const int jete = ecrivain.AjouteForme("j\x8Et", jeter, SuiteBits().Bits(1, 8).Bits(28, 10));
    // The content has to follow the order in which it is read: category, verb descriptor, the form
    // positions each after a set bit, the remaining header fields, then the trait list closed by
    // code 0. A bit too many or too few would shift all that follows.
    ecrivain.MetsContenuLexeme(jeter, SuiteBits()
                                          .Categorie(151, 0, false)
                                          .DescripteurVerbe(3, 0, 0)
                                          .Bits(28, 10)
                                          .Bit(true)
                                          .PositionForme(jett)
                                          .Bit(true)
                                          .PositionForme(jete)
                                          .Bit(false)
                                          .Bit(false)
                                          .Bits(0, 17)
                                          .Bits(0, 17)
                                          .Bit(true)
                                          .CodeTrait(58)
                                          .CodeTrait(0));
    std::string erreur;
    ASSERT_TRUE(ecrivain.Termine(&erreur)) << erreur;
    essai_lexique::InstalleLexique(ecrivain);
    // The process's lexicon folder goes back to the installed data's.
    struct Retour {
        ~Retour()
        {
            LibereDonneesLexique();
            MetsDossierLexique("");
        }
    } retour;
    AnalexVerbe analex;
    Dico dico(&analex);
    dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(dico.EstOuvert());
    analex.monDico = &dico;

    struct Entree : RecepteurEntrees {
        // A search can report more than one entry for a spelling. This keeps the one of kind 0 and
        // category 151, and the last of them if there are several.
        void Recoit(const EntreeTrouvee& e) override
        {
            if (e.sorte == 0 && e.categorie == 151) trouvee = e;
        }
        EntreeTrouvee trouvee{};
    } entree;
    const char forme[] = "jet";
    // The end pointer stands just after the last letter, so the closing zero is not part of the
    // searched text.
    dico.ChercheExacte(forme, forme + 3, entree);
    ASSERT_EQ(entree.trouvee.position, ecrivain.DonnePosition(jeter));

    auto* v = new (&analex.monTasMots) LexieVerbe();
    // The text form is jetons although the entry is jet. The record needs both: the form is what
    // DonneForme returns, the entry's spelling is the main stem.
    ASSERT_TRUE(
        v->InitialiseVerbe(&analex, entree.trouvee.position, entree.trouvee.positionSuite, 0, "jetons", 6, 0, '-'));
    EXPECT_EQ(v->DonnePositionVerbe(), entree.trouvee.positionSuite);
    EXPECT_GT(v->DonnePositionLecture(), v->DonnePositionVerbe());
    EXPECT_TRUE(v->ATrait(2681));  // from the header
    EXPECT_TRUE(v->ATrait(58));    // from the trait list after it
    EXPECT_EQ(v->DonneListeCooccurrences(), 0u);

    // The main stem is the entry's own spelling; the chain's stems follow.
    EXPECT_EQ(Forme(*v, 0), "jetass\x8E/jettass\x8E/j\x8Etass\x8E");
    EXPECT_EQ(Forme(*v, 0, 0x1040), "jettass\x8E");  // both variant bits required
    EXPECT_STREQ(v->DonneGraphie(), "jetiss\x8E/jettiss\x8E/j\x8Etiss\x8E");
    // The form found in the text stays.
    EXPECT_EQ(std::string(v->DonneForme(), static_cast<std::size_t>(v->DonneLongueurForme())), "jetons");

    v->PrepareCooccurrences();
    EXPECT_NE(v->DonneCoocDico(), nullptr);
    if (v->DonneCoocDico() != nullptr) {
        EXPECT_EQ(v->DonneCoocDico()->DonneNbEntrees(), 0);
    }
}

// What a verb record read from its entry holds.
std::string Releve(LexieVerbe& v)
{
    // One text for the whole record lets two readings be compared in a single check, and a failure
    // shows the field by name. Traits are listed in their stored order, so a changed order counts
    // as a difference.
    std::string r;
    const auto ajoute = [&](const char* nom, long long x) { r += std::string(nom) + "=" + std::to_string(x) + " "; };
    ajoute("traits", v.DonneNbTraits());
    for (int i = 0; i < v.DonneNbTraits(); ++i) {
        ajoute("code", v.DonneTraits()[i].monCode);
        ajoute("valeur", v.DonneTraits()[i].maValeur);
        ajoute("sens", v.DonneTraits()[i].monSens);
    }
    ajoute("sememes", v.DonneNbSememes());
    ajoute("lecture", v.DonnePositionLecture());
    ajoute("verbe", v.DonnePositionVerbe());
    ajoute("relations", v.DonneListeRelations());
    ajoute("coocs", v.DonneListeCooccurrences());
    ajoute("v260", v.DonneValeur255(260));
    ajoute("v2390", v.DonneValeur2389(2390));
    ajoute("o310", v.DonneValeurOctet(310));
    ajoute("option1", v.AOption(1));
    ajoute("option2", v.AOption(2));
    ajoute("valeurVerbe", v.DonneValeurVerbe());
    ajoute("marque", v.DonneMarque(0));
    ajoute("secondaire", v.DonneIndexSecondaire());
    ajoute("t1243", v.ATrait1243());
    return r;
}

TEST(LexieVerbe, AnEntryReadAgainGivesTheRecordItGaveFirst)
{
    // The first reading of each entry on the thread reads it; the next ones
    // take what it gave: every record the same as the first of its entry,
    // read in turns (the entries' slots are taken again), and again after
    // the lexicon is opened anew (another generation of the level).
    essai_lexique::PrepareLexiqueEssai();
    if (TablesParadigmes::DonneInstance() == nullptr) TablesParadigmes::Publie(TablesParadigmes::CreeTablesExemple());
    EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
    // The variants differ in values and in the traits they have, so a record taken from the wrong
    // entry would show. Variant 2 has 7 for 260, 0 for 310, 79 for 2377 and 11 for 2390; it also
    // has 1341 and 1243, but not 1140.
    const auto verbe = [](int variante) {
        SuiteBits b;
        b.Categorie(151, 0, false).DescripteurVerbe(3, 0, 0).Bits(28, 10).Bit(false).Bit(false).Bit(false);
        b.Bits(static_cast<uint32_t>(variante), 17).Bits(0, 17).Bit(true);
        b.CodeTrait(58).CodeTrait(260).Bits(static_cast<uint32_t>(5 + variante), 17);
        b.CodeTrait(310).Bits(static_cast<uint32_t>(variante & 1), 1);
        if (variante % 2 == 0) b.CodeTrait(1341);
        if (variante % 3 == 0) b.CodeTrait(1140);
        b.CodeTrait(2377).Bits(static_cast<uint32_t>(77 + variante), 19);
        b.CodeTrait(2390).Bits(static_cast<uint32_t>(9 + variante), 18);
        if (variante == 2) b.CodeTrait(1243);
        return b.CodeTrait(0);
    };
    std::vector<std::string> formes;
    for (int i = 0; i < 6; ++i) {
        // The second letter carries the variant number, from va for 0 to vf for 5, and is turned
        // back into an index below.
        formes.push_back("v" + std::string(1, static_cast<char>('a' + i)));
        ecrivain.AjouteLexeme(formes.back(), verbe(i));
    }
    std::string erreur;
    ASSERT_TRUE(ecrivain.Termine(&erreur)) << erreur;
    essai_lexique::InstalleLexique(ecrivain);
    struct Retour {
        ~Retour()
        {
            LibereDonneesLexique();
            MetsDossierLexique("");
        }
    } retour;
    // The analyser's defaults are its own: asked again at every reading.
    struct AnalexDefauts : AnalexVerbe {
        void AjouteTraitsParDefaut(RecueilTraits& recueil) override
        {
            // Trait 999 comes from the analyser and not from the entry. Switching it between
            // readings shows that what is kept for an entry does not include it.
            if (avecDefauts) recueil.AjouteTrait(999);
        }
        bool avecDefauts = false;
    } analex;
    struct Entree : RecepteurEntrees {
        void Recoit(const EntreeTrouvee& e) override
        {
            if (e.sorte == 0 && e.categorie == 151) trouvee = e;
        }
        EntreeTrouvee trouvee{};
    };
    // Declared outside the loops, so the records of the second opening are compared with those of
    // the first, although the Dico is a new one.
    std::vector<std::string> premiers(formes.size());
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        Dico dico(&analex);
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
        ASSERT_TRUE(dico.EstOuvert());
        for (int tour = 0; tour < 4; ++tour) {
            for (std::size_t i = 0; i < formes.size(); ++i) {
                // Turns the defaults on for two readings in each turn of six. In the first turn
                // they fall on vf and vc, whose very first reading thus carries 999; their
                // reference is taken in the next turn, without it.
                analex.avecDefauts = (i + static_cast<std::size_t>(tour)) % 3 == 1;
                // A fresh receiver for each search, so a missed entry cannot pass with the
                // previous result.
                Entree entree;
                // Steps of five through six entries visit each once, as 5 and 6 share no factor,
                // and the turn shifts the start: turn 0 reads 0, 5, 4, 3, 2, 1 and turn 1 begins
                // at 1.
                const std::string& f = formes[(i * 5 + static_cast<std::size_t>(tour)) % formes.size()];
                dico.ChercheExacte(f.data(), f.data() + f.size(), entree);
                ASSERT_EQ(entree.trouvee.categorie, 151) << f;
                auto* v = new (&analex.monTasMots) LexieVerbe();
                ASSERT_TRUE(v->InitialiseVerbe(&analex, entree.trouvee.position, entree.trouvee.positionSuite, 0,
                                               f.data(), static_cast<int>(f.size()), 0, '-'));
                EXPECT_EQ(v->ATrait(999), analex.avecDefauts) << f << " " << tour;
                // With the defaults on, the record has a trait more than its reference, so it is
                // left out of the comparison.
                if (analex.avecDefauts) continue;
                const std::size_t k = static_cast<std::size_t>(f[1] - 'a');
                if (premiers[k].empty()) {
                    premiers[k] = Releve(*v);
                    EXPECT_TRUE(v->ATrait(58));
                    // The verb value is the one written after trait 2377: 77 plus the variant, so
                    // 79 for vc.
                    EXPECT_EQ(v->DonneValeurVerbe(), 77 + static_cast<int>(k));
                } else {
                    EXPECT_EQ(Releve(*v), premiers[k]) << f << " " << ouverture << " " << tour;
                }
            }
        }
        // The dictionary ends with this pass of the loop while the analyser lives on, so its
        // pointer is cleared first.
        analex.monDico = nullptr;
    }
}

}  // namespace
