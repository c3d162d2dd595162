// The request server's root object as the connectors reach it (the
// selectors, their arguments and answers), with the engine framework's
// library on the lexicon the build compiles: the records, the settings
// messages, the three mail checks on real sentences, and what it answers
// to arguments it cannot use.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "agent/PaletteElvorinInterface.h"
#include "platform/ipc/ObjetIPC.h"

namespace {

using plat::ValeurIPC;
using Genre = ValeurIPC::Genre;

// The library reads the build's lexicon, its person's files in a folder of
// the test.
const bool kEnvironnement = [] {
    // The last argument, 1, replaces a value already in the environment, so the tests read the
    // build's lexicon whatever the calling shell has set.
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_ESSAI, 1);
    // mkdtemp writes the six X over in place, so this must be a modifiable array and not a pointer
    // to a literal.
    char modele[] = "/tmp/elvorin-agent-maison-XXXXXX";
    if (mkdtemp(modele) != nullptr) {
        setenv("HOME", modele, 1);
        setenv("XDG_CONFIG_HOME", modele, 1);
        setenv("XDG_DATA_HOME", modele, 1);
        // atexit takes a plain function pointer, so the lambda below can capture nothing; it can
        // name this string only because it is static. The string is built before the handler is
        // registered, so it is destroyed after the handler has run.
        static const std::string maison = modele;
        std::atexit([] {
            // With an error code a folder that cannot be removed is passed over quietly; an
            // exception leaving an exit handler would end the process through std::terminate.
            std::error_code ec;
            std::filesystem::remove_all(maison, ec);
        });
    }
    return true;
}();

// GoogleTest builds a new fixture for each test, so every test starts with empty records and its
// own root object.
class Serveur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The interface works on the fixture's own records, which lets a test send a message
        // through the root and then read the counts straight from registre.
        interface = std::make_shared<PaletteElvorinInterface>(registre);
        racine = PaletteElvorinProto::CreeRacine(interface);
    }
    // The arguments come by reference because some messages write their answers into them; the
    // caller reads them back from the same vector. The status is checked with EXPECT and not
    // ASSERT, since ASSERT cannot be used in a function that returns a value.
    ValeurIPC Appelle(const std::string& selecteur, std::vector<ValeurIPC>& arguments)
    {
        ValeurIPC resultat;
        std::string erreur;
        EXPECT_EQ(racine->Appelle(selecteur, arguments, plat::ContexteAppelIPC{}, resultat, erreur),
                  plat::StatutIPC::Reussi)
            << selecteur << " " << erreur;
        return resultat;
    }
    // For calls whose output arguments do not matter. Inside the body the named parameter is an
    // lvalue, so the call goes to the overload above and not back to this one.
    ValeurIPC Appelle(const std::string& selecteur, std::vector<ValeurIPC>&& arguments = {})
    {
        return Appelle(selecteur, arguments);
    }
    // An answer of another genre fails the check here and gives -1, a value no test expects, so
    // the caller's comparison fails as well.
    int Entier(const std::string& selecteur, std::vector<ValeurIPC>&& arguments = {})
    {
        const ValeurIPC r = Appelle(selecteur, arguments);
        EXPECT_EQ(r.DonneGenre(), Genre::Entier32) << selecteur;
        return r.DonneGenre() == Genre::Entier32 ? r.EnEntier32() : -1;
    }
    static ValeurIPC T(const std::string& s) { return ValeurIPC::Utf8(s); }
    // The intervention check: its result and its mention argument.
    int Intervention(const std::string& texte, int rapide, ValeurIPC& mention)
    {
        // The mention goes in as "avant", so a nil read back shows that the call wrote the
        // argument and did not merely leave it alone.
        std::vector<ValeurIPC> a{T(texte), ValeurIPC::Entier32(rapide), T("avant")};
        const ValeurIPC r = Appelle("detecteInterventionPourTexteCourriel:analyseRapide:mention:", a);
        EXPECT_EQ(a.size(), 3u);
        // EXPECT lets the function go on after a failure, so the size is tested again before the
        // third element is read.
        mention = a.size() == 3 ? a[2] : ValeurIPC();
        return r.DonneGenre() == Genre::Entier32 ? r.EnEntier32() : -1;
    }

    // Declared before the two pointers and so destroyed after them, since members go in reverse
    // order: the records outlive the interface that uses them.
    RegistreCorrections registre;
    std::shared_ptr<PaletteElvorinInterface> interface;
    std::shared_ptr<plat::ObjetIPC> racine;
};

