// The definitions converter's annexes and faulty locutions over a reading
// of our own: the four lists of forms and the invariability, the notes, the
// abbreviations and affixes, the guides, the frequency, the alerts of the
// cooccurrence dictionaries filed as faulty locutions, and the records of
// valued traits read from bytes of our own.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dictionaries/articles/LectureAnnexes.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "tests/dictionaries/InterfaceAnalexVide.h"
#include "tests/dictionaries/articles/ArticleEssai.h"
#include "tests/dictionaries/articles/LectureAnnexesEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

using Gen = XMLGenerateurDefinitions;
using article_essai::InterfaceFormes;
using article_essai::LectureEssai;

// A generator that waits for its annexes, filled from the reading.
std::unique_ptr<Gen> Annexes(LectureEssai& lecture, InterfaceAnalexAbs* interface = nullptr)
{
    // The flag must be raised before the call: ConvertisAnnexes leaves a generator that is not
    // waiting untouched, so without it the lists checked by the tests would stay empty. The
    // interface is optional, and the two further pointers are null here.
    auto g = std::make_unique<Gen>();
    g->mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(&lecture, U("sens"), interface, nullptr, nullptr, g.get());
    return g;
}

// Turns each text into UTF-8 in the same order, so that a failed comparison prints readable words.
// An empty list stays empty, which differs from a list holding one empty text: the tests on forms
// expect {""}, those on notes an empty list.
std::vector<std::string> Textes(const std::vector<UniChaine>& liste)
{
    std::vector<std::string> r;
    for (const UniChaine& t : liste) r.push_back(Utf8(t));
    return r;
}

using Liste = std::vector<std::string>;

// Each case sets the category, the traits and the four forms, then checks three results together:
// whether the word is invariable, how the forms are cut into lists, and whether an annex was
// found. Equal forms are not enough for invariability, which also depends on the category, the
// traits and which gender is empty.
TEST(XMLConvertisseurAnnexes, FormsAndInvariability)
{
    struct Cas {
        const char* nom;
        uint16_t categorie;
        std::set<uint16_t> traits;
        const char* formeLexie;
        const char* ms;
        const char* mp;
        const char* fs;
        const char* fp;
        bool invariable;
        // The masculine and feminine singular lists are compared text by text; of the plurals,
        // only the masculine one's size is checked.
        Liste attenduMS, attenduFS;
        bool annexe;
    };
    // Neighbouring rows differ by little, to isolate one rule. "temps" with equal masculines is
    // not invariable as a plain noun of category 45, but becomes so with trait 345, as "gris" does
    // in category 50. The proper noun has four equal forms, yet gives empty texts, no
    // invariability and no annex.
    const Cas cas[] = {
        {"proper noun", 68, {}, "Paris", "Paris", "Paris", "Paris", "Paris", false, {""}, {""}, false},
        {"adjective, four equal forms", 50, {}, "snob", "snob", "snob", "snob", "snob", true, {"snob"}, {"snob"}, true},
        {"adjective, four different forms",
         50,
         {},
         "vert",
         "vert",
         "verts",
         "verte",
         "vertes",
         false,
         {"vert"},
         {"verte"},
         true},
        {"noun, equal masculines, no feminine",
         45,
         {},
         "temps",
         "temps",
         "temps",
         "",
         "",
         false,
         {"temps"},
         {""},
         true},
        {"the same on an adjective", 50, {}, "gris", "gris", "gris", "", "", true, {"gris"}, {""}, true},
        {"the same on a noun of trait 345", 45, {345}, "temps", "temps", "temps", "", "", true, {"temps"}, {""}, true},
        {"noun, equal feminines, no masculine",
         45,
         {1302},
         "souris",
         "",
         "",
         "souris",
         "souris",
         true,
         {""},
         {"souris"},
         true},
        {"two forms cut at /", 45, {}, "sens", "a/b", "a/b", "", "", false, {"a", "b"}, {""}, true},
        {"the lexeme holds /: one form", 45, {}, "a/b", "a/b", "a/b", "", "", false, {"a/b"}, {""}, true},
        {"no form at all", 45, {}, "sens", "", "", "", "", false, {""}, {""}, false},
    };
    for (const Cas& c : cas) {
        LectureEssai l;
        l.categorie = c.categorie;
        l.traits = c.traits;
        l.formeLexie = c.formeLexie;
        // The first index is the gender, 0 for masculine and 1 for feminine; the second is the
        // number, 0 for singular and 1 for plural.
        l.formes[0][0] = c.ms;
        l.formes[0][1] = c.mp;
        l.formes[1][0] = c.fs;
        l.formes[1][1] = c.fp;
        const auto g = Annexes(l);
        EXPECT_EQ(g->monInvariable, c.invariable) << c.nom;
        EXPECT_EQ(Textes(g->mesFormesMS), c.attenduMS) << c.nom;
        EXPECT_EQ(Textes(g->mesFormesFS), c.attenduFS) << c.nom;
        // The comparison in brackets counts as 0 or 1. For the lexeme "sens" with plural "a/b" the
        // size is 1 + 1 = 2; when the lexeme is itself "a/b" the slash does not cut and the size
        // is 1. A missing form also gives 1, since the list then holds one empty text.
        EXPECT_EQ(g->mesFormesMP.size(), 1u + (std::string(c.formeLexie) == "sens" && std::string(c.mp) == "a/b"))
            << c.nom;
        EXPECT_EQ(g->monAnnexeTrouvee, c.annexe) << c.nom;
        // The waiting flag falls even when no annex was found, as for the proper noun, so the flag
        // tells that the conversion ran and not that it yielded something.
        EXPECT_FALSE(g->mesAnnexesEnAttente) << c.nom;
    }
}

