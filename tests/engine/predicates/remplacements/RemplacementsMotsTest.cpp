// The corrections in place of faulty lexicon entries before parsing, on
// readings filed in a lexical analyser's lists: improprieties and currency
// symbols, words of fixed expressions, anglicisms, calques, pleonasms, and
// the faulty forms of trait 58 (elisions, abbreviations, spellings). The
// compiled lexicon holds none of these traits: the faulty readings are
// records of the test with their trait texts, the corrected forms readings
// of the test (and, where said, of the small lexicon, analysed for real).

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/predicates/RemplacementsMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// The analyser of the sentence, whose single-form analysis answers the
// test's forms from a table and any other form from the small lexicon.
class AnalexFormes : public Analex {
public:
    // The key is built from exactly `longueur` bytes, so `forme` need not end at the form. A form
    // registered by the test answers with its readings alone, hiding what the small lexicon holds
    // for it; an unregistered one, such as "introuvable", goes to the base class and may find
    // nothing.
    Liste* DonneLecturesForme(const char* forme, int longueur, Tas* tas) override
    {
        const auto it = formes.find(std::string(forme, static_cast<size_t>(longueur)));
        if (it == formes.end()) return Analex::DonneLecturesForme(forme, longueur, tas);
        // Each call builds a new list in the caller's heap, but the words in it are the test's own
        // objects, shared between calls: what a check writes on one of them can be read back
        // through the pointer `Forme` returned.
        auto* liste = new (tas) Liste(tas);
        for (Mot* m : it->second) liste->AjouteFin(m);
        return liste;
    }
    // The readings by form, in the order they were registered. The map does not own them: they
    // live in the fixture's heap.
    std::map<std::string, std::vector<Mot*>> formes;
};

// What a faulty reading reads.
struct Fautif {
    // The same default as in `Forme`, so a case that names no category gets a corrected reading
    // its faulty one can accept. A correction of another category (51 against 45) is refused.
    uint16_t categorie = 45;
    std::vector<uint16_t> traits = {};
    // The texts by trait code. The code must also stand in `traits` for the reading to carry the
    // trait; a trait without its text is a case of its own, where nothing may happen.
    std::map<int, std::string> textes = {};
    const char* forme = "mot";
    const char* lemme = nullptr;  // the form when null
    uint16_t lexie = 0;           // known lexeme index
    // Token 1 leaves token 0 free for an opening sign and token 2 for a closing sign or a
    // following word.
    int32_t debut = 1;
    // 0 for an exact reading; the cases of an approximate one set 1.
    uint8_t ecart = 0;
    std::vector<SememeLexie> sens = {};
};

// Byte 7 and a form code: the word a message designates.
std::string Ref(uint8_t code)
{
    // The braces build a string of two characters: Ref(130) is the byte 7 followed by the byte
    // 130. With parentheses the first argument would be taken as a count, giving seven copies of
    // the code.
    return std::string{'\x07', static_cast<char>(code)};
}

// The first detection of list 0 of the word; their count.
const typDetection* Detection(const Mot* mot)
{
    // A null word, a word without the list and an empty list all give null, so a missing detection
    // shows up as a failed expectation in `VerifieDetection` and not as a crash here.
    Liste* l = mot != nullptr ? mot->DonneListe(0) : nullptr;
    return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
}
int NombreDetections(const Mot* mot)
{
    Liste* l = mot != nullptr ? mot->DonneListe(0) : nullptr;
    return l != nullptr ? static_cast<int>(l->Grandeur) : 0;
}

// A global, because the giver installed in `SetUp` is a lambda without captures and cannot reach
// the fixture. It points at the analyser of the running test and is null between tests.
Analex* gAnalexCourant = nullptr;

