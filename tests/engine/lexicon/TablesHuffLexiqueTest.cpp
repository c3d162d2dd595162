#include "engine/lexicon/TablesHuffLexique.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/Alertes.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/lexicon/Terminaisons.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

// Records the alerts for the life of the object.
class Alertes {
public:
    Alertes()
    {
        DDialogue::InstalleTableAlertes();
        MetsRepondeurAlerte([this](const DemandeAlerte& d) {
            mesMessages.push_back(d.message.PreteCString(UniChaine::kCodageUTF8));
            mesNiveaux.push_back(d.niveau);
            return DDialogue::kBoutonOK;
        });
    }
    ~Alertes() { MetsRepondeurAlerte(nullptr); }
    std::vector<std::string> mesMessages;
    std::vector<int> mesNiveaux;
};

// A decoder of two symbols: "0" -> 0, "1" -> 1.
const uint16_t kDeuxSymboles[] = {2, 1, 0, 1};

std::atomic<int> gEtapesFinales{0};
void EtapeFinaleComptee()
{
    ++gEtapesFinales;
}
void EtapeFinaleQuiEchoue()
{
    throw std::runtime_error("terminaisons");
}

TEST(MiseEnPlaceTablesHuff, DeuxFilsConstruisentUneSeuleFois)
{
    const uint16_t* const descriptions[kNbTablesHuff] = {kDeuxSymboles, kDeuxSymboles, kDeuxSymboles, kDeuxSymboles,
                                                         kDeuxSymboles, kDeuxSymboles, kDeuxSymboles, kDeuxSymboles};
    CodeHuff* emplacements[kNbTablesHuff] = {};
    MiseEnPlaceTablesHuff miseEnPlace;
    gEtapesFinales = 0;
    std::vector<std::thread> fils;
    std::vector<CodeHuff*> vus(4);
    for (int f = 0; f < 4; ++f) {
        fils.emplace_back([&, f] {
            miseEnPlace.Execute(emplacements, descriptions, EtapeFinaleComptee);
            vus[f] = emplacements[7];  // finished tables once Execute returns
            EXPECT_EQ(emplacements[7]->DonneRacine(), 2);
        });
    }
    for (auto& t : fils) t.join();
    EXPECT_TRUE(miseEnPlace.EstFaite());
    EXPECT_EQ(gEtapesFinales.load(), 1);
    for (CodeHuff* v : vus) EXPECT_EQ(v, emplacements[7]);
    for (CodeHuff* e : emplacements) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->DonneNbSymboles(), 2);
        const unsigned char bits[] = {0x80};
        int position = 0;
        EXPECT_EQ(e->Decode(bits, 0, &position), 1);
        EXPECT_EQ(position, 1);
    }
    miseEnPlace.Execute(emplacements, descriptions, EtapeFinaleComptee);  // returns at once
    EXPECT_EQ(gEtapesFinales.load(), 1);
    for (CodeHuff*& e : emplacements) delete e;
}

TEST(MiseEnPlaceTablesHuff, EchecUneAlerteSansEchecGarde)
{
    struct Cas {
        const char* nom;
        bool descriptionAbsente;
        void (*etape)();
        void (*preparation)();
    };
    // The preparation stands for the reading of the companion tables.
    const Cas cas[] = {{"description absente", true, nullptr, nullptr},
                       {"terminaisons", false, EtapeFinaleQuiEchoue, nullptr},
                       {"tables compagnes illisibles", false, EtapeFinaleComptee, EtapeFinaleQuiEchoue}};
    for (const auto& c : cas) {
        const uint16_t* const descriptions[kNbTablesHuff] = {
            kDeuxSymboles, kDeuxSymboles, kDeuxSymboles, c.descriptionAbsente ? nullptr : kDeuxSymboles,
            kDeuxSymboles, kDeuxSymboles, kDeuxSymboles, kDeuxSymboles};
        CodeHuff* emplacements[kNbTablesHuff] = {};
        MiseEnPlaceTablesHuff miseEnPlace;
        Alertes alertes;
        EXPECT_ANY_THROW(miseEnPlace.Execute(emplacements, descriptions, c.etape, c.preparation)) << c.nom;
        EXPECT_FALSE(miseEnPlace.EstFaite());
        for (CodeHuff* e : emplacements) EXPECT_EQ(e, nullptr) << c.nom;
        // A later caller tries again and fails the same way, without a
        // second alert.
        EXPECT_ANY_THROW(miseEnPlace.Execute(emplacements, descriptions, c.etape, c.preparation)) << c.nom;
        EXPECT_FALSE(miseEnPlace.EstFaite());
        for (CodeHuff* e : emplacements) EXPECT_EQ(e, nullptr) << c.nom;
        ASSERT_EQ(alertes.mesMessages.size(), 1u) << c.nom;
        EXPECT_EQ(alertes.mesMessages[0],
                  "Erreur d’initialisation. Impossible de poursuivre l’exécution de la commande.");
        EXPECT_EQ(alertes.mesNiveaux[0], DDialogue::kNiveauCritique);
    }
}

