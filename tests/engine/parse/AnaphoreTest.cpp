// The antecedent candidates: the pronoun kinds, the orderings, the texts of
// nodes, the candidates made from a node or from two coordinated referents,
// and the node a candidate answers in the sentence being analysed.

#include "engine/parse/Anaphore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/BlocTas.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexteDirect.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Whether the address lies in one of the pool's blocks.
bool DansTas(const Tas* tas, const void* p)
{
    const auto* o = static_cast<const unsigned char*>(p);
    for (BlocTas* b = tas->DonnePremierBloc(); b != nullptr; b = b->blocSuivant)
        if (o >= b->octets() && o < b->fin()) return true;
    return false;
}

// A sentence being analysed: an analyser made current with its pools.
class AnaphoreEssai : public ::testing::Test {
protected:
    AnaphoreEssai() : courant(&analyseur)
    {
        EXPECT_TRUE(analyseur.PreparePhrase(nullptr, nullptr, IterListe(nullptr), 4));
    }
    ~AnaphoreEssai() override { analyseur.TerminePhrase(); }

    // A reading whose masks the test gives, and the leaf node on it.
    SArbre* Pronom(std::uint16_t categorie, std::uint16_t nombre, std::uint16_t genre, std::uint16_t personnes)
    {
        auto* m = new (analyseur.DonneTas()) MasquesEssai<Mot>();
        m->MetsCategorie(categorie);
        m->nombre = nombre;
        m->genre = genre;
        m->personnes = personnes;
        return new (analyseur.DonneTas()) SArbre(m, analyseur.DonneTas());
    }
    // A leaf on a reading of the lexeme with the form, over [debut, fin).
    SArbre* Feuille(Tas* tas, Lexie& lexie, const char* forme, int debut, int fin)
    {
        return new (tas) SArbre(NouveauMot(*tas, lexie, forme, 0, debut, fin), tas);
    }

    Analyseur analyseur;
    Analyseur::Courant courant;
};

Anaphore* Candidat(Liste& garde, std::int32_t distance, std::int32_t score, std::uint32_t position, bool deCote = false)
{
    auto* a = new Anaphore(new Antecedent(0, 45, 1, 1, 1, 4, nullptr, "x", nullptr, nullptr, 0), true, distance);
    a->score = score;
    a->antecedent->position = position;
    if (deCote) a->Exclut();
    garde.AjouteFin(a);
    return a;
}

}  // namespace

TEST_F(AnaphoreEssai, SorteDuPronom)
{
    const struct {
        std::uint16_t categorie, nombre, genre, personnes;
        int sorte;
    } cas[] = {
        {148, 1, 1, 4, 6}, {148, 1, 2, 4, 5}, {148, 1, 3, 4, 3}, {148, 2, 1, 4, 4}, {148, 2, 3, 1, 4},
        {148, 3, 1, 4, 0}, {113, 1, 2, 4, 2}, {113, 2, 1, 4, 1}, {113, 1, 1, 2, 0}, {113, 1, 3, 4, 0},
        {108, 1, 2, 2, 8}, {108, 2, 1, 2, 7}, {108, 2, 1, 4, 0}, {45, 1, 1, 4, 0},
    };
    for (const auto& c : cas) {
        Anaphore candidat(nullptr, false, 0);
        candidat.sortePronom = 9;
        DetermineSorte(&candidat, Pronom(c.categorie, c.nombre, c.genre, c.personnes));
        EXPECT_EQ(candidat.sortePronom, c.sorte) << c.categorie << " " << c.nombre << " " << c.genre;
    }
    Anaphore candidat(nullptr, false, 0);
    candidat.sortePronom = 4;
    DetermineSorte(&candidat, nullptr);
    EXPECT_EQ(candidat.sortePronom, 0);
    DetermineSorte(nullptr, Pronom(148, 2, 1, 4));
}