// Follows the four forms through their special sources: a usage mark attached to one form, a
// verb's conjugation, the raised endings of trait 459, and characters that need escaping.
TEST(XMLConvertisseurAnnexes, FormMarksVerbsAndStyledForms)
{
    LectureEssai l;
    l.categorie = 50;
    l.formes[0][0] = "beau";
    l.formes[0][1] = "beaux";
    l.formes[1][0] = "belle";
    l.formes[1][1] = "belles";
    l.codesFormes[12] = 90;  // the masculine plural carries a usage mark
    auto g = Annexes(l);
    // Type 0 means that the form has no mark. Index 0 is the masculine singular and index 1 the
    // masculine plural, so the mark must land on the second without spilling onto the first.
    EXPECT_EQ(g->mesMarquesFormes[0].type, 0);
    EXPECT_NE(g->mesMarquesFormes[1].type, 0);
    // A conjugable verb's four forms are its participle's, by codes 44 to 47.
    LectureEssai v;
    v.categorie = 1;
    v.conjugable = true;
    // The codes do not follow the order of the lists: 45 is the feminine singular and 46 the
    // masculine plural. Reading 44 to 47 straight into masculine singular, masculine plural,
    // feminine singular and feminine plural would put "prise" among the masculines.
    v.conjugaisons = {{44, "pris"}, {46, "pris"}, {45, "prise"}, {47, "prises"}};
    g = Annexes(v);
    EXPECT_EQ(Textes(g->mesFormesMS), Liste{"pris"});
    EXPECT_EQ(Textes(g->mesFormesMP), Liste{"pris"});
    EXPECT_EQ(Textes(g->mesFormesFS), Liste{"prise"});
    EXPECT_EQ(Textes(g->mesFormesFP), Liste{"prises"});
    // With trait 56 a verb has four empty forms.
    v.traits = {56};
    // The conjugation is still set on this reading, so the empty form shows that trait 56 wins
    // over it. The list keeps one empty text and is not left without elements.
    g = Annexes(v);
    EXPECT_EQ(Textes(g->mesFormesFP), Liste{""});
    // Trait 459: the form equal to the singular is the displayed one; a
    // longer one gets each byte after it raised as the marker asks.
    LectureEssai s;
    s.categorie = 50;
    s.traits = {459};
    // The form "1er" exceeds the singular "1" by "er". The displayed form "1!" replaces the "1",
    // then "e" and "r" each get their own raised tag. The "!" is absent from the raw forms, which
    // lets the test tell the displayed text from the raw one.
    s.textesTraits[459] = "e^r";
    s.formes[0][0] = "1";
    s.formes[0][1] = "1er";
    g = Annexes(s);
    EXPECT_EQ(Textes(g->mesFormesMS), Liste{"1!"});
    EXPECT_EQ(Textes(g->mesFormesMP), Liste{"1!<sup>e</sup><sup>r</sup>"});
    s.textesTraits[459] = "er";  // no marker: the piece itself
    g = Annexes(s);
    EXPECT_EQ(Textes(g->mesFormesMP), Liste{"1er"});
    // The lexicon's angle brackets are text in the fields (the writer
    // leaves the control bytes out).
    LectureEssai c;
    c.categorie = 50;
    c.formes[0][0] = "a<b";
    // The literal is split because a hexadecimal escape takes all the hexadecimal digits that
    // follow: "b" is one, and would be read as part of the escape. The same split recurs below
    // wherever such a digit follows.
    c.formes[0][1] =
        "a>\x0B"
        "b";
    g = Annexes(c);
    EXPECT_EQ(Textes(g->mesFormesMS), Liste{"a&lt;b"});
    EXPECT_EQ(Textes(g->mesFormesMP), Liste{"a&gt;\x0B"
                                            "b"});
}

