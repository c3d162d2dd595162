// The special-form patterns: the interpreter over the whole table as the
// analyser runs it (table order, stopping matches, disabled number patterns),
// the values, normalised forms and flags it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/TableMotifsFormes.h"
#include "settings/_Reglages.h"

namespace {

// Keeps the table position next to the result, because the result does not itself serve to tell
// which record matched.
struct Trouve {
    int index;
    typResultatMotif r;
};

// Runs the table on a text as the analyser does: in order, skipping the
// number patterns (category 71) once disabled, up to a stopping match.
std::vector<Trouve> Passe(const std::string& ecrit, const typContexteMotif& ctx)
{
    // The folded copy has the same length as the written text, so a position in one is valid in
    // the other. Both go to the interpreter: the folded text with its end, and the original
    // alongside.
    std::string plie(ecrit.size(), '\0');
    DonneCasse(ecrit.data(), plie.data(), static_cast<int32_t>(ecrit.size()));
    std::vector<Trouve> trouves;
    // Becomes false at the first match that disables numbers and stays so for the rest of the run;
    // matches already collected are kept.
    bool nombres = true;
    for (int i = 0; i < kNbMotifsFormes; ++i) {
        if (!nombres && TableMotifsFormes[i].categorie == 71) continue;
        Trouve t{i, {}};
        if (!LisMotif(i, plie.data(), plie.data() + plie.size(), ecrit.data(), ctx, t.r)) continue;
        // The match is stored before its stop flag is examined, so a stopping match is itself the
        // last element of the result.
        trouves.push_back(t);
        if (t.r.desactiveNombres) nombres = false;
        if (t.r.arret) break;
    }
    return trouves;
}

// The ordinary context: state 6, not at the first token, and no settings unless given. Tests that
// need another state change the returned copy. The settings are held by pointer and must outlive
// the call.
typContexteMotif Phrase(const _Reglages* reglages = nullptr)
{
    typContexteMotif ctx;
    ctx.etat = 6;
    ctx.premierJeton = false;
    ctx.reglages = reglages;
    return ctx;
}

// The first match of the category, kept by value.
std::optional<Trouve> PremierDeCategorie(const std::vector<Trouve>& t, uint16_t categorie)
{
    // Compares the category in the result. Returning a copy matters because callers pass the
    // temporary vector of Passe, which is gone by the next statement.
    for (const Trouve& x : t)
        if (x.r.categorie == categorie) return x;
    return std::nullopt;
}

std::string Forme(const typResultatMotif& r)
{
    // Built from an explicit length. An empty string means that the pattern proposes no form of
    // its own and the text stands as written.
    return std::string(r.forme, r.longueurForme);
}

TEST(TableMotifsFormes, NinetySixRecordsOfTwentyFourBytes)
{
    // Fixes the size of a record, so adding or widening a field shows up here.
    EXPECT_EQ(sizeof(typMotifForme), 24u);
    EXPECT_EQ(std::string(TableMotifsFormes[29].programme), "B\x1F;B\x0C;a;B\x18:B\xA8;");
    EXPECT_EQ(TableMotifsFormes[95].categorie, 180);
    EXPECT_EQ(TableMotifsFormes[80].poids, 115);
    // Each record needs a program, since the tests run the interpreter over the whole table
    // without looking for gaps.
    for (const typMotifForme& m : TableMotifsFormes) ASSERT_NE(m.programme, nullptr);
}

// The length counts the text matched, not the normalised form: "9 h 00" matches six characters and
// becomes "9 h". The afternoon mark adds 12 below noon, so 10 pm gives 22 h and 0 pm gives 12 h,
// while 12 and 13 are left alone. In "11 h 5 et" the match ends after the 5.
TEST(TableMotifsFormes, TimesOfDayAndTheirNormalisedForm)
{
    const struct {
        const char* texte;
        const char* forme;
        int longueur;
    } cas[] = {
        {"14 h 30", "14 h 30", 7},
        {"14:30 h", "14 h 30", 7},
        {"2 h 5 min 3 s", "2 h 5 min 3 s", 13},
        {"11 h 5 et", "11 h 5", 6},
        {"10 pm", "22 h", 5},
        {"12 am", "12 h", 5},
        {"13 h pm", "13 h", 7},
        {"12 pm", "12 h", 5},
        {"9 h 00", "9 h", 6},
        {"0 pm", "12 h", 4},
        {"14:30:15", "14 h 30 min 15 s", 8},
    };
    for (const auto& c : cas) {
        const auto t = Passe(c.texte, Phrase());
        const auto h = PremierDeCategorie(t, 90);
        // A fatal check, because the optional is dereferenced on the next line.
        ASSERT_TRUE(h.has_value()) << c.texte;
        EXPECT_EQ(Forme(h->r), c.forme) << c.texte;
        EXPECT_EQ(h->r.longueur, c.longueur) << c.texte;
    }
    // Units written in full only are not a time; "14 hibous" is no time.
    EXPECT_EQ(PremierDeCategorie(Passe("14 heures 30", Phrase()), 90), std::nullopt);
    EXPECT_EQ(PremierDeCategorie(Passe("14 hibous", Phrase()), 90), std::nullopt);
    // 2 h 5 min 3 s is read by the kind-3 pattern with units.
    const auto t = Passe("2 h 5 min 3 s", Phrase());
    // The first match in table order is the one examined, and its third value is the seconds.
    EXPECT_EQ(TableMotifsFormes[t.front().index].sorte, kSorteMotifHeure);
    EXPECT_EQ(t.front().r.valeurs[2], 3);
}

TEST(TableMotifsFormes, AmAndPmAskForACheckOnlyInLookupModeZero)
{
    typContexteMotif ctx = Phrase();
    auto h = PremierDeCategorie(Passe("10 pm", ctx), 90);
    ASSERT_TRUE(h.has_value());
    EXPECT_TRUE(h->r.pm);
    EXPECT_TRUE(h->r.verifieEspaces);
    // A check of the spaces can be asked for with no message attached, so the two fields must be
    // read separately.
    EXPECT_EQ(h->r.messageEspaces, kMessageEspacesAucun);
    ctx.modeConsultation = 3;
    // Still a different form from the text: the check holds for that reason.
    h = PremierDeCategorie(Passe("10 pm", ctx), 90);
    ASSERT_TRUE(h.has_value());
    EXPECT_TRUE(h->r.verifieEspaces);
}

// A check is asked for in just those cases where the normalised form differs from the text: "14 h
// 30" needs one under setting 2, which wants the no-break byte 0xCA, and none under setting 1.
// Literals are cut after \xCA because the digits 30 would otherwise be read as part of the
// hexadecimal escape.
TEST(TableMotifsFormes, SpacesBeforeAUnitFollowTheSetting)
{
    _Reglages reglages{};
    const struct {
        int reglage;
        const char* texte;
        bool verifie;
        uint8_t message;
        const char* forme;
    } cas[] = {
        {2, "14 h 30", true, kMessageEspacesInsecableDemandee,
         "14\xCAh\xCA"
         "30"},
        {1,
         "14\xCAh\xCA"
         "30",
         true, kMessageEspacesSecableDemandee, "14 h 30"},
        {1, "14 h 30", false, kMessageEspacesAucun, "14 h 30"},
        {4, "14\xCAh 30", true, kMessageEspacesAucun, "14 h 30"},
        {2,
         "14\xCAh\xCA"
         "30",
         false, kMessageEspacesAucun,
         "14\xCAh\xCA"
         "30"},
        {4, "14h30", true, kMessageEspacesAucun, "14 h 30"},
    };
    for (const auto& c : cas) {
        // The context holds a pointer to this one object, so the setting must be written before
        // the pattern is run; each case overwrites the last.
        reglages.espacements.espaceAvantUnitesDeMesure = static_cast<uint8_t>(c.reglage);
        const auto h = PremierDeCategorie(Passe(c.texte, Phrase(&reglages)), 90);
        ASSERT_TRUE(h.has_value()) << c.texte;
        EXPECT_EQ(h->r.verifieEspaces, c.verifie) << c.texte << " " << c.reglage;
        EXPECT_EQ(h->r.messageEspaces, c.message) << c.texte << " " << c.reglage;
        EXPECT_EQ(Forme(h->r), c.forme) << c.texte;
    }
}

// Values come out as day, month, year. In 12/25/2010, 25 cannot be a month, so the two are
// exchanged. Two-digit years go to either century: 99 gives 1999 and 05 gives 2005.
TEST(TableMotifsFormes, DatesSwapDayAndMonthAndReadTwoDigitYears)
{
    const struct {
        const char* texte;
        int64_t jour, mois, annee;
    } cas[] = {
        {"12/25/2010", 25, 12, 2010}, {"25/12/2010", 25, 12, 2010}, {"25/12/99", 25, 12, 1999},
        {"25/12/05", 25, 12, 2005},   {"25-12-2010", 25, 12, 2010},
    };
    for (const auto& c : cas) {
        const auto d = PremierDeCategorie(Passe(c.texte, Phrase()), 91);
        ASSERT_TRUE(d.has_value()) << c.texte;
        EXPECT_EQ(d->r.valeurs[0], c.jour) << c.texte;
        EXPECT_EQ(d->r.valeurs[1], c.mois) << c.texte;
        EXPECT_EQ(d->r.valeurs[2], c.annee) << c.texte;
    }
    // With 13 in both places, neither order yields a month, so there is no date at all.
    EXPECT_EQ(PremierDeCategorie(Passe("13/13/2010", Phrase()), 91), std::nullopt);
    // The separator chosen first is required throughout.
    EXPECT_EQ(PremierDeCategorie(Passe("25/12-2010", Phrase()), 91), std::nullopt);
}

// The year written first is moved to slot 2, after 12 and 25, which keep their written order in
// slots 0 and 1. The time 14:30 then takes slots 3 and 4.
TEST(TableMotifsFormes, AYearFirstFillsExactlyTheFiveSlots)
{
    for (const char* texte : {"2010-12-25-14:30", "2010 12 25 14:30"}) {
        const auto d = PremierDeCategorie(Passe(texte, Phrase()), 91);
        ASSERT_TRUE(d.has_value()) << texte;
        EXPECT_EQ(d->r.nbValeurs, 5) << texte;
        const int64_t attendu[5] = {12, 25, 2010, 14, 30};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d->r.valeurs[i], attendu[i]) << texte << " " << i;
        // The whole text must be used, so the time is shown to belong to the same match as the
        // date.
        EXPECT_EQ(d->r.longueur, static_cast<int32_t>(std::strlen(texte)));
    }
    // Every record, on texts full of numbers, never reports more than five.
    for (const char* texte : {"1 2 3 4 5 6 7 8", "2010-12-25-14:30:15:16", "12.12.12.12.12.12"})
        for (const Trouve& t : Passe(texte, Phrase())) EXPECT_LE(t.r.nbValeurs, 5) << texte;
}

