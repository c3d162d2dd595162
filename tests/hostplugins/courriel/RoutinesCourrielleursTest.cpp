// The mail check's state: the registry of settled messages, the record of
// the user's preferences and the names of the intervention kinds.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "hostplugins/courriel/OptionCourrielleur.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "tests/hostplugins/courriel/CourrielEssai.h"

using essaicourriel::CourrielEssai;
using essaicourriel::U;
using RC = RoutinesCourrielleurs;

namespace {

// A preference folder of its own for each test.
class EnregistrementsUlvani : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the template has to be a writable array and not
        // a string literal.
        char modele[] = "/tmp/elvorin-ulvani-XXXXXX";
        // A failure here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown, with monDossier empty.
        ASSERT_NE(mkdtemp(modele), nullptr);
        monDossier = modele;
        RC::MetsDossierPreferences(monDossier);
    }
    void TearDown() override
    {
        // The folder setting is static and outlives the fixture, so it is taken off this folder
        // before the folder is deleted.
        RC::MetsDossierPreferences("");
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing, so a leftover
        // folder does not fail the test.
        std::filesystem::remove_all(monDossier, ec);
    }
    // The record as another process reads it.
    plat::ValeurPref::Dictionnaire Stocke() const
    {
        // A new domain object is built on each call, so a test sees what was really stored and not
        // what an earlier object still holds.
        const plat::DomainePreferences d(kIdentifiantApplication, monDossier, true);
        const plat::ValeurPref* v = d.Donne(RC::kCleEnregistrements);
        // A missing record, or one that is not a dictionary, comes back as an empty dictionary;
        // callers can count entries without a null check.
        return v != nullptr && v->EstDictionnaire() ? v->DonneDictionnaire() : plat::ValeurPref::Dictionnaire();
    }
    // Plants a raw value under one key, going round the typed writers of RC. The ASSERT inside
    // ends only this helper, not the test that calls it.
    void Ecris(const std::string& cle, plat::ValeurPref valeur) const
    {
        plat::DomainePreferences d(kIdentifiantApplication, monDossier);
        plat::ValeurPref::Dictionnaire dico;
        // The stored dictionary is read first because Mets replaces the whole record: without this
        // copy, each call would erase the keys planted before it.
        if (const plat::ValeurPref* v = d.Donne(RC::kCleEnregistrements); v != nullptr && v->EstDictionnaire())
            dico = v->DonneDictionnaire();
        dico[cle] = std::move(valeur);
        d.Mets(RC::kCleEnregistrements, plat::ValeurPref::DeDictionnaire(std::move(dico)));
        ASSERT_TRUE(d.Synchronise());
    }

    std::string monDossier;
};

}  // namespace

TEST(RoutinesCourrielleurs, EveryInterventionKindHasItsJournalName)
{
    // The known kinds run from -1 to 5. The values -2, -3 and 6 lie just outside both ends and
    // share the fallback name.
    const struct {
        int sorte;
        const char* nom;
    } cas[] = {{0, "aucune intervention"},
               {1, "affiche feuillet (p.j. manquante)"},
               {2, "annule envoi et lance Elvorin"},
               {3, "texte modifié après correction"},
               {4, "langue non traitée"},
               {5, "aucune intervention (avec alerte éphémère)"},
               {-1, "Elvorin introuvable"},
               {-2, "code inconnu"},
               {6, "code inconnu"},
               {-3, "code inconnu"}};
    for (const auto& c : cas) EXPECT_STREQ(OptionCourrielleur::NomSorteIntervention(c.sorte), c.nom) << c.sorte;
    EXPECT_STREQ(RC::CleCourrielleur(RC::eCourrielleurMail), "Mail");
    EXPECT_STREQ(RC::CleCourrielleur(RC::eCourrielleurOutlook), "Outlook");
    EXPECT_STREQ(RC::CleCourrielleur(RC::eCourrielleurThunderbird), "Thunderbird");
    // A kind without a key gives a null pointer, which the writing and reading of the send state
    // must cope with.
    EXPECT_EQ(RC::CleCourrielleur(2), nullptr);
    EXPECT_EQ(RC::CleCourrielleur(3), nullptr);
}