// A case runs in a fixed order: `NouvellePhrase` empties the lists, the settings go back to their
// defaults and take the case's changes, `Lis` files the faulty reading, `Forme` registers its
// correction, the check under test runs, and `Retenus(1)` shows what is left at the token. `Forme`
// must come before the check, which looks the correction up through the analyser.
class Remplacements : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexique();
        ASSERT_TRUE(analex.Initialise());
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        InstallePredicatsLexicauxGrammaire();
        MetsReglagesParDefaut(reglages);
        // The analyser receives the address of the member, so the tests change `reglages` in place
        // between two cases without handing it over again.
        analex.MetsReglages(&reglages);
        gAnalexCourant = &analex;
        // The lambda reads the global at the time of each call, so the global has to be set for as
        // long as this giver is installed.
        InstalleDonneurAnalexCourant([] { return gAnalexCourant; });
    }
    // Takes back what `SetUp` installed outside the fixture, the giver before the global it reads.
    // The settings are detached here because `reglages`, declared after `analex`, is destroyed
    // before it: the analyser would otherwise keep a pointer to a dead object.
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexCourant = nullptr;
        analex.MetsReglages(nullptr);
        InstallePredicatsLexicaux(nullptr);
    }

    // A new sentence of five tokens, its lists empty.
    void NouvellePhrase()
    {
        // Forms add up under their key, so without this the "parmi" of one case would still answer
        // in the next, beside the new one and perhaps with another category or lexeme.
        analex.formes.clear();
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
    }
    // Makes the lexeme record behind a reading. The reference returned stays good while further
    // records are added, since a deque does not move its elements when it grows at the end.
    LexieTextesEssai& Lexie(uint16_t categorie, std::vector<uint16_t> codes, std::vector<SememeLexie> sens,
                            const char* lemme)
    {
        std::vector<TraitLexie> traits;
        for (uint16_t c : codes) traits.push_back(T(c));
        // The number is raised before use, so the records of a test are numbered 501, 502 and so
        // on, and two readings made by separate calls have different lexemes.
        lexies.emplace_back(&tas, categorie, std::move(traits), std::move(sens), ++monNumero);
        lexies.back().MetsLemme(lemme);
        lexies.back().MetsAnalex(&analex);
        return lexies.back();
    }
    // The faulty reading, filed in the lists over one token.
    MotLexieEssai* Lis(const Fautif& f)
    {
        // A null lemma becomes the form itself, a one-word entry. A lemma such as "au parmis"
        // makes the messages speak of an expression and agree in the feminine.
        LexieTextesEssai& l = Lexie(f.categorie, f.traits, f.sens, f.lemme != nullptr ? f.lemme : f.forme);
        l.textes = f.textes;
        auto* m = new (&tas) MotLexieEssai();
        // The end is exclusive: a reading that starts at token 1 has bounds 1 and 2.
        m->Initialise(f.debut, f.debut + 1, f.forme, f.forme, static_cast<int32_t>(std::strlen(f.forme)), f.ecart, &l);
        // Deliberately different from the 128 that `Forme` gives: a corrected reading found with
        // weight 100 has taken it from the faulty one.
        m->MetsPoids(100);
        m->lexie = f.lexie;
        // From here on the reading is found by its starting token, which is how `Retenus` and the
        // checks that look at neighbouring tokens reach it.
        analex.AjouteMotAuxListes(m);
        return m;
    }
    // A reading of a corrected form, answered by the single-form analysis.
    MotLexieEssai* Forme(const char* forme, uint16_t categorie = 45, std::vector<uint16_t> traits = {},
                         std::vector<SememeLexie> sens = {}, uint16_t lexie = 0)
    {
        // This reading is only registered as an answer and is not filed in the sentence. If it
        // turns up in `Retenus`, the check under test put it there.
        auto* m = new (&tas) MotLexieEssai();
        // The bounds 0 and 1 are those of a form analysed by itself. The faulty reading stands at
        // 1 to 2, so `VerifieCas` can tell that the corrected one was moved to its place.
        m->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0,
                      &Lexie(categorie, std::move(traits), std::move(sens), forme));
        m->MetsPoids(128);
        m->lexie = lexie;
        // The first call for a form creates its entry and later calls append to it, so one form
        // can have several readings.
        analex.formes[forme].push_back(m);
        return m;
    }
    // A sign or a word filed in the lists.
    MotLexieEssai* Signe(uint16_t categorie, int32_t debut, const char* forme)
    {
        // A faulty reading without traits is simply an ordinary one, so `Lis` serves for
        // neighbours too. It gives them weight 100 and a lexeme of their own.
        return Lis(Fautif{.categorie = categorie, .forme = forme, .debut = debut});
    }
    // The retained readings of a token.
    std::vector<Mot*> Retenus(int32_t jeton) const
    {
        std::vector<Mot*> r;
        // A token without a list counts as one without readings. Eliminated readings remain in the
        // list, which is why each one is asked whether it is retained.
        Liste* l = analex.DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m->EstRetenu()) r.push_back(m);
        }
        return r;
    }
    AnalexFormes analex;
    _Reglages reglages;
    // Holds the words and the lists the test creates with placement new; none of them is deleted
    // singly.
    Tas tas{1 << 20, 1 << 20};
    // A deque and not a vector: the words keep the address of their lexeme record, and a vector
    // would move the records as it grows.
    std::deque<LexieTextesEssai> lexies;
    int32_t monNumero = 500;
};

// What a detection must be: kind, gravity, number, category, flags and the
// message byte for byte.
struct Attendu {
    // The tables fill this structure by position, so the order of the fields matters. {43, 2, 101,
    // 289, 1, ...} reads as kind 43, gravity 2, number 101, category 289, flags 1. In the tables
    // kind 43 goes with improprieties, 12 with pleonasms, 15 with calques, 5 with anglicisms and
    // 26 with the faulty forms of trait 58.
    uint16_t sorte;
    // 2 where the correction takes the place of the reading, 1 where a calque or an anglicism is
    // only signalled. "parceque" is signalled on itself and still has gravity 2.
    uint8_t gravite;
    uint16_t numero;
    int32_t categorie;
    uint16_t drapeaux;
    std::string message;
};

void VerifieDetection(const typDetection* d, const Attendu& a, const std::string& quoi)
{
    // The fatal form ends the function on a null detection, before the lines below read its
    // fields.
    ASSERT_NE(d, nullptr) << quoi;
    EXPECT_EQ(d->monType, a.sorte) << quoi;
    EXPECT_EQ(d->maGravite, a.gravite) << quoi;
    EXPECT_EQ(d->monNoDetection, a.numero) << quoi;
    EXPECT_EQ(d->maCategorie, a.categorie) << quoi;
    EXPECT_EQ(d->mesIndicateurs, a.drapeaux) << quoi;
    // Both sides are compared as strings of bytes, so the codes inside the message, such as 7 and
    // 11, count as much as its letters.
    EXPECT_EQ(std::string(d->monMessage), a.message) << quoi;
}

using Verif = void (*)(Analex&, Mot*);

// A case of the replacement branches: the settings it changes, the faulty
// reading, the corrected form (its reading has the faulty one's category),
// whether the corrected reading takes its place, and the detection.
struct CasRemplacement {
    // Names the case in a failure. The loop of the first test also searches it for "1022" to
    // choose the corrected lexeme, so rewording that label changes what the case tests.
    const char* quoi;
    Verif verif;
    // Applied on top of the default settings, so a case states only what it changes. A lambda
    // without captures fits here as well as a named function.
    void (*reglages)(_Reglages&);
    Fautif fautif;
    // Serves twice: as the form registered for the analyser to answer, and as the written form
    // expected on the corrected reading.
    const char* correction;
    bool remplace;
    Attendu attendu;
};