// Roman numerals give category 74 and digits 75. The tolerance setting accepts the long suffix of
// kind 2 in state 6, but not in state 1, and it does not extend to the unaccented "ieme" of kind
// 0. A form is proposed just when the suffix is judged bad.
TEST(TableMotifsFormes, OrdinalSuffixes)
{
    _Reglages tolere{};
    tolere.tolerances.tolere2emePour2e = 1;
    const struct {
        const char* texte;
        const _Reglages* reglages;
        uint8_t etat;
        uint16_t categorie;
        int sorte;
        bool mauvais;
        const char* forme;  // the normalised form of a bad abbreviation ("": the text)
    } cas[] = {
        {"XIXe", nullptr, 6, 74, 1, false, ""},         {"19e", nullptr, 6, 75, 1, false, ""},
        {"19\x8Fme", nullptr, 6, 75, 2, true, "19e"},   {"19\x8Fme", &tolere, 6, 75, 2, false, ""},
        {"19\x8Fme", &tolere, 1, 75, 2, true, "19e"},   {"19ieme", &tolere, 6, 75, 0, true, "19e"},
        {"19\x8Fmes", nullptr, 6, 75, 2, true, "19es"}, {"XIX\x8Fme", nullptr, 6, 74, 2, true, "XIXe"},
    };
    for (const auto& c : cas) {
        typContexteMotif ctx = Phrase(c.reglages);
        ctx.etat = c.etat;
        const auto o = PremierDeCategorie(Passe(c.texte, ctx), c.categorie);
        ASSERT_TRUE(o.has_value()) << c.texte;
        EXPECT_EQ(o->r.sorteSuffixe, c.sorte) << c.texte;
        EXPECT_EQ(o->r.mauvaisOrdinal, c.mauvais) << c.texte;
        EXPECT_EQ(o->r.motEternel, 78) << c.texte;
        EXPECT_EQ(o->r.longueur, static_cast<int32_t>(std::strlen(c.texte))) << c.texte;
        EXPECT_EQ(Forme(o->r), c.forme) << c.texte;
    }
    // The plural s is counted apart from the kind of suffix, which is 2 for the singular too.
    EXPECT_EQ(PremierDeCategorie(Passe("19\x8Fmes", Phrase()), 75)->r.nombreSuffixe, 2);
    // No suffix on I, on 1, on a negative number, or outside lookup mode 0.
    EXPECT_EQ(PremierDeCategorie(Passe("Ie", Phrase()), 74), std::nullopt);
    EXPECT_EQ(PremierDeCategorie(Passe("1e", Phrase()), 75), std::nullopt);
    EXPECT_EQ(PremierDeCategorie(Passe("-3e", Phrase()), 75), std::nullopt);
    typContexteMotif consultation = Phrase();
    // Same text and same state as an accepted case above; the lookup mode alone makes the suffix
    // disappear.
    consultation.modeConsultation = 1;
    EXPECT_EQ(PremierDeCategorie(Passe("19e", consultation), 75), std::nullopt);
    // C alone takes a suffix only in the single-form state 1.
    EXPECT_EQ(PremierDeCategorie(Passe("Ce", Phrase()), 74), std::nullopt);
    typContexteMotif forme = Phrase();
    forme.etat = 1;
    forme.formeSeule = true;
    EXPECT_NE(PremierDeCategorie(Passe("Ce", forme), 74), std::nullopt);
}