// Checks the cut twice: first through a whole conversion, from the raw bytes of the notes to their
// list, then directly on DecoupeNotes, where the tags around a break can be chosen freely.
TEST(XMLConvertisseurAnnexes, NotesCutAtInnerBreaksOnly)
{
    struct Cas {
        const char* texte;  // a carriage return is the stream's line break
        Liste attendu;
    };
    // Two breaks in a row cut once and leave no empty note between them. The byte \xCA becomes a
    // no-break space, as in Mac Roman, and a bare "<" becomes an entity.
    const Cas cas[] = {
        {"un\rdeux", {"un", "deux"}},
        {"un\r\rdeux", {"un", "deux"}},
        {"a < b", {"a &lt; b"}},
        {"a\xCA"
         "b",
         {"a\u00a0b"}},
    };
    for (const Cas& c : cas) {
        LectureEssai l;
        l.notesEntree = c.texte;
        const auto g = Annexes(l);
        EXPECT_EQ(Textes(g->mesNotesEntree), c.attendu) << c.texte;
        EXPECT_TRUE(g->monAnnexeTrouvee);
    }
    // The cut itself, on the notes' HTML.
    struct CasHTML {
        const char* html;
        Liste attendu;
    };
    // A break cuts when there is text on both sides of it. One at the very start or end stays in
    // its note, so "un<br />d<br />" is cut once and its second note keeps the last break. Each
    // note must stand as well-formed markup by itself, hence the rows on open tags, where nested
    // ones are closed in reverse order and reopened in their first order.
    const CasHTML html[] = {
        {"un<br />deux", {"un", "deux"}},
        {"<br />un", {"<br />un"}},
        {"un<br />", {"un<br />"}},
        {"un<br /><br />deux", {"un", "deux"}},
        {"<br />", {"<br />"}},
        {"un<br />d<br />", {"un", "d<br />"}},
        // A style over a break is closed and opened again; a closed one is
        // not, nor a tag that closes itself.
        {"a <font color=\"green\">b<br />c</font> d",
         {"a <font color=\"green\">b</font>", "<font color=\"green\">c</font> d"}},
        {"<i>a<b>b<br /><br />c</b></i>", {"<i>a<b>b</b></i>", "<i><b>c</b></i>"}},
        {"<i>a</i><br /><img src=\"x\"/>b", {"<i>a</i>", "<img src=\"x\"/>b"}},
    };
    for (const CasHTML& c : html)
        EXPECT_EQ(Textes(XMLConvertisseurDefinitions::DecoupeNotes(U(c.html))), c.attendu) << c.html;
    // An empty text gives no note at all, not one empty note.
    EXPECT_TRUE(XMLConvertisseurDefinitions::DecoupeNotes(UniChaine()).empty());
    LectureEssai l;
    l.notesFlexion = "pluriel";
    l.notesProscrites = "à éviter";
    l.notesProscrites =
        "\x88 \x8E"
        "viter";
    const auto g = Annexes(l);
    EXPECT_EQ(Textes(g->mesNotesFlexion), Liste{"pluriel"});
    EXPECT_EQ(Textes(g->mesNotesProscrites), Liste{"à éviter"});
    // The three kinds of notes go to separate lists; with no entry note in the reading, filling
    // the two others leaves this list empty.
    EXPECT_TRUE(g->mesNotesEntree.empty());
}