TEST_F(Serveur, TheRecordsThroughTheirMessages)
{
    Appelle("enregistreCorrectionDuTexteur:texte:", {T("ABC"), T("texte 1")});
    // The same letters in another case make a second identifier in the list but replace the text
    // kept under "ABC". Reading "ABC" therefore gives "texte 2", and NbTextes stays at 1.
    Appelle("enregistreCorrectionDuTexteur:texte:", {T("abc"), T("texte 2")});
    EXPECT_EQ(Entier("donneSiCorrectionAEteDemandee:", {T("abc")}), 1);
    EXPECT_EQ(Appelle("donneTexteDerniereCorrection:", {T("ABC")}).EnUtf8(), "texte 2");
    const ValeurIPC inconnu = Appelle("donneTexteDerniereCorrection:", {T("abc")});
    ASSERT_EQ(inconnu.DonneGenre(), Genre::Utf8) << "an empty text, not nil";
    EXPECT_EQ(inconnu.EnUtf8(), "");
    EXPECT_EQ(registre.NbTextes(), 1u);
    Appelle("enregistreCourrielTraitee:", {T("ABC")});
    EXPECT_EQ(Entier("donneSiCourrielEstTraitee:", {T("ABC")}), 1);
    // Only the exact spelling leaves the list: "abc" is still reported as requested at the end of
    // the test.
    Appelle("desenregistreCorrectionDuTexteur:", {T("ABC")});
    EXPECT_EQ(Entier("donneSiCourrielEstTraitee:", {T("ABC")}), 0) << "out of the processed mails too";
    EXPECT_EQ(Entier("donneSiCorrectionAEteDemandee:", {T("ABC")}), 0);
    EXPECT_EQ(Entier("donneSiCorrectionAEteDemandee:", {T("abc")}), 1);
}

TEST_F(Serveur, TheSettingsMessagesAnswerZero)
{
    EXPECT_EQ(Entier("correctionAutomatiqueEstActivee"), 0);
    EXPECT_EQ(Entier("detectionPiecesManquantesEstActivee"), 0);
}

TEST_F(Serveur, AMissingOrForeignArgumentIsAnEmptyText)
{
    // With no argument at all the call still succeeds and records the empty identifier, which then
    // behaves like any other entry of the list.
    Appelle("enregistreCourrielTraitee:");
    EXPECT_EQ(Entier("donneSiCourrielEstTraitee:", {T("")}), 1) << "no argument: the empty identifier";
    // The integer is read as an empty identifier and the bytes as an empty text. The nil argument
    // of the next query comes to the same empty identifier and so finds the entry.
    Appelle("enregistreCorrectionDuTexteur:texte:", {ValeurIPC::Entier32(4), ValeurIPC::DesOctets({1, 2})});
    EXPECT_EQ(Entier("donneSiCorrectionAEteDemandee:", {ValeurIPC()}), 1);
    EXPECT_EQ(Appelle("donneTexteDerniereCorrection:", {T("")}).EnUtf8(), "");
    std::u16string u = u"t-é";
    Appelle("enregistreCourrielTraitee:", {ValeurIPC::Utf16(u)});
    EXPECT_EQ(Entier("donneSiCourrielEstTraitee:", {T("t-é")}), 1) << "UTF-16 read as well";
}

TEST_F(Serveur, AnIdentifierOverTheLimitIsRefused)
{
    // The limit is inclusive: an identifier of kLongueurMaxId characters is accepted, one more is
    // not. The refusal is silent, as Appelle still expects the status Reussi.
    const std::string limite(PaletteElvorinProto::kLongueurMaxId, 'x');
    const std::string trop = limite + "x";
    Appelle("enregistreCourrielTraitee:", {T(trop)});
    Appelle("enregistreCorrectionDuTexteur:texte:", {T(trop), T("texte")});
    // The counts are read from the records themselves, because a 0 from the query alone would not
    // show that nothing had been stored, for instance under a shortened identifier.
    EXPECT_EQ(registre.NbCourrielsTraites(), 0u);
    EXPECT_EQ(registre.NbCorrectionsDemandees(), 0u);
    EXPECT_EQ(Entier("donneSiCourrielEstTraitee:", {T(trop)}), 0);
    Appelle("enregistreCourrielTraitee:", {T(limite)});
    EXPECT_EQ(Entier("donneSiCourrielEstTraitee:", {T(limite)}), 1) << "1,024 characters are an identifier";
}

TEST_F(Serveur, TheOwnerIsKeptUntilShutdown)
{
    // Only the address matters; the test compares the pointer and never reads through it.
    int proprietaire = 0;
    interface->initAvecID(&proprietaire);
    EXPECT_EQ(interface->DonneID(), &proprietaire);
    interface->__shutdown();
    EXPECT_EQ(interface->DonneID(), nullptr);
}

TEST_F(Serveur, AnEmptyMailNeedsNothingAndHasNoMention)
{
    for (int rapide : {0, 1}) {
        ValeurIPC mention;
        EXPECT_EQ(Intervention("", rapide, mention), 0);
        EXPECT_EQ(mention.DonneGenre(), Genre::Rien) << "nil written over the caller's mention";
    }
}

TEST_F(Serveur, TheFullCheckFindsTheAgreementError)
{
    ValeurIPC mention;
    EXPECT_EQ(Intervention("Les enfants mange une pomme.", 0, mention), 1);
    EXPECT_EQ(mention.DonneGenre(), Genre::Rien);
    // The same sentence with the verb put right gives 0, so the 1 above comes from the agreement
    // alone.
    EXPECT_EQ(Intervention("Les enfants mangent une pomme.", 0, mention), 0);
    // Thin spaces are marked for the analyser, not taken for errors.
    EXPECT_EQ(Intervention("Les enfants mangent une pomme\u202F!", 0, mention), 0);
}