// For the checks that are to act, or not, under the default settings.
void Neutre(_Reglages&) {}
// Both alerts are cleared explicitly, so the cases that use this do not depend on what the
// defaults hold.
void SansAlertes(_Reglages& r)
{
    r.expressionsAnglaises.alerterAnglicismes = 0;
    r.expressionsAnglaises.alerterCalques = 0;
}
// Alerting and replacing are separate settings: replacing needs both, while alerting alone leaves
// the word in place with a detection of gravity 1, as `AnglicismesSignales` shows.
void Anglicismes(_Reglages& r)
{
    r.expressionsAnglaises.alerterAnglicismes = 1;
    r.expressionsAnglaises.remplacerAnglicismes = 1;
}
// Region 3 brings in the traits 110 and 108, whose messages start with «[Québec]». The same region
// for calques is set by `CalquesQuebec`.
void AnglicismesQuebec(_Reglages& r)
{
    Anglicismes(r);
    r.auteur.region = 3;
}
void AnglicismesSignales(_Reglages& r)
{
    r.expressionsAnglaises.alerterAnglicismes = 1;
    r.expressionsAnglaises.remplacerAnglicismes = 0;
}
void CalquesRemplaces(_Reglages& r)
{
    r.expressionsAnglaises.alerterCalques = 1;
    r.expressionsAnglaises.remplacerCalques = 1;
}
void CalquesSignales(_Reglages& r)
{
    r.expressionsAnglaises.alerterCalques = 1;
    r.expressionsAnglaises.remplacerCalques = 0;
}
void CalquesQuebec(_Reglages& r)
{
    CalquesRemplaces(r);
    r.auteur.region = 3;
}

// The corrected reading stands in the list of the faulty one's token, of
// its category, retained, with the detection; the faulty one has code 1.
// Or, when it stays, the faulty reading carries the detection and nothing
// was added.
void VerifieCas(const CasRemplacement& c, Mot* mot, const std::vector<Mot*>& retenus)
{
    // In both branches a single reading may be retained at the token. Where the word is replaced
    // it must be a new one; where it stays it must be the faulty one, although a reading of the
    // corrected form was there to be taken.
    if (c.remplace) {
        ASSERT_EQ(retenus.size(), 1u) << c.quoi;
        Mot* corrige = retenus.front();
        EXPECT_NE(corrige, mot) << c.quoi;
        EXPECT_STREQ(corrige->DonneForme(), c.correction) << c.quoi;
        EXPECT_EQ(corrige->DonneCategorie(), mot->DonneCategorie()) << c.quoi;
        EXPECT_EQ(corrige->DonneDebut(), mot->DonneDebut()) << c.quoi;
        EXPECT_EQ(corrige->DonneFin(), mot->DonneFin()) << c.quoi;
        // The faulty reading weighs 100 and the registered one 128, so equality shows that the
        // weight was carried over.
        EXPECT_EQ(corrige->DonnePoids(), mot->DonnePoids()) << c.quoi;
        EXPECT_EQ(corrige->DonneNiveau(), 6) << c.quoi;
        EXPECT_EQ(mot->DonneEtatElimination(), 1) << c.quoi;
        // The detection stands on the corrected reading alone, not on the one it replaces.
        EXPECT_EQ(NombreDetections(mot), 0) << c.quoi;
        VerifieDetection(Detection(corrige), c.attendu, c.quoi);
    } else {
        ASSERT_EQ(retenus.size(), 1u) << c.quoi;
        EXPECT_EQ(retenus.front(), mot) << c.quoi;
        VerifieDetection(Detection(mot), c.attendu, c.quoi);
    }
}

// The pieces of the replacement sentence. «mot» goes with «remplacé» and «car il», «expression»
// with «remplacée» and «car elle», so a case has to take all its pieces from the same side.
const std::string kMot = "Le mot " + Ref(130);
const std::string kExpression = "L’expression "_mr + Ref(130);
const std::string kRemplace = " doit être remplacé par "_mr;
const std::string kRemplacee = " doit être remplacée par "_mr;
// The corrected form framed by the byte 11 and a letter on each side, as the messages carry it:
// nine bytes for the five letters of "parmi".
const std::string kParmi = "\vGparmi\vg";

