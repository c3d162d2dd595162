// The definitions reader's tree on marked text: parsing into blocks, senses
// and mentions, the filter of mentions that only repeat the word, and the
// final marked text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/ArbreDef.h"
#include "engine/lexicon/BlocDef.h"
#include "engine/lexicon/FormeMention.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/MentionDef.h"
#include "engine/lexicon/SensDef.h"
#include "tests/engine/lexicon/MotDefinitionsFactice.h"
#include "tests/engine/lexicon/TexteMarqueEssai.h"

namespace {

using essai_definitions::F;
using essai_definitions::M;
using essai_definitions::MarquesEntieres;
using essai_definitions::N;

// A label group, an indicator group, a quoted block.
std::string Marques(std::initializer_list<uint8_t> indices)
{
    // The labels sit between mark 4 and mark 5, each as '[' followed by one raw byte holding its
    // index. Marques({87}) gives mark 4, '[', byte 87, mark 5, and a tree built from it holds 87
    // in mesMarques.
    std::string s = M(0x04);
    for (uint8_t i : indices) s += std::string{'[', static_cast<char>(i)};
    return s + M(0x05);
}
std::string Groupe(const std::string& texte)
{
    // Marks 2 and 3 enclose the group text, which the tree gives back without them in monGroupe.
    return M(0x02) + texte + M(0x03);
}
std::string Bloc(const std::string& texte)
{
    // Opening and closing are the same mark, so a text missing one of the two shifts the role of
    // the block marks after it.
    return M(0x14) + texte + M(0x14);
}

// Number of the word being defined. A mention that carries it counts as a repetition whatever its
// spelling, which is how "chaton" gets removed in the tests below.
constexpr int32_t kNoChat = 500;

// monNoLexie is set from inside a derived class, which spares the tests a full lexeme when the
// filter needs its number.
class LexieEssai : public Lexie {
public:
    explicit LexieEssai(int32_t no) { monNoLexie = no; }
};

// The reader with the state of a decoding set by hand, so that the tree
// stages run on marked text.
class HacheDefEssai : public HacheDef {
public:
    // The heap is emptied first, so a tree built before this call must not be used after it. The
    // reader keeps pointers to the lexeme and the word: both must outlive the calls that follow. A
    // null mot or lexie is accepted and leaves the filter with the forms alone. The removal
    // counter restarts at zero.
    void Decris(Lexie* lexie, MotDefinitionsFactice* mot, const char* forme, std::vector<std::string> formes,
                std::vector<int32_t> entrees = {})
    {
        monTas.Vide();
        maLexie = lexie;
        monMot = mot != nullptr ? mot->EnMot() : nullptr;
        maForme = forme;
        mesFormes = std::move(formes);
        mesNosEntrees = std::move(entrees);
        monNbRetires = 0;
    }
    // The pointer starts null, so a text that yields no tree, such as the empty one, comes back as
    // null and not as an indeterminate value.
    ArbreDef* Construis(const std::string& texte)
    {
        ArbreDef* arbre = nullptr;
        ConstruisArbre(texte.data(), static_cast<int>(texte.size()), &arbre);
        return arbre;
    }
    // Points the output cursor at the reader's first buffer and lets RendsArbre advance it,
    // stopping at limite bytes. The string is built from the distance covered, because a number
    // mark such as N(0) holds zero bytes that would end a C string early. Both pointers go back to
    // null so that no later stage writes through them.
    std::string Rends(ArbreDef* arbre, int limite = kLongueurMaxPartie)
    {
        char* sortie = DonneTampon1();
        monCurseur = sortie;
        monFinSortie = sortie + limite;
        RendsArbre(arbre);
        std::string rendu(sortie, static_cast<size_t>(monCurseur - sortie));
        monCurseur = monFinSortie = nullptr;
        return rendu;
    }
    // The three stages in their required order: the filter works on the built tree, and the
    // renderer writes what the filter left. Tests that need the tree between two stages call them
    // one by one.
    std::string Traite(const std::string& texte)
    {
        ArbreDef* arbre = Construis(texte);
        EpureArbre(arbre);
        return Rends(arbre);
    }
    // Asks the filter about one form without building a tree. The form points straight into texte,
    // so it is valid only during this call; the const_cast is there because FormeMention takes a
    // mutable pointer. A numero of 0 stands for a form without a number.
    bool Repete(const std::string& texte, int32_t numero = 0)
    {
        FormeMention forme(const_cast<char*>(texte.c_str()), static_cast<int32_t>(texte.size()), numero);
        return EstRepetition(&forme);
    }
};

// Indices here start at 0 while DonneNieme counts from 1, hence the + 1. The list's "no value"
// result becomes null. The cast is unchecked: the caller must name the type the list really holds,
// for example BlocDef for mesBlocs and SensDef for mesSens.
template <typename T>
T* Nieme(Liste* liste, int i)
{
    void* valeur = liste->DonneNieme(i + 1);
    return EstSansValeur(valeur) ? nullptr : static_cast<T*>(valeur);
}

// The length is used rather than a terminator, since a form is described by a pointer and a byte
// count.
std::string Texte(const FormeMention* f)
{
    return std::string(f->monTexte, static_cast<size_t>(f->maLongueur));
}

// The article of "chat" as the translator writes it: a presentation block,
// the entry's label, two senses (the second protected), sub-senses, and a
// block of phrases.
std::string ArticleChat()
{
    // The first block holds the letter 'a', then the codes "pd" between the Mac Roman guillemets
    // 0xC7 and 0xC8. Among the mentions are "chat", the inflected forms "chatte/chats" and two
    // "chaton" with the word's own number, so that the filter has something to remove in the
    // senses and something to spare in the protected one.
    return M(0x14) + "a" + M('\xC7') + "pd" + M('\xC8') +                                           //
           "*" + Marques({87}) +                                                                    //
           M('1') + Groupe("Petit félin domestique"_mr) + "matou" + N(120) + ", chat, minet" + F +  //
           M('2') + "chatte/chats" + F +                                                            //
           M('2') + Marques({107}) + "greffier, chaton" + N(kNoChat) + F +                          //
           M('1') + Groupe("Sexe et âge"_mr) + "chatte, chaton" + N(kNoChat) + F +                  //
           Bloc("c1Locutions") + M('1') + "chat perché"_mr + ", chat de" + F;
}

class ArbreDefTest : public ::testing::Test {
protected:
    ArbreDefTest() : lexie(kNoChat)
    {
        // The word shares its number with the lexeme. In each pair of flechies the first value
        // separates "chat" from "chatte" and the second "chat" from "chats"; the repetition tests
        // rely on these four forms.
        chat.noLexie = kNoChat;
        chat.nomOuAdjectifVariable = true;
        chat.genreLexie = 21;
        chat.lemme = "chat";
        chat.texteEcrit = "chat";
        chat.flechies = {{{1, 1}, "chat"}, {{2, 1}, "chatte"}, {{1, 2}, "chats"}, {{2, 2}, "chattes"}};
        lecteur.Decris(&lexie, &chat, "chat", {"chat"});
    }

