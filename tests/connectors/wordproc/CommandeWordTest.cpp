// The command call of the word processor against the fake.
#include "connectors/wordproc/CommandeWord.h"

#include <cstring>
#include <vector>

#include "connectors/wordproc/CodesWord.h"
#include "settings/Appli.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

// An application object that keeps the host-call mark, and whether it was
// ever set.
class AppliMarque : public Appli {
public:
    // Sets both fields, while clearing resets only enAppel. After a call, vu true with enAppel
    // false therefore means that the mark was set and then taken away.
    void MarqueAppelHote() override { enAppel = vu = true; }
    void EffaceAppelHote() override { enAppel = false; }
    bool EstEnAppelHote() const override { return enAppel; }
    bool enAppel = false;
    bool vu = false;
};

// Tests run the call functions against a fake word processor and then look at three things: the
// result code and the block on the caller's side, the last event the fake received, and the
// host-call mark kept by the fixture's application object. That object replaces the application's
// instance for the length of each test.
class Commande : public essai::TraitementTexte {
protected:
    void SetUp() override
    {
        essai::TraitementTexte::SetUp();
        Appli::MetsInstance(&monAppli);
    }
    void TearDown() override
    {
        // The instance points to a member of this fixture, so it is withdrawn before the fixture
        // goes away.
        Appli::MetsInstance(nullptr);
        essai::TraitementTexte::TearDown();
    }
    // The operand bytes of argument record `i` (1-based) of the last call.
    std::vector<uint8_t> Operande(long i)
    {
        // Held in a local because the pointers below lead into it until the bytes are copied out.
        AEDesc appel = DernierAppel();
        const AEDesc* args = appel.Parametre(word::kParamArguments);
        // An absent list or record gives no bytes, which the callers' size check of 24 then
        // reports.
        if (args == nullptr || args->Item(i) == nullptr) return {};
        const AEDesc* o = args->Item(i)->Parametre(word::kCleOperande);
        return o != nullptr ? o->Donnees() : std::vector<uint8_t>();
    }
    AppliMarque monAppli;
};

TEST_F(Commande, LitLeTexteDUnePlageEnChaine)
{
    Document(u"Rapport", u"Le chat dort.");
    char tampon[64];
    ArgumentsWord bloc;
    // Each letter of the format takes one argument; "ll" reads the two longs 3 and 7, the range of
    // the word chat.
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 3, 7), 0);
    EXPECT_STREQ(tampon, "chat");
    // The length went out as the buffer's size, 64, and comes back as the text's, 4.
    EXPECT_EQ(bloc.retour.longueur, 4);
    EXPECT_EQ(bloc.nombre, 2);
    EXPECT_TRUE(monAppli.vu);
    EXPECT_FALSE(monAppli.enAppel);
    // The return entry went with the buffer's size as its length.
    AEDesc appel = DernierAppel();
    const AEDesc* rarg = appel.Parametre(word::kParamResultat);
    ASSERT_NE(rarg, nullptr);
    std::vector<uint8_t> o = rarg->Parametre(word::kCleOperande)->Donnees();
    ASSERT_EQ(o.size(), 24u);
    // The length is in bytes 8 and 9, high byte first.
    EXPECT_EQ((o[8] << 8) | o[9], 64);
    EXPECT_EQ(o[11], 0x04);
}

TEST_F(Commande, UneLettreInconnueNEnvoieRien)
{
    char tampon[8] = "x";
    ArgumentsWord bloc;
    // In "lq" and "iz" the first letter is not the only one tried: one unknown letter anywhere
    // stops the whole call. The result is still 0, so 0 alone does not prove that a command was
    // sent.
    for (const char* format : {"x", "lq", "iz"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, format, 1, 2), 0);
    }
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32750, kResultatAucun, nullptr, 0, "s?", "mot", 2), 0);
    EXPECT_EQ(Compte("WCMI", "CAPI"), 0);
}

TEST_F(Commande, SansAttenteRepond0EtLaCommandePart)
{
    Document(u"Rapport", u"Le chat dort.");
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(false, bloc, -32399, kResultatAucun, nullptr, 0, "ll", 3, 7), 0);
    EXPECT_EQ(CompteCommande(-32399), 1);
    // The result 0 came without waiting for a reply; the selection shows that the command was
    // carried out all the same.
    EXPECT_EQ(Selection(), (std::pair<long, long>{3, 7}));
}