// One reading carries all these annexes, each with an item that must be dropped or stopped at, so
// that the checks below cover both what is kept and what is left out.
TEST(XMLConvertisseurAnnexes, AbbreviationsAffixesGuidesAndFrequency)
{
    LectureEssai l;
    // The first number is a code that chooses the title, the second identifies the linked text:
    // 455 and 457 both file under "Symbole", in the order read. Number 99 has no text in the next
    // table, so the second 454 adds nothing under "Abréviation".
    l.abreviations = {{454, 10}, {455, 11}, {457, 12}, {456, 13}, {454, 99}};
    l.liees = {{10, {U("cf."), false}}, {11, {U("km"), true}}, {12, {U("kg"), false}}, {13, {U("etc."), false}}};
    l.traits = {63, 2216, 64};
    // The vertical tab separates two prefixes, which are paired by position with the numbers of
    // trait 2216: 7 with "anti" and 8 with "pro". The 9 is left without a partner and gives
    // nothing.
    l.textesTraits[63] = "anti\x0Bpro";
    l.conditions[2216] = {7, 8, 9};
    l.textesTraits[64] = "isme";
    // Number 20 has no title in the guides, so two of the three rules come out. They come out as
    // 10 then 30, not in the order given here.
    l.regles = {30, 10, 20};
    l.guides = {{30, U("Trente")}, {10, U("Dix")}};
    // Zero is a real frequency index and must open the frequency block; the value for no frequency
    // is -1, tested at the end on a second reading.
    l.frequence = 0;
    const auto g = Annexes(l);
    // Looks the title up with find, so asking for an absent title gives an empty list and adds no
    // entry to the map. That lets the same helper check titles that must not exist.
    const auto titre = [&](const char* t) {
        std::vector<std::pair<int, std::string>> r;
        const auto it = g->mesAbreviations.find(U(t));
        if (it == g->mesAbreviations.end()) return r;
        for (const auto& m : it->second) r.emplace_back(m.noAbreviation, Utf8(m.texte));
        return r;
    };
    using Paires = std::vector<std::pair<int, std::string>>;
    // The outer parentheses keep the commas inside the braces from being taken by the preprocessor
    // as separators between the macro's arguments.
    EXPECT_EQ(titre("Abréviation"), (Paires{{10, "cf."}}));
    EXPECT_EQ(titre("Symbole"), (Paires{{11, "km"}, {12, "kg"}}));
    EXPECT_EQ(titre(""), (Paires{{13, "etc."}}));  // code 456 files under the empty title
    // The walk stops with the shorter side; without its valued trait the
    // suffix is not read.
    EXPECT_EQ(titre("Préfixe"), (Paires{{7, "anti"}, {8, "pro"}}));
    EXPECT_TRUE(titre("Suffixe").empty());
    ASSERT_EQ(g->mesGuides.size(), 2u);
    EXPECT_EQ(g->mesGuides[0].first, 10);
    EXPECT_EQ(Utf8(g->mesGuides[1].second), "Trente");
    EXPECT_TRUE(g->monAvecFrequence);
    EXPECT_EQ(g->monIndiceFrequence, 0);
    EXPECT_TRUE(g->monAnnexeTrouvee);
    // -1: no frequency block, and nothing found.
    LectureEssai vide;
    vide.frequence = -1;
    const auto v = Annexes(vide);
    EXPECT_FALSE(v->monAvecFrequence);
    EXPECT_FALSE(v->monAnnexeTrouvee);
    EXPECT_TRUE(v->mesAbreviations.empty());
}

// The first call fills the generator and lowers its waiting flag; the second then finds nothing to
// do. Without that, the note and the abbreviation would each appear twice, since the lists are
// appended to.
TEST(XMLConvertisseurAnnexes, ConvertedOnceAndOnlyWhenWaiting)
{
    LectureEssai l;
    l.notesEntree = "une note";
    l.abreviations = {{457, 1}};
    l.liees = {{1, {U("kg"), false}}};
    auto g = std::make_unique<Gen>();
    g->mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(&l, U("sens"), nullptr, nullptr, nullptr, g.get());
    c.ConvertisAnnexes(&l, U("sens"), nullptr, nullptr, nullptr, g.get());
    EXPECT_EQ(g->mesNotesEntree.size(), 1u);
    EXPECT_EQ(g->mesAbreviations.begin()->second.size(), 1u);
    // A generator that does not wait, or none, is left alone.
    auto h = std::make_unique<Gen>();
    c.ConvertisAnnexes(&l, U("sens"), nullptr, nullptr, nullptr, h.get());
    EXPECT_TRUE(h->mesNotesEntree.empty());
    // A null generator must be accepted: the check is that the call returns.
    c.ConvertisAnnexes(&l, U("sens"), nullptr, nullptr, nullptr, nullptr);
}

