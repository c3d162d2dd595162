// The dictionary query interface on the compiled lexicon: the typed word,
// the readings of a form, the record of a lexeme, the frequency.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

std::string Utf8(const char* macRoman)
{
    return UniChaine(macRoman, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

void Libere(InterfaceAnalex::ListeMotsResultat& l)
{
    for (MotResultat* r : l) delete r;
    l.clear();
}

class InterfaceAnalexReel : public lexique_reel::EssaiInterface {
protected:
    std::unique_ptr<MotResultat> Cherche(const char* texte, bool retrait, std::string* reste = nullptr)
    {
        UniChaine t = U(texte);
        std::unique_ptr<MotResultat> r(monInterface.ChercheMotResultat(t, retrait));
        if (reste != nullptr) *reste = Utf8(t);
        return r;
    }
};

TEST_F(InterfaceAnalexReel, EmptyAndUnusableTextsGiveAClearedRecord)
{
    for (const char* texte : {"", "   ", "\x07", "\xe4\xb8\xad"}) {
        auto r = Cherche(texte, true);
        ASSERT_NE(r, nullptr) << texte;
        EXPECT_EQ(r->noMot, 0) << texte;
        EXPECT_STREQ(r->mot, "") << texte;
        EXPECT_EQ(r->leMot, nullptr) << texte;
    }
}

// A capitalised word the lexicon holds as a proper noun is looked up as
// that proper noun, its record keeping its capital; typed in lower case,
// the common noun.
TEST_F(InterfaceAnalexReel, CapitalisedWordIsItsProperNoun)
{
    for (const char* texte : {"Paris", "Maroc"}) {
        auto r = Cherche(texte, true);
        ASSERT_NE(r, nullptr) << texte;
        ASSERT_NE(r->leMot, nullptr) << texte;
        EXPECT_EQ(r->noCateg, 68) << texte;
        EXPECT_STREQ(r->mot, texte);
        EXPECT_STREQ(r->fCanon, texte);
    }
    auto paris = Cherche("paris", true);
    ASSERT_NE(paris->leMot, nullptr);
    EXPECT_EQ(paris->noCateg, 45);
    EXPECT_STREQ(paris->fCanon, "pari");
    // The record of the proper noun's lexeme reads again as that lexeme.
    auto r = Cherche("Paris", true);
    std::unique_ptr<MotResultat> lexie(monInterface.CreeMotResultat(r->noMot, 0, nullptr, 4));
    ASSERT_NE(lexie, nullptr);
    EXPECT_EQ(lexie->noMot, r->noMot);
    EXPECT_STREQ(lexie->mot, "Paris");
}

TEST_F(InterfaceAnalexReel, LongTypedTextsAreCutAtTheLastSpace)
{
    std::string t(150, 'a');
    t[40] = ' ';
    UniChaine u = U(t.c_str());
    InterfaceAnalex::NormaliseMotTape(u);
    EXPECT_EQ(u.Longueur(), 40);
    // No space among the first 100 characters: nothing left to look up.
    std::string sansEspace(150, 'b');
    sansEspace[120] = ' ';
    u = U(sansEspace.c_str());
    InterfaceAnalex::NormaliseMotTape(u);
    EXPECT_TRUE(u.EstVide());
    auto r = Cherche(sansEspace.c_str(), false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->noMot, 0);
    EXPECT_STREQ(r->mot, "");
    // A space at index 0 only does not count; 99 characters stay whole.
    std::string devant = " " + std::string(120, 'c');
    u = U(devant.c_str());
    u.EnleveDebut(0);
    InterfaceAnalex::NormaliseMotTape(u);  // the blank at the front goes first
    EXPECT_TRUE(u.EstVide());
    u = U(std::string(99, 'd').c_str());
    InterfaceAnalex::NormaliseMotTape(u);
    EXPECT_EQ(u.Longueur(), 99);
}

TEST_F(InterfaceAnalexReel, TypedTextIsCleanedAndCharactersOutsideMacRomanMarked)
{
    UniChaine u = U("  grand \t chat  ");
    InterfaceAnalex::NormaliseMotTape(u);
    EXPECT_EQ(Utf8(u), "grand chat");
    u = U("a\xe4\xb8\xad");  // no Mac Roman byte for this one
    InterfaceAnalex::NormaliseMotTape(u);
    ASSERT_EQ(u.Longueur(), 2);
    EXPECT_EQ(u[1], 7);
    u = U("\xed\xa0\x80");  // not UTF-8: whatever it decodes to, no read past
    InterfaceAnalex::NormaliseMotTape(u);
    EXPECT_LE(u.Longueur(), 3);
}

TEST_F(InterfaceAnalexReel, AnUnknownWordIsItsOwnRecord)
{
    int sautes = 7, conjugable = 7;
    auto l = monInterface.DonneListeFormes(U("zibroulette"), &sautes, &conjugable, false, false);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->masqueFormat, 0x4u);
    EXPECT_STREQ(l[0]->mot, "zibroulette");
    EXPECT_STREQ(l[0]->fCanon, "zibroulette");
    EXPECT_STREQ(l[0]->categorieMot, "?");
    EXPECT_STREQ(l[0]->categorieMotPourTri, "?");
    EXPECT_EQ(l[0]->noMot, 0);
    EXPECT_EQ(sautes, 0);
    EXPECT_EQ(conjugable, 0);
    Libere(l);
}

TEST_F(InterfaceAnalexReel, OnePlainReadingSetsBothCountersToMinusOne)
{
    int sautes = 7, conjugable = 7;
    auto l = monInterface.DonneListeFormes(U("chat"), &sautes, &conjugable, false, false);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->masqueFormat, 0x100u);
    EXPECT_STREQ(l[0]->mot, "chat");
    EXPECT_EQ(l[0]->noInsertion, 0);
    EXPECT_NE(l[0]->leMot, nullptr);
    EXPECT_EQ(sautes, -1);
    EXPECT_EQ(conjugable, -1);
    Libere(l);
}