TEST_F(Commande, LesResultatsOccupeEtTropLong)
{
    Document(u"Rapport", u"Le chat dort.");
    char tampon[4];
    ArgumentsWord bloc;
    // Too small a buffer: 5025, the text cut and its whole size reported.
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 13), 5025);
    // Four bytes hold three characters and the closing zero. The length reported is that of the
    // whole text, 13, which tells the caller how much room it needs.
    EXPECT_STREQ(tampon, "Le ");
    EXPECT_EQ(bloc.retour.longueur, 13);
    // Tells the fake to answer as busy, which the caller sees as 5000.
    Essai("occu", {{"nomb", Nombre(1)}});
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 1), 5000);
}

TEST_F(Commande, SansHoteLaCommandeRepond5000)
{
    monHote->Tue();
    char tampon[8];
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 1), 5000);
    EXPECT_TRUE(monAppli.vu);
    // The mark is cleared on the failure path too; left set, it would claim that a host call is
    // still running.
    EXPECT_FALSE(monAppli.enAppel);
}

TEST_F(Commande, LeBlocEtSesConstructeurs)
{
    char tampon[16];
    ArgumentsWord bloc;
    // A leftover count, to show that the initialisation resets it.
    bloc.nombre = 3;
    InitialiseArguments(bloc, kResultatChaine, tampon, sizeof tampon);
    EXPECT_EQ(bloc.nombre, 0);
    EXPECT_EQ(bloc.retour.valeur.chaine, tampon);
    EXPECT_EQ(bloc.retour.longueur, sizeof tampon);
    EXPECT_EQ(bloc.retour.Type(), kTypeChaineWord);
    InitialiseArguments(bloc, kResultatAucun, tampon, sizeof tampon);
    // Without a result the buffer is ignored, even though one was passed.
    EXPECT_EQ(bloc.retour.valeur.chaine, nullptr);
    AjouteArgumentChaine(bloc, "ElvorinSynchro", 1, 1, 25);
    AjouteArgumentCourt(bloc, 1, 501, 1);
    ASSERT_EQ(bloc.nombre, 2);
    EXPECT_EQ(bloc.arguments[0].Type(), kTypeChaineWord);
    EXPECT_STREQ(bloc.arguments[0].valeur.chaine, "ElvorinSynchro");
    EXPECT_EQ(bloc.arguments[0].code, 1);
    // This is the length given by the caller, 25, not the 14 characters of the text.
    EXPECT_EQ(bloc.arguments[0].longueur, 25);
    // The low three bits of the flags hold the option.
    EXPECT_EQ(bloc.arguments[0].drapeaux & 7, kOptionCWord);
    EXPECT_EQ(bloc.arguments[1].Type(), kTypeCourtWord);
    EXPECT_EQ(bloc.arguments[1].valeur.court, 1);
    EXPECT_EQ(bloc.arguments[1].code, 501);
}

TEST_F(Commande, UneMacroDuModeleParLeBloc)
{
    Document(u"Rapport", u"Le chat dort.");
    ArgumentsWord bloc;
    InitialiseArguments(bloc, kResultatAucun, nullptr, 0);
    AjouteArgumentChaine(bloc, "ElvorinSynchro", 1, 1, 25);
    AjouteArgumentCourt(bloc, 1, 501, 1);
    // The macro runs first and is waited for, since the next call reads the variable of the same
    // name.
    EXPECT_EQ(AppelleWord(215, 2, bloc.nombre, bloc.arguments, nullptr, true), 0);
    char tampon[64];
    // The block still holds the macro's two entries; the command call fills it anew, so it can be
    // used again without being cleared.
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32435, kResultatChaine, tampon, sizeof tampon, "s", "VarElvorinSynchro"),
              0);
    EXPECT_STREQ(tampon, "0 0 13 0 0 0 0 0 0 0");
}

TEST_F(Commande, DeuxChainesPartentSansLeurNulNiRetour)
{
    char texte[] = "12 40";
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(false, bloc, -32436, kResultatAucun, nullptr, 0, "ss", "VarBlocTexte", texte), 0);
    EXPECT_EQ(CompteCommande(-32436), 1);
    AEDesc appel = DernierAppel();
    ASSERT_NE(appel.Parametre(word::kParamNumero), nullptr);
    ASSERT_NE(appel.Parametre(word::kParamDialogue), nullptr);
    EXPECT_EQ(UtilAE::LisCourtDesc(*appel.Parametre(word::kParamNumero)), -32436);
    EXPECT_EQ(UtilAE::LisCourtDesc(*appel.Parametre(word::kParamDialogue)), 0);
    // With no result wanted, the parameter is left out altogether instead of being sent empty.
    EXPECT_EQ(appel.Parametre(word::kParamResultat), nullptr);
    const AEDesc* args = appel.Parametre(word::kParamArguments);
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->Compte(), 2);
    const char* attendues[] = {"VarBlocTexte", "12 40"};
    for (long i = 1; i <= 2; ++i) {
        std::vector<uint8_t> o = Operande(i);
        ASSERT_EQ(o.size(), 24u);
        EXPECT_EQ(o[11], 0x04);
        const AEDesc* s = args->Item(i)->Parametre(word::kCleChaine);
        ASSERT_NE(s, nullptr);
        // Compared by the exact number of bytes sent, so a closing zero in the data would make
        // this fail.
        EXPECT_EQ(std::string(s->Donnees().begin(), s->Donnees().end()), attendues[i - 1]);
    }
}