TEST(RoutinesCourrielleurs, ASettledMessageIsKnownWhileItsTextStaysTheSame)
{
    CourrielEssai c("registre-1", u"Je vous envoie le document ci-joint.");
    EXPECT_FALSE(RC::PieceJointeManquanteAEteVerifiee(&c));
    RC::EnregistreVerificationPieceJointeManquante(&c);
    EXPECT_TRUE(RC::PieceJointeManquanteAEteVerifiee(&c));
    // Any change asks again.
    c.texte += u" Merci.";
    EXPECT_FALSE(RC::PieceJointeManquanteAEteVerifiee(&c));
    // Recorded again: one record of the identifier, the new text.
    auto& liste = RC::RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies();
    // The registry is one instance for the whole process and may hold records of other tests, so
    // sizes are compared with this starting value, which already counts "registre-1".
    const std::size_t avant = liste.Taille();
    RC::EnregistreVerificationPieceJointeManquante(&c);
    // An unchanged size shows that the new text replaced the old record; a second record would
    // give avant + 1.
    EXPECT_EQ(liste.Taille(), avant);
    EXPECT_TRUE(RC::PieceJointeManquanteAEteVerifiee(&c));
    RC::DesenregistreVerificationPieceJointeManquante(&c);
    EXPECT_FALSE(RC::PieceJointeManquanteAEteVerifiee(&c));
    EXPECT_EQ(liste.Taille(), avant - 1);
    EXPECT_FALSE(RC::PieceJointeManquanteAEteVerifiee(nullptr));
    // From given values.
    RC::EnregistreVerificationPieceJointeManquante(U(u"registre-1"), U(u"Je vous envoie le document ci-joint. Merci."));
    // The text given above equals c.texte after its " Merci." was appended, so a record made from
    // plain values matches one made from a host.
    EXPECT_TRUE(RC::PieceJointeManquanteAEteVerifiee(&c));
    // Leaves the shared registry without this test's record.
    RC::DesenregistreVerificationPieceJointeManquante(&c);
}

TEST(RoutinesCourrielleurs, TheListKeepsAtMostAThousandMessagesTheOldestGoingFirst)
{
    RC::ListeCourriel liste;
    // Adds m0 to m1004. The limit of 1000 pushes out the first five, m0 to m4, which makes m5 the
    // oldest one left.
    for (int i = 0; i < 1005; ++i) liste.Ajoute({"m" + std::to_string(i), U(u"texte")});
    EXPECT_EQ(liste.Taille(), RC::ListeCourriel::kMaxCourriels);
    RC::InfoCourriel info;
    EXPECT_FALSE(liste.Trouve("m0", info));
    EXPECT_FALSE(liste.Trouve("m4", info));
    EXPECT_TRUE(liste.Trouve("m5", info));
    EXPECT_TRUE(liste.Trouve("m1004", info));
    EXPECT_EQ(info.identifiant, "m1004");
    // Removing removes the first record of the identifier only.
    liste.Supprime("m6");
    EXPECT_EQ(liste.Taille(), RC::ListeCourriel::kMaxCourriels - 1);
    // The removal of m6 left 999 records, so this second "m7" fits without pushing out m5.
    liste.Ajoute({"m7", U(u"autre")});
    EXPECT_TRUE(liste.Trouve("m5", info));
    liste.Supprime("m7");
    ASSERT_TRUE(liste.Trouve("m7", info));
    // The older "m7" held "texte"; finding "autre" proves that the earlier record was the one
    // removed.
    EXPECT_EQ(std::u16string(info.texte.Vue()), u"autre");
    // Removing an identifier that is not in the list has to be harmless.
    liste.Supprime("absent");
}

