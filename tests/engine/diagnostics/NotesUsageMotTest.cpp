// The error notes and the general usage notes of a word for a dictionary
// article, through the word's operations (as the dictionaries ask them)
// and through the writers: texts byte for byte, the counter, and the
// restricted lists of modes 14 and 15 and the short article.

#include "engine/diagnostics/NotesUsageMot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/TamponMemoire.h"
#include "tests/engine/diagnostics/NotesEssai.h"

namespace {

using notes_essai::Entree;

// Feeds described words to DonneNotesDErreur and DonneNotesDUsage and compares both the text and
// the returned count. Each helper call has a buffer of its own, so successive checks in one test
// do not mix. Erreurs builds the word itself, whereas Usages takes one already built, which leaves
// room to set flags on it first. The mode argument selects which notes are admitted, and
// sansRegistres removes those tied to language registers.
class NotesUsageMot : public notes_essai::NotesEssai {
protected:
    // The reading is rebuilt from the entry at each call, so one Entree can be tried under several
    // modes without one call affecting the next.
    std::string Erreurs(const Entree& e, uint8_t mode = 0, uint32_t* compte = nullptr)
    {
        bdx::TamponMemoire t(256);
        const uint32_t n = Lis(e)->DonneNotesDErreur(&t, mode);
        if (compte != nullptr) *compte = n;
        return Texte(t);
    }
    // Takes a reading and not an Entree because flags such as sansElision and apposable are fields
    // of MotNote that Entree cannot express; they must be set between Lis and this call.
    std::string Usages(Mot* m, bool sansRegistres = false, uint8_t mode = 0, uint32_t* compte = nullptr)
    {
        bdx::TamponMemoire t(256);
        const uint32_t n = m->DonneNotesDUsage(&t, sansRegistres, mode, 0, 0);
        if (compte != nullptr) *compte = n;
        return Texte(t);
    }
};

TEST_F(NotesUsageMot, TheErrorOfTheOneWordParcequeAndOfAnyOtherErroneousForm)
{
    uint32_t n = 0;
    // 265 is in the list of known lexemes, so the note takes the sentence made for that word. The
    // next entry has the same trait 58 but no known lexeme, and gets the general sentence ending
    // with the text of 58.
    EXPECT_EQ(Erreurs({"parceque", 30, {T(58)}, {{58, "parce que"}}, 265}, 0, &n),
              "\vTErreur —\vt \vIParceque\vi (en un mot) est fautif. La forme correcte est \vIparce que\vi ou "
              "parfois \vIpar ce que\vi.\r"_mr);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(Erreurs({"aussitot", 35, {T(58)}, {{58, "aussitôt"_mr}}}),
              "\vTErreur —\vt  La forme correcte est aussitôt.\r"_mr);
    // The abbreviation of a long form, or the symbol of one.
    EXPECT_EQ(Erreurs({"kilo", 45, {T(58), T(337)}, {{58, "kg"}, {337, "kilogramme"}}}),
              "\vTErreur —\vt  La forme correcte est kg (abréviation de \vGkilogramme\vg).\r"_mr);
    // The text of 338 supplies the long form here as 337 did above; the trait only changes the
    // word in the parenthesis, «symbole» for «abréviation».
    EXPECT_EQ(Erreurs({"kilo", 45, {T(58), T(338), T(380)}, {{58, "kg"}, {338, "kilogramme"}}}),
              "\vTErreur —\vt  La forme correcte est kg (symbole de \vGkilogramme\vg).\r"_mr);
    // Mode 15 writes no error note.
    EXPECT_EQ(Erreurs({"aussitot", 35, {T(58)}, {{58, "aussitôt"_mr}}}, 15, &n), "");
    EXPECT_EQ(n, 0u);
}

TEST_F(NotesUsageMot, ImproprietiesAnglicismsAndCalques)
{
    EXPECT_EQ(Erreurs({"solutionner", 151, {T(111)}, {{111, "résoudre"_mr}}}),
              "\vTImpropriété —\vt Utiliser plutôt résoudre.\r"_mr);
    struct Cas {
        std::vector<TraitLexie> traits;
        std::string attendu;
    };
    // Each trait of a row receives the same text, "courriel", so the rows differ only by the
    // wording and label that the trait itself brings.
    const std::vector<Cas> cas = {
        {{T(106)},
         "\vTAnglicisme —\vt Au Québec, on utilise plutôt courriel. Cet anglicisme est toléré ailleurs dans la "
         "francophonie.\r"_mr},
        {{T(105)}, "\vTAnglicisme —\vt Utiliser plutôt courriel.\r"_mr},
        {{T(110)}, "\vTAnglicisme —\vt [Québec] Utiliser plutôt courriel.\r"_mr},
        {{T(109)}, "\vTAnglicisme —\vt On suggère d’utiliser plutôt courriel.\r"_mr},
        // The first anglicism only, then each calque.
        {{T(105), T(106), T(107), T(108)},
         "\vTAnglicisme —\vt Utiliser plutôt courriel.\r\vTCalque —\vt Utiliser plutôt courriel.\r\vTCalque —\vt "
         "[Québec] Utiliser plutôt courriel.\r"_mr},
    };
    for (const Cas& c : cas) {
        Entree e{"email", 45, c.traits, {}};
        // The text is filed under the code of its trait, which is where the writer looks for it.
        for (const TraitLexie& t : c.traits) e.textes[t.monCode] = "courriel";
        uint32_t n = 0;
        EXPECT_EQ(Erreurs(e, 0, &n), c.attendu);
        // The row with four traits gives 3: one note for 105, none for 106 since an anglicism has
        // already been written, then one each for the calques 107 and 108. The other rows have a
        // single trait and give 1.
        EXPECT_EQ(n, static_cast<uint32_t>(c.traits.size() == 4 ? 3 : 1));
    }
}

TEST_F(NotesUsageMot, AlwaysSingularAndVeryFamiliarOnlyInTheHeader)
{
    // The text of 57 brings its own style markers; the note copies them and completes the sentence
    // after them.
    EXPECT_EQ(Erreurs({"mot", 45, {T(57)}, {{57, "\vGmot\vg"}}}),
              "\vTErreur —\vt \vGmot\vg est toujours au singulier.\r"_mr);
    // Trait 166 is given without a text here. The same entry is tried in modes 0 and 2, so the
    // mode alone explains why a note appears.
    const Entree familier{"foutre", 151, {T(166)}};
    EXPECT_EQ(Erreurs(familier), "");
    EXPECT_EQ(Erreurs(familier, 2), "\vTTrès familier —\vt Ce verbe relève de la langue très familière.\r"_mr);
    // A sense of the register: no note.
    EXPECT_EQ(Erreurs({"foutre", 151, {T(166)}, {{166, "faire"}}}, 2), "");
}

TEST_F(NotesUsageMot, AnErroneousWrittenForm)
{
    struct Cas {
        uint16_t categorie;
        uint16_t nombre;
        int lexie;
        std::vector<SememeLexie> sem;
        std::string attendu;  // after the warning label
        uint32_t compte;
    };
    // The category picks the sentence, then the lexeme, the sense or the number code refines it.
    // For category 45, code 6 gives «invariable», 4 gives «pas de pluriel», and 5 with lexeme 517
    // names the accepted plural. Sense 1524 is what separates the two rows of category 68. Only
    // the row of lexeme 308 ends with a line end.
    const std::vector<Cas> cas = {
        {35, 0, 0, {}, "Les adverbes sont invariables.", 1},
        {35, 0, 308, {}, "\vGmots\vg, quand il est adverbe, s’écrit sans «s».\r"_mr, 1},
        {20, 0, 0, {}, "\vGmots\vg ne prend jamais la marque du pluriel.", 1},
        {68, 6, 0, {S(0, 1524)}, "Les noms propres géographiques sont généralement invariables."_mr, 1},
        // A proper noun neither of a person nor of a place: the label alone.
        {68, 6, 0, {}, "", 0},
        {69, 6, 0, {}, "Le nombre \vGmots\vg est toujours invariable.", 1},
        {45, 6, 0, {}, "\vGmots\vg est invariable.", 1},
        {45, 4, 0, {}, "\vGmots\vg n’a pas de pluriel."_mr, 1},
        {45,
         5,
         517,
         {},
         "La forme plurielle \vGmots\vg est incorrecte; seul le pluriel \vGchevaux\vg est accepté."_mr,
         1},
    };
    for (const Cas& c : cas) {
        notes_essai::MotNote* m = Lis({"mots", c.categorie, {}, {}, c.lexie, c.sem});
        // These words have no traits at all, so the note comes from this flag alone and not from
        // an error trait such as 58.
        m->fautive = true;
        m->nombreLexie = c.nombre;
        bdx::TamponMemoire t(256);
        EXPECT_EQ(m->DonneNotesDErreur(&t, 0), c.compte) << c.categorie;
        // The label is expected in each row, even where the rest is empty and the count is 0: it
        // is written before the sentence is chosen.
        EXPECT_EQ(Texte(t), "\vTErreur —\vt "_mr + c.attendu) << c.categorie;
    }
}

TEST_F(NotesUsageMot, BothTheElementAndTheCollectiveNoun)
{
    uint32_t n = 0;
    // Neither trait hides the other: each gives its line and adds one to the count.
    EXPECT_EQ(Usages(Lis({"troupeau", 45, {T(55), T(54)}, {{55, "bête"_mr}, {54, "troupe"}}}), false, 0, &n),
              "\vQÉlément\vq: bête.\r\vQNom collectif\vq: troupe.\r"_mr);
    EXPECT_EQ(n, 2u);
}

TEST_F(NotesUsageMot, ElisionBeforeTheWord)
{
    // Shared by the two checks on "hibou". The sentence for "ouate" has a comma after «mot», so it
    // is spelled out in full.
    const std::string interdite = "\vQÉlision\vq: les formes élidées ou euphoniques sont interdites devant ce mot "_mr;
    // Trait 1230 forbids elision, and the first letter chooses the reason: an aspirated «h» for
    // "hibou", a vowel for "ouate".
    EXPECT_EQ(Usages(Lis({"hibou", 45, {T(1230)}})),
              interdite + "puisque son «h» initial est aspiré et non muet.\r"_mr);
    // A sense that names a letter or a sound leaves the reason out.
    EXPECT_EQ(Usages(Lis({"hibou", 45, {T(1230)}, {}, 0, {S(0, 1674)}})), interdite + ".\r");
    EXPECT_EQ(Usages(Lis({"ouate", 45, {T(1230)}})),
              "\vQÉlision\vq: les formes élidées ou euphoniques sont interdites devant ce mot, bien qu’il commence "
              "par une voyelle.\r"_mr);
    // An initial «h» without trait 1230 or 1229 is taken as mute, which makes elision obligatory.
    EXPECT_EQ(Usages(Lis({"homme", 45})),
              "\vQÉlision\vq: les formes élidées ou euphoniques sont obligatoires devant ce mot, puisque son «h» "
              "initial est muet.\r"_mr);
    EXPECT_EQ(Usages(Lis({"ouistiti", 45, {T(1229)}})),
              "\vQÉlision\vq: les formes élidées ou euphoniques sont facultatives devant ce mot.\r"_mr);
    // A lexeme without elision note.
    notes_essai::MotNote* sans = Lis({"homme", 45});
    // Without this flag the same word gives the «obligatoires» note checked above, so the flag
    // alone removes it.
    sans->sansElision = true;
    EXPECT_EQ(Usages(sans), "");
}

TEST_F(NotesUsageMot, TheRestrictedListsAndTheShortArticle)
{
    // Each source gives one note: 1228 the elided form, 45 the variant, 48 the masculine
    // equivalent, 55 the element, 136 the usage, 81 the homophone, 74 the confusion, and sense
    // 1524 the gender of cities. The elided form replaces the last letter of "Avignon" with an
    // apostrophe, and the variant note leaves out the "AAA00 " that begins the text of 45.
    const Entree riche{"Avignon",
                       45,
                       {T(1228), T(45), T(48), T(55), T(136), T(81), T(74)},
                       {{45, "AAA00 Avignon"}, {48, "avignonnais"}, {55, "pierre"}, {81, "avion"}, {74, "avis"}},
                       0,
                       {S(0, 1524)}};
    const std::string elidee = "\vQForme élidée\vq: \vGAvigno'\vg.\r"_mr;
    const std::string villes = "\vQGenre\vq: les noms de villes sont tantôt masculins, tantôt féminins.\r"_mr;
    const std::string male = "\vQÉquivalent masculin\vq: avignonnais.\r"_mr;
    const std::string variante = "\vQPeut s’écrire\vq: Avignon\r"_mr;
    const std::string element = "\vQÉlément\vq: pierre.\r"_mr;
    const std::string emploi = "\vQEmploi\vq: Québécisme.\r"_mr;
    const std::string homophone = "\vQHomophone de\vq: avion.\r";
    const std::string confusion = "\vQConfusion\vq: ne pas confondre avec avis.\r";
    uint32_t n = 0;
    // Modes 15 and 14 share no note here: the three of this list and the five of the next make up
    // the eight of mode 0, which interleaves them in its own order.
    EXPECT_EQ(Usages(Lis(riche), false, 15, &n), elidee + villes + male);
    EXPECT_EQ(n, 3u);
    // Mode 14 starts with the variants and has no city or equivalent.
    EXPECT_EQ(Usages(Lis(riche), false, 14), variante + element + emploi + homophone + confusion);
    EXPECT_EQ(Usages(Lis(riche), false, 0, &n),
              elidee + variante + villes + male + element + emploi + homophone + confusion);
    EXPECT_EQ(n, 8u);
    // Without the registers: no Emploi, but the homophones and confusions.
    EXPECT_EQ(Usages(Lis(riche), true), elidee + variante + villes + male + element + homophone + confusion);
}

TEST_F(NotesUsageMot, WithoutRegistersNoLevelGenderBySenseOrCapitalNote)
{
    // 289 and 290 hold the masculine and the feminine sense of one word and are joined in a single
    // gender note, counted once.
    const Entree e{
        "mousse",
        45,
        {T(2679), T(164), T(289), T(290), T(306), T(347)},
        {{164, "copain"}, {289, "garçon"_mr}, {290, "écume"_mr}, {306, "marin"}, {347, "SB_Remarque Note."}}};
    const std::string remarque = "\vQRemarque\vq: note.\r";
    uint32_t n = 0;
    // Four lines for a count of 3: gender, capital and remark are counted.
    EXPECT_EQ(Usages(Lis(e), false, 0, &n),
              "\vQNiveau de langue\vq: familier dans le sens de copain.\r\vQGenre\vq: Ce mot est masculin dans le sens "
              "de garçon et féminin dans le sens de écume.\r\vQMajuscule\vq: prend une majuscule dans le sens de "
              "marin.\r"_mr +
                  remarque);
    // The level lines count no note.
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(Usages(Lis(e), true), remarque);
}

TEST_F(NotesUsageMot, AUsageTraitWithoutLabelWritesNoEmploiLine)
{
    // 136 has a label, 119 and 141 none; 317 only with its usage mark.
    EXPECT_EQ(Usages(Lis({"char", 45, {T(119), T(136), T(141), T(317), T(309)}, {{136, "voiture"}}, 0, {}, {309}})),
              "\vQEmploi\vq: Québécisme dans le sens de voiture.\r\vQEmploi\vq: Terme violent.\r"_mr);
}

TEST_F(NotesUsageMot, AVerbFormReadingKeepsOnlyItsOwnRemarks)
{
    std::vector<TraitLexie> traits;
    std::map<int, std::string> textes;
    // Each text holds the number of its trait, so the output shows directly which traits were
    // admitted and in what order.
    for (uint16_t t = 345; t <= 365; ++t) {
        traits.push_back(T(t));
        // Remark traits need a label before their text; the others are shown as they are, and a
        // label there would appear in the output.
        textes[t] = (Lexie::EstTraitRemarque(t) ? "SB_Remarque r" : "r") + std::to_string(t);
    }
    // Without 336 the text of 345 would not be written, and both expected lists begin with it.
    traits.push_back(T(336));
    // Only the category changes between the two calls, so any difference in the results comes from
    // the word being a verb or a noun.
    auto remarques = [&](uint16_t categorie) {
        Mot* m = Lis({"aimer", categorie, traits, textes});
        bdx::TamponMemoire t(256);
        // Compact: every remark the mode admits, one bullet each.
        m->DonneNotesDUsage(&t, true, 2, 1, 1);
        return Texte(t);
    };
    // Compact with options A and B: no 356, 357, 359, 361, 362; 360 is kept
    // with B; 345 and the traits without text give their own text.
    std::string verbe;
    // Compared with the noun, the verb loses 348, 349, 358 and 360. Trait 346 is in neither list
    // although the word has it.
    for (uint16_t t : {345, 347, 350, 351, 352, 353, 354, 355, 363, 364, 365}) {
        if (t == 364)
            verbe += " • [Québec] r364"_mr;
        else
            verbe += " • "_mr + std::string("r") + std::to_string(t) + (t == 345 ? "." : "");
    }
    std::string nom;
    for (uint16_t t : {345, 347, 348, 349, 350, 351, 352, 353, 354, 355, 358, 360, 363, 364, 365}) {
        if (t == 364)
            nom += " • [Québec] r364"_mr;
        else
            nom += " • "_mr + std::string("r") + std::to_string(t) + (t == 345 ? "." : "");
    }
    EXPECT_EQ(remarques(151), verbe);
    EXPECT_EQ(remarques(45), nom);
}

TEST_F(NotesUsageMot, HyphensOfPrefixesCapitalsAppositionAndAuxiliary)
{
    // The expected text has two spaces after the colon, while the sentence for 972 has one; the
    // comparison is byte for byte, so both must stay as they are.
    EXPECT_EQ(Usages(Lis({"extra", 2, {T(991)}})),
              "\vQTrait d’union\vq:  les mots formés avec ce préfixe s’écrivent avec un trait d’union.\r"_mr);
    EXPECT_EQ(Usages(Lis({"micro", 2, {T(972)}})),
              "\vQTrait d’union\vq: les mots formés avec ce préfixe s’écrivent sans trait d’union (sauf en cas de "
              "conflit de voyelles).\r"_mr);
    uint32_t n = 0;
    // Trait 1131 suppresses the text that 1318 gives alone, but not its count.
    EXPECT_EQ(Usages(Lis({"web", 45, {T(1318), T(1131)}}), false, 0, &n), "");
    EXPECT_EQ(n, 1u) << "counted without a text";
    EXPECT_EQ(Usages(Lis({"web", 45, {T(1318)}})),
              "\vQMinuscule/majuscule\vq: s’écrit avec minuscule ou majuscule.\r"_mr);
    notes_essai::MotNote* clef = Lis({"clé", 45, {T(1150)}});
    // Set before Usages reads the word: Entree has no field for this flag.
    clef->apposable = true;
    EXPECT_EQ(Usages(clef),
              "\vQApposition\vq: ce nom s’appose avec un trait d’union au mot qui le précède et les "
              "deux mots prennent la marque du pluriel.\r"_mr);
    // The two traits together ask for the sentence with both auxiliaries. The expected text has a
    // no-break space after «avoir» and an ordinary one after «être».
    EXPECT_EQ(Usages(Lis({"monter", 151, {T(2666), T(2667)}})),
              "\vQAuxiliaire\vq: aux temps composés, ce verbe se conjugue avec «avoir»\u00A0pour exprimer l’action, et "
              "avec «être» pour exprimer l’état résultant de cette action.\r"_mr);
}

TEST_F(NotesUsageMot, NoWordOrNoBufferWritesNothing)
{
    bdx::TamponMemoire t(256);
    // The counter starts at 5, so the 0 checked below shows that it is reset even when there is no
    // word to describe.
    uint32_t n = 5;
    EcrisNotesDErreur(&n, nullptr, t, 0);
    EcrisNotesDUsage(&n, nullptr, t, false, 0, 0, 0);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(t.DonneTaille(), 0);
    // The word carries error trait 58, so the missing buffer is tested on a reading that is not
    // simply devoid of notes.
    Mot* m = Lis({"parceque", 30, {T(58)}, {}, 265});
    EXPECT_EQ(m->DonneNotesDErreur(nullptr, 0), 0u);
    EXPECT_EQ(m->DonneTypeVerbe(&t), 0u) << "a word that is not a verb reading has no type line";
    EXPECT_EQ(t.DonneTaille(), 0);
}

}  // namespace