// The rows differ from their neighbours by one element where they can. The same impropriety has
// category 289, or 519 once the corrected reading has known lexeme 1022; the same calque has
// gravity 2 when replaced and 1 when only signalled. The rows of traits 56 and 57 have flags 2 and
// a message that does not name the correction.
TEST_F(Remplacements, TheReplacementSentenceAndTheUsageRemarks)
{
    const std::string impropriete = " constitue une impropriété."_mr;
    const std::string pleonasme = " constitue un pléonasme."_mr;
    const std::string calque = " constitue un calque (traduction littérale) de l’anglais."_mr;
    const std::string quebec = "[Québec] "_mr;
    const std::vector<CasRemplacement> cas = {
        {"an impropriety of one word",
         &VerifieImpropriete,
         &Neutre,
         {.traits = {111}, .textes = {{111, "parmi"}}, .forme = "parmis"},
         "parmi",
         true,
         {43, 2, 101, 289, 1, kMot + kRemplace + kParmi + ", car il" + impropriete}},
        {"an impropriety of an expression",
         &VerifieImpropriete,
         &Neutre,
         {.traits = {111}, .textes = {{111, "parmi"}}, .forme = "parmis", .lemme = "au parmis"},
         "parmi",
         true,
         {43, 2, 101, 289, 1, kExpression + kRemplacee + kParmi + ", car elle" + impropriete}},
        {"an impropriety, known lexeme 1022 on the corrected reading",
         &VerifieImpropriete,
         &Neutre,
         {.traits = {111}, .textes = {{111, "parmi"}}, .forme = "parmis"},
         "parmi",
         true,
         {43, 2, 101, 519, 1, kMot + kRemplace + kParmi + ", car il" + impropriete}},
        {"a pleonasm",
         &VerifieUsageMot,
         &Neutre,
         {.traits = {112}, .textes = {{112, "parmi"}}, .forme = "parmis"},
         "parmi",
         true,
         {12, 2, 501, 298, 1, kMot + kRemplace + kParmi + ", car il" + pleonasme}},
        {"a calque replaced",
         &VerifieUsageMot,
         &CalquesRemplaces,
         {.traits = {107}, .textes = {{107, "parmi"}}, .forme = "parmis"},
         "parmi",
         true,
         {15, 2, 99, 273, 1, kMot + kRemplace + kParmi + ", car il" + calque}},
        {"a calque signalled, not replaced: gravity 1 on the calque",
         &VerifieUsageMot,
         &CalquesSignales,
         {.traits = {107}, .textes = {{107, "parmi"}}, .forme = "parmis"},
         "parmi",
         false,
         {15, 1, 99, 273, 1, kMot + kRemplace + kParmi + ", car il" + calque}},
        {"a calque of the Québec list in the region 3",
         &VerifieUsageMot,
         &CalquesQuebec,
         {.traits = {108}, .textes = {{108, "parmi"}}, .forme = "parmis", .lemme = "au parmis"},
         "parmi",
         true,
         {15, 2, 99, 273, 1, quebec + kExpression + kRemplacee + kParmi + ", car elle" + calque}},
        {"a word of a fixed expression that does not agree",
         &VerifieUsageMot,
         &Neutre,
         {.traits = {56}, .textes = {{56, "parmi"}}, .forme = "parmis"},
         "parmi",
         true,
         {1, 2, 79, 141, 2, Ref(129) + " ne s’accorde pas dans ce contexte."_mr}},
        {"a word of a fixed expression that takes no plural",
         &VerifieUsageMot,
         &Neutre,
         {.traits = {57}, .textes = {{57, "parmi"}}, .forme = "parmis"},
         "parmi",
         true,
         {49, 2, 34, 141, 2, Ref(129) + " ne se met pas au pluriel dans ce contexte."_mr}},
        {"an anglicism of trait 109 stays",
         &VerifieUsageMot,
         &Anglicismes,
         {.traits = {109}, .textes = {{109, "courriel"}}, .forme = "email"},
         "courriel",
         false,
         {5, 1, 97, 273, 1, "On suggère d’employer \vGcourriel\vg plutôt que l’anglicisme "_mr + Ref(130) + "."}},
        {"an anglicism of trait 106 outside Québec stays",
         &VerifieUsageMot,
         &Anglicismes,
         {.traits = {106}, .textes = {{106, "courriel"}}, .forme = "email"},
         "courriel",
         false,
         {5, 1, 96, 273, 1,
          "Au Québec, on recommande d’employer \vGcourriel\vg plutôt que l’anglicisme "_mr + Ref(130) +
              "; cet anglicisme est toléré ailleurs dans la francophonie."_mr}},
        {"an anglicism of trait 105 replaced",
         &VerifieUsageMot,
         &Anglicismes,
         {.traits = {105}, .textes = {{105, "courriel"}}, .forme = "email"},
         "courriel",
         true,
         {5, 2, 96, 273, 1, kMot + kRemplace + "\vGcourriel\vg, car il constitue un anglicisme."}},
        {"an anglicism signalled only",
         &VerifieUsageMot,
         &AnglicismesSignales,
         {.traits = {105}, .textes = {{105, "courriel"}}, .forme = "email"},
         "courriel",
         false,
         {5, 1, 96, 273, 1, kMot + kRemplace + "\vGcourriel\vg, car il constitue un anglicisme."}},
        {"an anglicism of trait 110 in Québec replaced",
         &VerifieUsageMot,
         &AnglicismesQuebec,
         {.traits = {110}, .textes = {{110, "courriel"}}, .forme = "email"},
         "courriel",
         true,
         {5, 2, 96, 273, 1, quebec + kMot + kRemplace + "\vGcourriel\vg, car il constitue un anglicisme."}},
    };
    for (const CasRemplacement& c : cas) {
        NouvellePhrase();
        // The settings object is shared by all the cases, so the changes of the previous one must
        // be wiped out before this one makes its own.
        MetsReglagesParDefaut(reglages);
        c.reglages(reglages);
        Mot* mot = Lis(c.fautif);
        // The structure has no field for the corrected lexeme; the one row that needs it is
        // recognised by its label, and the others get 0.
        const bool lexie1022 = std::string(c.quoi).find("1022") != std::string::npos;
        Forme(c.correction, mot->DonneCategorie(), {}, {}, lexie1022 ? 1022 : 0);
        c.verif(analex, mot);
        VerifieCas(c, mot, Retenus(1));
    }
}

// The anglicism of trait 110 between an opening and a closing quote stays,
// gravity 1; outside Québec, or for a writer who is not a French speaker,
// too.
TEST_F(Remplacements, ATrait110AnglicismStaysBetweenQuotesAndOutsideQuebec)
{
    // The message is the same whether the word is replaced or stays. Only the gravity and the
    // reading that carries the detection tell the two outcomes apart.
    const std::string message = "[Québec] "_mr + kMot + kRemplace + "\vGcourriel\vg, car il constitue un anglicisme.";
    struct Cas {
        const char* quoi;
        bool guillemets;
        uint8_t region;
        uint8_t nonFrancophone;
        bool remplace;
    };
    // Each of the first three cases changes one condition of the last, the only one that replaces:
    // quotes around the word, region 1 in place of 3, or a writer who is not a French speaker.
    for (const Cas& c : {Cas{"between quotes", true, 3, 0, false}, Cas{"region 1", false, 1, 0, false},
                         Cas{"not a French speaker", false, 3, 1, false}, Cas{"replaced", false, 3, 0, true}}) {
        NouvellePhrase();
        MetsReglagesParDefaut(reglages);
        AnglicismesQuebec(reglages);
        // Must follow `AnglicismesQuebec`, which sets region 3 and would overwrite the region of
        // the case.
        reglages.auteur.region = c.region;
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        if (c.guillemets) {
            // Both signs have category 176 and stand directly around the word, at tokens 0 and 2,
            // the word being at token 1.
            Signe(176, 0, "«"_mr);
            Signe(176, 2, "»"_mr);
        }
        Mot* mot = Lis({.traits = {110}, .textes = {{110, "courriel"}}, .forme = "email"});
        Forme("courriel");
        VerifieUsageMot(analex, mot);
        const std::vector<Mot*> retenus = Retenus(1);
        ASSERT_EQ(retenus.size(), 1u) << c.quoi;
        const Mot* porteur = c.remplace ? retenus.front() : mot;
        // An equality between two truth values: the retained reading is the faulty one exactly
        // when no replacement is expected, so one line covers both outcomes.
        EXPECT_EQ(retenus.front() == mot, !c.remplace) << c.quoi;
        VerifieDetection(Detection(porteur), {5, c.remplace ? uint8_t{2} : uint8_t{1}, 96, 273, 1, message}, c.quoi);
    }
}

