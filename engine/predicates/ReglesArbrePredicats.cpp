#include "engine/predicates/ReglesArbrePredicats.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

#include "engine/lexicon/Installations.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/ConditionsNoeud.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/CooccurrencesNoeuds.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// A code outside 16 bits is no condition code: 0, which every node
// satisfies.
uint16_t CodeCondition(int trait)
{
    return trait >= 0 && trait <= 0xFFFF ? static_cast<uint16_t>(trait) : 0;
}

// The participle's moods that the agreement selection admits by the bits
// of the record's value: bit 1 any; bit 0 the moods 1 and 4, bit 2 the
// moods 4 and 2, bit 5 the mood 2 (a mood mask sharing one of them).
bool ModesParticipeAdmis(SArbre* n, int valeur)
{
    if (n == nullptr) return false;
    if ((valeur & 2) != 0) return true;
    const auto modes = n->DonneModes();
    return ((valeur & 1) != 0 && (modes & (1 | 4)) != 0) || ((valeur & 4) != 0 && (modes & (4 | 2)) != 0) ||
           ((valeur & 32) != 0 && (modes & 2) != 0);
}

// The node reads as a plural: its number mask is the plural alone (2); or
// its head word has trait 1069 outside the senses 1641 and 1668 on a node
// of category 405; or its determiner (function 110) is of category 55.
bool NoeudLuAuPluriel(SArbre* n)
{
    if (n == nullptr) return false;
    if (n->DonneNombre() == 2) return true;
    if (n->DonneCategorie() == 405 && NoyauATrait1069HorsSemantique1641Et1668(n)) return true;
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    return d != nullptr && d->DonneNoyau() != nullptr && d->DonneNoyau()->EstCategorie(55);
}

// The third form of a verb's infinitive complement, beside the simple and
// the compound ones (InfinitifComplementDuVerbe): a verbal node whose form
// reads in the infinitive and in some other mood too, so that the
// infinitive alone is not its mask; a node introduced as a clause
// (category 428) is the clause tests' own, as for the two others.
bool InfinitifParmiAutresModes(SArbre* n)
{
    if (n == nullptr || n->DonneNoyau() == nullptr || !n->EstVerbe() || n->DonneCategorie() == 428) return false;
    const auto modes = n->DonneModes();
    return (modes & 16) != 0 && modes != 16;
}

// A compound form whose participle agrees with the subject: its auxiliary
// child is «être» (node category 206 on lexeme 185), «être parti», «s'être
// levée»; with «avoir» the participle agrees only with an object before it.
bool ComposeAvecParticipeAccorde(SArbre* n)
{
    return n != nullptr && n->EstVerbe() && EstCategorieArbre206EtLexie185(n->DonneAuxiliaire());
}

// A group introduced by a word that has its own introducing child of
// function 229, the compound introducers («à cause de», «près de»,
// «jusqu'à»): the group's introducer and the introducer's child 229.
bool IntroducteurAvecFils229(SArbre* n)
{
    if (n == nullptr) return false;
    SArbre* introducteur = n->DonneIntroducteur();
    return introducteur != nullptr && introducteur->DonneFilsDeFonction(229) != nullptr;
}

// The tests named whose steps are not given (engine/predicates/coutures.table
// has them waiting): Teste answers them false, reading nothing.
constexpr TestArbre kTestsSansEtapes[] = {
    TestArbre::TesteNoeudAvecPoidsGarde, TestArbre::TesteNoeudCategories328_391_437, TestArbre::TesteNoeudNominal,
    TestArbre::TesteCategorieNominale,   TestArbre::TesteNoeudCompose7772,           TestArbre::TesteNoeud9428,
    TestArbre::TesteClasses635Ou637,
};
constexpr std::size_t kNbTestsArbre = static_cast<std::size_t>(TestArbre::GroupeOuvertParArticleContracte) + 1;
constexpr std::array<bool, kNbTestsArbre> kRefusesToujours = [] {
    std::array<bool, kNbTestsArbre> r{};
    for (TestArbre t : kTestsSansEtapes) r[static_cast<std::size_t>(t)] = true;
    return r;
}();

}  // namespace