// A failure is not kept: once the cause is gone, the next call sets the
// tables up.
TEST(MiseEnPlaceTablesHuff, ReessaieApresUnEchec)
{
    const uint16_t* descriptions[kNbTablesHuff] = {kDeuxSymboles, kDeuxSymboles, kDeuxSymboles, nullptr,
                                                   kDeuxSymboles, kDeuxSymboles, kDeuxSymboles, kDeuxSymboles};
    CodeHuff* emplacements[kNbTablesHuff] = {};
    MiseEnPlaceTablesHuff miseEnPlace;
    Alertes alertes;
    gEtapesFinales = 0;
    EXPECT_ANY_THROW(miseEnPlace.Execute(emplacements, descriptions, EtapeFinaleComptee));
    EXPECT_FALSE(miseEnPlace.EstFaite());
    descriptions[3] = kDeuxSymboles;
    EXPECT_NO_THROW(miseEnPlace.Execute(emplacements, descriptions, EtapeFinaleComptee));
    EXPECT_TRUE(miseEnPlace.EstFaite());
    EXPECT_EQ(gEtapesFinales.load(), 1);
    for (CodeHuff* e : emplacements) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->DonneNbSymboles(), 2);
    }
    // Done: later calls return at once, whatever they are given.
    EXPECT_NO_THROW(miseEnPlace.Execute(emplacements, descriptions, EtapeFinaleQuiEchoue));
    EXPECT_EQ(gEtapesFinales.load(), 1);
    EXPECT_EQ(alertes.mesMessages.size(), 1u);
    for (CodeHuff*& e : emplacements) delete e;

    // Another set-up warns on its own first failure.
    MiseEnPlaceTablesHuff autre;
    CodeHuff* autres[kNbTablesHuff] = {};
    EXPECT_ANY_THROW(autre.Execute(autres, descriptions, EtapeFinaleQuiEchoue));
    EXPECT_EQ(alertes.mesMessages.size(), 2u);
}

TEST(Terminaisons, TableEtListe)
{
    EXPECT_STREQ(kNomsTerminaisonsVerbales[0], "ass\x8E");  // assé in Mac Roman
    EXPECT_STREQ(kNomsTerminaisonsVerbales[3], "\x8E");
    EXPECT_STREQ(kNomsTerminaisonsVerbales[36], "");
    EXPECT_STREQ(kNomsTerminaisonsVerbales[57], "\x94mes");  // îmes
    EXPECT_STREQ(kNomsTerminaisonsVerbales[117], "isses");
    InitialiseTerminaisons();
    EXPECT_EQ(gTerminaisonsVerbales, kNomsTerminaisonsVerbales);
    ASSERT_NE(gListeTerminaisonsVerbales, nullptr);
    for (int i = 0; i < kNbTerminaisonsVerbales; ++i) {
        EXPECT_EQ(gListeTerminaisonsVerbales[i], kNomsTerminaisonsVerbales[i]);
    }
    EXPECT_EQ(gListeTerminaisonsVerbales[kNbTerminaisonsVerbales], nullptr);
}

TEST(InitialiseTablesHuff, SelonLesTablesDuLexique)
{
    // The decoders come from the companion file of the lexicon folder.
    essai_lexique::PrepareLexiqueEssai();
    Alertes alertes;
    InitialiseTablesHuff();
    for (CodeHuff* e : gTablesHuff) EXPECT_NE(e, nullptr);
    ASSERT_NE(DonneTablesInstallees(), nullptr);
    EXPECT_EQ(DonneTablesInstallees()->mesDescriptions, essai_lexique::DescriptionsEssai());
    EXPECT_NE(gListeTerminaisonsVerbales, nullptr);
    EXPECT_TRUE(alertes.mesMessages.empty());
}