// What leaves a reading alone: the settings off, a calque of the Québec
// list elsewhere, a capitalised word of trait 1180, an approximate reading
// for the checks that refuse one, a tolerated currency symbol, and every
// missing piece (no text, a text without the byte 11, no reading of the
// category).
TEST_F(Remplacements, NothingHappensWithoutSettingsOrWithAMissingPiece)
{
    struct Cas {
        const char* quoi;
        Verif verif;
        void (*reglages)(_Reglages&);
        Fautif fautif;
        // The category of the registered "parmi". It is 45 like the faulty reading's, except in
        // the row that wants no reading of the right category.
        uint16_t categorieCorrection;
    };
    // The sense that makes a reading a currency symbol for these checks. The tolerated symbol has
    // it together with the traits 346 and 2101 and the setting `tolereSMTelQuel`.
    const std::vector<SememeLexie> monnaie = {S(0, 1717)};
    // Each row takes a reading that could be corrected and removes or adds what should stop the
    // check. The approximate rows, for instance, repeat the impropriety and the pleonasm of the
    // first test with a gap of 1 in place of 0.
    const std::vector<Cas> cas = {
        {"anglicisms not alerted", &VerifieUsageMot, &SansAlertes,
         Fautif{.traits = {105}, .textes = {{105, "parmi"}}, .forme = "parmis"}, 45},
        {"calques not alerted", &VerifieUsageMot, &SansAlertes,
         Fautif{.traits = {107}, .textes = {{107, "parmi"}}, .forme = "parmis"}, 45},
        {"a calque of the Québec list outside the region 3", &VerifieUsageMot, &CalquesRemplaces,
         Fautif{.traits = {108}, .textes = {{108, "parmi"}}, .forme = "parmis"}, 45},
        {"a capitalised word of trait 1180", &VerifieUsageMot, &Anglicismes,
         Fautif{.traits = {105, 1180}, .textes = {{105, "parmi"}}, .forme = "Parmis"}, 45},
        {"an approximate impropriety", &VerifieImpropriete, &Neutre,
         Fautif{.traits = {111}, .textes = {{111, "parmi"}}, .forme = "parmis", .ecart = 1}, 45},
        {"an approximate pleonasm", &VerifieUsageMot, &Neutre,
         Fautif{.traits = {112}, .textes = {{112, "parmi"}}, .forme = "parmis", .ecart = 1}, 45},
        {"a tolerated currency symbol", &VerifieImpropriete, [](_Reglages& r) { r.tolerances.tolereSMTelQuel = 1; },
         Fautif{.traits = {111, 346, 2101}, .textes = {{111, "parmi"}}, .forme = "parmis", .sens = monnaie}, 45},
        {"no trait text", &VerifieImpropriete, &Neutre, Fautif{.traits = {111}, .forme = "parmis"}, 45},
        {"a text naming a form that is not there", &VerifieFormeFautive, &Neutre,
         Fautif{.traits = {58}, .textes = {{58, "\x01parmi"}}, .forme = "parmis"}, 45},
        {"no reading of the category", &VerifieImpropriete, &Neutre,
         Fautif{.traits = {111}, .textes = {{111, "parmi"}}, .forme = "parmis"}, 51},
        {"a form that has no reading", &VerifieUsageMot, &Neutre,
         Fautif{.traits = {112}, .textes = {{112, "introuvable"}}, .forme = "parmis"}, 45},
        {"a word of none of the traits", &VerifieUsageMot, &Anglicismes,
         Fautif{.traits = {113}, .textes = {{113, "parmi"}}, .forme = "parmis"}, 45},
    };
    for (const Cas& c : cas) {
        NouvellePhrase();
        MetsReglagesParDefaut(reglages);
        c.reglages(reglages);
        Mot* mot = Lis(c.fautif);
        // "parmi" is available in all the rows, so a word left alone is not explained by a form
        // the test forgot to register.
        Forme("parmi", c.categorieCorrection);
        c.verif(analex, mot);
        EXPECT_EQ(Retenus(1), std::vector<Mot*>{mot}) << c.quoi;
        EXPECT_EQ(NombreDetections(mot), 0) << c.quoi;
        // `Retenus` passes over eliminated readings; the length of the list counts them. A length
        // of 1 shows that nothing was added, not even a reading set aside afterwards.
        EXPECT_EQ(analex.DonneMotsParDebut(1)->Grandeur, 1) << c.quoi;
    }
    // The three checks must accept a null word. Nothing is asserted afterwards: returning normally
    // is what is tested.
    VerifieImpropriete(analex, nullptr);
    VerifieUsageMot(analex, nullptr);
    VerifieFormeFautive(analex, nullptr);
}