// Follows record 87, which matches all seven texts over five characters but steers the run in
// three ways. "1,000" stops it, "1.000" lets it go on without the number patterns, and "1,500"
// changes nothing. The indices used here and below are positions in the table, so inserting a
// record before them shifts them.
TEST(TableMotifsFormes, GroupedNumbersDecideTheRun)
{
    const struct {
        const char* texte;
        bool arret;
        bool desactive;
    } cas[] = {
        {"1 000", true, false}, {"1,500", false, false}, {"1.500", false, false}, {"1,000", true, false},
        {"2,500", true, false}, {"1.000", false, true},  {"2.500", false, true},
    };
    for (const auto& c : cas) {
        const auto t = Passe(c.texte, Phrase());
        // Points into t, which lives until the end of this loop turn.
        const Trouve* g = nullptr;
        for (const Trouve& x : t)
            if (x.index == 87) g = &x;
        ASSERT_NE(g, nullptr) << c.texte;
        EXPECT_EQ(g->r.arret, c.arret) << c.texte;
        EXPECT_EQ(g->r.desactiveNombres, c.desactive) << c.texte;
        EXPECT_EQ(g->r.longueur, 5) << c.texte;
        // After a stop, nothing; after disabling, no number pattern.
        for (const Trouve& x : t) {
            // What came before record 87 in table order is still allowed, since the stop affects
            // only what follows it.
            if (c.arret) {
                EXPECT_LE(x.index, 87) << c.texte;
            }
            if (c.desactive && x.index > 87) {
                EXPECT_NE(TableMotifsFormes[x.index].categorie, 71) << c.texte;
            }
        }
    }
    // 1,500 keeps going to the decimal reading 1,500 = 1.5.
    const auto t = Passe("1,500", Phrase());
    // As nothing was stopped or disabled, record 88 is reached, and it is the last to match.
    EXPECT_EQ(t.back().index, 88);
}