// The operand of each kind of entry, byte by byte.
TEST_F(Commande, LesOperandesDesEntrees)
{
    // The block takes pointers to the dimensions, so their holders are declared outside the calls
    // and last until the event has gone. Each array has its own holder.
    DimensionsWord dimensions;
    double reels[6] = {1, 2, 3, 4, 5, 6};
    char a[8] = "un", b[8] = "deux";
    char* chaines[2] = {a, b};
    DimensionsWord dimChaines;
    ArgumentsWord bloc;
    InitialiseAppelWord(bloc, kResultatAucun, nullptr, 0);
    AjouteCourt(bloc, 0x1234);
    AjouteLong(bloc, 0x12345678);
    AjouteReel(bloc, 2.5);
    AjouteCourtCode(bloc, 1, 501, 1);
    AjouteLongCode(bloc, -2, 0x0102, 2);
    AjouteChaineCode(bloc, a, 7, 3, sizeof a);
    // The first number is the count of dimensions, the others are their sizes: 2 by 3 makes the
    // six reals above.
    AjouteTableauReels(bloc, CreeDimensionsWord(dimensions, 2, 2, 3), reels);
    AjouteTableauChaines(bloc, CreeDimensionsWord(dimChaines, 1, 2), chaines, 8);
    ASSERT_EQ(bloc.nombre, 8);
    EXPECT_EQ(AppelleWord(1, 0, bloc.nombre, bloc.arguments, nullptr, false), 0);
    struct Cas {
        long item;
        std::vector<uint8_t> octets0a3;
        int longueur;
        uint8_t octet11;
        int code;
    };
    // Integers are written high byte first from byte 0, so the short 0x1234 fills two bytes and -2
    // gives FF FF FF FE. Byte 11 combines the kind in its low bits (1 short, 2 long, 3 real, 4
    // string), 0x10 for an array, and the option from bit 5 up. A string with option 3 is thus
    // 0x60 + 0x04 = 0x64, and an array of reals is 0x13.
    const Cas cas[] = {
        {1, {0x12, 0x34, 0, 0}, 0, 0x01, 0},
        {2, {0x12, 0x34, 0x56, 0x78}, 0, 0x02, 0},
        {3, {0, 0, 0, 0}, 0, 0x03, 0},
        {4, {0, 1, 0, 0}, 0, 0x21, 501},
        {5, {0xFF, 0xFF, 0xFF, 0xFE}, 0, 0x42, 0x0102},
        {6, {0, 0, 0, 0}, 8, 0x64, 7},
        {7, {0, 0, 0, 0}, 0, 0x13, 0},
        {8, {0, 0, 0, 0}, 8, 0x14, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.item);
        std::vector<uint8_t> o = Operande(c.item);
        ASSERT_EQ(o.size(), 24u);
        // Reals, strings and arrays leave these four bytes at zero.
        EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + 4), c.octets0a3);
        EXPECT_EQ((o[8] << 8) | o[9], c.longueur);
        EXPECT_EQ(o[10], 0);
        EXPECT_EQ(o[11], c.octet11);
        EXPECT_EQ((o[12] << 8) | o[13], c.code);
        // Bytes 14 to 23 stay zero for each kind of entry.
        EXPECT_EQ(std::vector<uint8_t>(o.begin() + 14, o.end()), std::vector<uint8_t>(10, 0));
    }
    // The arrays: their dimensions as they are in memory, their elements.
    AEDesc appel = DernierAppel();
    ASSERT_NE(appel.Parametre(word::kParamArguments), nullptr);
    const AEDesc* tableau = appel.Parametre(word::kParamArguments)->Item(7);
    ASSERT_NE(tableau, nullptr);
    // Three 16-bit numbers: the count of dimensions, then 2 and 3.
    EXPECT_EQ(tableau->Parametre(word::kCleDimensions)->Donnees().size(), 6u);
    // Six reals of eight bytes each.
    EXPECT_EQ(tableau->Parametre(word::kCleElements)->Donnees().size(), 48u);
    const AEDesc* liste = appel.Parametre(word::kParamArguments)->Item(8)->Parametre(word::kCleElements);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Compte(), 2);
    EXPECT_EQ(liste->Item(2)->Type(), word::kTypeChaineZ);
    // A string element goes with its whole buffer of 8 bytes, not just the four letters of its
    // text.
    EXPECT_EQ(liste->Item(2)->Donnees().size(), 8u);
}