// A badly written currency symbol: the message of trait 365, else the
// general one, never an explanation; numbers and categories by the
// corrected reading, itself a currency symbol.
TEST_F(Remplacements, ABadlyWrittenCurrencySymbol)
{
    const std::vector<SememeLexie> monnaie = {S(0, 1717)};
    struct Cas {
        const char* quoi;
        std::map<int, std::string> textes;
        // The traits of the corrected symbol, which decide the number: 346 alone gives 479, and
        // 2101 added to it gives 480.
        std::vector<uint16_t> traitsCorrection;
        // A corrected reading of known lexeme 531 gives number 101 and category 293, in place of
        // 479 and 718.
        uint16_t lexieCorrection;
        uint16_t numero;
        int32_t categorie;
        std::string message;
    };
    const std::string general = "Ce symbole monétaire est mal écrit."_mr;
    // The text of trait 365 starts with a word that is not shown: "Typographie Le dollar…" gives a
    // message starting at "Le dollar". When nothing follows that word, as in "Typographie ", the
    // general message is used.
    const std::vector<Cas> cas = {
        {"the general message", {{111, "$"}}, {346}, 0, 479, 718, general},
        {"the message of trait 365",
         {{111, "$"},
          {365,
           "Typographie Le dollar s'\x8E"
           "crit $."}},
         {346},
         0,
         479,
         718,
         "Le dollar s'\x8E"
         "crit $."},
        {"an empty text of trait 365", {{111, "$"}, {365, "Typographie "}}, {346}, 0, 479, 718, general},
        {"a corrected symbol that is tolerated", {{111, "$"}}, {346, 2101}, 0, 480, 718, general},
        {"known lexeme 531", {{111, "$"}}, {346}, 531, 101, 293, general},
    };
    for (const Cas& c : cas) {
        NouvellePhrase();
        MetsReglagesParDefaut(reglages);
        // The tolerance is on in all these cases and the symbol is corrected all the same, because
        // the faulty reading lacks trait 2101. With that trait it would be left alone, as in the
        // previous test.
        reglages.tolerances.tolereSMTelQuel = 1;
        std::vector<uint16_t> traits = {111, 346};
        // The trait is added only where the row has a text for it, so that the rows with the
        // general message have no trait 365 at all.
        if (c.textes.count(365) != 0) traits.push_back(365);
        Mot* mot = Lis({.traits = traits, .textes = c.textes, .forme = "US$", .sens = monnaie});
        // The correction has the currency sense too, since the numbers 479 and 480 belong to a
        // corrected reading that is itself a currency symbol.
        Forme("$", 45, c.traitsCorrection, monnaie, c.lexieCorrection);
        VerifieImpropriete(analex, mot);
        const std::vector<Mot*> retenus = Retenus(1);
        ASSERT_EQ(retenus.size(), 1u) << c.quoi;
        ASSERT_NE(retenus.front(), mot) << c.quoi;
        EXPECT_EQ(mot->DonneEtatElimination(), 1) << c.quoi;
        VerifieDetection(Detection(retenus.front()), {43, 2, c.numero, c.categorie, 1, c.message}, c.quoi);
    }
}

// The fixed cases of a faulty form of trait 58, in their order.
TEST_F(Remplacements, TheFixedCasesOfAFaultyForm)
{
    struct Cas {
        const char* quoi;
        Fautif fautif;
        uint16_t numero;
        int32_t categorie;
        std::string message;
    };
    // The order of the choices shows in the last two rows: both have the traits 1182 and 957, but
    // the one of category 52 gets the message about «quelques», so the category is looked at
    // before these traits. The first three are told apart by the known lexeme of the faulty
    // reading.
    const std::vector<Cas> cas = {
        {"presqu'", {.lexie = 989}, 302, 564, "\vGPresque\vg ne s’élide que dans le nom \vGpresqu’île\vg."_mr},
        {"chaqu'", {.lexie = 123}, 302, 558, "\vGChaque\vg ne s’élide jamais."_mr},
        {"quelqu' of lexeme 1015",
         {.lexie = 1015},
         302,
         565,
         "\vGQuelque\vg ne s’élide que dans \vGquelqu’un(e)\vg."_mr},
        {"an adjective 52 (before the traits)",
         {.categorie = 52, .traits = {1182, 957}},
         32,
         373,
         "Lorsque \vGquelques\vg est adjectif, il s’écrit toujours au pluriel."_mr},
        {"n° for numéro",
         {.traits = {1182, 957}},
         384,
         725,
         "Le mot \vGnuméro\vg s’abrège en \vGnº\vg et non pas en \vGn°\vg. Ne pas confondre le symbole de degré et "
         "la lettre «o» en exposant."_mr},
    };
    for (const Cas& c : cas) {
        NouvellePhrase();
        // A copy, because the table is constant and the elements common to all the rows (trait 58,
        // its text and the form) are added here.
        Fautif f = c.fautif;
        f.traits.push_back(58);
        f.textes = {{58, "bon"}};
        // Neither "faux" nor its correction "bon" appears in the expected messages: the fixed
        // cases have a text of their own, whatever the forms are.
        f.forme = "faux";
        Mot* mot = Lis(f);
        Forme("bon", mot->DonneCategorie());
        VerifieFormeFautive(analex, mot);
        const std::vector<Mot*> retenus = Retenus(1);
        ASSERT_EQ(retenus.size(), 1u) << c.quoi;
        ASSERT_NE(retenus.front(), mot) << c.quoi;
        EXPECT_EQ(mot->DonneEtatElimination(), 1) << c.quoi;
        VerifieDetection(Detection(retenus.front()), {26, 2, c.numero, c.categorie, 1, c.message}, c.quoi);
    }
}