TEST(TableMotifsFormes, NoBoundedNumberPatternMatchesDigitsGluedToLetters)
{
    // A pattern with the boundary check never stops between a digit and a
    // letter (the records that may take an ordinal suffix keep a number that
    // ends in a digit as it stands, and the unbounded ones cut where they
    // like).
    for (const char* texte : {"12abc", "3hibou", "2010km", "45kg", "12/25/2010x", "14:30h30", "1,5kg", "XIVa"}) {
        const int32_t n = static_cast<int32_t>(std::strlen(texte));
        for (const Trouve& t : Passe(texte, Phrase())) {
            const typMotifForme& m = TableMotifsFormes[t.index];
            // A match shorter than the text also guarantees that the character after it can be
            // read; one that covers the whole text has nothing glued to it.
            if (m.sansBorne != 0 || m.suffixe != 0 || t.r.longueur >= n) continue;
            const char dernier = texte[t.r.longueur - 1], suivant = texte[t.r.longueur];
            const bool colle =
                std::isalnum(static_cast<unsigned char>(dernier)) && std::isalnum(static_cast<unsigned char>(suivant));
            EXPECT_FALSE(colle) << texte << " matched by " << t.index << " over " << t.r.longueur;
        }
    }
    // The number patterns with a boundary check leave 12abc to the
    // unbounded one, which reads the digits alone.
    const auto t = Passe("12abc", Phrase());
    // Fatal, since the first element is read right after.
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].index, 90);
    EXPECT_EQ(t[0].r.longueur, 2);
    // Of the five characters, record 90 takes the two digits; a match by another record has to
    // cover the whole text.
    for (const Trouve& x : t) EXPECT_TRUE(x.index == 90 || x.r.longueur == 5) << x.index;
    // 19abc: no ordinal, and the record that refuses a digit end refuses it.
    for (const Trouve& x : Passe("19abc", Phrase())) EXPECT_NE(x.index, 91);
}