// Goes through ConvertisTexteCode, which raises the waiting flag itself. The converter's third
// argument decides what follows: false fills the annexes during the conversion, true leaves them
// for a later call to ConvertisAnnexes.
TEST(XMLConvertisseurAnnexes, ConversionWithAReading)
{
    const std::string texte =
        "\x0B"
        "1Un sens.";
    LectureEssai l;
    l.notesEntree = "note";
    l.frequence = 3;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    // The definition and the annexes come from different sources, the coded text and the reading,
    // and must meet in one generator.
    auto g = c.ConvertisTexteCode(texte, U("sens"), l, nullptr, nullptr, nullptr);
    EXPECT_FALSE(g->mesAnnexesEnAttente);
    EXPECT_EQ(g->mesNotesEntree.size(), 1u);
    EXPECT_EQ(g->monIndiceFrequence, 3);
    EXPECT_EQ(g->monNbDefinitions, 1);
    EXPECT_TRUE(BienForme(Utf8(g->GenereDefinitions(2))));
    // Deferred annexes wait for a later conversion.
    XMLConvertisseurDefinitions differe(nullptr, false, true);
    g = differe.ConvertisTexteCode(texte, U("sens"), l, nullptr, nullptr, nullptr);
    EXPECT_TRUE(g->mesAnnexesEnAttente);
    EXPECT_TRUE(g->mesNotesEntree.empty());
    // The later call must be given the reading again, and succeeds because the deferred conversion
    // left the flag raised.
    differe.ConvertisAnnexes(&l, U("sens"), nullptr, nullptr, nullptr, g.get());
    EXPECT_EQ(g->mesNotesEntree.size(), 1u);
    // Without a coded text the annexes neither wait nor are filled.
    g = c.ConvertisTexteCode("", U("sens"), l, nullptr, nullptr, nullptr);
    EXPECT_FALSE(g->mesAnnexesEnAttente);
    EXPECT_TRUE(g->mesNotesEntree.empty());
    EXPECT_FALSE(g->monAnnexeTrouvee);
}

// The see-also code points to the participle or verb the reading gives;
// without one, or without a reading, the bare element.
TEST(XMLConvertisseurAnnexes, SeeAlsoPointsToTheReadingsParticiple)
{
    // The code "v" after the definition asks for the reference; the text itself does not say where
    // it leads, and the reading supplies the number and the word.
    const std::string texte =
        "\x0B"
        "1Qui est clos.\x0Bv";
    LectureEssai l;
    l.voir = LectureAnnexes::LectureVoir{77, U("fermer")};
    XMLConvertisseurDefinitions c(nullptr, false, false);
    auto g = c.ConvertisTexteCode(texte, U("ferm\xc3\xa9"), l, nullptr, nullptr, nullptr);
    EXPECT_TRUE(g->monVoirPP);
    EXPECT_EQ(g->monNoVoirPP, 77);
    EXPECT_EQ(Utf8(g->monMotVoirPP), "fermer");
    std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    // The identifier joins the number 77 from the reading to the headword and not to the target
    // "fermer". Its accented letter is written as its UTF-8 bytes, percent-encoded: C3 A9.
    EXPECT_NE(def.find("<voirpp><mot id=\"texodico:voirpp_77_ferm%C3%A9\">"), std::string::npos) << def;
    l.voir.reset();
    g = c.ConvertisTexteCode(texte, U("ferm\xc3\xa9"), l, nullptr, nullptr, nullptr);
    EXPECT_TRUE(g->monVoirPP);
    EXPECT_EQ(g->monNoVoirPP, 0);
    def = Utf8(g->GenereDefinitions(2));
    EXPECT_NE(def.find("<voirpp/>"), std::string::npos) << def;
    // This overload takes no reading. The number stays 0 and the word empty, the same result as a
    // reading without a target.
    g = c.ConvertisTexteCode(texte, U("ferm\xc3\xa9"));
    EXPECT_EQ(g->monNoVoirPP, 0);
    EXPECT_TRUE(g->monMotVoirPP.EstVide());
}

// ---- Faulty locutions.

std::string G(const char* expression)
{
    // Wraps an expression between the codes "G" and "g", the markers by which the converter finds
    // the faulty expression in a message and which come out as bold tags when the message is kept
    // whole.
    return std::string("\x0BG") + expression + "\x0Bg";
}

const std::string kExpression =
    "L\xD5"
    "expression ";

// Sets up a reading with two ways to alerts: list 1 through the first dictionary entry and list 2
// through the dictionary's régime list. The reading holds the address of the dictionary beside it,
// so an object of this type must be used in place; a copy would point into the first one.
struct Alertes {
    LectureEssai lecture;
    CoocDico dico{nullptr};
    EntreeCooc entrees[2];
    InterfaceFormes interface;