bool ReglesArbrePredicats::Teste(TestArbre test, SArbre* n, SArbre* autre, int argument)
{
    // The cooccurrence walks leave out the tests RefuseToujours names without
    // asking them: asking it here first keeps both answers one, so a test
    // given steps below stays refused until it is taken off that list.
    if (RefuseToujours(test)) return false;
    switch (test) {
        // The reflexive pronoun of a pronominal verb (condition code 2454)
        // agrees with the head's subject, or with an imperative head
        // without one: «il se», «je me», «souviens-toi»; a head without a
        // subject yet (the subject attaches after the pronoun) is read by
        // its own person and number, an infinitive admits any.
        // A personal pronoun of category 108 other than «se» taken as a
        // plain object of the head (condition codes 2384, 2456, 2616) when
        // it is not the head's subject's person: «je te vois», «regarde-
        // moi»; «je me vois» goes through the pronominal reading.
        // The node taken as a plural by the number tests of the
        // expressions (condition codes 2274, 2437).
        // The head word carries one of the traits 2509 to 2512 (the
        // participle agreement selection, code 2475, and the trait list
        // of the conditions of code 2366 ask it of a node).
        case TestArbre::TesteTraits2509A2512:
            return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->AUnTraitEntre(2509, 2512);
        case TestArbre::NoeudPlurielOuTrait1069: return NoeudLuAuPluriel(n);
        // The head word has the semantic trait 1511 or 1645 in one of its
        // senses (the subject and complement weights of the cooccurrence
        // conditions ask it of a node); the condition code 10191 is trait
        // 1645 with a mark, which the trait alone already answers.
        case TestArbre::TesteTraits1511_1645_10191:
            return n != nullptr && n->DonneNoyau() != nullptr &&
                   (n->DonneNoyau()->ATraitSemantique(1511) || n->DonneNoyau()->ATraitSemantique(1645));
        // The verb's infinitive complement, compound (A: «je pense avoir
        // fini») or simple (B: «je veux partir», «il faut lire»): a verbal
        // node in the infinitive, not one introduced by a preposition
        // (category 428), with or without its auxiliary child.
        case TestArbre::TesteInfinitifA: return InfinitifComplementDuVerbe(n, true);
        case TestArbre::TesteInfinitifB: return InfinitifComplementDuVerbe(n, false);
        case TestArbre::TesteInfinitifC: return InfinitifParmiAutresModes(n);
        // The infinitive complements of codes 2525 and 2526 leave out a
        // compound whose participle agrees with the subject.
        case TestArbre::TesteComposeAccorde: return ComposeAvecParticipeAccorde(n);
        // The dependant's category, given by the caller of code 2533, is
        // one of the adverbs: of negation (21), plain (35) or 41.
        case TestArbre::TesteFonction21_35_41: return argument == 21 || argument == 35 || argument == 41;
        // The groups of class 637 or category 433 that code 2628 admits
        // by their compound introducer.
        case TestArbre::IntroducteurEtFils229: return IntroducteurAvecFils229(n);
        case TestArbre::SujetOuImperatifAccepte: return PronomObjetDistinctDuSujet(n, autre);
        case TestArbre::SujetOuImperatifAccepteAutre: return AccordSujetVerbeCompatiblePourNoeud(n, autre);
        case TestArbre::VerbeLexie741AvecFils52Lexie272Ou301:
            // The two bools of the member as bits 1 and 2 of the argument.
            return VerbeLexie741AvecFils52Lexie272Ou301(n, (argument & 1) != 0, (argument & 2) != 0);
        case TestArbre::NoyauEstLexie115Ou118Ou119: return NoyauEstLexie115Ou118Ou119(n);
        case TestArbre::NoyauEstLexie189Ou1027: return NoyauEstLexie189Ou1027(n);
        case TestArbre::NoyauEstLexie673Ou803: return NoyauEstLexie673Ou803(n);
        case TestArbre::EstNomPropreDeLieu: return EstNomPropreDeLieu(n);
        case TestArbre::NoyauEstLexie154Ou285: return NoyauEstLexie154Ou285(n);
        case TestArbre::NoyauEstLexie154Ou285Ou1056: return NoyauEstLexie154Ou285Ou1056(n);
        case TestArbre::NoyauATrait1069HorsSemantique1641Et1668: return NoyauATrait1069HorsSemantique1641Et1668(n);
        case TestArbre::NoyauATrait1069DeValeurAutreQue128: return NoyauATrait1069DeValeurAutreQue128(n);
        case TestArbre::DeterminantPeutEtrePluriel: return DeterminantPeutEtrePluriel(n);
        case TestArbre::NoyauLexie200Masculin: return NoyauLexie200Masculin(n);
        case TestArbre::NoyauATrait1072EtValeur218Egale32: return NoyauATrait1072EtValeur218Egale32(n);
        case TestArbre::DeterminantSingulierTrait1066: return DeterminantSingulierTrait1066(n);
        case TestArbre::AFilsDroit125: return AFilsDroit125(n);
        case TestArbre::TesteModesParticipe: return ModesParticipeAdmis(n, argument);
        case TestArbre::GroupeOuvertParArticleContracte: return GroupeOuvertParArticleContracte(n);
        case TestArbre::AnalyseGroupeDeQuantite: {
            // The analysis succeeds (bit 1 of the argument: the group after
            // its verb) and sets its first out flag, or with bit 2 its
            // third: the cooccurrence test of node category 511 asks the
            // first (argument 1), the semantic tagger the third (2).
            bool sorties[5];
            if (!AnalyseGroupeDeQuantite(n, (argument & 1) != 0, false, sorties)) return false;
            return (argument & 2) != 0 ? sorties[2] : sorties[0];
        }
        default: return false;
    }
}