TEST(TableMotifsFormes, OtherForms)
{
    // These two settings are what turn the typed hyphen of "3-" into the dash byte 0xD0 in the
    // proposed form. The object must outlive the case table, whose contexts point to it.
    _Reglages tirets{};
    tirets.typographie.exigerTiret = 1;
    tirets.typographie.tirets = 2;
    typContexteMotif debut = Phrase(&tirets);
    // Enumerators such as "3-" and "a)" depend on this; "(a)" is read without it.
    debut.premierJeton = true;
    const struct {
        const char* texte;
        typContexteMotif ctx;
        uint16_t categorie;
        int32_t longueur;
        // Empty when the pattern leaves the text as typed; otherwise the form to write, as when
        // "h2x 1y4" becomes "H2X 1Y4".
        const char* forme;
    } cas[] = {
        {"01 23 45 67 89", Phrase(), 87, 14, ""},
        {"+33 1 23 45 67 89", Phrase(), 87, 17, ""},
        {"1-800-FLOWERS", Phrase(), 87, 13, ""},
        {"3/4", Phrase(), 86, 3, ""},
        {"45\xA1 30'", Phrase(), 92, 7, "45\xA1 30'"},
        {"45\xA1 30' 15\"", Phrase(), 92, 11, "45\xA1 30' 15\""},
        {"h2x 1y4", Phrase(), 93, 7, "H2X 1Y4"},
        {"12-15", Phrase(), 71, 5, ""},
        {"....", Phrase(), 180, 4, ""},
        {"3-", debut, 85, 2, "3\xD0"},
        {"a)", debut, 85, 2, ""},
        {"(a)", Phrase(), 85, 3, ""},
        {"XIV", Phrase(), 70, 3, ""},
        {"www.exemple.com", Phrase(), 84, 15, ""},
        {"1 000,5", Phrase(), 71, 7, ""},
        {"5 min 30 s", Phrase(), 90, 10, "5 min 30 s"},
    };
    for (const auto& c : cas) {
        const auto r = PremierDeCategorie(Passe(c.texte, c.ctx), c.categorie);
        ASSERT_TRUE(r.has_value()) << c.texte;
        EXPECT_EQ(r->r.longueur, c.longueur) << c.texte;
        EXPECT_EQ(Forme(r->r), c.forme) << c.texte;
    }
    // Enumerators are read at the start of the sentence only.
    EXPECT_EQ(PremierDeCategorie(Passe("a)", Phrase()), 85), std::nullopt);
    // A range has the same category 71 as plain numbers, so this flag is what tells them apart.
    EXPECT_TRUE(PremierDeCategorie(Passe("12-15", Phrase()), 71)->r.intervalle);
    // Three dots are not enough for category 180; the four in the table above are.
    EXPECT_EQ(PremierDeCategorie(Passe("...", Phrase()), 180), std::nullopt);
}

// Covers indices on both sides of the valid 0 to 95, null pointers, an empty text and an end
// placed before the start.
TEST(TableMotifsFormes, BadInputIsRefusedWithoutReading)
{
    typResultatMotif r;
    const char* t = "12";
    EXPECT_FALSE(LisMotif(-1, t, t + 2, t, Phrase(), r));
    EXPECT_FALSE(LisMotif(96, t, t + 2, t, Phrase(), r));
    EXPECT_FALSE(LisMotif(90, nullptr, nullptr, nullptr, Phrase(), r));
    EXPECT_FALSE(LisMotif(90, t, t, t, Phrase(), r));
    EXPECT_FALSE(LisMotif(90, t + 1, t, t, Phrase(), r));
    // The end given bounds every operator, whatever follows in memory.
    EXPECT_TRUE(LisMotif(90, t, t + 1, t, Phrase(), r));
    // Only the "1" of "12" lies before the given end, so the value is 1 even though a digit
    // follows.
    EXPECT_EQ(r.longueur, 1);
    EXPECT_EQ(r.valeurs[0], 1);
}