TEST_F(Serveur, TheQuickCheckSeeksTheMentionAlone)
{
    // The quick check looks for an attachment mention only and counts no
    // sentence's detections: a wrong sentence needs nothing of it.
    ValeurIPC mention;
    // The full check answers 1 for this very sentence; here the quick argument alone makes the
    // difference.
    EXPECT_EQ(Intervention("Les enfants mange une pomme.", 1, mention), 0);
    EXPECT_EQ(Intervention("Les enfants mangent une pomme.", 1, mention), 0);
}

TEST_F(Serveur, NoAttachmentMentionIsKnownYet)
{
    // The engine recognises no words announcing an attachment yet: the
    // announced file gets no bit 2, and the mention stays nil.
    ValeurIPC mention;
    EXPECT_EQ(Intervention("Veuillez trouver ci-joint le rapport.", 0, mention), 0);
    EXPECT_EQ(mention.DonneGenre(), Genre::Rien);
    EXPECT_EQ(Intervention("Veuillez trouver ci-joint le rapport.", 1, mention), 0);
    // This message hands the mention back as its result and not through an argument, so here the
    // nil is the answer itself.
    EXPECT_EQ(Appelle("detecteMentionPiecesJointes:", {T("Veuillez trouver ci-joint le rapport.")}).DonneGenre(),
              Genre::Rien);
}

TEST_F(Serveur, TheAnalysisOfAMailTurnsItsCorrectionFlag)
{
    // drapeau is the flag sent as third argument, drapeauApres the value expected in that same
    // argument after the call.
    struct Cas {
        const char* texte;
        std::int64_t drapeau;
        int resultat;
        std::int64_t drapeauApres;
    };
    // Flag 0: the mention alone is sought (none here), the flag stays 0;
    // otherwise a detection sets it to 1.
    for (const Cas& c :
         {Cas{"Les enfants mange une pomme.", 0, 0, 0}, Cas{"Les enfants mange une pomme.", 1, 1, 1},
          Cas{"Les enfants mangent une pomme.", 1, 0, 0}, Cas{"Les enfants mange une pomme.", 7, 1, 1}}) {
        // The vector is built anew for each case because the call writes over the mention and the
        // flag. A flag of 7 asks for the full check just as 1 does and comes back as 1; a flag of
        // 1 on the correct sentence comes back as 0.
        std::vector<ValeurIPC> a{T(c.texte), T("avant"), ValeurIPC::Entier64(c.drapeau)};
        const ValeurIPC r = Appelle("analyseTexteCourriel:mention:correction:", a);
        ASSERT_EQ(r.DonneGenre(), Genre::Entier32);
        EXPECT_EQ(r.EnEntier32(), c.resultat) << c.texte << " " << c.drapeau;
        ASSERT_EQ(a.size(), 3u);
        ASSERT_EQ(a[2].DonneGenre(), Genre::Entier64);
        EXPECT_EQ(a[2].EnEntier64(), c.drapeauApres) << c.texte << " " << c.drapeau;
        EXPECT_EQ(a[1].DonneGenre(), Genre::Rien);
    }
}

TEST_F(Serveur, TheLanguageOfAText)
{
    EXPECT_EQ(Entier("contientLangueTraitee:",
                     {T("Le comité se réunira demain matin pour examiner les propositions. Chacun pourra y donner "
                        "son avis.")}),
              1);
    EXPECT_EQ(Entier("contientLangueTraitee:", {T("The committee will meet tomorrow morning.")}), 0);
    // A missing argument is read as an empty text, in which no language is recognised.
    EXPECT_EQ(Entier("contientLangueTraitee:"), 0);
}

TEST_F(Serveur, AMailOverTheSizeLimitIsNotChecked)
{
    // The loop stops at the first size above 4,194,304 bytes. At 29 bytes a sentence that takes
    // 144,632 of them, 4,194,328 bytes in all. Each one holds the agreement error, so a result of
    // 0 can only mean that the text was not examined.
    std::string texte;
    while (texte.size() <= (4u << 20)) texte += "Les enfants mange une pomme. ";
    ValeurIPC mention;
    EXPECT_EQ(Intervention(texte, 0, mention), 0);
    EXPECT_EQ(mention.DonneGenre(), Genre::Rien);
    // The flag goes in as 1, which would ask for the full check, and must come back as 0, as it
    // does for a mail without detections.
    std::vector<ValeurIPC> a{T(texte), ValeurIPC(), ValeurIPC::Entier64(1)};
    EXPECT_EQ(Appelle("analyseTexteCourriel:mention:correction:", a).EnEntier32(), 0);
    EXPECT_EQ(a[2].EnEntier64(), 0);
}

}  // namespace