TEST_F(InterfaceAnalexReel, TheReadingsOfPorte)
{
    int sautes = 7, conjugable = 7;
    auto l = monInterface.DonneListeFormes(U("porte"), &sautes, &conjugable, true, false);
    ASSERT_GE(l.size(), 3u);
    bool nom = false, adjectif = false;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const MotResultat* r = l[i];
        EXPECT_NE(r->noMot, 0) << r->mot;
        EXPECT_EQ(r->noInsertion, static_cast<int>(i)) << r->mot;
        const std::string abrege = r->categorieMotPourTri;
        nom |= abrege.rfind("n.", 0) == 0 && std::string(r->fCanon) == "porte";
        adjectif |= abrege.rfind("adj.", 0) == 0;
    }
    EXPECT_TRUE(nom);
    EXPECT_TRUE(adjectif);
    EXPECT_EQ(sautes, 0);
    ASSERT_GE(conjugable, 0);
    ASSERT_LT(static_cast<std::size_t>(conjugable), l.size());
    EXPECT_TRUE(l[static_cast<std::size_t>(conjugable)]->leMot->EstVerbe());
    EXPECT_STREQ(l[static_cast<std::size_t>(conjugable)]->fCanon, "porter");
    for (std::size_t i = 0; i < static_cast<std::size_t>(conjugable); ++i) EXPECT_FALSE(l[i]->leMot->EstVerbe());
    Libere(l);
}

TEST_F(InterfaceAnalexReel, ATypedWordGivesItsLexeme)
{
    auto r = Cherche("Chat", true);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->noMot, 0);
    EXPECT_STREQ(r->fCanon, "chat");
    EXPECT_EQ(r->noCateg, 45);
    EXPECT_EQ(Utf8(r->categorieMot), Utf8(::DonneEtiquetteCategorie(45, 2)));
    EXPECT_NE(r->leMot, nullptr);
    auto petit = Cherche("chat", true);
    EXPECT_EQ(petit->noMot, r->noMot);
}