// The general case: the reason, its number and flags, the form code of the
// designated word, the detection category.
TEST_F(Remplacements, TheReasonsOfTheGeneralCase)
{
    struct Cas {
        const char* quoi;
        Fautif fautif;
        // Known lexeme of the corrected reading, 0 for none. Only 579 matters here: it turns the
        // detection category from 119 into 240.
        uint16_t lexieCorrection;
        uint16_t numero;
        int32_t categorie;
        uint16_t drapeaux;
        std::string message;
    };
    const std::string mal = "Ce mot semble mal écrit."_mr;
    // The two openings differ by the form code. In the table the rows of category 51 that name the
    // faulty word use 129, while those of categories 31, 45 and 75 use 130.
    const std::string r129 = Ref(129) + " ";
    const std::string r130 = Ref(130) + " ";
    // Some rows combine two reasons to fix which one wins. A gap of 1 beats trait 1424 and gives
    // the vague message; category 31 beats trait 968 and gives the one on elision; trait 958 beats
    // 1424 and quotes the correction. Traits 337 and 346 share number 384 and a message, but the
    // first has category 725 and the second stays at 119.
    const std::vector<Cas> cas = {
        {"an approximate reading", {.traits = {1424}, .ecart = 1}, 0, 319, 119, 1, mal},
        {"an adverb",
         {.categorie = 31, .traits = {968}},
         0,
         319,
         119,
         2,
         r130 + "ne s’élide que dans le pronom indéfini «quelqu’un(e)»."_mr},
        {"trait 1424", {.categorie = 51, .traits = {1424}}, 0, 319, 119, 1, r129 + "s’abrège avec un point."_mr},
        {"trait 968", {.categorie = 51, .traits = {968}}, 0, 319, 119, 2, r129 + "s’abrège avec des points."_mr},
        {"trait 969", {.categorie = 51, .traits = {969}}, 0, 319, 119, 2, r129 + "contient une erreur de ponctuation."},
        {"trait 957", {.categorie = 51, .traits = {957}}, 0, 319, 119, 2, mal},
        {"trait 972",
         {.categorie = 51, .traits = {972}},
         0,
         309,
         119,
         2,
         r129 + "contient une erreur de trait d’union."_mr},
        {"trait 970",
         {.categorie = 51, .traits = {970}},
         0,
         319,
         119,
         2,
         r129 + "contient une erreur d’espacement."_mr},
        {"trait 971",
         {.categorie = 51, .traits = {971}},
         0,
         323,
         119,
         2,
         r129 + "contient une erreur d’accentuation."_mr},
        {"trait 959",
         {.categorie = 51, .traits = {959}},
         0,
         319,
         119,
         2,
         r129 + "constitue une erreur en français. Cette graphie fautive est influencée par la langue parlée."_mr},
        {"an abbreviation",
         {.categorie = 51, .traits = {337}},
         0,
         384,
         725,
         1,
         r129 + "n’est pas la forme abrégée attendue pour ce mot."_mr},
        {"trait 346",
         {.categorie = 51, .traits = {346}},
         0,
         384,
         119,
         1,
         r129 + "n’est pas la forme abrégée attendue pour ce mot."_mr},
        {"none of them", {.categorie = 51}, 0, 319, 119, 1, r129 + "constitue une erreur en français."_mr},
        {"a noun of fixed gender takes form code 130",
         {.categorie = 45},
         0,
         319,
         119,
         1,
         r130 + "constitue une erreur en français."_mr},
        {"an ordinal", {.categorie = 75}, 0, 319, 733, 1, r130 + "constitue une erreur en français."_mr},
        {"a corrected reading of lexeme 579",
         {.categorie = 51},
         579,
         319,
         240,
         1,
         r129 + "constitue une erreur en français."_mr},
        {"trait 958", {.categorie = 51, .traits = {958, 1424}}, 0, 319, 119, 2, "On écrit toujours: \vGbon\vg."_mr},
    };
    for (const Cas& c : cas) {
        NouvellePhrase();
        Fautif f = c.fautif;
        f.traits.push_back(58);
        f.textes = {{58, "bon"}};
        f.forme = "faux";
        Mot* mot = Lis(f);
        // Registered with the category of the faulty reading, which varies from row to row; a
        // fixed one would leave the other rows without a correction.
        Forme("bon", mot->DonneCategorie(), {}, {}, c.lexieCorrection);
        VerifieFormeFautive(analex, mot);
        const std::vector<Mot*> retenus = Retenus(1);
        ASSERT_EQ(retenus.size(), 1u) << c.quoi;
        ASSERT_NE(retenus.front(), mot) << c.quoi;
        EXPECT_EQ(mot->DonneEtatElimination(), 1) << c.quoi;
        // Kind 26 and gravity 2 are common to the whole table, so the rows give only the other
        // fields.
        VerifieDetection(Detection(retenus.front()), {26, 2, c.numero, c.categorie, c.drapeaux, c.message}, c.quoi);
    }
}

// A faulty form whose written form ends with an apostrophe or an accent
// sign gets mark 2, which its corrected reading keeps.
TEST_F(Remplacements, AFormEndingWithAnApostropheIsMarked)
{
    struct Cas {
        const char* forme;
        bool marque;
    };
    // The bytes AB, D4 and D5 are the acute accent and the two curly single quotes of Mac Roman.
    // "quelque" is the counter-example: it is corrected like the others but ends with a letter, so
    // neither reading may have the mark.
    for (const Cas& c : {Cas{"quelqu'", true}, Cas{"quelqu`", true}, Cas{"quelqu\xAB", true}, Cas{"quelqu\xD4", true},
                         Cas{"quelqu\xD5", true}, Cas{"quelque", false}}) {
        NouvellePhrase();
        Mot* mot = Lis({.categorie = 51, .traits = {58}, .textes = {{58, "quelque"}}, .forme = c.forme});
        Forme("quelque", 51);
        VerifieFormeFautive(analex, mot);
        // The check sets the mark on the faulty reading itself, which can still be asked for it
        // after being eliminated.
        EXPECT_EQ(mot->AEtatBit2(), c.marque) << c.forme;
        ASSERT_EQ(Retenus(1).size(), 1u) << c.forme;
        EXPECT_EQ(Retenus(1).front()->AEtatBit2(), c.marque) << c.forme;
    }
}