    Alertes()
    {
        entrees[0].MetsAlertes(1);
        entrees[1].MetsAlertes(0);
        dico.MetsEntrees(entrees);
        dico.MetsNbEntrees(2);
        dico.MetsAlertesRegime(2);
        lecture.dico = &dico;
        // An expression yields a locution when it contains one of these forms as a whole word.
        // "les sensations" contains the letters of "sens" but not the word, and so yields none.
        interface.formes = {"sens", "sensé"};
    }
    void Ajoute(uint32_t liste, uint16_t code, const std::string& message, uint8_t classe = 0, bool masquee = false)
    {
        // The alert's fields are in the order code, class, message, hidden, which is not the order
        // of the parameters.
        lecture.alertes[liste].push_back({code, classe, message, masquee});
    }
    // The coded text is empty on purpose: no definition is converted and the annexes do not wait,
    // yet the faulty locutions are still gathered from the reading.
    std::unique_ptr<Gen> Convertis()
    {
        XMLConvertisseurDefinitions c(nullptr, false, false);
        return c.ConvertisTexteCode("", U("sens"), lecture, &interface, nullptr, nullptr);
    }
};

// A comparable copy of a group of locutions. The lists of forms and the definitions run in
// parallel, one element of each per locution, so that a whole result can be compared in one check.
struct Groupe {
    Liste types, marques;
    std::vector<Liste> formes;
    Liste definitions;
    bool operator==(const Groupe&) const = default;
};

// GoogleTest finds this function by its name and the argument's namespace, and uses it to show a
// group when a comparison fails.
void PrintTo(const Groupe& g, std::ostream* os)
{
    const auto liste = [&](const Liste& l) {
        *os << "{";
        for (const auto& t : l) *os << "\"" << t << "\" ";
        *os << "}";
    };
    liste(g.types);
    liste(g.marques);
    for (const auto& f : g.formes) liste(f);
    liste(g.definitions);
}

std::vector<Groupe> Groupes(const Gen& g)
{
    std::vector<Groupe> r;
    for (const auto& groupe : g.mesLocutionsFautives) {
        Groupe x{Textes(groupe.types), Textes(groupe.marques), {}, {}};
        for (const auto& l : groupe.locutions) {
            x.formes.push_back(Textes(l.formes));
            x.definitions.push_back(Utf8(l.definition));
        }
        r.push_back(x);
    }
    return r;
}