TEST_F(InterfaceAnalexReel, LeadingWordsAreStrippedOnlyWhenAsked)
{
    std::string reste;
    auto chat = Cherche("chat", false);
    auto r = Cherche("grand chat", true, &reste);
    EXPECT_EQ(reste, "chat");
    EXPECT_EQ(r->noMot, chat->noMot);
    EXPECT_STREQ(r->fCanon, "chat");
    r = Cherche("grand chat", false, &reste);
    EXPECT_EQ(reste, "grand chat");
    EXPECT_EQ(r->noMot, 0);
    // Nothing known in any word: a cleared record, the text used up.
    r = Cherche("zibroulette zabrouli", true, &reste);
    EXPECT_EQ(r->noMot, 0);
    EXPECT_EQ(reste, "");
}

TEST_F(InterfaceAnalexReel, ARecordOfAnotherInstanceIsRefilled)
{
    auto r = Cherche("maison", false);
    ASSERT_NE(r->leMot, nullptr);
    const int noMot = r->noMot;
    MotResultat copie = *r;
    {
        InterfaceAnalex autre;
        ASSERT_NE(autre.DonneAnalex(), nullptr);
        EXPECT_EQ(autre.ValideMotResultat(copie), noMot);
        EXPECT_NE(copie.leMot, r->leMot);
        EXPECT_NE(copie.leMot, nullptr);
        EXPECT_STREQ(copie.fCanon, "maison");
    }
    // A record of an unknown word stays one.
    MotResultat inconnu;
    std::strcpy(inconnu.mot, "zibroulette");
    inconnu.masqueFormat = 0x4;
    EXPECT_EQ(monInterface.ValideMotResultat(inconnu), 0);
    EXPECT_EQ(inconnu.leMot, nullptr);
}

// A record kept across a later lookup (which empties the pool its reading
// lay in) is refilled, its old reading never followed.
TEST_F(InterfaceAnalexReel, ARecordKeptAcrossALookupIsRefilled)
{
    auto l = monInterface.DonneListeFormes(U("maison"), nullptr, nullptr, false, false);
    ASSERT_EQ(l.size(), 1u);
    MotResultat garde = *l[0];
    Libere(l);
    auto autre = monInterface.DonneListeFormes(U("porte"), nullptr, nullptr, false, false);
    EXPECT_EQ(monInterface.ValideMotResultat(garde), garde.noMot);
    ASSERT_NE(garde.leMot, nullptr);
    EXPECT_STREQ(garde.fCanon, "maison");
    for (const MotResultat* r : autre) EXPECT_NE(garde.leMot, r->leMot);
    Libere(autre);
    // A pointer that was never a reading of this instance is not followed.
    MotResultat faux = garde;
    faux.leMot = reinterpret_cast<Mot*>(&faux);
    EXPECT_EQ(monInterface.RemplisMotResultat(faux, nullptr, 4), garde.noMot);
    EXPECT_NE(faux.leMot, reinterpret_cast<Mot*>(&faux));
}

TEST_F(InterfaceAnalexReel, APastParticipleRecordTakesTheParticiple)
{
    auto manger = Cherche("manger", false);
    ASSERT_NE(manger->noMot, 0);
    MotResultat r;
    std::strcpy(r.mot, "manger");
    r.noMot = manger->noMot;
    r.noCateg = 208;
    EXPECT_EQ(monInterface.RemplisMotResultat(r, nullptr, 4), manger->noMot);
    EXPECT_EQ(Utf8(r.mot), "mangé");
    EXPECT_STREQ(r.fCanon, "manger");
    // Another category keeps the form.
    MotResultat v;
    std::strcpy(v.mot, "manger");
    v.noMot = manger->noMot;
    v.noCateg = manger->noCateg;
    monInterface.RemplisMotResultat(v, nullptr, 4);
    EXPECT_STREQ(v.mot, "manger");
}