namespace {

using notes_essai::Entree;

// Puts questions straight to the word, whether it may share a homophone line, whether it admits
// elision and which spelling option applies; no buffer is involved.
class RequetesNotes : public notes_essai::NotesEssai {};

TEST_F(RequetesNotes, HomophonesThatShareALineAndElisionBeforeTheWord)
{
    struct Cas {
        Entree e;
        bool groupable;
        bool elision;
    };
    // The rows work in pairs. "ami" as 45 and as 151 differ by category, which changes only the
    // grouping; "homme" and "hibou" differ by trait 1230, which blocks elision. With trait 346,
    // "A" and "km" give opposite answers to both questions.
    const std::vector<Cas> cas = {
        {{"ami", 45}, true, true},
        {{"homme", 45}, true, true},
        {{"hibou", 45, {T(1230)}}, true, false},
        {{"ami", 151}, false, true},
        {{"on", 84}, true, false},
        {{"table", 45, {T(58)}}, false, false},
        {{"A", 45, {T(346)}}, false, true},
        {{"km", 45, {T(346)}}, true, false},
    };
    for (const Cas& c : cas) {
        Mot* m = Lis(c.e);
        // The category is part of the message because "ami" appears twice in the table.
        EXPECT_EQ(m->EstGroupableHomophone(), c.groupable) << c.e.forme << " " << c.e.categorie;
        EXPECT_EQ(m->AdmetElision(), c.elision) << c.e.forme << " " << c.e.categorie;
    }
}

TEST_F(RequetesNotes, TheSpellingThatTheSettingsPrefer)
{
    Mot* m = Lis({"ognon", 45});
    EXPECT_EQ(m->DonneOptionGraphie(), 4096);
    // A reference into analex, to which the lexeme holds a pointer: each assignment below changes
    // the answer of the same reading m.
    _Reforme& r = analex.reglages.rectification;
    r.choixRectificationOrthographe = 1;
    // 64 is also the variant bit that LexieNote tests before giving the rectified form.
    EXPECT_EQ(m->DonneOptionGraphie(), 64);
    r.choixRectificationOrthographe = 2;
    EXPECT_EQ(m->DonneOptionGraphie(), 4096);
    // Choice 2 alone gave 4096; with this second setting at 1 it gives 64. The second setting
    // therefore decides under choice 2.
    r.choixAmbiguiteRectification = 1;
    EXPECT_EQ(m->DonneOptionGraphie(), 64);
}

}  // namespace