// Each message is filed alone under one code. The code gives the type and sometimes the mark
// "Québec", while the wording decides whether the message is accepted and where its explanation
// begins.
TEST(XMLConvertisseurAnnexes, FaultyLocutionsFiledByCode)
{
    struct Cas {
        const char* nom;
        uint16_t code;
        std::string message;
        std::vector<Groupe> attendu;
    };
    const std::string faux = "Le sens de " + G("Faire sens") + " est autre.";
    // Codes 158 and 159 keep the whole message as the definition. The others shown want the
    // expected opening, the marked expression, an accepted phrase and a point; the explanation is
    // what follows, with its first letter raised. In the anglicism row the stray closing quotation
    // mark and "En français," are dropped too, leaving "On dit". A one-word expression rejects the
    // message, even as the second of two. With "les sensations" the group is made but holds no
    // locution.
    const Cas cas[] = {
        {"159", 159, faux, {{{"Faux ami"}, {"Québec"}, {{"faire sens"}}, {"Le sens de <b>Faire sens</b> est autre."}}}},
        {"158", 158, faux, {{{"Faux ami"}, {}, {{"faire sens"}}, {"Le sens de <b>Faire sens</b> est autre."}}}},
        {"one word", 158, "Le mot " + G("sens") + " seul.", {}},
        {"no closing marker", 158, "Le mot \x0BGfaire sens", {}},
        {"anglicism",
         105,
         kExpression + G("faire sens") +
             " est un anglicisme. \xC8 En fran\x8D"
             "ais, on dit \xC7 avoir du sens \xC8.",
         {{{"Anglicisme"}, {}, {{"faire sens"}}, {"On dit «\u00a0avoir du sens\u00a0»."}}}},
        {"est un + another word", 105, kExpression + G("faire sens") + " est un usage. Dites autre chose.", {}},
        {"improper",
         111,
         kExpression + G("sens unique") + " est une impropri\x8Et\x8E. Dites autre chose.",
         {{{"Impropre"}, {}, {{"sens unique"}}, {"Dites autre chose."}}}},
        {"est une + another word", 111, kExpression + G("sens unique") + " est une erreur. Dites autre chose.", {}},
        {"two expressions",
         112,
         kExpression + G("Sens interdit") + " ou " + G("sens  bloqu\x8E") + " est fautive.  dites autre chose.",
         {{{"Pléonasme"}, {}, {{"sens interdit", "sens  bloqué"}}, {"Dites autre chose."}}}},
        {"second expression of one word",
         112,
         kExpression + G("sens interdit") + " ou " + G("sens") + " est fautive. Dites autre chose.",
         {}},
        {"no point after", 107, kExpression + G("faire sens") + " est fautive", {}},
        {"not the expected start", 107, "Une " + G("faire sens") + " est fautive. Non.", {}},
        {"calque of Quebec",
         108,
         kExpression + G("faire du sens") +
             " est un calque de l\xD5"
             "anglais. Non.",
         {{{"Calque"}, {"Québec"}, {{"faire du sens"}}, {"Non."}}}},
        {"form only inside a longer word",
         105,
         kExpression + G("les sensations") + " est fautive. Non.",
         {{{"Anglicisme"}, {}, {}, {}}}},
        {"a code that files nothing", 120, kExpression + G("faire sens") + " est fautive. Non.", {}},
        {"an empty explanation", 105, kExpression + G("faire sens") + " est fautive.", {}},
    };
    for (const Cas& c : cas) {
        Alertes a;
        a.Ajoute(1, c.code, c.message);
        const auto g = a.Convertis();
        EXPECT_EQ(Groupes(*g), c.attendu) << c.nom;
        // The article is also generated where nothing was filed and where a group is empty, as
        // both must still be well-formed.
        EXPECT_TRUE(BienForme(Utf8(g->GenereLocutions(2)))) << c.nom;
    }
}

// Codes 105 and 106 give the same type and mark, so their locutions join one group in the order
// read. Code 107 gives another type and opens a second group.
TEST(XMLConvertisseurAnnexes, FaultyLocutionsShareTheirGroup)
{
    Alertes a;
    a.Ajoute(1, 105, kExpression + G("faire sens") + " est fautive. Un.");
    a.Ajoute(1, 106, kExpression + G("sens dessus dessous") + " est fautive. Deux.");
    // Hidden, of a kind a régime list skips, or of kind 2 (read as one
    // expression): the last is taken.
    a.Ajoute(2, 105, kExpression + G("en ce sens") + " est fautive. Trois.", 0, true);
    a.Ajoute(2, 105, kExpression + G("en ce sens") + " est fautive. Quatre.", 1);
    // Kind 2 does not need the usual opening: "Ici" would be refused in the kind 0 messages above.
    // The whole message becomes the definition, with the expression in bold.
    a.Ajoute(2, 107, "Ici " + G("prendre sens") + " seul.", 2);
    const auto g = a.Convertis();
    const std::vector<Groupe> attendu = {
        {{"Anglicisme"}, {}, {{"faire sens"}, {"sens dessus dessous"}}, {"Un.", "Deux."}},
        {{"Calque"}, {}, {{"prendre sens"}}, {"Ici <b>prendre sens</b> seul."}},
    };
    EXPECT_EQ(Groupes(*g), attendu);
    // A reading of trait 58 has none.
    Alertes b;
    b.lecture.traits = {58};
    b.Ajoute(1, 105, kExpression + G("faire sens") + " est fautive. Un.");
    EXPECT_TRUE(b.Convertis()->mesLocutionsFautives.empty());
}

// The records of valued traits: big-endian words of our own.
std::vector<uint8_t> Mots(std::initializer_list<uint32_t> mots)
{
    std::vector<uint8_t> r;
    // Writes the highest byte first whatever the machine's own order: 0x60000000 gives the bytes
    // 60 00 00 00.
    for (const uint32_t m : mots)
        for (int d = 24; d >= 0; d -= 8) r.push_back(static_cast<uint8_t>(m >> d));
    return r;
}

