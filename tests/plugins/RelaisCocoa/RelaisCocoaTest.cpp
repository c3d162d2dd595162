// The text relay: the answers of a text server read strictly, the UTF-8
// form of the texts, and the fourteen entries over a host of this process
// and over a server in another thread: cut reads with the full size, the
// failure values, refused identifiers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "connectors/core/ServeurTexteur.h"
#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TableTexteursLocaux.h"
#include "connectors/core/TexteurMemoire.h"
#include "platform/plugins/ServicesPlugins.h"
#include "platform/plugins/UUIDPlugin.h"
#include "plugins/RelaisCocoa/RelaisCocoa.h"
#include "plugins/RelaisCocoa/ReponsesTexteur.h"
#include "tests/hotes/LanceHote.h"
#include "tests/platform/ipc/FilServeur.h"

namespace {

using plat::StatutIPC;
using plat::ValeurIPC;

TEST(ReponsesTexteur, AnAnswerCountsOnlyInTheFormOfItsMessage)
{
    EXPECT_TRUE(relais::LisSucces(StatutIPC::Reussi, ValeurIPC::Booleen(true)));
    EXPECT_FALSE(relais::LisSucces(StatutIPC::Reussi, ValeurIPC::Booleen(false)));
    EXPECT_FALSE(relais::LisSucces(StatutIPC::Reussi, ValeurIPC::Entier32(1)));
    EXPECT_FALSE(relais::LisSucces(StatutIPC::Echec, ValeurIPC::Booleen(true)));
    EXPECT_EQ(relais::LisEntier(StatutIPC::Reussi, ValeurIPC::Entier32(-3)), -3);
    EXPECT_FALSE(relais::LisEntier(StatutIPC::Reussi, ValeurIPC::Entier64(3)));
    EXPECT_FALSE(relais::LisEntier(StatutIPC::DelaiReponse, ValeurIPC::Entier32(3)));
    std::int32_t d = 0;
    std::int32_t f = 0;
    EXPECT_TRUE(relais::LisSelection(StatutIPC::Reussi, ValeurIPC::Booleen(true),
                                     {ValeurIPC::Entier32(2), ValeurIPC::Entier32(5)}, d, f));
    EXPECT_EQ(d, 2);
    EXPECT_EQ(f, 5);
    EXPECT_FALSE(relais::LisSelection(StatutIPC::Reussi, ValeurIPC::Booleen(true), {ValeurIPC::Entier32(2)}, d, f));
    EXPECT_FALSE(relais::LisSelection(StatutIPC::Reussi, ValeurIPC::Booleen(true),
                                      {ValeurIPC::Entier32(2), ValeurIPC::Utf8("5")}, d, f));
    std::string t;
    EXPECT_TRUE(relais::LisTexte(StatutIPC::Reussi, ValeurIPC::Utf16(u"Été"), t));
    EXPECT_EQ(t, "Été");
    EXPECT_FALSE(relais::LisTexte(StatutIPC::Reussi, ValeurIPC::Utf8("Été"), t));
    EXPECT_FALSE(relais::LisTexte(StatutIPC::Reussi, ValeurIPC::Booleen(false), t));
}

TEST(ReponsesTexteur, TheUtf8FormPairsSurrogatesAndRefusesWhatIsTooLarge)
{
    std::string t;
    ASSERT_TRUE(relais::VersUtf8(u"a\U0001F600b", t));
    EXPECT_EQ(t,
              "a\xF0\x9F\x98\x80"
              "b");
    ASSERT_TRUE(relais::VersUtf8(std::u16string{u'x', u'\xD800', u'y', u'\xDC00'}, t));
    EXPECT_EQ(t, "x\xEF\xBF\xBDy\xEF\xBF\xBD");
    // Every length of a character, and the lone surrogates wherever they
    // stand.
    const struct {
        std::u16string texte;
        std::string utf8;
    } cas[] = {
        {u"", ""},
        {u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"l\u2019\u00E9t\u00E9 \u20AC", "l\xE2\x80\x99\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
        {u"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {std::u16string{u'\xD83D'}, "\xEF\xBF\xBD"},
        {std::u16string{u'\xD83D', u'\xD83D', u'\xDE00'}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {std::u16string{u'\xDE00', u'\xD83D'}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(relais::VersUtf8(c.texte, t));
        EXPECT_EQ(t, c.utf8) << c.utf8.size();
    }
    // 64 MiB of UTF-8 or more.
    t = "avant";
    EXPECT_FALSE(relais::VersUtf8(std::u16string(relais::kTailleMaxTexte / 3 + 1, u'€'), t));
    EXPECT_EQ(t, "avant");
    EXPECT_TRUE(relais::VersUtf8(std::u16string(relais::kTailleMaxTexte / 3 - 1, u'€'), t));
    EXPECT_EQ(t.size(), static_cast<std::size_t>(relais::kTailleMaxTexte / 3 - 1) * 3);
}

// The UTF-8 form written one unit at a time, a lone surrogate as U+FFFD.
std::string Utf8UnitParUnit(const std::u16string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xF0 | (c >> 18));
            r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

// Random texts of ASCII runs (NUL and DEL among them) broken by accented
// letters, other BMP characters, pairs, lone or reversed surrogates: the
// wide ASCII path gives the bytes of each unit written alone, at every
// length and wherever the break falls in a block.
TEST(ReponsesTexteur, WideAsciiRunsGiveTheBytesOfEachUnitAlone)
{
    std::mt19937 alea(20261230);
    const char16_t autres[] = {u'\u0080', u'\u00E9', u'\u00FF', u'\u0100', u'\u07FF', u'\u0800', u'\u2009', u'\u2019',
                               u'\u20AC', u'\uFFFD', u'\uFFFF', u'\xD800', u'\xDBFF', u'\xDC00', u'\xDFFF'};
    std::string t;
    for (int essai = 0; essai < 4000; ++essai) {
        std::u16string texte;
        const int morceaux = static_cast<int>(alea() % 12);
        for (int m = 0; m < morceaux; ++m) {
            const int ascii = static_cast<int>(alea() % 41);
            for (int a = 0; a < ascii; ++a) {
                const unsigned r = alea() % 20;
                texte += r == 0 ? u'\0' : r == 1 ? u'\x7F' : static_cast<char16_t>(0x20 + alea() % 0x5F);
            }
            switch (alea() % 4) {
                case 0: break;
                case 1:  // a pair
                    texte += static_cast<char16_t>(0xD800 + alea() % 0x400);
                    texte += static_cast<char16_t>(0xDC00 + alea() % 0x400);
                    break;
                default: texte += autres[alea() % std::size(autres)];
            }
        }
        ASSERT_TRUE(relais::VersUtf8(texte, t));
        ASSERT_EQ(t, Utf8UnitParUnit(texte)) << "text " << essai << ", " << texte.size() << " units";
    }
    // A text long enough that its room is counted exactly, ending on a
    // short mixed block: nothing past that room is needed.
    std::u16string grand(static_cast<std::size_t>(relais::kTailleMaxTexte / 3) + 5, u'a');
    grand += u"b\u00E9cd\xD800xyz\U0001F600";
    ASSERT_TRUE(relais::VersUtf8(grand, t));
    EXPECT_EQ(t, Utf8UnitParUnit(grand));
}

// The text written straight into a reader's buffer is the whole form cut
// as a reading cuts it: for random texts (NULs, pairs, lone surrogates, runs
// of every length) and every room around the form's length, the same bytes
// up to and with the NUL and the same full length; nothing is written past
// the room.
TEST(ReponsesTexteur, TextWrittenInPlaceIsTheWholeFormCut)
{
    std::mt19937 alea(20261231);
    const char16_t autres[] = {u'\u00E9', u'\u07FF', u'\u0800', u'\u2019', u'\xD800', u'\xDC00', u'\uFFFF'};
    std::string t;
    for (int essai = 0; essai < 1500; ++essai) {
        std::u16string texte;
        const int morceaux = static_cast<int>(alea() % 8);
        for (int m = 0; m < morceaux; ++m) {
            const int ascii = static_cast<int>(alea() % 41);
            for (int a = 0; a < ascii; ++a)
                texte += alea() % 30 == 0 ? u'\0' : static_cast<char16_t>(0x20 + alea() % 0x5F);
            if (alea() % 3 == 0) {
                texte += static_cast<char16_t>(0xD800 + alea() % 0x400);
                texte += static_cast<char16_t>(0xDC00 + alea() % 0x400);
            } else {
                texte += autres[alea() % std::size(autres)];
            }
        }
        ASSERT_TRUE(relais::VersUtf8(texte, t));
        const auto taille = static_cast<std::int32_t>(t.size());
        for (std::int32_t place = 0; place <= taille + 2; ++place) {
            std::string attendu(static_cast<std::size_t>(place) + 8, '#');
            std::int32_t besoinAttendu = -1;
            relais::CopieCoupee(t, place, besoinAttendu, attendu.data());
            std::string tampon(static_cast<std::size_t>(place) + 8, '#');
            std::int32_t besoin = -1;
            ASSERT_TRUE(relais::EcrisUtf8Dans(texte, place, besoin, tampon.data()));
            ASSERT_EQ(besoin, besoinAttendu) << essai << " " << place;
            ASSERT_EQ(besoin, taille + 1) << essai << " " << place;
            if (place == 0) {
                ASSERT_EQ(tampon, attendu) << essai;
                continue;
            }
            // The bytes kept: as many whole characters as place - 1 bytes hold.
            std::size_t fin = std::min(t.size(), static_cast<std::size_t>(place) - 1);
            while (fin > 0 && fin < t.size() && (static_cast<unsigned char>(t[fin]) & 0xC0) == 0x80) --fin;
            ASSERT_EQ(attendu.substr(0, fin + 1), t.substr(0, fin) + '\0') << essai << " " << place;
            ASSERT_EQ(tampon.substr(0, fin + 1), attendu.substr(0, fin + 1)) << essai << " " << place;
            ASSERT_EQ(tampon.substr(static_cast<std::size_t>(place)), std::string(8, '#')) << essai << " " << place;
        }
        // No buffer: the length only.
        std::int32_t besoin = -1;
        ASSERT_TRUE(relais::EcrisUtf8Dans(texte, 5, besoin, nullptr));
        ASSERT_EQ(besoin, taille + 1) << essai;
    }
}

// The relay's instance, made by its factory, and its table.
class Relais : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        static const ServiceTexteursLocaux service = {
            [](const char* id) { return TableTexteursLocaux::Donne().Cherche(id); }};
        plat::ServicesPlugins::Offre(relais::kServiceTexteursLocaux, const_cast<ServiceTexteursLocaux*>(&service));
        ElvorinLiePlugin(&plat::ServicesPlugins::Cherche);
        moi = RelaisCocoaFabrique(nullptr, plat::UUIDPlugin::Lis(relais::kTypePlugin)->Octets());
        ASSERT_NE(moi, nullptr);
        t = *static_cast<const TableRelaisCocoa* const*>(moi);
    }
    void TearDown() override
    {
        if (moi != nullptr) {
            EXPECT_EQ(t->retireReference(moi), 0u);
        }
    }
    void* moi = nullptr;
    const TableRelaisCocoa* t = nullptr;
};

TEST_F(Relais, TheFactoryAnswersItsTypeAndTheInterface)
{
    EXPECT_EQ(RelaisCocoaFabrique(nullptr, plat::UUIDPlugin::Lis(relais::kInterfaceTexteur)->Octets()), nullptr);
    void* r = nullptr;
    EXPECT_NE(t->demandeInterface(moi, plat::UUIDPlugin::Lis(relais::kTypePlugin)->Octets(), &r), 0);
    EXPECT_EQ(r, nullptr);
    ASSERT_EQ(t->demandeInterface(moi, plat::UUIDPlugin::Lis(relais::kInterfaceTexteur)->Octets(), &r), 0);
    EXPECT_EQ(r, moi);
    EXPECT_EQ(t->retireReference(moi), 1u);
    EXPECT_EQ(t->ajouteReference(moi), 2u);
    EXPECT_EQ(t->retireReference(moi), 1u);
}

TEST_F(Relais, AReadIsCutToTheBufferAndReportsItsFullSize)
{
    TexteurMemoire hote(std::string("Un été «chaud»."));
    const std::string id = hote.DonneIdentifiant();
    EXPECT_EQ(t->textLength(moi, id.c_str()), 15);
    char tampon[8];
    std::int32_t besoin = 0;
    ASSERT_TRUE(t->textRangeFrom(moi, id.c_str(), 0, 15, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(besoin, 20);
    // Cut before the character that does not fit whole.
    EXPECT_EQ(std::string(tampon), "Un ét");
    char grand[32];
    ASSERT_TRUE(t->textRangeFrom(moi, id.c_str(), 0, 15, besoin, &besoin, grand));
    EXPECT_EQ(std::string(grand), "Un été «chaud».");
    std::int32_t d = 0;
    std::int32_t f = 0;
    ASSERT_TRUE(t->selectTextRangeFrom(moi, id.c_str(), 3, 6));
    ASSERT_TRUE(t->selectionStart(moi, id.c_str(), &d, &f));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(f, 6);
    ASSERT_TRUE(t->replaceTextRangeFrom(moi, id.c_str(), 3, 6, "hiver"));
    EXPECT_EQ(hote.DonneTexte(), u"Un hiver «chaud».");
    std::int32_t modifie = 0;
    ASSERT_TRUE(t->texteModifieDepuisSynchro(moi, id.c_str(), &modifie));
    EXPECT_EQ(modifie, 1);
    ASSERT_TRUE(t->synchroFinie(moi, id.c_str()));
    ASSERT_TRUE(t->texteModifieDepuisSynchro(moi, id.c_str(), &modifie));
    EXPECT_EQ(modifie, 0);
    EXPECT_EQ(t->posFinBoite(moi, id.c_str(), 2), -1);
    EXPECT_TRUE(t->texteurMeurt(moi, id.c_str()));
    EXPECT_EQ(hote.monNbMortsTexteur, 1);
}

TEST_F(Relais, AnUnreachableServerOrARefusedIdentifierGivesTheFailureValues)
{
    const std::string trop(256, 'x');
    for (const std::string& id :
         {std::string("!!local!!-0"), std::string("com.exemple.personne"), trop, std::string()}) {
        std::int32_t d = 0;
        std::int32_t f = 0;
        std::int32_t besoin = 0;
        std::int32_t m = 0;
        char tampon[4];
        EXPECT_EQ(t->textLength(moi, id.c_str()), -1) << id;
        EXPECT_EQ(t->posFinBoite(moi, id.c_str(), 0), -1);
        EXPECT_FALSE(t->selectionStart(moi, id.c_str(), &d, &f));
        EXPECT_FALSE(t->textRangeFrom(moi, id.c_str(), 0, 1, 4, &besoin, tampon));
        EXPECT_FALSE(t->replaceTextRangeFrom(moi, id.c_str(), 0, 1, "a"));
        EXPECT_FALSE(t->bringWindowToFront(moi, id.c_str()));
        EXPECT_FALSE(t->texteModifieDepuisSynchro(moi, id.c_str(), &m));
        // The quoted-text flag is a wish: taken whatever becomes of it.
        EXPECT_TRUE(t->setExclureTexteRepris(moi, id.c_str(), true));
        EXPECT_FALSE(t->finaliseEdition(moi, id.c_str()));
    }
    EXPECT_EQ(t->textLength(moi, nullptr), -1);
}

TEST_F(Relais, AServerInAnotherThreadIsReachedByItsName)
{
    TexteurMemoire hote(std::string("Texte servi ailleurs."));
    essai::FilServeur fil;
    const std::string nom = "com.exemple.serveur-de-texte";
    ASSERT_NE(fil.Enregistre(nom, CreeServeurTexteur(hote)), nullptr);
    EXPECT_EQ(t->textLength(moi, nom.c_str()), 21);
    char tampon[64];
    std::int32_t besoin = 0;
    ASSERT_TRUE(t->textRangeFrom(moi, nom.c_str(), 6, 11, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(std::string(tampon), "servi");
    EXPECT_EQ(besoin, 6);
    ASSERT_TRUE(t->setExclureTexteRepris(moi, nom.c_str(), true));
    ASSERT_TRUE(t->replaceTextRangeFrom(moi, nom.c_str(), 0, 5, "Mot"));
    fil.Arrete();
    EXPECT_EQ(hote.DonneTexte(), u"Mot servi ailleurs.");
    // The server gone: failures.
    EXPECT_EQ(t->textLength(moi, nom.c_str()), -1);
    EXPECT_FALSE(t->bringAppToFront(moi, nom.c_str()));
}

// The factory under its exported name answers only its type; both names
// make the same instances.
TEST_F(Relais, TheFactoryIsExportedUnderBothNames)
{
    void* autre = RelaisCocoaFactory(nullptr, plat::UUIDPlugin::Lis(relais::kTypePlugin)->Octets());
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(*static_cast<const TableRelaisCocoa* const*>(autre), t);
    EXPECT_EQ(t->retireReference(autre), 0u);
    EXPECT_EQ(RelaisCocoaFactory(nullptr, plat::UUIDPlugin::Lis(relais::kInterfaceTexteur)->Octets()), nullptr);
}

// A "!!local!!-" name is looked up in the process's table of hosts, never
// taken as an address: a number that names no host (whatever it is) gives
// the failure values and keeps nothing; a host is kept while the table
// answers it, and forgotten after it left.
TEST_F(Relais, ALocalNameOfNoHostFailsAndIsNotKept)
{
    TexteurMemoire vivant(std::string("abc"));
    const std::string vrai = vivant.DonneIdentifiant();
    char pile = 0;
    char adresse[64];
    std::snprintf(adresse, sizeof adresse, "!!local!!-%p", static_cast<void*>(&pile));
    for (const std::string& id : {std::string("!!local!!-0x1"), std::string("!!local!!-zz"), std::string(adresse),
                                  std::string("!!local!!-"), vrai + "0"}) {
        std::int32_t besoin = 0;
        char tampon[8];
        EXPECT_EQ(t->textLength(moi, id.c_str()), -1) << id;
        EXPECT_FALSE(t->textRangeFrom(moi, id.c_str(), 0, 0, sizeof tampon, &besoin, tampon)) << id;
        EXPECT_FALSE(t->bringWindowToFront(moi, id.c_str())) << id;
        EXPECT_EQ(relais::NbEntreesCache(moi), 0u) << id;
    }
    std::int32_t besoin = 0;
    char tampon[8];
    auto hote = std::make_unique<TexteurMemoire>(std::string("Un mot."));
    const std::string id = hote->DonneIdentifiant();
    EXPECT_EQ(t->textLength(moi, id.c_str()), 7);
    EXPECT_EQ(relais::NbEntreesCache(moi), 1u);
    ASSERT_TRUE(t->textRangeFrom(moi, id.c_str(), 3, 3, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(std::string(tampon), "");
    EXPECT_EQ(besoin, 1);
    // The host goes: its name fails and is dropped.
    hote.reset();
    EXPECT_FALSE(t->textRangeFrom(moi, id.c_str(), 0, 1, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(relais::NbEntreesCache(moi), 0u);
    EXPECT_EQ(t->textLength(moi, id.c_str()), -1);
    EXPECT_EQ(relais::NbEntreesCache(moi), 0u);
}

// A server that knows none of the optional messages: modified, no box
// end, the flag taken, the messages without answer reached; a text range
// of no length is an empty text, not a failure.
TEST_F(Relais, AServerWithoutTheOptionalMessagesGetsTheirDefaults)
{
    auto racine = std::make_shared<plat::ObjetIPC>();
    using A = std::vector<ValeurIPC>;
    using C = plat::ContexteAppelIPC;
    racine->Ajoute(relais::kTextLength, [](A&, const C&) { return ValeurIPC::Entier32(5); });
    racine->Ajoute(relais::kTextRangeFrom, [](A& a, const C&) {
        const auto d = a.at(0).EnEntier32();
        const auto f = a.at(1).EnEntier32();
        return ValeurIPC::Utf16(std::u16string(u"abcde").substr(d, f - d));
    });
    essai::FilServeur fil;
    const std::string nom = "com.exemple.serveur-minimal";
    ASSERT_NE(fil.Enregistre(nom, racine), nullptr);
    std::int32_t modifie = 0;
    ASSERT_TRUE(t->texteModifieDepuisSynchro(moi, nom.c_str(), &modifie));
    EXPECT_EQ(modifie, 1);
    EXPECT_EQ(t->posFinBoite(moi, nom.c_str(), 2), -1);
    EXPECT_TRUE(t->setExclureTexteRepris(moi, nom.c_str(), true));
    EXPECT_TRUE(t->texteurMeurt(moi, nom.c_str()));
    EXPECT_TRUE(t->synchroFinie(moi, nom.c_str()));
    EXPECT_TRUE(t->finaliseEdition(moi, nom.c_str()));
    char tampon[8] = "#######";
    std::int32_t besoin = 0;
    ASSERT_TRUE(t->textRangeFrom(moi, nom.c_str(), 2, 2, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(besoin, 1);
    EXPECT_EQ(tampon[0], '\0');
    // Unreachable: the flag is still taken, the others fail.
    fil.Arrete();
    EXPECT_TRUE(t->setExclureTexteRepris(moi, nom.c_str(), false));
    EXPECT_FALSE(t->texteurMeurt(moi, nom.c_str()));
    EXPECT_FALSE(t->texteModifieDepuisSynchro(moi, nom.c_str(), &modifie));
}

// The host's window closes while its server lives: the first read fails and
// drops the name, and the next call looks it up again and reaches the
// server registered under it now.
TEST_F(Relais, AFailedReadDropsTheNameAndTheNextCallLooksItUpAgain)
{
    auto ferme = std::make_shared<bool>(false);
    auto racine = std::make_shared<plat::ObjetIPC>();
    using A = std::vector<ValeurIPC>;
    using C = plat::ContexteAppelIPC;
    racine->Ajoute(relais::kTextLength, [ferme](A&, const C&) { return ValeurIPC::Entier32(*ferme ? -1 : 4); });
    racine->Ajoute(relais::kTextRangeFrom,
                   [ferme](A&, const C&) { return *ferme ? ValeurIPC::Booleen(false) : ValeurIPC::Utf16(u"vieu"); });
    racine->Ajoute(relais::kReplaceTextRangeFrom, [](A&, const C&) { return ValeurIPC::Booleen(false); });
    essai::FilServeur fil;
    const std::string nom = "com.exemple.fenetre-fermee";
    ASSERT_NE(fil.Enregistre(nom, racine), nullptr);
    char tampon[16];
    std::int32_t besoin = 0;
    ASSERT_TRUE(t->textRangeFrom(moi, nom.c_str(), 0, 4, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(relais::NbEntreesCache(moi), 1u);
    // A refused replacement drops it too.
    EXPECT_FALSE(t->replaceTextRangeFrom(moi, nom.c_str(), 0, 1, "x"));
    EXPECT_EQ(relais::NbEntreesCache(moi), 0u);
    EXPECT_EQ(t->textLength(moi, nom.c_str()), 4);
    EXPECT_EQ(relais::NbEntreesCache(moi), 1u);
    *ferme = true;
    EXPECT_FALSE(t->textRangeFrom(moi, nom.c_str(), 0, 4, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(relais::NbEntreesCache(moi), 0u);
    fil.Arrete();
    // The window reopened, served anew under the same name.
    TexteurMemoire hote(std::string("neuf"));
    essai::FilServeur autre;
    ASSERT_NE(autre.Enregistre(nom, CreeServeurTexteur(hote)), nullptr);
    ASSERT_TRUE(t->textRangeFrom(moi, nom.c_str(), 0, 4, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(std::string(tampon), "neuf");
    EXPECT_EQ(relais::NbEntreesCache(moi), 1u);
}

// A server elsewhere under a module's name (padded with spaces): the
// selection and an empty read come back as the server gave them.
TEST_F(Relais, ASelectionAndAnEmptyReadComeBackFromAServerElsewhere)
{
    TexteurMemoire hote(std::string("Un texte servi."));
    ASSERT_TRUE(hote.selectTextRangeFrom(3, 8));
    essai::FilServeur fil;
    std::string nom = "hote-essai-123-7f00aa";
    nom.resize(56, ' ');
    ASSERT_NE(fil.Enregistre(nom, CreeServeurTexteur(hote)), nullptr);
    std::int32_t d = -1;
    std::int32_t f = -1;
    ASSERT_TRUE(t->selectionStart(moi, nom.c_str(), &d, &f));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(f, 8);
    char tampon[8] = "#######";
    std::int32_t besoin = 0;
    ASSERT_TRUE(t->textRangeFrom(moi, nom.c_str(), 0, 0, sizeof tampon, &besoin, tampon));
    EXPECT_EQ(besoin, 1);
    EXPECT_EQ(tampon[0], '\0');
    EXPECT_TRUE(t->bringWindowToFront(moi, nom.c_str()));
}

}  // namespace