    // Members are destroyed in reverse order, so the reader, declared last, goes before the lexeme
    // and the word it points to, and the services go last.
    ServicesMotsDefinitionsFactices services;
    LexieEssai lexie;
    MotDefinitionsFactice chat;
    HacheDefEssai lecteur;
};

TEST_F(ArbreDefTest, ArticleEnBlocsSensEtMentions)
{
    ArbreDef* arbre = lecteur.Construis(ArticleChat());
    ASSERT_NE(arbre, nullptr);
    // Only the codes between the guillemets are kept, without the letter 'a' that identifies the
    // block.
    EXPECT_EQ(std::string(arbre->mesCodesPresentation), "pd");
    ASSERT_EQ(arbre->monNbMarques, 1);
    EXPECT_EQ(arbre->mesMarques[0], 87);
    EXPECT_FALSE(arbre->monDrapeau);
    // The presentation block is not counted: the senses written before "Locutions" form one block,
    // the phrases the other.
    ASSERT_EQ(arbre->mesBlocs->Grandeur, 2);

    BlocDef* premier = Nieme<BlocDef>(arbre->mesBlocs, 0);
    // Senses met before a titled block go into a block without text, hence the null pointer.
    EXPECT_EQ(premier->monTexte, nullptr);
    ASSERT_EQ(premier->mesSens->Grandeur, 2);
    SensDef* sens = Nieme<SensDef>(premier->mesSens, 0);
    EXPECT_EQ(sens->monNiveau, '1');
    EXPECT_EQ(std::string(sens->monGroupe), "Petit félin domestique"_mr);
    // "chat" is still among the three: building removes no repetition, that is the work of
    // EpureArbre.
    ASSERT_EQ(sens->mesMentions->Grandeur, 3);
    MentionDef* matou = Nieme<MentionDef>(sens->mesMentions, 0);
    ASSERT_EQ(matou->DonneNbFormes(), 1);
    EXPECT_EQ(Texte(matou->DonneForme(0)), "matou");
    EXPECT_EQ(matou->DonneForme(0)->monNumero, 120);
    EXPECT_EQ(matou->monTerminateur, ',');
    EXPECT_EQ(Texte(Nieme<MentionDef>(sens->mesMentions, 1)->DonneForme(0)), "chat");
    EXPECT_EQ(Nieme<MentionDef>(sens->mesMentions, 2)->monTerminateur, 'F');

    ASSERT_EQ(sens->mesSousSens->Grandeur, 2);
    SensDef* chatte = Nieme<SensDef>(sens->mesSousSens, 0);
    EXPECT_EQ(chatte->monNiveau, '2');
    MentionDef* formes = Nieme<MentionDef>(chatte->mesMentions, 0);
    // A slash separates forms of one mention, where a comma would start a new mention.
    ASSERT_EQ(formes->DonneNbFormes(), 2);
    EXPECT_EQ(Texte(formes->DonneForme(1)), "chats");
    SensDef* greffier = Nieme<SensDef>(sens->mesSousSens, 1);
    ASSERT_EQ(greffier->monNbMarques, 1);
    EXPECT_EQ(greffier->mesMarques[0], 107);
    EXPECT_EQ(Nieme<MentionDef>(greffier->mesMentions, 1)->DonneForme(0)->monNumero, kNoChat);

    BlocDef* locutions = Nieme<BlocDef>(arbre->mesBlocs, 1);
    // The title keeps its two-character prefix "c1" in the tree; the renderer leaves it out and
    // writes "(Locutions)".
    EXPECT_EQ(std::string(locutions->monTexte, static_cast<size_t>(locutions->maLongueur)), "c1Locutions");
    ASSERT_EQ(locutions->mesSens->Grandeur, 1);
    EXPECT_EQ(Nieme<SensDef>(locutions->mesSens, 0)->mesMentions->Grandeur, 2);
}

TEST_F(ArbreDefTest, ArticleFiltreEtRendu)
{
    // Labels come before the presentation, although the text had them after it. In the first sense
    // "chat" goes; the sub-sense "chatte/chats" loses both forms and vanishes with its number;
    // "greffier" loses "chaton" and takes over the final point. "Sexe et âge" keeps both mentions,
    // with 500 still on "chaton". In the phrases "chat de" is dropped as the word plus a
    // preposition. A mention without a number is written with N(0).
    const std::string attendu = M(0x04) + "\vC5[ZOOLOGIE] \vc" + M(0x05) + "\vB(le chat, masc.)\vb" +  //
                                M('1') + M(0x02) + '\x1E' + "Petit félin domestique"_mr + M(0x03) + M('-') + "matou" +
                                N(120) + ", " + "minet" + N(0) + "." + F +                                          //
                                M('2') + M(0x04) + "\vC4[Figuré] \vc"_mr + M(0x05) + "greffier" + N(0) + "." + F +  //
                                M('1') + M(0x02) + '\x1E' + "Sexe et âge"_mr + M(0x03) + M('-') + "chatte" + N(0) +
                                ", " + "chaton" + N(kNoChat) + "." + F +  //
                                "\vB(Locutions)\vb" + M('1') + "chat perché"_mr + N(0) + "." + F;
    EXPECT_EQ(lecteur.Traite(ArticleChat()), attendu);
}

TEST_F(ArbreDefTest, MentionsLues)
{
    // Forms, their numbers, a quotation, the dropped '*', a kept escaped
    // byte, and the mentions left without forms.
    ArbreDef* arbre = lecteur.Construis(M('1') + "  a" + N(7) + "/b*b/ c" + N(9) + ";" + "  ,d" + M('K') + "cite" +
                                        M('k') + ", " + M('I') + "x" + F);
    ASSERT_NE(arbre, nullptr);
    SensDef* sens = Nieme<SensDef>(Nieme<BlocDef>(arbre->mesBlocs, 0)->mesSens, 0);
    // The two spaces and the comma after ';' hold no form and add no mention, so "d" comes second.
    ASSERT_EQ(sens->mesMentions->Grandeur, 3);
    MentionDef* m1 = Nieme<MentionDef>(sens->mesMentions, 0);
    ASSERT_EQ(m1->DonneNbFormes(), 3);
    EXPECT_EQ(Texte(m1->DonneForme(0)), "a");
    EXPECT_EQ(m1->DonneForme(0)->monNumero, 7);
    EXPECT_EQ(Texte(m1->DonneForme(1)), "bb");
    // A number belongs to the form just before it: 7 goes to "a", 9 to "c", and "bb" between them
    // stays at 0.
    EXPECT_EQ(m1->DonneForme(1)->monNumero, 0);
    EXPECT_EQ(Texte(m1->DonneForme(2)), "c");
    EXPECT_EQ(m1->DonneForme(2)->monNumero, 9);
    EXPECT_EQ(m1->monTerminateur, ';');
    // The length read counts source bytes, not kept ones: two spaces, "a", a six-byte number mark,
    // "/b*b/", " c", another number mark and ';', 23 in all. It includes the dropped '*', the
    // separators and the terminator.
    EXPECT_EQ(m1->maLongueurLue, 2 + 1 + 6 + 5 + 2 + 6 + 1);
    MentionDef* m2 = Nieme<MentionDef>(sens->mesMentions, 1);
    ASSERT_EQ(m2->DonneNbFormes(), 1);
    EXPECT_EQ(Texte(m2->DonneForme(0)), "d");
    EXPECT_EQ(std::string(m2->maCitation), "cite");
    MentionDef* m3 = Nieme<MentionDef>(sens->mesMentions, 2);
    EXPECT_EQ(Texte(m3->DonneForme(0)), "Ix");
    EXPECT_EQ(m3->monTerminateur, 'F');
}

TEST_F(ArbreDefTest, NiveauxEtParagraphes)
{
    // Levels run 1, 2, 3, 2, 1, 3. The second level 2 has to climb back out of "trois" to become a
    // sibling of "deux", and "cinq" has to climb back to the top.
    const std::string texte = M('1') + M(0x06) + "un" + F + M('2') + M(0x07) + "deux" + F + M('3') + "trois" + F +
                              M('2') + "quatre" + F + M('1') + "cinq" + F + M('3') + "perdu" + F;
    ArbreDef* arbre = lecteur.Construis(texte);
    ASSERT_NE(arbre, nullptr);
    Liste* sens = Nieme<BlocDef>(arbre->mesBlocs, 0)->mesSens;
    ASSERT_EQ(sens->Grandeur, 2);
    SensDef* un = Nieme<SensDef>(sens, 0);
    // The byte of the paragraph mark itself is stored, 6 here and 7 for "deux", next to the level
    // and not in its place.
    EXPECT_EQ(un->monParagraphe, 6);
    ASSERT_EQ(un->mesSousSens->Grandeur, 2);
    SensDef* deux = Nieme<SensDef>(un->mesSousSens, 0);
    EXPECT_EQ(deux->monParagraphe, 7);
    ASSERT_EQ(deux->mesSousSens->Grandeur, 1);
    EXPECT_EQ(Nieme<SensDef>(deux->mesSousSens, 0)->monNiveau, '3');
    // A level-3 sense directly under a level-1 sense is read as its
    // sub-sense; one without a parent is skipped.
    SensDef* cinq = Nieme<SensDef>(sens, 1);
    ASSERT_TRUE(cinq->ASousSens());
    EXPECT_EQ(Nieme<SensDef>(cinq->mesSousSens, 0)->monNiveau, '3');
}

TEST_F(ArbreDefTest, MentionDuMemeNumeroRetireeEtFinReportee)
{
    // The removed mention ended the list: the kept one before it does.
    EXPECT_EQ(lecteur.Traite(M('1') + "matou, chaton" + N(kNoChat) + F), M('1') + "matou" + N(0) + "." + F);
    // A removed mention ended by ';' after one ended by ',': ';'.
    EXPECT_EQ(lecteur.Traite(M('1') + "matou, chaton" + N(kNoChat) + "; minet" + F),
              M('1') + "matou" + N(0) + "; minet" + N(0) + "." + F);
    // The word itself in every sense of the list: the sense is left empty.
    EXPECT_EQ(lecteur.Traite(M('1') + "chat" + F + M('1') + "minou!" + F), M('1') + "minou!" + N(0) + F);
}

TEST_F(ArbreDefTest, SexeEtAgeGardeSesMentions)
{
    const std::string protege = M('1') + Groupe("Sexe et âge"_mr) + "chat, chatte" + F;
    EXPECT_EQ(lecteur.Traite(protege), M('1') + M(0x02) + '\x1E' + "Sexe et âge"_mr + M(0x03) + M('-') + "chat" + N(0) +
                                           ", chatte" + N(0) + "." + F);
    // Any other group text does not protect them.
    EXPECT_EQ(lecteur.Traite(M('1') + Groupe("Sexe"_mr) + "chat, chatte" + F), "");
}

TEST_F(ArbreDefTest, SousSensVidesRetires)
{
    // A level-2 sub-sense left empty disappears; the level-1 sense stays
    // in the tree (the renderer leaves it out when it is empty).
    ArbreDef* arbre = lecteur.Construis(M('1') + "chat" + F + M('2') + "chats" + F + M('2') + "matou" + F);
    lecteur.EpureArbre(arbre);
    SensDef* un = Nieme<SensDef>(Nieme<BlocDef>(arbre->mesBlocs, 0)->mesSens, 0);
    EXPECT_FALSE(un->AMentions());
    ASSERT_EQ(un->mesSousSens->Grandeur, 1);
    EXPECT_EQ(Texte(Nieme<MentionDef>(Nieme<SensDef>(un->mesSousSens, 0)->mesMentions, 0)->DonneForme(0)), "matou");
    // The level-1 sense has no mention left but still has a sub-sense, so its number and end mark
    // are written to keep "matou" under it.
    EXPECT_EQ(lecteur.Rends(arbre), M('1') + F + M('2') + "matou" + N(0) + "." + F);
}

TEST_F(ArbreDefTest, AffixesRetiresEtComptes)
{
    // A leading or trailing hyphen marks an affix, and parentheses do not hide it: "(-ette)" and
    // "-on)" go as "-eur" and "ch-" do. "chaterie" stays, since merely beginning like the word is
    // not a repetition.
    EXPECT_EQ(lecteur.Traite(M('1') + "-eur, chaterie, (-ette), ch-, -on)" + F), M('1') + "chaterie" + N(0) + "." + F);
    EXPECT_EQ(lecteur.DonneNbAffixesRetires(), 4);
}

TEST_F(ArbreDefTest, RepetitionsDuMot)
{
    // With number 0 the spelling decides: case is ignored, an article may come before, and a
    // preposition may follow. A number other than 0 takes precedence: "matou" with 500 is a
    // repetition, while "chatte" with 12 is not, though its spelling alone would match. An empty
    // form is not one.
    struct Cas {
        std::string forme;
        int32_t numero;
        bool repete;
    } cas[] = {
        {"chat", 0, true},
        {"CHAT", 0, true},
        {"chats", 0, true},
        {"chattes", 0, true},
        {"les chats", 0, true},
        {"une chatte", 0, true},
        {"des chattes", 0, true},
        {"le chat", 0, true},
        {"la chatte", 0, true},
        {"un chat", 0, true},
        {"chat de", 0, true},
        {"chat sous", 0, true},
        {"chat "_mr
         "à"_mr,
         0, true},
        {"chat par-dessus", 0, false},
        {"matou", 0, false},
        {"matou", kNoChat, true},
        {"matou", 777, true},
        {"chatte", 12, false},
        {"", 0, false},
    };
    // Replaces the fixture's setting to add 777 as an entry number; mentions carrying it are then
    // treated like those carrying the lexeme's own number.
    lecteur.Decris(&lexie, &chat, "chat", {"chat"}, {777});
    for (const Cas& c : cas) EXPECT_EQ(lecteur.Repete(c.forme, c.numero), c.repete) << c.forme;
}

TEST_F(ArbreDefTest, RepetitionsSelonLeMot)
{
    // Elision before a singular form.
    MotDefinitionsFactice arbre;
    arbre.nomOuAdjectifVariable = true;
    // For an elidable word the singular takes "l" with either apostrophe, typographic or plain,
    // and the full article "le" is refused.
    arbre.elidable = true;
    arbre.flechies = {{{1, 1}, "arbre"}, {{1, 2}, "arbres"}};
    lecteur.Decris(nullptr, &arbre, "arbre", {"arbre"});
    EXPECT_TRUE(lecteur.Repete("l’arbre"_mr));
    EXPECT_TRUE(lecteur.Repete("l'arbre"));
    EXPECT_FALSE(lecteur.Repete("le arbre"));

    // A verb: its past participles; no preposition after a verb.
    MotDefinitionsFactice manger;
    manger.verbe = manger.verbeAParticipes = true;
    manger.classeMorpho = 6;
    manger.verbales = {{44, "mangé"_mr}, {47, "mangées"_mr}};
    lecteur.Decris(nullptr, &manger, "manger", {"manger"});
    EXPECT_TRUE(lecteur.Repete("mangées"_mr));
    EXPECT_FALSE(lecteur.Repete("manger de"));
    // The reader consults the word at each question, so changing it after Decris takes effect at
    // once: the participle accepted two lines above is now refused.
    manger.invariableParTrait = true;
    EXPECT_FALSE(lecteur.Repete("mangées"_mr));

    // The word as written ends with a point: the form without it.
    MotDefinitionsFactice abrege;
    // Just one final point may be missing: "etc." accepts "Etc", in any case, but "etc.." is a
    // different text. The match comes from the written text, as the lemma here is "et cetera".
    abrege.texteEcrit = "etc.";
    abrege.classeMorpho = 6;
    lecteur.Decris(nullptr, &abrege, "et cetera", {"et cetera"});
    EXPECT_TRUE(lecteur.Repete("Etc"));
    EXPECT_FALSE(lecteur.Repete("etc.."));

    // Without a word: the forms and the prepositions only.
    lecteur.Decris(nullptr, nullptr, "chat", {"chat"});
    EXPECT_TRUE(lecteur.Repete("chat pour"));
    // The inflected forms come from the word, so without one the plural is no longer recognised.
    EXPECT_FALSE(lecteur.Repete("chats"));
}

TEST_F(ArbreDefTest, SensRendus)
{
    // Each case runs the whole chain on the fixture's word. A paragraph mark replaces the level
    // number; under a level 2 with a paragraph, level 3 is written as 2. Labels that follow a
    // group join its text as "(emploi familier et figuré)", while labels alone are written in
    // brackets. Group text is preceded by 0x1E at level 1 and 0x1F at level 2, and the '-' mark
    // appears only when mentions follow.
    struct Cas {
        const char* nom;
        std::string texte;
        std::string attendu;
    } cas[] = {
        {"paragraphe au lieu du numéro", M('1') + M(0x07) + "a" + F, M(0x07) + "a" + N(0) + "." + F},
        {"premier sens sans contenu devant des paragraphes", M('1') + F + M('2') + M(0x06) + "a" + F + M('2') + "b" + F,
         M(0x06) + "a" + N(0) + "." + F + "b" + N(0) + "." + F},
        {"sous-sens décalés sous un niveau 2 à paragraphe",
         M('1') + "a" + F + M('2') + M(0x06) + "b" + F + M('3') + "c" + F,
         M('1') + "a" + N(0) + "." + F + M(0x06) + "b" + N(0) + "." + F + M('2') + "c" + N(0) + "." + F},
        {"groupe et marques en emploi",
         M('1') + "x" + F + M('2') + Groupe("Absolument") + Marques({106, 107}) + "a" + F,
         M('1') + "x" + N(0) + "." + F + M('2') + M(0x02) + '\x1F' + "Absolument" + "(emploi familier et figuré)"_mr +
             M(0x03) + M('-') + "a" + N(0) + "." + F},
        {"groupe sans mention", M('1') + Groupe("Rare") + F + M('2') + "a" + F,
         M('1') + M(0x02) + '\x1E' + "Rare" + M(0x03) + F + M('2') + "a" + N(0) + "." + F},
        {"citation et point final gardé", M('1') + "a" + M('K') + "dit-il." + M('k') + ", Oh." + F,
         M('1') + "a" + N(0) + "\vKdit-il.\vk, " + "Oh." + N(0) + F},
        {"marques en liste: ou et marque vide", M('1') + Marques({106, 150, 149}) + "a" + F,
         M('1') + M(0x04) + "\vC4[Familier] \vcou \vC[] \vc" + M(0x05) + "a" + N(0) + "." + F},
        {"bloc b: présentation du mot", Bloc("b1pg") + M('1') + "a" + F,
         "\vB(les chats, plur.)\vb" + M('1') + "a" + N(0) + "." + F},
    };
    for (const Cas& c : cas) EXPECT_EQ(lecteur.Traite(c.texte), c.attendu) << c.nom;
}

TEST_F(ArbreDefTest, TextesAbimesSansDebordement)
{
    // Marks cut at the end of the text: a group, labels, a block, a
    // quotation, a number, a lone escape byte.
    const std::string textes[] = {
        M('1') + M(0x02) + "groupe sans fin",
        M('1') + M(0x04) + "[j[",
        M(0x14) + "b1pd",
        M('1') + "a" + M('K') + "citation",
        M('1') + "a" + std::string{'\v', 'N', 0, 1},
        M('1') + "a\v",
        M(0x14) + "z" + M('\xC7') + "rien",
        M(0x14) + "a",
        "*" + M(0x04) + "[",
        std::string(1, '\v'),
    };
    // The rendered text is not compared: what counts is that each cut text still gives a tree and
    // passes through all three stages.
    for (const std::string& t : textes) {
        ArbreDef* arbre = lecteur.Construis(t);
        ASSERT_NE(arbre, nullptr);
        lecteur.EpureArbre(arbre);
        lecteur.Rends(arbre);
    }
    EXPECT_EQ(lecteur.Construis(""), nullptr);

    // A presentation block without « leaves the senses after it.
    ArbreDef* arbre = lecteur.Construis(M(0x14) + "z sans guillemets" + M('1') + "a" + F);
    ASSERT_NE(arbre, nullptr);
    EXPECT_EQ(arbre->mesCodesPresentation, nullptr);
    // No presentation is written, since the tree has no codes, but the sense is complete.
    EXPECT_EQ(lecteur.Rends(arbre), M('1') + "a" + N(0) + "." + F);
    // The 'z' block is skipped, the 'a' block gives the codes.
    arbre = lecteur.Construis(M(0x14) + "z" + M('\xC7') + "ab" + M('\xC8') + M(0x14) + "a" + M('\xC7') + "g" +
                              M('\xC8') + M('1') + "a" + F);
    ASSERT_NE(arbre, nullptr);
    EXPECT_EQ(std::string(arbre->mesCodesPresentation), "g");
    // Compared with the other expected texts, "pg" gives "(les chats, plur.)" and "g" alone gives
    // the same without the article, so 'p' asks for the article.
    EXPECT_EQ(lecteur.Rends(arbre), "\vB(chats, plur.)\vb" + M('1') + "a" + N(0) + "." + F);
}

TEST_F(ArbreDefTest, RenduCoupeASonTampon)
{
    // About 40,000 bytes of mentions: the rendering stops at the limit.
    std::string texte = M('1');
    // Once rendered, each of these mentions takes 14 bytes: six letters, a six-byte number mark
    // and ", ".
    for (int i = 0; i < 4000; ++i) texte += "abcdef, ";
    texte += "fin" + F;
    ArbreDef* arbre = lecteur.Construis(texte);
    lecteur.EpureArbre(arbre);
    const std::string rendu = lecteur.Rends(arbre);
    EXPECT_LE(rendu.size(), static_cast<size_t>(HacheDef::kLongueurMaxPartie));
    // A mark is written whole or not at all. With 5 bytes left a six-byte number mark does not
    // fit, so the output may stop up to 5 bytes short of the limit, but not 6.
    EXPECT_GT(rendu.size(), static_cast<size_t>(HacheDef::kLongueurMaxPartie - 6));
    EXPECT_TRUE(MarquesEntieres(rendu));
    EXPECT_EQ(rendu.substr(0, 10), M('1') + "abcdef" + "\vN");
    // Plain text, unlike a mark, may be cut anywhere: the two bytes of the level mark leave room
    // for "abc" in a limit of 5.
    EXPECT_EQ(lecteur.Rends(arbre, 5), M('1') + "abc");
}

}  // namespace