// "h." of trait 1416 at the end of the sentence, or followed only by a
// closing quote, goes without a detection; followed by a word it is a
// faulty form like any other. "parce-que" (known lexeme 265) is signalled
// on itself. With the ordinal tolerance, "1ère" is left alone.
TEST_F(Remplacements, TheHourAtTheEndTheExpressionInOneWordAndTheOrdinals)
{
    struct Cas {
        const char* quoi;
        const char* apres;  // the sign or word at token 2, then nothing
        // True when the token ends up with no retained reading. It does not mean that the faulty
        // reading is eliminated, which happens in all three cases.
        bool elimine;
    };
    for (const Cas& c :
         {Cas{"last", nullptr, true}, Cas{"before a closing quote", "»", true}, Cas{"before a word", "x", false}}) {
        NouvellePhrase();
        analex.formes.clear();
        // A sentence of three tokens: "h." at token 1.
        ASSERT_TRUE(analex.PreparePhrase(nullptr, c.apres != nullptr ? 3 : 2));
        // Trait 58 makes it a faulty form and 1416 the abbreviation of the hour; both are needed
        // for the rule at the end of a sentence.
        Mot* mot = Lis({.traits = {58, 1416}, .textes = {{58, "h"}}, .forme = "h."});
        Forme("h");
        if (c.apres != nullptr)
            Signe(std::string(c.apres) == "x" ? 45 : 176, 2, std::string(c.apres) == "x" ? "x" : "»"_mr);
        VerifieFormeFautive(analex, mot);
        EXPECT_EQ(mot->DonneEtatElimination(), 1) << c.quoi;
        if (c.elimine) {
            // The token is left empty although "h" was registered just above: at the end of the
            // sentence the correction is not put in place.
            EXPECT_TRUE(Retenus(1).empty()) << c.quoi;
            EXPECT_EQ(NombreDetections(mot), 0) << c.quoi;
        } else {
            ASSERT_EQ(Retenus(1).size(), 1u) << c.quoi;
            EXPECT_EQ(NombreDetections(Retenus(1).front()), 1) << c.quoi;
        }
    }

    // Back to a sentence of five tokens, the loop above having left one of three.
    NouvellePhrase();
    Mot* parceque = Lis({.traits = {58}, .textes = {{58, "parce"}}, .forme = "parceque", .lexie = 265});
    Forme("parce");
    VerifieFormeFautive(analex, parceque);
    // The form "parce" was there to be used, yet the faulty reading remains the only one retained
    // and carries the detection itself.
    EXPECT_EQ(Retenus(1), std::vector<Mot*>{parceque});
    VerifieDetection(Detection(parceque),
                     {26, 2, 161, 245, 2,
                      "Cette expression ne s’écrit jamais en un seul mot. Lorsqu’elle signifie «puisque», on écrit "
                      "\vGparce que\vg, en deux mots. Plus rarement, elle peut avoir le sens de «par cela», on "
                      "l’écrit alors en trois mots (\vGpar ce que…\vg)."_mr},
                     "265");

    struct Ordinal {
        const char* forme;
        std::vector<uint16_t> traits;
        uint8_t tolerance;
        // Whether the ordinal keeps its reading. With the tolerance on, the rows show that "2eme"
        // without trait 1082 is left and with it is not, while "1ère" and "1ères" are left
        // although they have that trait. With the tolerance off, "1ère" is corrected.
        bool laisse;
    };
    // "1ère" and "1ères" in Mac Roman.
    for (const Ordinal& o : {Ordinal{"1\x8Fre", {58, 1082}, 1, true}, Ordinal{"1\x8Fres", {58, 1082}, 1, true},
                             Ordinal{"2eme", {58}, 1, true}, Ordinal{"2eme", {58, 1082}, 1, false},
                             Ordinal{"1\x8Fre", {58, 1082}, 0, false}}) {
        NouvellePhrase();
        MetsReglagesParDefaut(reglages);
        reglages.tolerances.tolere2emePour2e = o.tolerance;
        const std::string forme = o.forme;
        // Category 75 is the one of ordinals, and "1re" is registered under it below so that a
        // replacement is possible in each row.
        Mot* mot = Lis({.categorie = 75, .traits = o.traits, .textes = {{58, "1re"}}, .forme = forme.c_str()});
        Forme("1re", 75);
        VerifieFormeFautive(analex, mot);
        EXPECT_EQ(mot->EstRetenu(), o.laisse) << o.forme << int{o.tolerance};
        // Holds in both outcomes: a form left alone has no detection, and a replaced one leaves it
        // to the corrected reading.
        EXPECT_EQ(NombreDetections(mot), 0) << o.forme;
    }
}

// When the reading that the correction names is the faulty reading itself
// (an equal reading is already there), the detection stays on it and it is
// not eliminated: the token keeps its reading.
TEST_F(Remplacements, ACorrectionEqualToTheFaultyReadingKeepsIt)
{
    // The trait text names the faulty form itself, so looking up the correction leads back to the
    // same word. `SetUp` has already prepared the sentence, and this single case needs no other.
    Mot* mot = Lis({.traits = {111}, .textes = {{111, "parmis"}}, .forme = "parmis"});
    // The form's reading: a copy of the faulty reading, same lexeme and form.
    Mot* copie = new (&tas) MotLexieEssai();
    // Bounds, form and lexeme are those of the faulty reading; 6 is the length of "parmis". The
    // lexeme is taken from that reading because a new record would have another number and the two
    // would no longer be equal.
    copie->Initialise(1, 2, "parmis", "parmis", 6, 0, mot->DonneLexieLecture());
    // Registered directly: `Forme` would create a lexeme of its own and place the reading at 0 to
    // 1.
    analex.formes["parmis"] = {copie};
    VerifieImpropriete(analex, mot);
    // Eliminating the faulty reading here would empty the token, since its equal is not added
    // beside it.
    EXPECT_TRUE(mot->EstRetenu());
    EXPECT_EQ(Retenus(1), std::vector<Mot*>{mot});
    // One detection on the reading that stays and none on the copy, which is not in the sentence:
    // a detection placed there would be lost.
    EXPECT_EQ(NombreDetections(mot), 1);
    EXPECT_EQ(NombreDetections(copie), 0);
}

}  // namespace