// The first-byte test is a filter, so a wrong refusal would lose a match while a wrong admission
// merely costs a try. That is why one direction is checked: whenever a pattern matches from the
// start, the filter must admit it.
TEST(TableMotifsFormes, TheFirstByteTableNeverTurnsAwayAMatch)
{
    typContexteMotif debut = Phrase();
    debut.premierJeton = true;
    const char* textes[] = {"14 h 30",
                            "25/12/2010",
                            "+33 1 23 45 67 89",
                            "(1) 23 45 67 89",
                            "1-800-FLOWERS",
                            "45\xA1 30'",
                            "h2x 1y4",
                            "XIXe",
                            "a)",
                            "\xA5 item",
                            "- item",
                            "(a)",
                            "12.\xD1",
                            "www.a.fr",
                            "....",
                            "-3,5",
                            "\xB1"
                            "2",
                            "3/4",
                            "1 000,5",
                            "A/B/C"};
    for (const char* ecrit : textes) {
        const std::string e = ecrit;
        std::string plie(e.size(), '\0');
        DonneCasse(e.data(), plie.data(), static_cast<int32_t>(e.size()));
        // Tries each record by itself, without the stops and skips of a normal run that would hide
        // some of them.
        for (int i = 0; i < kNbMotifsFormes; ++i) {
            typResultatMotif r;
            if (!LisMotifDepuisDebut(i, plie.data(), plie.data() + plie.size(), e.data(), debut, r)) continue;
            // The filter is asked about the folded byte, not the one written.
            EXPECT_TRUE(MotifPeutCommencer(i, plie[0])) << ecrit << " " << i;
        }
    }
    EXPECT_FALSE(MotifPeutCommencer(-1, '1'));
    EXPECT_FALSE(MotifPeutCommencer(96, '1'));
    EXPECT_FALSE(MotifPeutCommencer(0, 'm'));
}

// The next pattern that can start on a byte is the first one from the index
// on that MotifPeutCommencer admits, for every byte and every index (past
// the last, none).
TEST(TableMotifsFormes, NextPatternThatCanStartOnAByte)
{
    for (int u = 0; u < 256; ++u) {
        const char c = static_cast<char>(u);
        // Goes from below the table to well past its end. With the 256 bytes, that makes 138 x 256
        // = 35328 comparisons against the plain search.
        for (int index = -1; index <= kNbMotifsFormes + 40; ++index) {
            // A negative index counts as 0. One past the end, say 120, skips the search and is
            // brought back to 96, the answer for none.
            int attendu = std::max(index, 0);
            while (attendu < kNbMotifsFormes && !MotifPeutCommencer(attendu, c)) ++attendu;
            ASSERT_EQ(ProchainMotifPossible(index, c), std::min(attendu, kNbMotifsFormes)) << u << " " << index;
        }
    }
    // Some bytes start a pattern, others none: a digit starts the numbers'.
    EXPECT_LT(ProchainMotifPossible(0, '1'), kNbMotifsFormes);
    // Searching again from the answer must give the same answer, whether it is a pattern or the
    // end of the table.
    EXPECT_EQ(ProchainMotifPossible(0, 'm'), ProchainMotifPossible(ProchainMotifPossible(0, 'm'), 'm'));
}

// Each kind is recognised by its byte: the ordinary space, 0xCA for the no-break one and 0x05 for
// the thin one. Two different kinds in one text give the mixed answer instead of the first kind
// met. Lengths are in bytes, 7 with two spaces and 5 without.
TEST(TableMotifsFormes, SpacesOfAText)
{
    EXPECT_EQ(SorteEspacesTexte("14 h 30", 7), kEspacesOrdinaires);
    EXPECT_EQ(SorteEspacesTexte("14\xCAh\xCA"
                                "30",
                                7),
              kEspacesInsecables);
    EXPECT_EQ(SorteEspacesTexte("14\x05h\x05"
                                "30",
                                7),
              kEspacesFines);
    EXPECT_EQ(SorteEspacesTexte("14h30", 5), kEspacesAucunes);
    EXPECT_EQ(SorteEspacesTexte("14 h\xCA"
                                "30",
                                7),
              kEspacesMelangees);
}

}  // namespace