TEST_F(EnregistrementsUlvani, EachProgramsSendStateIsWrittenAsA32BitInteger)
{
    // Missing: the last check ended.
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurMail));
    RC::EnregistreEtatEnvoiAvecUlvani(RC::eCourrielleurMail, false);
    EXPECT_FALSE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurMail));
    // The state is kept per program: the failed send of Mail leaves Thunderbird at its default.
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurThunderbird));
    RC::EnregistreEtatEnvoiAvecUlvani(RC::eCourrielleurThunderbird, true);
    // This is a snapshot; the later size check calls Stocke again to see writes made after it.
    const auto d = Stocke();
    ASSERT_EQ(d.count("Mail"), 1u);
    EXPECT_EQ(d.at("Mail").DonneSorte(), plat::ValeurPref::Sorte::kEntier);
    EXPECT_EQ(d.at("Mail").DonneEntier(), 0);
    EXPECT_EQ(d.at("Thunderbird").DonneEntier(), 1);
    // A kind without a key writes nothing and reads as ended.
    RC::EnregistreEtatEnvoiAvecUlvani(2, false);
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(2));
    // Still only Mail and Thunderbird: the call with kind 2 added no entry.
    EXPECT_EQ(Stocke().size(), 2u);
    RC::EnregistreEtatEnvoiAvecUlvani(RC::eCourrielleurMail, true);
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurMail));
}

TEST_F(EnregistrementsUlvani, AValueOfAnotherTypeReadsAsItsDefault)
{
    // The folder is new and empty here, so these two lines fix the defaults that the wrong types
    // must fall back to.
    EXPECT_FALSE(RC::AvisUlvaniAEteAffiche());
    EXPECT_EQ(RC::ConfigurationUlvaniAuDernierLancement(), 0);
    // Most of these values would give the opposite of the default if they were converted: "0" and
    // false would read as a check that did not end, 1.0 as a notice already shown. 1LL << 40 has
    // its low 32 bits all zero, so cutting it to 32 bits would also read as 0.
    const struct {
        const char* cle;
        plat::ValeurPref valeur;
    } cas[] = {{"Mail", plat::ValeurPref::Chaine("0")},
               {"Outlook", plat::ValeurPref::Booleen(false)},
               {"Thunderbird", plat::ValeurPref::Entier(1LL << 40)},
               {"avisPresenceUlvani", plat::ValeurPref::Reel(1.0)},
               {"configurationAuDernieLancement", plat::ValeurPref::DeTableau()}};
    // All five wrong values are in the record together before the first read.
    for (const auto& c : cas) Ecris(c.cle, c.valeur);
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurMail));
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurOutlook));
    EXPECT_TRUE(RC::DonneSiEnvoiFonctionneAvecUlvani(RC::eCourrielleurThunderbird));
    EXPECT_FALSE(RC::AvisUlvaniAEteAffiche());
    EXPECT_EQ(RC::ConfigurationUlvaniAuDernierLancement(), 0);
    // The record itself of another type: every key reads as its default,
    // and a write makes a new record.
    {
        // The inner scope destroys this object before RC reads and rewrites the same record.
        plat::DomainePreferences d(kIdentifiantApplication, monDossier);
        d.Mets(RC::kCleEnregistrements, plat::ValeurPref::Chaine("abîmé"));
        ASSERT_TRUE(d.Synchronise());
    }
    EXPECT_FALSE(RC::AvisUlvaniAEteAffiche());
    RC::EnregistreAvisPresenceUlvani();
    EXPECT_TRUE(RC::AvisUlvaniAEteAffiche());
    RC::EnregistreInfosUlvani(RC::kCleConfiguration, 3);
    EXPECT_EQ(RC::ConfigurationUlvaniAuDernierLancement(), 3);
    // Only the notice and the configuration are there: the new record starts empty and brings back
    // none of the five values planted earlier.
    EXPECT_EQ(Stocke().size(), 2u);
}

TEST(RoutinesCourrielleurs, TheSessionSwitchOffStaysSet)
{
    // The switch belongs to the process and this test does not set it back. The second call shows
    // that it sets the state and does not toggle it.
    RC::DesactiveUlvaniPourSessionCourante();
    EXPECT_TRUE(RC::UlvaniEstDesactivePourSession());
    RC::DesactiveUlvaniPourSessionCourante();
    EXPECT_TRUE(RC::UlvaniEstDesactivePourSession());
}