bool ReglesArbrePredicats::RefuseToujours(TestArbre test) const
{
    const auto i = static_cast<std::size_t>(test);
    return i < kRefusesToujours.size() && kRefusesToujours[i];
}

SArbre* ReglesArbrePredicats::DonneNoeudQuantifie(SArbre* /*o*/, SArbre* n)
{
    // The group a quantity names (category 511: «beaucoup de livres», «un
    // litre d'eau») quantifies its complement introduced by «de», its right
    // child of function 85.
    return n != nullptr ? n->DonneFilsDroitDeFonction(85) : nullptr;
}

bool ReglesArbrePredicats::TraitVerifiePourNoeud(SArbre* n, int trait)
{
    return SatisfaitConditionNoeud(n, nullptr, CodeCondition(trait), true);
}

bool ReglesArbrePredicats::TraitVerifiePourCellule(const typLien* cellule, int trait)
{
    if (cellule == nullptr) return false;
    // The walk's records as the links the condition codes read, root first:
    // on the stack for the usual depths.
    std::size_t profondeur = 0;
    for (const typLien* l = cellule; l != nullptr; l = l->monLienParent) ++profondeur;
    std::array<MaillonParcours, 64> pile;
    std::vector<MaillonParcours> tas;
    MaillonParcours* maillons = pile.data();
    if (profondeur > pile.size()) {
        tas.resize(profondeur);
        maillons = tas.data();
    }
    std::size_t i = profondeur;
    for (const typLien* l = cellule; l != nullptr; l = l->monLienParent) {
        --i;
        maillons[i] = MaillonParcours{nullptr, l->monNoeud, l->maFonction, l->mesDrapeaux};
    }
    for (std::size_t k = 1; k < profondeur; ++k) maillons[k].parent = &maillons[k - 1];
    return SatisfaitConditionMaillon(CodeCondition(trait), &maillons[profondeur - 1]);
}

SArbre* ReglesArbrePredicats::DonneComplementSemantique(SArbre* n)
{
    // The node whose meaning the conditions read in place of a node without
    // cooccurrences of its own: a verb's direct object («faire du vélo»), a
    // noun's or a pronoun's complement introduced by «de» («une sorte de
    // chat», «l'un de ses amis»).
    if (n == nullptr) return nullptr;
    if (n->EstVerbe()) return n->DonneFilsDroitDeFonction(fonction::objetDirect);
    return n->DonneFilsDroitDeFonction(85);
}

void ReglesArbrePredicats::PondereCandidat(int pourcentage)
{
    ::PondereCandidat(pourcentage, true);
}

bool ReglesArbrePredicats::EstCategorieDeClasse(int categorie, int classe) const
{
    return ::EstCategorieDeClasse(categorie, classe);
}

bool ReglesArbrePredicats::TesteModesSelon(uint32_t valeur, const SArbre* n) const
{
    // The person test of the cooccurrence entries; the node is only read.
    return ALaPersonne(valeur, const_cast<SArbre*>(n));
}

namespace {
std::atomic<FiltreRattachement> gFiltreRattachement{nullptr};
std::atomic<ConsultationTableRattachement> gTableRattachement{nullptr};
}  // namespace

void InstalleFiltreRattachement(FiltreRattachement filtre)
{
    NoteInstallation("InstalleFiltreRattachement", filtre != nullptr);
    gFiltreRattachement.store(filtre, std::memory_order_release);
}

bool ReglesArbrePredicats::PredicatRattachement(int relation, SArbre* dependant, SArbre* tete)
{
    const FiltreRattachement filtre = gFiltreRattachement.load(std::memory_order_acquire);
    if (filtre == nullptr || relation < 0 || relation > 15) return false;
    return filtre(static_cast<uint16_t>(relation), tete, dependant);
}

void InstalleTableRattachement(ConsultationTableRattachement consultation)
{
    NoteInstallation("InstalleTableRattachement", consultation != nullptr);
    gTableRattachement.store(consultation, std::memory_order_release);
}

ServicesReglesArbre::PredicatTableRattachement ReglesArbrePredicats::DonnePredicatTableRattachement(int categorie,
                                                                                                    int choix) const
{
    const ConsultationTableRattachement consultation = gTableRattachement.load(std::memory_order_acquire);
    return consultation == nullptr ? nullptr : consultation(categorie, choix);
}

ReglesArbrePredicats& DonneReglesArbrePredicats()
{
    static ReglesArbrePredicats sRegles;
    return sRegles;
}