// A record is a word of flags, a word of offset and, when flag 0x40000000 is set, a word of value.
// Flag 0x20000000 marks the last record, so 0x60000000 means a last record with a value.
TEST(XMLConvertisseurAnnexes, ValuedTraitRecords)
{
    using R = XMLConvertisseurDefinitions;
    struct Cas {
        const char* nom;
        std::vector<uint8_t> zone;
        uint32_t debut;
        std::vector<std::pair<uint32_t, int64_t>> attendu;  // offset, value (-1: none)
    };
    // In the first case the words 0 and 300 after the flagged record must not be read. In the
    // third the value announced by 0x40000000 is missing, so the whole record is dropped and not
    // returned without its value. The second case starts at byte 4, past one word.
    const Cas cas[] = {
        {"two records, the last flagged", Mots({0, 100, 0x60000000, 200, 7, 0, 300}), 0, {{100, -1}, {200, 7}}},
        {"from an offset", Mots({0xFF, 0x20000000, 50}), 4, {{50, -1}}},
        {"cut by the area's end", Mots({0, 100, 0x40000000, 200}), 0, {{100, -1}}},
        {"an offset past the area", Mots({0x20000000, 1}), 100, {}},
        {"no last flag: up to the end", Mots({0, 1, 0, 2}), 0, {{1, -1}, {2, -1}}},
    };
    for (const Cas& c : cas) {
        std::vector<std::pair<uint32_t, int64_t>> lus;
        for (const auto& r : R::LisRecordsTrait(c.zone.data(), c.zone.size(), c.debut))
            lus.emplace_back(r.decalage, r.valeur ? static_cast<int64_t>(*r.valeur) : -1);
        EXPECT_EQ(lus, c.attendu) << c.nom;
    }
    // At most 256 records of an unflagged run.
    const std::vector<uint8_t> longue(8 * 300, 0);
    EXPECT_EQ(R::LisRecordsTrait(longue.data(), longue.size(), 0).size(), 256u);
    EXPECT_TRUE(R::LisRecordsTrait(nullptr, 0, 0).empty());
}

// A trait's value is a byte offset into the area; the records found there name dictionaries by
// number, and the alerts of those dictionaries are filed like the others. The word's own
// dictionary is set to null so that no alert can come another way.
TEST(XMLConvertisseurAnnexes, ValuedTraitsGiveTheirDictionaries)
{
    Alertes a;
    a.lecture.dico = nullptr;
    a.lecture.zone = Mots({0, 100, 0x60000000, 200, 9, 0x20000000, 300});
    CoocDico relation(nullptr);
    relation.MetsAlertesRegime(5);
    a.lecture.dicosRelation[200] = &relation;
    a.Ajoute(5, 112, kExpression + G("sens unique") + " est fautive. Non.");
    // Trait 2422 reads the third record (byte 20); the others have value 0.
    a.lecture.valeursTraits[2422] = 20;
    // A value 0 names nothing: only 2422 is read here.
    auto g = a.Convertis();
    ASSERT_EQ(a.lecture.relationsDemandees.size(), 1u);
    // The tuple holds the record's offset, a number that is 0xFFFF for trait 2422 and 1 for 2420,
    // the trait and the value. No dictionary is registered under 300, so the request is made but
    // files nothing.
    EXPECT_EQ(a.lecture.relationsDemandees[0], std::make_tuple(300u, uint16_t{0xFFFF}, uint16_t{2422}, 0u));
    EXPECT_TRUE(g->mesLocutionsFautives.empty());
    // Trait 2420 reads from byte 4: a record without value (2 for it),
    // then one of value 9 flagged last.
    Alertes b;
    b.lecture.dico = nullptr;
    // The leading word shifts the records to byte 4, since a trait of value 0 would not be read.
    // The record for 100 has no value and is asked for with 2; the one for 200 brings its own 9.
    b.lecture.zone = Mots({0xFFFFFFFF, 0, 100, 0x60000000, 200, 9});
    b.lecture.valeursTraits[2420] = 4;
    b.lecture.dicosRelation[200] = &relation;
    b.Ajoute(5, 112, kExpression + G("sens unique") + " est fautive. Non.");
    g = b.Convertis();
    const std::vector<std::tuple<uint32_t, uint16_t, uint16_t, uint32_t>> attendu = {{100, 1, 2420, 2},
                                                                                     {200, 1, 2420, 9}};
    EXPECT_EQ(b.lecture.relationsDemandees, attendu);
    // Dictionary 200 exists and its régime list is number 5, where the message was added. Code 112
    // files it under this type.
    ASSERT_EQ(g->mesLocutionsFautives.size(), 1u);
    EXPECT_EQ(Utf8(g->mesLocutionsFautives[0].types.at(0)), "Pléonasme");
}

}  // namespace
