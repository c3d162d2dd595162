// The framework's correction controller without the lexicon: the excluded
// zones, the split into sentence records, the records kept from one check
// to the next, the options and statistics records, the language share.

#include "app/framework/LibCorr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/framework/OptionsLib.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/StatsLib.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/words/CellulePhrase.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/app/framework/PhrasesEssai.h"

namespace {

using Phrases = PhrasesEssai;

// The engine's markers of an excluded zone as the interface writes them.
std::string MarqueInterface(unsigned char octet)
{
    // Two marker bytes go in and two come out. The string is built with an explicit length of 2,
    // so it does not depend on the conversion writing a terminator into the third byte.
    const char marque[2] = {static_cast<char>(LibCorr::kMarqueZone), static_cast<char>(octet)};
    char sortie[3] = {};
    ConvertisMacVersWindows(marque, 2, sortie);
    return std::string(sortie, 2);
}

// ---- Excluded zones

struct CasZones {
    // The marked text, the text expected once the markers are gone, and the zones as start and end
    // offsets. Offsets count in the stripped text and the end is exclusive: "ab", opening, "cd",
    // closing, "ef" gives [2, 4) in "abcdef".
    std::string texte;
    std::string attendu;
    std::vector<std::int32_t> debuts;
    std::vector<std::int32_t> fins;
};

TEST(LibCorr, ZonesExcluesRetireesDuTexte)
{
    // Several literals are cut in two after a marker because a hexadecimal escape takes every hex
    // digit that follows it: without the cut, 0xD9 and the letters "cd" would be read as a single
    // escape.
    const std::vector<CasZones> cas = {
        {"ab\x07\xD9"
         "cd\x07\xD8"
         "ef",
         "abcdef",
         {2},
         {4}},
        // A second opening replaces the one pending.
        {"\x07\xD9"
         "a\x07\xD9"
         "b\x07\xD8",
         "ab",
         {1},
         {2}},
        // A closing without opening is dropped, and so is an opening never
        // closed.
        {"a\x07\xD8"
         "b\x07\xD9"
         "c",
         "abc",
         {},
         {}},
        // 0x07 before another byte, or last, stays.
        {"a\x07x\x07", "a\x07x\x07", {}, {}},
        {"\x07\xD9\x07\xD8\x07\xD9xy\x07\xD8", "xy", {0, 0}, {0, 2}},
        {"", "", {}, {}},
    };
    for (const CasZones& c : cas) {
        // The extraction works in place, so it gets a writable copy with one explicit zero at the
        // end. When nothing is removed, the index read below is that zero.
        std::string tampon = c.texte + '\0';
        // Passed by reference: the marked length on entry, the stripped length on return. The
        // first case goes from 10 to 6.
        auto longueur = static_cast<std::int32_t>(c.texte.size());
        std::vector<std::int32_t> debuts;
        std::vector<std::int32_t> fins;
        LibCorr::ExtraitZonesExclues(tampon.data(), longueur, debuts, fins);
        EXPECT_EQ(std::string(tampon.data(), static_cast<std::size_t>(longueur)), c.attendu) << c.texte;
        // The shortened text must be terminated at its new end, since bytes of the longer original
        // may still lie behind it.
        EXPECT_EQ(tampon[static_cast<std::size_t>(longueur)], 0) << c.texte;
        // The second case opens at 0, opens again at 1 and closes at 2, leaving the single zone
        // [1, 2). The fifth shows that a zone closed at once is kept as the empty pair [0, 0).
        EXPECT_EQ(debuts, c.debuts) << c.texte;
        EXPECT_EQ(fins, c.fins) << c.texte;
    }
}

// ---- The split

TEST(LibCorr, UneConstructionSansReglagesNiLimite)
{
    LibCorr ctrl;
    EXPECT_EQ(ctrl.monJeuReglages, 1);
    // Before any check the limit reads -1, the same value a caller passes in the options further
    // down to go back from a limit of 1.
    EXPECT_EQ(ctrl.DonneLimiteErreurs(), -1);
    EXPECT_EQ(ctrl.DonneNbErreurs(), 0);
}

TEST(LibCorr, DecoupeEnEnregistrementsAvecLeursCellules)
{
    LibCorr ctrl;
    const std::string texte = "Le chat dort. Il pleut ?\rNous partons.";
    Phrases p;
    // The call allocates the array through the reference and returns the count. Both must land in
    // the same holder, because its destructor frees that many records and then the array.
    p.nombre =
        ctrl.DecoupeEnPhrases(texte.c_str(), static_cast<std::int32_t>(texte.size()), p.tableau, nullptr, nullptr);
    // Fatal on purpose: the lines below index the array up to 2.
    ASSERT_EQ(p.nombre, 3);
    EXPECT_EQ(p.Textes(), (std::vector<std::string>{"Le chat dort.", "Il pleut ?", "Nous partons."}));
    // Byte offsets in the whole text: 13 characters and a space put the second sentence at 14,
    // then 10 characters and the line break put the third at 25.
    EXPECT_EQ(p.Debuts(), (std::vector<std::int64_t>{0, 14, 25}));
    EXPECT_EQ(p[0]->sautsDeLigne, 0);
    // A line break is counted on the sentence it follows, not on the one it introduces.
    EXPECT_EQ(p[1]->sautsDeLigne, 1);
    for (std::int32_t i = 0; i < p.nombre; ++i) {
        const PhraseLib& r = *p[i];
        ASSERT_NE(r.cellule, nullptr);
        // The record's text is its cell's copy.
        EXPECT_EQ(r.texte, r.cellule->monTexte);
        EXPECT_EQ(r.cellule->monDebut, r.debut);
        EXPECT_EQ(r.aAnalyser, 1);
        EXPECT_EQ(r.reserve, 1);
        EXPECT_EQ(r.exclue, 0);
        EXPECT_EQ(r.erreur, 0);
        // The split alone makes the record, its cell and its text. Detections, word analyses and
        // tokens stay null until a later stage makes them.
        EXPECT_EQ(r.detections, nullptr);
        EXPECT_EQ(r.analysesMots, nullptr);
        EXPECT_EQ(r.cellule->mesJetons, nullptr);
    }
    // Each cell follows the one before it: after a question mark and a
    // line break.
    EXPECT_TRUE(p[0]->cellule->estDebutDeLigne);
    EXPECT_FALSE(p[1]->cellule->estDebutDeLigne);
    EXPECT_EQ(p[2]->cellule->maSorteFinPrecedente, 2);
    EXPECT_TRUE(p[2]->cellule->estDebutDeLigne);
}

TEST(LibCorr, DecoupeSansPhraseLaisseLeTableau)
{
    LibCorr ctrl;
    // A local array serves as a recognisable address. If the call assigned the output without
    // finding a sentence, the pointer would no longer equal it.
    PhraseLib* sentinelle[1] = {nullptr};
    PhraseLib** tableau = sentinelle;
    EXPECT_EQ(ctrl.DecoupeEnPhrases("  \r\r ", 5, tableau, nullptr, nullptr), 0);
    EXPECT_EQ(tableau, sentinelle);
    // A null text wins over a length of 3, and on the next line a length of 0 wins over a text
    // that does hold a sentence.
    EXPECT_EQ(ctrl.DecoupeEnPhrases(nullptr, 3, tableau, nullptr, nullptr), 0);
    EXPECT_EQ(ctrl.DecoupeEnPhrases("Un.", 0, tableau, nullptr, nullptr), 0);
    EXPECT_EQ(tableau, sentinelle);
}

TEST(LibCorr, PhrasesDansUneZoneExclue)
{
    LibCorr ctrl;
    // Zones in the text without markers: [14, 24) holds « Il pleut. »,
    // [38, 38) holds nothing.
    const std::string texte = "Le chat dort. Il pleut. Nous partons. Voici tout.";
    // Both bounds matter here. The third sentence starts at 24, the exclusive end of the first
    // zone, and stays included; the fourth starts at 38, where the second zone both opens and
    // closes, and stays included too.
    const std::vector<std::int32_t> debuts = {14, 38};
    const std::vector<std::int32_t> fins = {24, 38};
    Phrases p;
    p.nombre = ctrl.DecoupeEnPhrases(texte.c_str(), static_cast<std::int32_t>(texte.size()), p.tableau, &debuts, &fins);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(p[0]->exclue, 0);
    EXPECT_EQ(p[1]->exclue, 1);
    EXPECT_EQ(p[2]->exclue, 0);
    EXPECT_EQ(p[3]->exclue, 0);
}

// ---- Checks without analysis

TEST(LibCorr, TexteVideOuNulLibereLesAnciensEnregistrements)
{
    LibCorr ctrl;
    // The cast gives the null the same type as the two literals; a bare nullptr would leave the
    // list without a common element type.
    for (const char* texte : {static_cast<const char*>(nullptr), "", " \r "}) {
        Phrases p;
        ctrl.DecoupeEtCorrige("Un. Deux.", p.tableau, p.nombre, nullptr, false, nullptr);
        ASSERT_EQ(p.nombre, 2);
        // The array and count of the previous check go back in and are replaced. A null array and
        // a zero count must come out, or the holder's destructor would free the same records
        // again.
        ctrl.DecoupeEtCorrige(texte, p.tableau, p.nombre, nullptr, false, nullptr);
        EXPECT_EQ(p.nombre, 0);
        EXPECT_EQ(p.tableau, nullptr);
    }
    // Without an array the count given is not read.
    Phrases p;
    // A count that matches no array: reading it would index a null pointer, and leaving it at 12
    // would make the holder's destructor do the same.
    p.nombre = 12;
    ctrl.DecoupeEtCorrige("", p.tableau, p.nombre, nullptr, false, nullptr);
    EXPECT_EQ(p.nombre, 0);
}

TEST(LibCorr, PhrasesInchangeesGardentLeurEnregistrement)
{
    LibCorr ctrl;
    Phrases p;
    ctrl.DecoupeEtCorrige("Le chat dort. Il pleut. Nous partons.", p.tableau, p.nombre, nullptr, false, nullptr);
    ASSERT_EQ(p.nombre, 3);
    // As after an analysis: results kept in the records.
    std::vector<PhraseLib*> avant(p.tableau, p.tableau + 3);
    // Values a new record does not have, so that finding them after the next check proves the
    // record was carried over and not rebuilt.
    for (PhraseLib* r : avant) {
        r->aAnalyser = 0;
        r->analyseeMaintenant = 1;
        r->erreur = 1;
        r->tempsAnalyse = 7;
    }
    // Kept for its address only; nothing reads through it after the second check.
    const CellulePhrase* ancienneCellule = avant[0]->cellule;
    ctrl.DecoupeEtCorrige("Le chat dort. Il pleut fort. Nous partons.", p.tableau, p.nombre, nullptr, false, nullptr);
    ASSERT_EQ(p.nombre, 3);
    EXPECT_EQ(p.Textes(), (std::vector<std::string>{"Le chat dort.", "Il pleut fort.", "Nous partons."}));
    // The second sentence grows from 9 to 14 characters, so the third moves from 24 to 29. A kept
    // record must still get its new offset.
    EXPECT_EQ(p.Debuts(), (std::vector<std::int64_t>{0, 14, 29}));
    // Pointers are compared, not contents: the same record object moves into the new array.
    EXPECT_EQ(p[0], avant[0]);
    EXPECT_EQ(p[2], avant[2]);
    EXPECT_NE(p[1], avant[1]);
    for (std::int32_t i : {0, 2}) {
        EXPECT_EQ(p[i]->aAnalyser, 0);
        EXPECT_EQ(p[i]->erreur, 1);
        EXPECT_EQ(p[i]->tempsAnalyse, 7);
        // The flags of the last check only.
        EXPECT_EQ(p[i]->analyseeMaintenant, 0);
        // A new cell, whose copy the text is.
        EXPECT_EQ(p[i]->texte, p[i]->cellule->monTexte);
        // The link from cell to record has to be set for kept records too, because their cell is
        // new.
        EXPECT_EQ(p[i]->cellule->monEnregistrement, p[i]);
    }
    EXPECT_NE(p[0]->cellule, ancienneCellule);
    EXPECT_EQ(p[1]->aAnalyser, 1);
    EXPECT_EQ(p[1]->erreur, 0);
    EXPECT_EQ(p[1]->cellule->monEnregistrement, p[1]);
    // Only the sentence to analyse is cut into tokens.
    EXPECT_EQ(p[0]->cellule->mesJetons, nullptr);
    EXPECT_NE(p[1]->cellule->mesJetons, nullptr);
}

TEST(LibCorr, UnVoisinDontLeContexteChangeEstAAnalyser)
{
    LibCorr ctrl;
    Phrases p;
    ctrl.DecoupeEtCorrige("Le chat dort. Il pleut. Nous partons. Voici tout.", p.tableau, p.nombre, nullptr, false,
                          nullptr);
    ASSERT_EQ(p.nombre, 4);
    // Marks every sentence as analysed, so that a 1 seen afterwards can only come from the next
    // check.
    for (std::int32_t i = 0; i < p.nombre; ++i) p[i]->aAnalyser = 0;
    // The second sentence now ends with a question mark: the third one
    // follows another ending, the fourth is as before.
    ctrl.DecoupeEtCorrige("Le chat dort. Il pleut ? Nous partons. Voici tout.", p.tableau, p.nombre, nullptr, false,
                          nullptr);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(p[0]->aAnalyser, 0);
    EXPECT_EQ(p[1]->aAnalyser, 1);
    // Same text as before, yet due again: a record is reusable only if the ending before it is
    // unchanged as well. The effect stops there, since the fourth sentence still follows « Nous
    // partons. ».
    EXPECT_EQ(p[2]->aAnalyser, 1);
    EXPECT_EQ(p[3]->aAnalyser, 0);
    // Sentences gone and sentences added around the kept ones.
    for (std::int32_t i = 0; i < p.nombre; ++i) p[i]->aAnalyser = 0;
    // Remembered by address to show that matching does not go by index: this record moves from
    // place 2 to place 1.
    PhraseLib* gardee = p[2];
    ctrl.DecoupeEtCorrige("Bonjour. Nous partons. Voici tout. Adieu.", p.tableau, p.nombre, nullptr, false, nullptr);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(p[1], gardee);
    EXPECT_EQ(p.Debuts(), (std::vector<std::int64_t>{0, 9, 23, 35}));
    EXPECT_EQ(p[0]->aAnalyser, 1);
    // After « Bonjour. », no longer after a question mark.
    EXPECT_EQ(p[1]->aAnalyser, 1);
    EXPECT_EQ(p[2]->aAnalyser, 0);
    EXPECT_EQ(p[3]->aAnalyser, 1);
}

TEST(LibCorr, UnAncienEnregistrementSansCelluleTireSonContexteDuPrecedent)
{
    LibCorr ctrl;
    Phrases p;
    ctrl.DecoupeEtCorrige("Il pleut ? Nous partons.", p.tableau, p.nombre, nullptr, false, nullptr);
    ASSERT_EQ(p.nombre, 2);
    for (std::int32_t i = 0; i < p.nombre; ++i) p[i]->aAnalyser = 0;
    // The caller's record keeps its text but has lost its cell.
    static char texte[] = "Nous partons.";
    // The record's text pointed at the cell's copy, so it is given another array before the next
    // check reads it for comparison.
    delete p[1]->cellule;
    p[1]->cellule = nullptr;
    p[1]->texte = texte;
    ctrl.DecoupeEtCorrige("Il pleut ? Nous partons.", p.tableau, p.nombre, nullptr, false, nullptr);
    ASSERT_EQ(p.nombre, 2);
    EXPECT_EQ(p[1]->aAnalyser, 0) << "the same context, derived from the record before it";
    EXPECT_NE(p[1]->cellule, nullptr);
}

TEST(LibCorr, ZonesExcluesDuTexteDeLInterface)
{
    LibCorr ctrl;
    const std::string ouvre = MarqueInterface(LibCorr::kOuvreZone);
    const std::string ferme = MarqueInterface(LibCorr::kFermeZone);
    // As the interface writes them: 0x07 0x9F opens, 0x07 0xFF closes.
    EXPECT_EQ(ouvre, "\x07\x9F");
    EXPECT_EQ(ferme, "\x07\xFF");
    // The last closing has no opening and must simply vanish. The only zone runs from 14 to 33 in
    // the stripped text and covers two whole sentences with the space between them.
    const std::string texte = "Le chat dort. " + ouvre + "Il pleut. Il vente." + ferme + " Nous partons." + ferme;
    Phrases p;
    ctrl.DecoupeEtCorrige(texte.c_str(), p.tableau, p.nombre, nullptr, false, nullptr);
    ASSERT_EQ(p.nombre, 4);
    EXPECT_EQ(p.Textes(), (std::vector<std::string>{"Le chat dort.", "Il pleut.", "Il vente.", "Nous partons."}));
    // Offsets ignore the markers: « Nous partons. » starts at 38 in the marked text and at 34
    // here, four marker bytes less.
    EXPECT_EQ(p.Debuts(), (std::vector<std::int64_t>{0, 14, 24, 34}));
    const std::vector<int> exclues = {0, 1, 1, 0};
    for (std::int32_t i = 0; i < p.nombre; ++i) {
        EXPECT_EQ(p[i]->exclue, exclues[static_cast<std::size_t>(i)]) << i;
        // An excluded sentence is never analysed.
        EXPECT_EQ(p[i]->aAnalyser, 1 - exclues[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(LibCorr, OptionsEtStatistiquesDUneVerification)
{
    PrefsEnMemoire prefs;
    // The instance is global and points at a local object, so it has to be removed before the test
    // returns. Only non-fatal expectations are used, so a failed one does not skip the removal.
    Prefs::MetsInstance(&prefs);
    LibCorr ctrl;
    Phrases p;
    OptionsLib options;
    options.limiteErreurs = 1;
    options.mentionSeule = 1;
    StatsLib stats;
    // Stale values that the check has to clear before it writes its own.
    stats.mentionTrouvee = 1;
    stats.reserve[6] = 9;
    // A local array, not heap memory: the check has to overwrite this pointer without freeing it.
    // Freeing is left to LibereStats.
    char ancienne[] = "ancienne";
    stats.mention = ancienne;
    ctrl.DecoupeEtCorrige("Un.", p.tableau, p.nombre, &options, false, &stats);
    EXPECT_EQ(stats.mentionTrouvee, 0);
    EXPECT_EQ(stats.reserve[6], 0);
    EXPECT_EQ(stats.mention, nullptr);
    EXPECT_EQ(ctrl.DonneLimiteErreurs(), 1);
    EXPECT_EQ(prefs.monModeMentionSeule, 1);
    EXPECT_TRUE(LibCorr::EstModeMentionSeule());
    // Without options the values of the previous check stay.
    ctrl.DecoupeEtCorrige("Deux.", p.tableau, p.nombre, nullptr, false, nullptr);
    EXPECT_EQ(ctrl.DonneLimiteErreurs(), 1);
    EXPECT_EQ(prefs.monModeMentionSeule, 1);
    options.limiteErreurs = -1;
    options.mentionSeule = 0;
    ctrl.DecoupeEtCorrige("Trois.", p.tableau, p.nombre, &options, false, nullptr);
    EXPECT_EQ(ctrl.DonneLimiteErreurs(), -1);
    EXPECT_EQ(prefs.monModeMentionSeule, 0);
    Prefs::MetsInstance(nullptr);
    // With no preferences installed the static question still has to answer, and answers no.
    EXPECT_FALSE(LibCorr::EstModeMentionSeule());
}

TEST(LibCorr, LiberationsDesEnregistrements)
{
    // All three release functions accept null, so a caller need not test first.
    LibCorr::SupprimePhrase(nullptr);
    LibCorr::LibereDetections(nullptr);
    LibCorr::LibereStats(nullptr);
    StatsLib stats;
    LibCorr::LibereStats(&stats);
    EXPECT_EQ(stats.mention, nullptr);
    stats.mentionTrouvee = 1;
    // Allocated with new[] because LibereStats takes the mention over and frees it.
    stats.mention = new char[4]{'a', 'b', 'c', 0};
    LibCorr::LibereStats(&stats);
    EXPECT_EQ(stats.mention, nullptr);
    // Only the mention is released; the flag beside it keeps its value.
    EXPECT_EQ(stats.mentionTrouvee, 1);
    PhraseLib phrase;
    phrase.analyseeMaintenant = 1;
    LibCorr::LibereDetections(&phrase);
    // Releasing the detections also withdraws the mark that they come from the current check.
    EXPECT_EQ(phrase.analyseeMaintenant, 0);
    EXPECT_EQ(phrase.detections, nullptr);
    EXPECT_EQ(phrase.nbEnregistrementsDetections, 0);
}

// ---- Language

struct CasLangue {
    const char* texte;
    bool francais;
};

TEST(LibCorr, PartDuTexteEnFrancais)
{
    LibCorr ctrl;
    // The first text ends with a short English sentence and still counts as French, so the answer
    // rests on a share of the text and not on every sentence. Empty and null texts count as not
    // French.
    const std::vector<CasLangue> cas = {
        {"Les enfants de la voisine jouent dans le jardin depuis le matin, pendant que leurs parents "
         "font le repas de midi avec les fruits du potager. See you soon.",
         true},
        {"The weather is nice today. We are going to the beach with our friends. They will bring the food.", false},
        {"", false},
        {nullptr, false},
        {"Nous partons demain matin avec les enfants de la voisine.", true},
    };
    for (const CasLangue& c : cas)
        EXPECT_EQ(ctrl.ContientLangueTraitee(c.texte), c.francais) << (c.texte != nullptr ? c.texte : "(null)");
}

}  // namespace