std::vector<uint8_t> OctetsDe(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A file read in one block gives its bytes as a read byte after byte does:
// random contents of several sizes (empty, below and above a buffer's), a
// missing file refused.
TEST(LisOctetsFichier, CommeLaLectureOctetParOctet)
{
    const std::string dossier = essai_lexique::DossierTemporaire();
    uint32_t graine = 17;
    for (const std::size_t taille : {std::size_t{0}, std::size_t{1}, std::size_t{4103}, std::size_t{600001}}) {
        std::vector<uint8_t> ecrits(taille);
        for (uint8_t& o : ecrits) o = static_cast<uint8_t>((graine = graine * 1103515245u + 12345u) >> 24);
        const std::string chemin = dossier + "/octets" + std::to_string(taille);
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(ecrits.data()), static_cast<std::streamsize>(ecrits.size()));
        std::vector<uint8_t> lus = {1, 2, 3};
        ASSERT_TRUE(LisOctetsFichier(chemin, lus)) << taille;
        EXPECT_EQ(lus, ecrits) << taille;
        EXPECT_EQ(lus, OctetsDe(chemin)) << taille;
    }
    std::vector<uint8_t> lus = {1};
    EXPECT_FALSE(LisOctetsFichier(dossier + "/absent", lus));
    EXPECT_TRUE(lus.empty());
}

// The lexicon data of the folder whose tables the decoders were read from
// share those tables; data whose tables file holds other bytes read their
// own. Either way the tables are those the file's bytes give.
TEST(InitialiseTablesHuff, LesDonneesDesMemesOctetsPartagentLesTablesInstallees)
{
    // Set up anew from the lexicon folder of now (an earlier test may have
    // installed another since the decoders were set up).
    essai_lexique::PrepareLexiqueEssai();
    Alertes alertes;
    LibereDonneesLexique();
    LibereTablesHuff();
    InitialiseTablesHuff();
    const TablesZaduzodu* installees = DonneTablesInstallees();
    ASSERT_NE(installees, nullptr);
    const std::string dossier = DonneDossierLexique();
    const std::vector<uint8_t> octets = OctetsDe(dossier + "/Zaduzodu.tables");
    ASSERT_FALSE(octets.empty());
    const auto lues = TablesZaduzodu::Lis(octets.data(), octets.size());
    ASSERT_NE(lues, nullptr);
    EXPECT_EQ(DonneTablesInstalleesLuesDe(octets).get(), installees);
    std::vector<uint8_t> autres = octets;
    autres[autres.size() / 2] ^= 1;
    EXPECT_EQ(DonneTablesInstalleesLuesDe(autres), nullptr);
    autres = octets;
    autres.push_back(0);
    EXPECT_EQ(DonneTablesInstalleesLuesDe(autres), nullptr);

    const auto memes = DonneesZaduzodu::Charge(dossier, installees);
    ASSERT_NE(memes, nullptr);
    EXPECT_EQ(&memes->DonneTables(), installees);
    EXPECT_EQ(memes->DonneTables().Ecris(), lues->Ecris());
    EXPECT_EQ(memes->DonneTables().monIndexPositions, lues->monIndexPositions);
    // Without installed tables to match, the data read their own.
    const auto seules = DonneesZaduzodu::Charge(dossier, nullptr);
    ASSERT_NE(seules, nullptr);
    EXPECT_NE(&seules->DonneTables(), installees);
    EXPECT_EQ(seules->DonneTables().Ecris(), lues->Ecris());

    // Tables of other bytes for the same lexicon file and decoders (one more
    // inflection word): their own.
    TablesZaduzodu modifiees = *lues;
    modifiees.maTableFlexion1.push_back(7);
    const std::vector<uint8_t> ecrites = modifiees.Ecris();
    const std::string ailleurs = essai_lexique::DossierTemporaire();
    std::filesystem::copy_file(dossier + "/Zaduzodu.psi", ailleurs + "/Zaduzodu.psi",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(ailleurs + "/Zaduzodu.tables", std::ios::binary)
        .write(reinterpret_cast<const char*>(ecrites.data()), static_cast<std::streamsize>(ecrites.size()));
    const auto autresDonnees = DonneesZaduzodu::Charge(ailleurs, installees);
    ASSERT_NE(autresDonnees, nullptr);
    EXPECT_NE(&autresDonnees->DonneTables(), installees);
    EXPECT_EQ(autresDonnees->DonneTables().maTableFlexion1, modifiees.maTableFlexion1);
    EXPECT_EQ(autresDonnees->DonneTables().Ecris(), ecrites);
    EXPECT_TRUE(alertes.mesMessages.empty());
}

}  // namespace