TEST(OrdreDesCandidats, RangsEtDistances)
{
    Liste garde;
    const Anaphore* haut = Candidat(garde, 2, 10, 0);
    const Anaphore* bas = Candidat(garde, 0, 3, 5);
    const Anaphore* ecarteFort = Candidat(garde, 0, 20, 5, true);
    const Anaphore* ecarteFaible = Candidat(garde, 0, 8, 5, true);
    Anaphore* negatif = Candidat(garde, 0, 30, 5);
    negatif->antecedent->drapeaux |= std::uint64_t{1} << 36;
    const Anaphore* pres = Candidat(garde, 1, 4, 9);
    const Anaphore* loin = Candidat(garde, 2, 4, 9);
    const Anaphore* tardif = Candidat(garde, 2, 4, 12);
    const Anaphore* proche = Candidat(garde, 0, 4, 11);
    const Anaphore* eloigne = Candidat(garde, 0, 4, 2);
    const struct {
        const Anaphore* x;
        const Anaphore* y;
        bool avant;
    } cas[] = {
        {haut, bas, true},  // higher score first
        {bas, haut, false},
        {bas, ecarteFort, true},  // set aside last, whatever its score
        {ecarteFort, bas, false},
        {bas, negatif, true},              // a negative base score sets aside
        {ecarteFort, ecarteFaible, true},  // two set aside: by score
        {ecarteFaible, ecarteFort, false},
        {pres, loin, true},    // equal scores: nearer sentence first
        {tardif, loin, true},  // same earlier sentence: later position first
        {loin, tardif, false},
        {proche, eloigne, true},  // this sentence: nearer the pronoun (10) first
        {eloigne, proche, false},
        {proche, proche, false},
        {nullptr, bas, false},
        {bas, nullptr, false},
    };
    for (const auto& c : cas) EXPECT_EQ(PrecedeCandidat(c.x, c.y, 10), c.avant) << &c - cas;
    // By distance and position alone, the score and the setting aside do not count.
    EXPECT_TRUE(PrecedeParDistance(bas, haut, 10));
    EXPECT_TRUE(PrecedeParDistance(ecarteFort, pres, 10));
    EXPECT_TRUE(PrecedeParDistance(tardif, loin, 10));
    EXPECT_TRUE(PrecedeParDistance(proche, eloigne, 10));
    EXPECT_FALSE(PrecedeParDistance(nullptr, bas, 10));
    VideAnaphores(&garde);
}

namespace {

// The writer of the diagnostics stands in: the node's words are the text
// the test gives.
std::string gEcrit;
void EcrisTexteEssai(bdx::TamponMemoire& sortie, std::uint8_t code, const void*, bool emphase, EtatEcritureMots&)
{
    EXPECT_EQ(code, 11);
    EXPECT_FALSE(emphase);
    sortie.Mets(gEcrit.data(), static_cast<unsigned long>(gEcrit.size()));
}

class EcrivainEssai {
public:
    explicit EcrivainEssai(std::string texte) : monAvant(DonneEcrivainMotDesigne())
    {
        gEcrit = std::move(texte);
        InstalleEcrivainMotDesigne(&EcrisTexteEssai);
    }
    ~EcrivainEssai() { InstalleEcrivainMotDesigne(monAvant); }

private:
    EcrivainMotDesigne monAvant;
};

}  // namespace

TEST_F(AnaphoreEssai, TexteDuNoeudBorne)
{
    LexieEssaiMot lexie(analyseur.DonneTas(), 45);
    SArbre* chat = Feuille(analyseur.DonneTas(), lexie, "chat", 1, 2);
    std::int32_t rang = -1;
    EXPECT_EQ(DonneTexteNoeud(nullptr, nullptr, &rang, true), nullptr);
    EXPECT_EQ(rang, 0);
    std::unique_ptr<char[]> tete(DonneTexteNoeud(chat, nullptr, &rang, true));
    EXPECT_STREQ(tete.get(), "chat");

    const struct {
        std::string ecrit;
        std::string attendu;
    } cas[] = {
        {"le chat", "le chat"},
        {std::string(300, 'a'), std::string(255, 'a')},
        // An emphasis byte is never left without the letter it announces.
        {std::string(254, 'a') + "\vGb", std::string(254, 'a')},
        {std::string(253, 'a') + "\vGb", std::string(253, 'a') + "\vG"},
        {"", ""},
    };
    for (const auto& c : cas) {
        EcrivainEssai ecrivain(c.ecrit);
        std::unique_ptr<char[]> texte(DonneTexteNoeud(chat, nullptr, nullptr, false));
        ASSERT_NE(texte, nullptr);
        EXPECT_EQ(std::string(texte.get()), c.attendu);
    }

    // The occurrence rank of the text in the cell, up to the node's start.
    CellulePhrase cellule("Le chat voit le chat.", 0, nullptr, 0, 0, false, nullptr);
    cellule.DecoupeEnJetons();
    EcrivainEssai ecrivain("chat");
    SArbre* second = Feuille(analyseur.DonneTas(), lexie, "chat", 4, 5);
    std::unique_ptr<char[]> premier(DonneTexteNoeud(chat, &cellule, &rang, false));
    EXPECT_EQ(rang, 1);
    std::unique_ptr<char[]> autre(DonneTexteNoeud(second, &cellule, &rang, false));
    EXPECT_EQ(rang, 2);
}

