// The conjugation table article: the class operations on links and texts,
// the marked-up form, the filling from the queries (auxiliaries, notes,
// agreement options, the other voice, the queries of each slot), the
// sections and the one-section articles, the summary and the ownership of
// the rows.

#include "app/framework/XMLGenerateurConjugaisons.h"

#include <gtest/gtest.h>

#include <string>

#include "base/constants/VocabulaireArticles.h"
#include "base/text/ExceptionFmt.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "tests/app/framework/RequetesConjugaisonEssai.h"

namespace {

using G = XMLGenerateurConjugaisons;
using Rangee = RequetesConjugaisonEssai::Rangee;

std::string Utf8(const UniChaine& s)
{
    // The returned string holds its own copy, so it stays valid after the text it came from is
    // gone or rewritten.
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Where the text occurs, npos when it does not.
std::size_t Position(const std::string& texte, const std::string& morceau)
{
    return texte.find(morceau);
}
int Occurrences(const std::string& texte, const std::string& morceau)
{
    int n = 0;
    // The search resumes one byte after each hit, not after the whole fragment, so overlapping
    // occurrences would each be counted.
    for (std::size_t p = texte.find(morceau); p != std::string::npos; p = texte.find(morceau, p + 1)) ++n;
    return n;
}

// A row with a form, its object part and its ending.
LigneConjugaison Ligne(const char* forme, int debutCod, int longueurCod, int terminaison)
{
    // The row owns its form through a unique pointer, hence a fresh copy for every row. The
    // pronoun is left unset.
    LigneConjugaison ligne;
    ligne.maForme = std::make_unique<UniChaine>(U(forme));
    ligne.monDebutCod = debutCod;
    ligne.maLongueurCod = longueurCod;
    ligne.maLongueurTerminaison = terminaison;
    return ligne;
}

// The pronouns of the rows, as the query interface shares them.
const UniChaine kJe = U("je");
const UniChaine kJApostrophe = U("j'");
const UniChaine kTu = U("tu");
const UniChaine kQueJe = U("que je");
// An empty pronoun, as distinct from a null one: rows keep the pointer they are given, and both
// states have to be written alike. The pronouns live at namespace scope because rows point at them
// without copying.
const UniChaine kVide;

// The arguments of a filling.
struct Options {
    bool pronominal = false;
    bool optionEtre = false;
    // The four numbers differ from one another, so that a query carrying the wrong argument shows
    // up at once.
    int optionsAvoir = 4;
    int optionsEtre = 8;
    int modeAvoir = 6;
    int modeEtre = 7;
};

// A verb, its reading, the queries and the converter that fills a table.
class Conjugaisons : public ::testing::Test {
protected:
    // The filling runs its queries during this call, so every answer, flag and note must be set in
    // the fixture beforehand. Changing them afterwards does not alter a table already made.
    std::unique_ptr<G> Remplis(Options o = {})
    {
        // Set again at each call, so that a plain filling starts from the fixture's verb.
        resultat.leMot = lecture.DonneMot();
        return convertisseur.CreeGenerateurConjugaisons(resultat, motTape, requetes, o.pronominal, o.optionEtre,
                                                        o.optionsAvoir, o.optionsEtre, o.modeAvoir, o.modeEtre);
    }

    // Declared before the result that points into its pool: members are destroyed in reverse
    // order, so the word outlives the pointer to it.
    LectureEssai lecture{151, "aimer", "aime"};
    InterfaceAnalexAbs::MotResultat resultat;
    UniChaine motTape = U("aime");
    RequetesConjugaisonEssai requetes;
    XMLConvertisseurOuvrage convertisseur;
};

TEST(ConjugaisonsLiens, ClassOperations)
{
    EXPECT_EQ(Utf8(G::DonneVraiFaux(true)), "vrai");
    EXPECT_EQ(Utf8(G::DonneVraiFaux(false)), "faux");
    // The position in this list is the number of the kind, used as a bare 0 to 3 in the tests
    // below. Numbers outside that range, on either side, give an empty name.
    const char* idents[] = {"simple", "avoir", "etre", "periphrastique"};
    for (int sorte = 0; sorte < 4; ++sorte) EXPECT_EQ(Utf8(G::DonneIdentAuxiliaire(sorte)), idents[sorte]);
    EXPECT_TRUE(G::DonneIdentAuxiliaire(4).EstVide());
    EXPECT_TRUE(G::DonneIdentAuxiliaire(-1).EstVide());

    // The last two columns are meaningful only for their own link type, 101 for the first and 102
    // for the second; elsewhere they are filler and are not read.
    struct Cas {
        const char* lien;
        int type;
        bool actif;
        bool avoir;
    };
    // The number after « pronominal_ » decides by being zero or not: "00" and nothing at all are
    // inactive, "10" is active. 4294967296 is 2 to the power 32, which would become 0 and inactive
    // if cut to 32 bits. The name after « optionsaccord_ » must match entirely, so "avoirs" is not
    // « avoir ».
    const Cas cas[] = {
        {"auxiliaire_1", 100, false, false},         {"auxiliaire_", 100, false, false},
        {"pronominal_0", 101, false, false},         {"pronominal_1", 101, true, false},
        {"pronominal_10", 101, true, false},         {"pronominal_00", 101, false, false},
        {"pronominal_", 101, false, false},          {"pronominal_4294967296", 101, true, false},
        {"optionsaccord_avoir", 102, false, true},   {"optionsaccord_etre", 102, false, false},
        {"optionsaccord_avoirs", 102, false, false}, {"optionsaccord_", 102, false, false},
        {"versvedette_1_2_aimer", 0, false, false},  {"", 0, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(G::DonneTypeLienConjugaison(U(c.lien)), c.type) << c.lien;
        if (c.type == 101) {
            EXPECT_EQ(G::EstLienPronominalActif(U(c.lien)), c.actif) << c.lien;
        }
        if (c.type == 102) {
            EXPECT_EQ(G::EstLienOptionsAccordAvoir(U(c.lien)), c.avoir) << c.lien;
        }
    }
}

TEST(ConjugaisonsLiens, NonBreakingText)
{
    // Three replacements at once: spaces become U+00A0, the straight apostrophe U+2019 and hyphens
    // U+2011, so that a form never breaks across lines.
    EXPECT_EQ(Utf8(G::DonneTexteInsecable(U("que j'aille-t-il x"))), "que\u00A0j\u2019aille\u2011t\u2011il\u00A0x");
    EXPECT_TRUE(G::DonneTexteInsecable(UniChaine()).EstVide());
}

TEST(ConjugaisonsFlexion, MarkedUpForm)
{
    struct Cas {
        const char* forme;
        int debutCod, longueurCod, terminaison;
        const char* attendu;
    };
    // Positions count characters, not UTF-8 bytes: the object part of « l’aime » has length 2
    // although its apostrophe takes three bytes. The ending is counted back from the end, so 3 on
    // « aimons » cuts after « aim ». A length of 0 writes no tag at all.
    const Cas cas[] = {
        {"l’aime", 0, 2, 1, "<cod>l’</cod>aim<term>e</term>"},
        {"aimons", 0, 0, 3, "aim<term>ons</term>"},
        {"aime", 0, 0, 0, "aime"},
        {"aime-le", 5, 2, 0, "aime-<cod>le</cod>"},
        {"aimes", 0, 0, 5, "<term>aimes</term>"},
        {"", 0, 0, 0, ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Utf8(G::DonneFlexionBalisee(Ligne(c.forme, c.debutCod, c.longueurCod, c.terminaison))), c.attendu)
            << c.forme;
    }
    // No form: empty, whatever the positions.
    LigneConjugaison sansForme;
    // The check of positions comes after the check for a form: a length of 4 that could fit
    // nowhere raises nothing here, while the next test expects an exception for such lengths on a
    // real form.
    sansForme.maLongueurCod = 4;
    EXPECT_TRUE(G::DonneFlexionBalisee(sansForme).EstVide());
}

TEST(ConjugaisonsFlexion, PositionsOutsideTheFormThrow)
{
    struct Cas {
        int debutCod, longueurCod, terminaison;
    };
    // On «aime»: the object part past the end, an ending longer than the
    // form, an ending that overlaps the object part, negative lengths.
    const Cas cas[] = {{3, 2, 0}, {5, 1, 0}, {0, 0, 5}, {0, 3, 2}, {0, -1, 0}, {0, 0, -1}};
    // Each case breaks one bound on the four characters of « aime ». In {0, 3, 2} each part would
    // fit alone, but 3 + 2 = 5 exceeds 4, so the two would share the third character.
    for (const Cas& c : cas) {
        EXPECT_THROW(G::DonneFlexionBalisee(Ligne("aime", c.debutCod, c.longueurCod, c.terminaison)), ExceptionFmt)
            << c.debutCod << " " << c.longueurCod;
    }
}

TEST_F(Conjugaisons, SectionsAndOptionsInOrder)
{
    for (const bool sansAccordAvoir : {false, true}) {
        // The interface says whether the option exists, the generator whether agreement is
        // missing, hence the negation.
        requetes.optionAccordAvoir = !sansAccordAvoir;
        const auto g = Remplis();
        // The verb has two kinds, simple and « avoir », yet the table has three sections: the
        // periphrastic one is added to whatever the verb has.
        ASSERT_EQ(g->DonneNbAuxiliaires(), 2);
        EXPECT_EQ(g->EstSansAccordAvoir(), sansAccordAvoir);
        const std::string t = Utf8(g->GenereTableau(5));
        const std::size_t simple = Position(t, "<auxiliaire ident=\"simple\" actif=\"vrai\">");
        const std::size_t avoir = Position(t, "<auxiliaire ident=\"avoir\" actif=\"faux\">");
        const std::size_t peri = Position(t, "<auxiliaire ident=\"periphrastique\" actif=\"faux\">");
        const std::size_t optSimple = Position(t, "<optionsaccord ident=\"simple\" actif=\"faux\"></optionsaccord>\n");
        // Without the agreement option the block for « avoir » is still written, but empty: only
        // its variable disappears.
        const std::string variable = sansAccordAvoir ? "" : "<variable nom=\"Accord\" val=\"0\"/>\n";
        const std::size_t optAvoir =
            Position(t, "<optionsaccord ident=\"avoir\" actif=\"faux\">" + variable + "</optionsaccord>\n");
        ASSERT_NE(simple, std::string::npos);
        // npos is the largest value of its type, so this strictly rising chain, closed by an end
        // that is not npos, also proves that every fragment was found.
        EXPECT_LT(simple, avoir);
        EXPECT_LT(avoir, peri);
        EXPECT_LT(peri, optSimple);
        EXPECT_LT(optSimple, optAvoir);
        EXPECT_NE(optAvoir, std::string::npos);
        EXPECT_EQ(Position(t, "ident=\"etre\""), std::string::npos);
        EXPECT_EQ(Position(t, "<optionsaccord ident=\"periphrastique\""), std::string::npos);
        EXPECT_NE(Position(t, "<entete type=\"conjugaison\" nb=\"1\""), std::string::npos);
        EXPECT_EQ(Occurrences(t, "<listeauxiliaire>"), 1);
        EXPECT_NE(Position(t, "</listeauxiliaire>\n</ouvrage>\n</dicos>\n"), std::string::npos);
    }
}

TEST_F(Conjugaisons, PronominalKindsAndHeadword)
{
    for (const bool trait2109 : {false, true}) {
        requetes.trait2109 = trait2109;
        requetes.nbSortes = 3;  // not asked in the pronominal voice
        const auto g = Remplis({.pronominal = true});
        // In the pronominal voice the kinds are fixed and do not come from the auxiliaries query:
        // simple and « être », or simple alone when the verb has trait 2109.
        ASSERT_EQ(g->DonneNbAuxiliaires(), trait2109 ? 1 : 2);
        EXPECT_EQ(g->DonneAuxiliaire(0), G::kSimple);
        if (!trait2109) {
            EXPECT_EQ(g->DonneAuxiliaire(1), G::kEtre);
        }
        // The pronominal infinitive, its apostrophe made typographic.
        EXPECT_EQ(Utf8(g->DonneVedette()), "s’aimer");
    }
    const auto g = Remplis();
    EXPECT_EQ(Utf8(g->DonneVedette()), "aimer");
    EXPECT_FALSE(g->DonneCategorie().EstVide());
    EXPECT_EQ(g->DonneRefVedette().noMot, 7);
    EXPECT_EQ(g->DonneRefVedette().noCateg, 151);
    EXPECT_EQ(Utf8(g->DonneRefVedette().mot), "aimer");
    // The typed word becomes the one form to highlight. It is the form as typed, not the headword.
    ASSERT_EQ(g->DonneFormesMarquees().size(), 1u);
    EXPECT_EQ(Utf8(g->DonneFormesMarquees()[0].forme), "aime");
}

TEST_F(Conjugaisons, AgreementFlags)
{
    struct Cas {
        bool pronominal, sansAccord, sansAccordPronominal, optionAvoir;
        bool sansEtre, sansAvoir;
    };
    // The voice chooses which of the first two answers counts: the first row sets only the
    // pronominal one in the plain voice, and nothing changes. Missing agreement with « être » also
    // removes it for « avoir », whereas the third row shows that « avoir » can lose it alone.
    const Cas cas[] = {
        {false, false, true, true, false, false},  {false, true, false, true, true, true},
        {false, false, false, false, false, true}, {true, true, false, true, false, false},
        {true, false, true, true, true, true},
    };
    for (const Cas& c : cas) {
        requetes.sansAccord = c.sansAccord;
        requetes.sansAccordPronominal = c.sansAccordPronominal;
        requetes.optionAccordAvoir = c.optionAvoir;
        const auto g = Remplis({.pronominal = c.pronominal});
        EXPECT_EQ(g->EstSansAccordEtre(), c.sansEtre);
        EXPECT_EQ(g->EstSansAccordAvoir(), c.sansAvoir);
    }
}

TEST_F(Conjugaisons, QueriesOfEachSection)
{
    const auto g = Remplis({.pronominal = true, .optionEtre = true});
    ASSERT_EQ(requetes.appels.size(), 42u);  // 40 slots and the second queries of 33 and 34
    // By section (simple, «avoir», «être», periphrastic): the auxiliary, the
    // options, the second flag, the mode and the voice asked.
    struct Attendu {
        // What a section must ask for, whichever slot is queried. Only the mood and tense codes
        // vary inside a section.
        int auxiliaire, options;
        bool optionEtre;
        int modeAccord;
        bool pronominal;
    };
    // The periphrastic slots ask with auxiliary 0 and mode 2 like the simple ones, but with the
    // options and the second flag of « être ». The « avoir » section is the one asked in the plain
    // voice although the filling is pronominal.
    const Attendu sections[] = {
        {0, 0, false, 2, true}, {1, 4, false, 6, false}, {2, 8, true, 7, true}, {0, 8, true, 2, true}};
    for (int temps = 0; temps < G::kNbTemps; ++temps) {
        const G::Requete q = G::DonneRequete(temps);
        const auto appels = requetes.AppelsDe(q.auxiliaire, q.mode, q.temps);
        ASSERT_FALSE(appels.empty()) << temps;
        // Slots 33 and 34 are asked twice with the same codes and differ only in the options. The
        // first query is the one with the section's plain options.
        const auto& a = appels.front();
        // Slots 0 to 11 are simple, 12 to 23 « avoir », 24 to 35 « être », 36 to 39 periphrastic.
        const Attendu& e = temps < 12 ? sections[0] : temps < 24 ? sections[1] : temps < 36 ? sections[2] : sections[3];
        EXPECT_EQ(a.auxiliaire, e.auxiliaire) << temps;
        EXPECT_EQ(a.options, e.options) << temps;
        EXPECT_EQ(a.optionEtre, e.optionEtre) << temps;
        EXPECT_EQ(a.modeAccord, e.modeAccord) << temps;
        // The simple past participle in the plain voice.
        EXPECT_EQ(a.pronominal, e.pronominal && temps != 9) << temps;
    }
    // The query codes of a few slots.
    EXPECT_EQ(G::DonneRequete(6).mode, 2);
    EXPECT_EQ(G::DonneRequete(19).temps, 11);
    EXPECT_EQ(G::DonneRequete(31).auxiliaire, 2);
    EXPECT_EQ(G::DonneRequete(31).temps, 11);
    EXPECT_EQ(G::DonneRequete(39).temps, 15);
    // The second queries of slots 33 and 34 come just before slot 35.
    const auto& ap = requetes.appels;
    // One line of text per query, in the order auxiliary, mood, tense, options. Up to 34 the
    // position in the log equals the slot; the two extra queries then push slot 35 to position 37.
    // Their options are 10, that is 8 with the bit of value 2 added.
    const auto cle = [](const RequetesConjugaisonEssai::Appel& a) {
        return std::to_string(a.auxiliaire) + "," + std::to_string(a.mode) + "," + std::to_string(a.temps) + "," +
               std::to_string(a.options);
    };
    EXPECT_EQ(cle(ap[33]), "2,4,6,8");
    EXPECT_EQ(cle(ap[34]), "2,5,5,8");
    EXPECT_EQ(cle(ap[35]), "2,4,6,10");
    EXPECT_EQ(cle(ap[36]), "2,5,5,10");
    EXPECT_EQ(cle(ap[37]), "2,6,0,8");
}

TEST_F(Conjugaisons, SecondQueryOnlyWithTheAgreementOfEtre)
{
    struct Cas {
        bool pronominal, optionEtre, sansAccordEtre;
        bool seconde;
    };
    // The second query needs agreement with « être ». In the pronominal voice it also needs the
    // option for « être »; in the plain voice that option makes no difference, as the first two
    // rows show.
    const Cas cas[] = {
        {false, false, false, true}, {false, true, false, true},  {true, true, false, true},
        {true, false, false, false}, {false, false, true, false}, {true, true, true, false},
    };
    for (const Cas& c : cas) {
        // The log belongs to the fixture and grows from one filling to the next, so it is emptied
        // before the count below can mean anything.
        requetes.appels.clear();
        requetes.sansAccord = c.sansAccordEtre;
        // Both answers are set together, so that the case holds whichever voice is asked.
        requetes.sansAccordPronominal = c.sansAccordEtre;
        // Rows follow the first ones in the same list.
        requetes.rangees = {{{2, 4, 6, -1}, {{"aimé"}}}, {{2, 4, 6, 8 | 2}, {{"aimés"}}}};
        const auto g = Remplis({.pronominal = c.pronominal, .optionEtre = c.optionEtre});
        EXPECT_EQ(requetes.appels.size(), c.seconde ? 42u : 40u);
        // The test interface looks for the exact options first and then for -1, any options. The
        // first query, with 8, therefore gets « aimé » and the second, with 10, gets « aimés »,
        // appended to the same slot.
        const auto& participe = g->DonneConjugaisons(33);
        ASSERT_EQ(participe.size(), c.seconde ? 2u : 1u);
        EXPECT_EQ(Utf8(*participe[0]->maForme), "aimé");
        if (c.seconde) {
            EXPECT_EQ(Utf8(*participe[1]->maForme), "aimés");
        }
    }
}

TEST_F(Conjugaisons, NotesOfTheKindsAndGeneralNote)
{
    // The interface numbers these notes 10 plus the kind, hence the 10 and 11 expected below. A
    // text is supplied for kinds 2 and 3 as well, so that their absence proves they were not asked
    // for and not simply empty.
    requetes.notes = {{0, U("note simple")}, {1, U("note avoir")}, {2, U("note être")}, {3, U("note péri")}};
    requetes.noteGenerale = U("Verbe & note");
    requetes.noNoteGenerale = 3;
    const auto g = Remplis();
    // Only the verb's own kinds are asked, in its voice.
    EXPECT_EQ(requetes.sortesNotees, (std::vector<int>{0, 1}));
    EXPECT_TRUE(g->DonneNoteAuxiliaire(3).EstVide());
    const std::string t = Utf8(g->GenereTableau(5));
    EXPECT_NE(Position(t,
                       "<type>Temps simples</type>\n<zonenote nb=\"10\" type=\"conjug\" ident=\"simple\" "
                       "actif=\"vrai\">note simple</zonenote>\n"),
              std::string::npos);
    EXPECT_NE(Position(t, "<zonenote nb=\"11\" type=\"conjug\" ident=\"avoir\" actif=\"faux\">note avoir</zonenote>\n"),
              std::string::npos);
    // The periphrastic section never carries a note.
    EXPECT_EQ(Position(t, "type=\"conjug\" ident=\"periphrastique\""), std::string::npos);
    EXPECT_EQ(Position(t, "note péri"), std::string::npos);
    EXPECT_NE(Position(t, "</listeauxiliaire>\n<zonenote nb=\"3\">Verbe &amp; note</zonenote>\n</ouvrage>\n"),
              std::string::npos);

    // Emptied because the second filling appends to the same two logs.
    requetes.sortesNotees.clear();
    requetes.voixNotes.clear();
    const auto pro = Remplis({.pronominal = true});
    EXPECT_EQ(requetes.sortesNotees, (std::vector<int>{0, 2}));
    EXPECT_EQ(requetes.voixNotes, (std::vector<bool>{true, true}));
}

TEST_F(Conjugaisons, LinkToTheOtherVoice)
{
    {
        const auto g = Remplis();
        // The link keeps the straight apostrophe of the infinitive, unlike the headword, which
        // gets a typographic one when the table itself is pronominal.
        EXPECT_EQ(Utf8(g->DonneTextePronominal()), "s'aimer");
        // The index names the voice the link leads to, not the current one: 1 from the plain
        // table, 0 from the pronominal one. It is the same number that EstLienPronominalActif
        // reads back when the link is followed.
        EXPECT_EQ(g->DonneIndicePronominal(), 1);
        const std::string lien = "<pronominal id=\"texodico:pronominal_1\">s'aimer</pronominal>\n";
        EXPECT_EQ(Utf8(g->DonneHomographes()), lien);
        EXPECT_NE(Position(Utf8(g->GenereTableau(5)), "</formecanonique>\n" + lien + "</entete>\n"), std::string::npos);
    }
    {
        const auto g = Remplis({.pronominal = true});
        EXPECT_EQ(Utf8(g->DonneTextePronominal()), "aimer");
        EXPECT_EQ(g->DonneIndicePronominal(), 0);
        EXPECT_EQ(Utf8(g->DonneHomographes()), "<pronominal id=\"texodico:pronominal_0\">aimer</pronominal>\n");
    }
    // No link for a verb of trait 2671 or without any of 2671, 2026, 2025.
    for (int cas = 0; cas < 2; ++cas) {
        // Each turn sets one of the two conditions and clears the other, so either is shown to
        // remove the link by itself.
        requetes.trait2671 = cas == 0;
        requetes.sansTraitsPronominaux = cas == 1;
        const auto g = Remplis();
        EXPECT_TRUE(g->DonneTextePronominal().EstVide());
        EXPECT_TRUE(g->DonneHomographes().EstVide());
        EXPECT_EQ(Position(Utf8(g->GenereTableau(5)), "<pronominal"), std::string::npos);
    }
}

TEST_F(Conjugaisons, RowsWritten)
{
    // The endings are cut as counted, 1 for « aime » and 2 for « aimes ». The row without a form
    // still produces a line with an empty form, and a null pronoun is written like an empty one.
    requetes.rangees = {
        {{0, 0, 1, -1}, {{"aime", &kJApostrophe, 1}, {"aimes", &kTu, 2}, {nullptr, &kVide}}},
        {{0, 6, 0, -1}, {{"aimé-je"}}},
        {{0, 4, 1, -1}, {{"R&D"}}},
    };
    // No typed word, so nothing is highlighted. With « aime » the first row would carry highlight
    // tags instead of the ending expected below.
    motTape = UniChaine();
    const auto g = Remplis();
    const std::string t = Utf8(g->GenereTableau(5));
    EXPECT_NE(Position(t,
                       "<temps ident=\"present\"><type>Présent</type>\n"
                       "<conjugaison pronom=\"j’\"><flexion>aim<term>e</term></flexion>\n</conjugaison>\n"
                       "<conjugaison pronom=\"tu\"><flexion>aim<term>es</term></flexion>\n</conjugaison>\n"
                       "<conjugaison pronom=\"\"><flexion></flexion>\n</conjugaison>\n</temps>\n"),
              std::string::npos);
    // Without markup, only the non-breaking replacements; ampersands escaped.
    EXPECT_NE(Position(t, "<conjugaison pronom=\"\"><flexion>aimé\u2011je</flexion>\n"), std::string::npos);
    EXPECT_NE(Position(t, "<flexion>R&amp;D</flexion>\n"), std::string::npos);
    // Slots 19 and 31 are not written: one conditional past per section.
    EXPECT_EQ(Occurrences(t, "<temps ident=\"conditionnelpasse\">"), 1);
}

TEST_F(Conjugaisons, SubjunctiveComplementOnlyWithAForm)
{
    // The present has two rows, but one form is null and the other empty, so the complement is
    // left out. The imperfect also starts with a null form, and its second row is enough to bring
    // the complement in.
    requetes.rangees = {
        {{0, 1, 1, -1}, {{nullptr, &kQueJe}, {"", &kQueJe}}},
        {{0, 1, 2, -1}, {{nullptr}, {"aimasse", &kQueJe}}},
    };
    const auto g = Remplis();
    const std::string t = Utf8(g->GenereTableau(5));
    EXPECT_NE(Position(t, "<temps ident=\"present\"><type>Présent</type>\n<conjugaison pronom=\"que\u00A0je\">"),
              std::string::npos);
    EXPECT_NE(Position(t, "<temps ident=\"imparfait\"><type>Imparfait</type>\n<complement>(que...)</complement>\n"),
              std::string::npos);
    EXPECT_EQ(Occurrences(t, "<complement>"), 1);
}

TEST_F(Conjugaisons, HighlightInTheSimpleSectionOfEveryArticle)
{
    // The same form appears in the simple, « avoir » and periphrastic sections, so the number of
    // highlights tells which sections still had the list of marked forms.
    requetes.rangees = {
        {{0, 0, 1, -1}, {{"aime", &kJe}}}, {{1, 0, 6, -1}, {{"aime", &kJe}}}, {{0, 7, 12, -1}, {{"aime", &kJe}}}};
    const auto g = Remplis();
    const std::string marque = "<flexion><premiersurlignement/><surlignay>aime</surlignay></flexion>";
    const std::string premier = Utf8(g->GenereTableau(5));
    EXPECT_EQ(Occurrences(premier, "<surlignay>"), 1);
    EXPECT_NE(Position(premier, marque), std::string::npos);
    // The «avoir» section cleared the highlight for itself and what follows
    // it in that article; the next articles start from the filling again.
    EXPECT_EQ(Utf8(g->GenereTableau(5)), premier);
    EXPECT_NE(Position(Utf8(g->GenereTableauSimple(5)), marque), std::string::npos);
    // In the full table this section comes after « avoir » and loses its highlight; alone, nothing
    // has cleared the list before it.
    EXPECT_NE(Position(Utf8(g->GenereTableauPeriphrastique(5)), marque), std::string::npos);
    EXPECT_EQ(Position(Utf8(g->GenereTableauAvoir(5)), "<surlignay>"), std::string::npos);
    // The list taken at filling time is intact after five articles: clearing it works on the state
    // of one article only.
    ASSERT_EQ(g->DonneFormesMarquees().size(), 1u);
}

TEST_F(Conjugaisons, OneSectionArticles)
{
    requetes.noteGenerale = U("note");
    requetes.noNoteGenerale = 1;
    struct Cas {
        int sorte;
        bool sansAccord;
        bool variable;
    };
    const std::string variable = "<variable nom=\"Accord\" val=\"0\"/>\n";
    // The simple article never has the variable, the periphrastic one has it even without
    // agreement, and the two others follow the agreement flags. In the plain voice one answer
    // removes it from both.
    const Cas cas[] = {{0, false, false}, {1, false, true}, {1, true, false}, {2, false, true},
                       {2, true, false},  {3, false, true}, {3, true, true}};
    for (const Cas& c : cas) {
        requetes.sansAccord = c.sansAccord;
        const auto g = Remplis();
        // The article is returned by reference and belongs to the generator, so it is copied into
        // a string below before anything else is generated.
        const UniChaine* article = nullptr;
        switch (c.sorte) {
            case 0: article = &g->GenereTableauSimple(2); break;
            case 1: article = &g->GenereTableauAvoir(2); break;
            // This verb's kinds are simple and « avoir », and the « être » article is written all
            // the same: a one-section article does not depend on the verb having that kind.
            case 2: article = &g->GenereTableauEtre(2); break;
            default: article = &g->GenereTableauPeriphrastique(2); break;
        }
        const std::string t = Utf8(*article);
        const std::string ident = Utf8(G::DonneIdentAuxiliaire(c.sorte));
        EXPECT_EQ(Occurrences(t, "<auxiliaire "), 1) << c.sorte;
        EXPECT_NE(Position(t, "<auxiliaire ident=\"" + ident + "\" actif=\"vrai\">"), std::string::npos);
        EXPECT_NE(Position(t, "</auxiliaire>\n<optionsaccord ident=\"" + ident + "\" actif=\"faux\">" +
                                  (c.variable ? variable : "") + "</optionsaccord>\n</listeauxiliaire>\n" +
                                  "<zonenote nb=\"1\">note</zonenote>\n</ouvrage>\n"),
                  std::string::npos)
            << c.sorte << " " << c.sansAccord;
        // The argument picks the position in the root element: 2 gives « principal » here, while
        // the whole article compared further down is generated with 5 and says « conjugueur ».
        EXPECT_NE(Position(t, "position=\"principal\""), std::string::npos);
    }
}

TEST_F(Conjugaisons, OnePeriphrasticArticleWhole)
{
    // Reduces the article to the least it can hold: a single kind, no link to the other voice and,
    // with no typed word, no highlight. The whole text can then be compared.
    requetes.sortes[1] = 0;
    requetes.nbSortes = 1;
    requetes.sansTraitsPronominaux = true;
    // An ending of 5 on « vais aimer » marks the infinitive as the ending, and the space before it
    // becomes non-breaking.
    requetes.rangees = {{{0, 7, 12, -1}, {{"vais aimer", &kJe, 5}}}};
    motTape = UniChaine();
    const auto g = Remplis();
    // The sub-platform is asked at run time, because a literal would tie the expected text to one
    // of them.
    const std::string entete =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<?xml-stylesheet type=\"text/xsl\" href=\"dicos_elvorin.xsl\"?>\n"
        "<dicos plateforme=\"mac\" sous_plateforme=\"" +
        Utf8(XMLVocOuvrage::DonneSousPlateforme()) + "\" position=\"conjugueur\"><ouvrage>";
    // The three tenses without rows still appear with their title, and the agreement block closes
    // the list even though no « être » or « avoir » section is written.
    const std::string attendu =
        entete + "<entete type=\"conjugaison\" nb=\"1\" categorie=\"" + Utf8(g->DonneCategorie()) +
        "\" categorie_abreg=\"\"><formecanonique id=\"texodico:versvedette_7_151_aimer\">aimer</formecanonique>\n"
        "</entete>\n"
        "<listeauxiliaire><auxiliaire ident=\"periphrastique\" actif=\"vrai\"><type>Temps périphrastiques</type>\n"
        "<mode ident=\"periphrastique\" type=\"Temps\u00A0périphrastiques\">"
        "<temps ident=\"futurproche\"><type>Futur\u00A0proche</type>\n"
        "<conjugaison pronom=\"je\"><flexion>vais\u00A0<term>aimer</term></flexion>\n</conjugaison>\n</temps>\n"
        "<temps ident=\"passeproche\"><type>Passé\u00A0proche</type>\n</temps>\n"
        "<temps ident=\"passeprospectif\"><type>Passé\u00A0prospectif</type>\n</temps>\n"
        "<temps ident=\"passeretrospectif\"><type>Passé\u00A0rétrospectif</type>\n</temps>\n"
        "</mode>\n</auxiliaire>\n"
        "<optionsaccord ident=\"periphrastique\" actif=\"faux\"><variable nom=\"Accord\" val=\"0\"/>\n"
        "</optionsaccord>\n</listeauxiliaire>\n</ouvrage>\n</dicos>\n";
    EXPECT_EQ(Utf8(g->GenereTableauPeriphrastique(5)), attendu);
}

TEST_F(Conjugaisons, TitlesLabelsAndCrossReference)
{
    // Makes « être » the second kind, so that its section and title are written in place of those
    // of « avoir ».
    requetes.sortes[1] = 2;
    const auto g = Remplis();
    const std::string t = Utf8(g->GenereTableau(5));
    // The fragments are compared character for character, and titles differ in their spaces: «
    // Conditionnel passé » has an ordinary one, « Conditionnel présent » a non-breaking one.
    for (const char* piece :
         {"<type>Temps composés «\u00A0être\u00A0»</type>\n", "<mode ident=\"imperatif\" type=\"Impératif\">",
          "<temps ident=\"plusqueparfait\"><type>Plus\u2011que\u2011parfait</type>\n",
          "<temps ident=\"conditionnelpasse\"><type>Conditionnel passé</type>\n",
          "<temps ident=\"conditionnelpresent\"><type>Conditionnel\u00A0présent</type>\n",
          "<temps ident=\"euphonies\"><type>Euphonies</type>\n"})
        EXPECT_NE(Position(t, piece), std::string::npos) << piece;
    // The simple indicative in its order: present, imperfect, conditional,
    // future, simple past, euphonic forms.
    const std::size_t present = Position(t, "<temps ident=\"present\">");
    const std::size_t conditionnel = Position(t, "<temps ident=\"conditionnelpresent\">");
    const std::size_t futur = Position(t, "<temps ident=\"futursimple\">");
    EXPECT_LT(present, conditionnel);
    EXPECT_LT(conditionnel, futur);

    // Called on its own, it appends to the text of the last article, after the closing tags, which
    // is why only the end of the text is compared.
    g->EcrisRenvoiSubjonctif();
    EXPECT_TRUE(Utf8(g->DonneTexte())
                    .ends_with("<conjugaison pronom=\"\"><flexion>→\u00A0Subj.\u00A0p.\u2011q.\u2011p.</flexion>\n"
                               "</conjugaison>\n"));
    // Another kind writes nothing.
    const UniChaine avant = g->DonneTexte();
    // Just outside both ends of the valid kinds 0 to 3. The text before was copied by value, so
    // the comparison below is not of the text with itself.
    g->EcrisAuxiliaire(4, true);
    g->EcrisAuxiliaire(-1, true);
    EXPECT_EQ(g->DonneTexte(), avant);
}

TEST_F(Conjugaisons, Summary)
{
    // The null and the empty form must both be skipped without leaving a separator behind. The two
    // « aimant » rows show that a null and an empty pronoun read the same, and that equal forms
    // are not merged.
    requetes.rangees = {
        {{0, 0, 1, -1}, {{"aime", &kJApostrophe}, {"aimes", &kTu}, {nullptr, &kJe}, {"", &kJe}}},
        {{0, 0, 2, -1}, {{"aimais", &kJe}}},
        {{0, 4, 1, -1}, {{"aimant"}, {"aimant", &kVide}}},
        {{1, 2, 11, -1}, {{"eusse aimé", &kJApostrophe}}},
    };
    const auto g = Remplis();
    // A value the summary would not produce here, to show that the count is written and not added
    // to.
    std::uint8_t n = 99;
    EXPECT_EQ(Utf8(g->DonneResume(1000, n)),
              "j'aime, tu aimes\u00A0; je aimais\u00A0; aimant, aimant\u00A0; j'eusse aimé");
    // The count is of separators, one less than the forms: six forms give 5. Forms of one slot are
    // joined by a comma, slots by a semicolon.
    EXPECT_EQ(n, 5);
    // Stopped once longer than the maximum: by the whole last row.
    EXPECT_EQ(Utf8(g->DonneResume(7, n)), "j'aime, tu aimes");
    EXPECT_EQ(n, 1);
    // The length is tested after a row is added, so even a maximum of 0 yields the first one. With
    // 7, « j'aime » has 6 characters and is not yet too long, so « tu aimes » is added whole and
    // the result has 16.
    EXPECT_EQ(Utf8(g->DonneResume(0, n)), "j'aime");
    EXPECT_EQ(n, 0);
}

TEST_F(Conjugaisons, SummaryCountStopsAt255)
{
    // 300 forms make 299 separators, more than the 8-bit counter can hold. The text itself is
    // complete, each separator taking two characters, for 898 in all; only the count stops at 255.
    std::vector<Rangee> lignes(300, Rangee{"a"});
    requetes.rangees = {{{0, 0, 1, -1}, lignes}};
    const auto g = Remplis();
    std::uint8_t n = 0;
    EXPECT_EQ(g->DonneResume(100000, n).Longueur(), 300 + 299 * 2);
    EXPECT_EQ(n, 255);
}

TEST_F(Conjugaisons, RowsFreedOnceWhateverHappens)
{
    // The counter is static and shared by all tests, so the counts are measured against its value
    // on entry.
    const int avant = FormeComptee::theVivantes;
    requetes.rangees = {{{0, 0, 1, -1}, {{"aime", &kJe}, {"aimes", &kTu}}},
                        {{1, 0, 6, -1}, {{"ai aimé", &kJApostrophe}, {nullptr}}}};
    // A query that fails after its rows: they stay in their list.
    requetes.codes = {{{1, 0, 6, -1}, RequetesConjugaison::kSansAuxiliaire}};
    {
        const auto g = Remplis();
        // Four rows but three forms: the row with a null form has nothing to count, though it is
        // still in the list checked on the next line.
        EXPECT_EQ(FormeComptee::theVivantes, avant + 3);
        EXPECT_EQ(g->DonneConjugaisons(12).size(), 2u);
        EXPECT_NE(Position(Utf8(g->GenereTableau(5)), "<flexion>ai\u00A0aimé</flexion>"), std::string::npos);
    }
    // Read after the closing brace, once the generator and its rows are gone. A leaked form would
    // leave the count above its starting value, a form freed twice below it.
    EXPECT_EQ(FormeComptee::theVivantes, avant);
    // A query that throws: the generator goes with the rows already made.
    requetes.lance = {1, 0, 6, -1};
    EXPECT_THROW(Remplis(), std::runtime_error);
    EXPECT_EQ(FormeComptee::theVivantes, avant);
    // The converter must not keep a pointer to the generator that the exception destroyed.
    EXPECT_EQ(convertisseur.DonneGenerateur(), nullptr);
}

TEST_F(Conjugaisons, NoReadingOrNoVerb)
{
    requetes.noteGenerale = U("note");
    // No reading: the typed word as headword, no query.
    {
        // A result with no word in it. The typed word then stands in for the lemma in the headword
        // and in the link, with 0 for both numbers.
        InterfaceAnalexAbs::MotResultat vide;
        const auto g = convertisseur.CreeGenerateurConjugaisons(vide, U("xyz"), requetes, false, false, 0, 0, 0, 0);
        EXPECT_TRUE(requetes.appels.empty());
        EXPECT_EQ(Utf8(g->DonneVedette()), "xyz");
        EXPECT_EQ(Utf8(g->DonneRefVedette().mot), "xyz");
        const std::string t = Utf8(g->GenereTableau(5));
        EXPECT_TRUE(
            t.ends_with("<ouvrage><entete type=\"conjugaison\" nb=\"0\" categorie=\"\" categorie_abreg=\"\">"
                        "<formecanonique id=\"texodico:versvedette_0_0_xyz\">xyz</formecanonique>\n"
                        "</entete>\n</ouvrage>\n</dicos>\n"))
            << t;
    }
    // A noun: the header data, nothing else.
    {
        LectureEssai nom(45, "chat", "chat");
        // The word lives in the pool of a reading local to this block, so each block points the
        // result at its own word before filling.
        resultat.leMot = nom.DonneMot();
        const auto g =
            convertisseur.CreeGenerateurConjugaisons(resultat, U("chat"), requetes, false, false, 0, 0, 0, 0);
        EXPECT_TRUE(requetes.appels.empty());
        EXPECT_EQ(g->DonneNbAuxiliaires(), 0);
        EXPECT_EQ(Utf8(g->DonneVedette()), "chat");
        const std::string t = Utf8(g->GenereTableau(5));
        EXPECT_NE(Position(t, "nb=\"0\""), std::string::npos);
        EXPECT_EQ(Position(t, "<listeauxiliaire>"), std::string::npos);
        // Asking directly for one section does not bring the list back: without a kind, this
        // article too is the header alone.
        EXPECT_EQ(Position(Utf8(g->GenereTableauAvoir(5)), "<listeauxiliaire>"), std::string::npos);
    }
    // A past participle gets its forms.
    {
        LectureEssai participe(205, "aimer", "aimé");
        resultat.leMot = participe.DonneMot();
        const auto g =
            convertisseur.CreeGenerateurConjugaisons(resultat, U("aimé"), requetes, false, false, 0, 0, 0, 0);
        // Category 205 is conjugated like a verb and gets both kinds, but the link to the other
        // voice is kept for verbs proper.
        EXPECT_EQ(g->DonneNbAuxiliaires(), 2);
        // Not a verb: no link to the other voice.
        EXPECT_TRUE(g->DonneTextePronominal().EstVide());
    }
}

// The query interface answers no result for now: a verb's table is the
// header alone.
TEST_F(Conjugaisons, QueryInterfaceWithoutResults)
{
    InterfaceAnalex interface;
    resultat.leMot = lecture.DonneMot();
    const auto g = convertisseur.CreeGenerateurConjugaisons(resultat, motTape, interface, false, false, 0, 0, 0, 0);
    // No auxiliary kind comes back, so there is no section either, not even the periphrastic one
    // that a conjugated verb otherwise gets. The header still has the verb's numbers, since these
    // come from the reading and not from the queries.
    EXPECT_EQ(g->DonneNbAuxiliaires(), 0);
    for (int temps = 0; temps < G::kNbTemps; ++temps) EXPECT_TRUE(g->DonneConjugaisons(temps).empty());
    const std::string t = Utf8(g->GenereTableau(5));
    EXPECT_TRUE(
        t.ends_with("<formecanonique id=\"texodico:versvedette_7_151_aimer\">aimer</formecanonique>\n"
                    "</entete>\n</ouvrage>\n</dicos>\n"))
        << t;
    // Starts at a value other than 0, so that an empty summary is shown to reset the count.
    std::uint8_t n = 9;
    EXPECT_TRUE(g->DonneResume(100, n).EstVide());
    EXPECT_EQ(n, 0);
}

}  // namespace