TEST_F(InterfaceAnalexReel, RecordsOfALexemeNumber)
{
    auto chat = Cherche("chat", false);
    std::unique_ptr<MotResultat> r(monInterface.CreeMotResultat(chat->noMot, 0, nullptr, 4));
    EXPECT_STREQ(r->mot, "chat");
    EXPECT_EQ(r->noCateg, chat->noCateg);
    EXPECT_EQ(r->noMot, chat->noMot);
    std::unique_ptr<MotResultat> t(monInterface.CreeMotResultatTexte(chat->noMot, U("chat"), nullptr));
    EXPECT_EQ(t->noCateg, chat->noCateg);
    EXPECT_STREQ(t->fCanon, "chat");
    // A number the text does not have: no reading.
    std::unique_ptr<MotResultat> faux(monInterface.CreeMotResultatTexte(chat->noMot, U("zibroulette"), nullptr));
    EXPECT_EQ(faux->noMot, 0);
    EXPECT_EQ(faux->leMot, nullptr);
    std::unique_ptr<MotResultat> e(monInterface.CreeMotResultatEtiquette(U("chat"), 45));
    EXPECT_STREQ(e->categorieMot, ::DonneEtiquetteCategorie(45, 1));
    EXPECT_EQ(e->noMot, 0);
}

TEST_F(InterfaceAnalexReel, FrequencyOrdersCommonWordsFirst)
{
    auto maison = Cherche("maison", false);
    auto masure = Cherche("masure", false);
    ASSERT_NE(masure->noMot, 0);
    EXPECT_GT(monInterface.DonneFrequence(*maison), monInterface.DonneFrequence(*masure));
    EXPECT_EQ(maison->freq, monInterface.CalculeFrequence(*maison));
    MotResultat vide;
    EXPECT_EQ(monInterface.DonneFrequence(vide), -1);
    EXPECT_EQ(vide.freq, -1);
}

TEST_F(InterfaceAnalexReel, CompletingARecordOfAFormAlone)
{
    MotResultat r;
    std::strcpy(r.mot, "maison");
    monInterface.CompleteMotResultat(r);
    EXPECT_NE(r.noMot, 0);
    EXPECT_STREQ(r.fCanon, "maison");
    MotResultat inconnu;
    std::strcpy(inconnu.mot, "zibroulette");
    monInterface.CompleteMotResultat(inconnu);
    EXPECT_EQ(inconnu.noMot, 0);
}

}  // namespace

namespace {

// The readings of the lexicon's locution starts (a sub-locution: «instar»
// is only found before «de»): the text itself is listed first and counted
// among the skipped records, the reading is not a plain one, and the lookup
// of a typed word with stripping does not stop at it.
TEST_F(InterfaceAnalexReel, ALocutionStartIsNoWordOfItsOwn)
{
    int sautes = 7, conjugable = 7;
    auto l = monInterface.DonneListeFormes(U("instar"), &sautes, &conjugable, false, false);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0]->masqueFormat, 0x4u);
    EXPECT_STREQ(l[0]->mot, "instar");
    EXPECT_EQ(l[0]->leMot, nullptr);
    ASSERT_NE(l[1]->leMot, nullptr);
    EXPECT_TRUE(l[1]->leMot->EstSousLocution());
    EXPECT_EQ(l[1]->masqueFormat, 0u);
    EXPECT_EQ(l[1]->noInsertion, 0);
    EXPECT_EQ(sautes, 1);
    EXPECT_EQ(conjugable, 1);
    Libere(l);
    // Without stripping the reading is the record; with it, nothing is
    // left once its word has gone.
    auto r = Cherche("instar", false);
    EXPECT_NE(r->noMot, 0);
    ASSERT_NE(r->leMot, nullptr);
    EXPECT_TRUE(r->leMot->EstSousLocution());
    std::string reste;
    r = Cherche("instar", true, &reste);
    EXPECT_EQ(r->noMot, 0);
    EXPECT_EQ(reste, "");
    // A noun written like a locution start keeps its record first.
    r = Cherche("grâce", true, &reste);
    ASSERT_NE(r->leMot, nullptr);
    EXPECT_FALSE(r->leMot->EstSousLocution());
    EXPECT_EQ(reste, "grâce");
    // A plain word is no sub-locution.
    l = monInterface.DonneListeFormes(U("chat"), &sautes, &conjugable, false, false);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FALSE(l[0]->leMot->EstSousLocution());
    Libere(l);
}

}  // namespace