TEST_F(AnaphoreEssai, CandidatDUnNoeud)
{
    EcrivainEssai ecrivain("la souris");
    LexieEssaiMot lexie(analyseur.DonneTas(), 45, {}, {}, 321);
    auto* mot = new (analyseur.DonneTas()) MasquesEssai<Mot>();
    mot->Initialise(2, 3, "souris", "souris", 6, 0, &lexie);
    mot->genre = 2;
    mot->nombre = 3;
    mot->personnes = 4;
    auto* noeud = new (analyseur.DonneTas()) SArbre(mot, analyseur.DonneTas());
    Anaphore* a = CreeAnaphoreDeNoeud(noeud, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->possede, 1);
    EXPECT_EQ(a->distance, 0);
    EXPECT_EQ(a->antecedent->drapeaux, 0x800000000u);
    EXPECT_EQ(a->antecedent->categorieMot, 45);
    EXPECT_EQ(a->antecedent->noMot, 321u);
    EXPECT_EQ(a->antecedent->genre, 2);
    EXPECT_EQ(a->antecedent->nombre, 3);
    EXPECT_EQ(a->antecedent->personne, 4);
    EXPECT_STREQ(a->antecedent->DonneTexte(), "la souris");
    EXPECT_EQ(a->DonneArbre(), noeud);
    EXPECT_EQ(analyseur.DonneAnaphores()->DonneDernier(), a);
    EXPECT_EQ(CreeAnaphoreDeNoeud(nullptr, nullptr), nullptr);
}

TEST(CandidatSansAnalyseur, Nul)
{
    Tas tas(4096, 4096);
    LexieEssaiMot lexie(&tas, 45);
    SArbre* noeud = new (&tas) SArbre(NouveauMot(tas, lexie, "chat"), &tas);
    EXPECT_EQ(CreeAnaphoreDeNoeud(noeud, nullptr), nullptr);
    Anaphore a(new Antecedent(0, 45, 1, 1, 1, 4, nullptr, "le chat", noeud, nullptr, 0), true, 1);
    EXPECT_EQ(a.DonneArbre(), nullptr);  // no pool to copy into
    EXPECT_EQ(CreeAnaphoreCoordonnee(&a, &a, nullptr), nullptr);
}

TEST_F(AnaphoreEssai, ReferentsCoordonnes)
{
    const struct {
        std::uint8_t genreA, genreB, genre;
    } cas[] = {{2, 1, 1}, {1, 2, 1}, {2, 2, 2}, {2, 3, 3}, {3, 2, 3}, {3, 3, 1}, {1, 1, 1}};
    Liste garde;
    for (const auto& c : cas) {
        auto* a = new Anaphore(std::uint64_t{0}, 45, 11, c.genreA, 1, 4, nullptr, "Marie", nullptr, nullptr, 0);
        auto* b = new Anaphore(std::uint64_t{0}, 45, 12, c.genreB, 1, 4, nullptr, "Paul", nullptr, nullptr, 0);
        garde.AjouteFin(a);
        garde.AjouteFin(b);
        Anaphore* ab = CreeAnaphoreCoordonnee(a, b, nullptr);
        ASSERT_NE(ab, nullptr);
        EXPECT_EQ(ab->antecedent->genre, c.genre) << int(c.genreA) << "+" << int(c.genreB);
    }
    auto* a = static_cast<Anaphore*>(garde.Debut->donnee);
    auto* b = static_cast<Anaphore*>(garde.Debut->suivant->donnee);
    a->antecedent->personne = 2;
    Anaphore* ab = CreeAnaphoreCoordonnee(a, b, nullptr);
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->possede, 1);
    EXPECT_EQ(ab->antecedent->drapeaux, 0x20000800000000u);
    EXPECT_EQ(ab->antecedent->noMot, 11u);
    EXPECT_EQ(ab->antecedent->nombre, 2);
    EXPECT_EQ(ab->antecedent->personne, 2);
    EXPECT_STREQ(ab->antecedent->texte, "Marie et Paul");
    EXPECT_STREQ(ab->antecedent->texteSecond, "Marie et Paul");
    EXPECT_EQ(ab->antecedent->rangOccurrence, 0);
    EXPECT_EQ(analyseur.DonneAnaphores()->DonneDernier(), ab);
    // The secondary description of A when it applies.
    a->antecedent->noMotSecond = 77;
    a->antecedent->DefinitTexteSecond("elle");
    a->antecedent->drapeaux = Antecedent::kSecondaire;
    ab = CreeAnaphoreCoordonnee(a, b, nullptr);
    EXPECT_EQ(ab->antecedent->noMot, 77u);
    EXPECT_STREQ(ab->antecedent->texte, "elle et Paul");
    VideAnaphores(&garde);
}