TEST_F(Commande, UneReponseAQuiManqueUnElementDonne5000)
{
    Document(u"Rapport", u"Le chat dort.");
    Essai("acrt");
    char tampon[64];
    ArgumentsWord bloc;
    // The failure is reported even though the text arrived, so a caller must look at the result
    // before using the buffer.
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 3, 7), 5000);
    // The return entry read before the failure keeps what it read.
    EXPECT_STREQ(tampon, "chat");
    // The incomplete reply applied to one call only; the next one succeeds with the same block.
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 8, 12), 0);
    EXPECT_STREQ(tampon, "dort");
}

TEST_F(Commande, PlusDEntreesQuUnBlocNEnTientNePartPas)
{
    ArgumentsWord bloc;
    InitialiseAppelWord(bloc, kResultatAucun, nullptr, 0);
    // Fills the block exactly to its limit, which is still accepted.
    for (int i = 0; i < kMaxArgumentsWord; ++i) AjouteCourt(bloc, static_cast<int16_t>(i));
    EXPECT_EQ(AppelleWord(-32399, 0, bloc.nombre, bloc.arguments, nullptr, false), 0);
    AjouteCourt(bloc, 99);
    // The count goes one past the limit, and that is how AppelleWord knows that the block
    // overflowed.
    EXPECT_EQ(bloc.nombre, kMaxArgumentsWord + 1);
    EXPECT_EQ(AppelleWord(-32399, 0, bloc.nombre, bloc.arguments, nullptr, false), 5000);
    // Only the full block reached the host; the overflowing one was refused before anything was
    // sent.
    EXPECT_EQ(CompteCommande(-32399), 1);
}

TEST_F(Commande, UnTableauDeChainesRevientDansSesTampons)
{
    char a[6] = "abc", b[6] = "de";
    char* chaines[2] = {a, b};
    DimensionsWord dimensions;
    ArgumentsWord bloc;
    InitialiseAppelWord(bloc, kResultatAucun, nullptr, 0);
    // Two dimensions, 1 by 2, make two strings. One element size serves for both, so the buffers
    // must be equally long.
    AjouteTableauChaines(bloc, CreeDimensionsWord(dimensions, 2, 1, 2), chaines, sizeof a);
    // The fake gives the entries back as they went: six bytes each.
    EXPECT_EQ(AppelleWord(665, 0, bloc.nombre, bloc.arguments, nullptr, true), 0);
    // The reply is written into the caller's own buffers, which must therefore stay valid until
    // the call returns.
    EXPECT_STREQ(a, "abc");
    EXPECT_STREQ(b, "de");
    EXPECT_EQ(bloc.arguments[0].longueur, 6);
}

TEST(CommandeSansHote, LesDimensions)
{
    DimensionsWord d;
    // A count of 0 or below gives no array and leaves the holder empty.
    EXPECT_EQ(CreeDimensionsWord(d, 0), nullptr);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(CreeDimensionsWord(d, -1), nullptr);
    int16_t* x = CreeDimensionsWord(d, 3, 4, 5, 6);
    ASSERT_NE(x, nullptr);
    // The array begins with the count of dimensions, so three dimensions take four numbers.
    EXPECT_EQ(std::vector<int16_t>(x, x + 4), (std::vector<int16_t>{3, 4, 5, 6}));
    // A dimension below 0, or more elements than an array may hold: the
    // call does not go.
    ArgumentsWord bloc;
    double reels[1] = {};
    AjouteTableauReels(bloc, CreeDimensionsWord(d, 1, -1), reels);
    EXPECT_EQ(AppelleWord(1, 0, bloc.nombre, bloc.arguments, nullptr, false), 5000);
    // Starts the block again, so that the entry with the negative dimension does not cause the
    // next refusal.
    InitialiseAppelWord(bloc, kResultatAucun, nullptr, 0);
    // 1000 by 1000 announces a million reals while the array has one. The refusal must come from
    // the dimensions, before any element is read.
    AjouteTableauReels(bloc, CreeDimensionsWord(d, 2, 1000, 1000), reels);
    EXPECT_EQ(AppelleWord(1, 0, bloc.nombre, bloc.arguments, nullptr, false), 5000);
}

}  // namespace