// A description kept by a cell keeps its node through the cell's pool, past
// the end of its sentence; a candidate on it in the next sentence answers a
// node of that sentence's pool.
TEST_F(AnaphoreEssai, NoeudGardeParLaCellule)
{
    CellulePhrase cellule("Le chat dort.", 0, nullptr, 0, 0, false, nullptr);
    LexieEssaiMot lexie(analyseur.DonneTas(), 45, {}, {}, 120);
    SArbre* chat = Feuille(analyseur.DonneTas(), lexie, "chat", 1, 2);
    chat->MetsMarques(0x40);
    auto* garde = new Antecedent(0, 45, 120, 1, 1, 4, nullptr, "le chat", chat, &cellule, 1);
    garde->debut = 1;
    cellule.AjouteAntecedent(garde);
    ASSERT_NE(garde->arbre, nullptr);
    EXPECT_NE(garde->arbre, chat);
    EXPECT_TRUE(DansTas(cellule.monTas, garde->arbre));
    EXPECT_TRUE(DansTas(cellule.monTas, garde->arbre->DonneNoyau()));
    // Same word, another start: another description, kept too.
    auto* autre = new Antecedent(0, 45, 120, 1, 1, 4, nullptr, "le chat", chat, &cellule, 1);
    autre->debut = 4;
    cellule.AjouteAntecedent(autre);
    EXPECT_EQ(cellule.mesAntecedents->Grandeur, 2);

    // The next sentence, in the emptied pools.
    analyseur.TerminePhrase();
    ASSERT_TRUE(analyseur.PreparePhrase(nullptr, nullptr, IterListe(nullptr), 3));
    Anaphore candidat(garde, false, 1);
    SArbre* n = candidat.DonneArbre();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(DansTas(analyseur.DonneTas(), n));
    EXPECT_TRUE(DansTas(analyseur.DonneTas(), n->DonneNoyau()));
    EXPECT_EQ(candidat.DonneArbre(), n);  // cached
    EXPECT_EQ(n->DonneCategorie(), 511);
    EXPECT_EQ(n->DonneDebut(), 1);
    EXPECT_EQ(n->DonneFin(), 2);
    EXPECT_EQ(n->DonneMarques() & 0x40, 0x40u);
    EXPECT_STREQ(n->DonneNoyau()->DonneForme(), "chat");
    EXPECT_EQ(n->DonneNoyau()->DonneCategorie(), 45);
    EXPECT_EQ(n->DonneNoyau()->DonneLexieLecture(), nullptr);  // nothing of the old pools

    // The special descriptions have no node.
    Anaphore proposition(analyseur.DonneAntecedentProposition(), false, 0);
    EXPECT_EQ(proposition.DonneArbre(), nullptr);
    Anaphore absent(analyseur.DonneAntecedentAbsent(), false, 0);
    EXPECT_EQ(absent.DonneArbre(), nullptr);
}

// The words of an analysed tree forget the candidates the analyser is about
// to free (at the end of each complete analysis): the next analysis of the
// sentence reads no freed candidate through them. A word attached to a
// candidate the list does not hold keeps it.
TEST_F(AnaphoreEssai, LesMotsOublientLesCandidatsLiberes)
{
    SArbre* il = Pronom(113, 1, 1, 4);
    SArbre* elle = Pronom(113, 1, 2, 4);
    Liste liberes;
    Liste gardes;
    Anaphore* a = Candidat(liberes, 0, 0, 0);
    Anaphore* b = Candidat(gardes, 0, 0, 1);
    il->DonneNoyau()->AttacheAnaphore(a);
    elle->DonneNoyau()->AttacheAnaphore(b);
    OublieAnaphoresDesMots(il, liberes);
    OublieAnaphoresDesMots(elle, liberes);
    OublieAnaphoresDesMots(nullptr, liberes);
    EXPECT_EQ(il->DonneNoyau()->DonneAnaphore(), nullptr);
    EXPECT_EQ(elle->DonneNoyau()->DonneAnaphore(), b);
    VideAnaphores(&liberes);
    VideAnaphores(&gardes);
}
