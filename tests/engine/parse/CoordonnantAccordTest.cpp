// Walks through coordinations, their children and head positions, the
// agreement of coordinated groups, and rules, cooccurrences, detections and
// forms across conjuncts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RechercheCoocFils.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/parse/CoordinationEssai.h"
#include "tests/engine/parse/EtatsCandidat.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A copy of a coordination whose walks run the member operations below on
// it alone: its entries other than conjuncts are marked, and marked entries
// are passed over by the walks (conjunct leaves have no children to visit).
class CoordinationEssai : public Coordonnant {
public:
    CoordinationEssai(const Coordonnant& source, Tas* tas) : Coordonnant(source, tas)
    {
        for (int e = 0; e < monNbFils; ++e)
            if (mesFils[e].maFonction != kFonctionConjoint) mesFils[e].mesDrapeaux |= typFils::kMarque;
    }
    // Marks the node (under focus: the focused conjunct's slot), then fails
    // on a head word of category 99.
    bool MarqueEtTeste(const typCadreNoeud*) { return Marque() && DonneNoyau()->DonneCategorie() != 99; }
    void MarqueSeulement(const typCadreNoeud*, uint8_t) { Marque(); }
    bool Marque()
    {
        mesMarques |= 0x10;
        mesMarquesEtat |= 0x20;
        return true;
    }
};

class Accord : public BaseCoordination {
protected:
    Coordonnant* Deux(uint16_t c0 = 45, uint16_t c1 = 45)
    {
        return Coordination({Feuille(c0, 0, 1), Feuille(c1, 2, 3)}, {155});
    }
    SArbre* Partage(Coordonnant* c, SArbre* d, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = 34;
        RegleBinaire r{};
        r.fonction = fonction;
        return c->AttacheSelonRegle(d, &r, &tas, 0);
    }
};

// ---- Walks and searches ----

TEST_F(Accord, MarchePredicatEchoueAuSecondConjoint)
{
    auto* c = new (&tas) CoordinationEssai(*Deux(45, 99), &tas);
    const typCadreNoeud cadre{nullptr, c, 0, 0};
    const auto methode = static_cast<MethodeCadre>(&CoordinationEssai::MarqueEtTeste);
    EXPECT_FALSE(c->TousNoeudsSatisfontMethode(&cadre, methode));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(c->DonneMarquesCoordonne(0), 0x10u);
    EXPECT_EQ(c->DonneMarquesEtatCoordonne(0), 0x20u);
    // The refusing conjunct is written back too; the node's own words are
    // clear after the walk.
    EXPECT_EQ(c->DonneMarquesCoordonne(1), 0x10u);
    EXPECT_EQ(c->DonneMarques(), 0u);
    EXPECT_EQ(c->DonneMarquesEtat(), 0u);
    auto* d = new (&tas) CoordinationEssai(*Deux(), &tas);
    EXPECT_TRUE(d->TousNoeudsSatisfontMethode(&cadre, methode));
}

TEST_F(Accord, MarquesDUneMarcheDansLeurConjoint)
{
    auto* partage = dynamic_cast<Coordonnant*>(Partage(Deux(), Feuille(110, 3, 4), 110));
    ASSERT_NE(partage, nullptr);
    auto* d = new (&tas) CoordinationEssai(*partage, &tas);
    const typCadreNoeud cadre{nullptr, d, 0, 0};
    d->AppliqueMethodeATousNoeuds(&cadre, 1, static_cast<OperationCadre>(&CoordinationEssai::MarqueSeulement));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d->DonneMarquesCoordonne(i), 0x10u);
        EXPECT_EQ(d->DonneMarquesEtatCoordonne(i), 0x20u);
    }
    EXPECT_EQ(d->DonneMarques(), 0u);
    EXPECT_EQ(d->DonneMarquesEtat(), 0u);
    EXPECT_EQ(d->DonneIndiceCoordonne(), -1);
    // The source coordination keeps its own slots.
    EXPECT_EQ(partage->DonneMarquesCoordonne(0), 0u);
}

std::vector<bool> gDeterminants;
std::vector<bool> gComposees;
bool NoteBits(SArbre* n)
{
    gDeterminants.push_back(n->ADeterminant());
    gComposees.push_back(n->EstFormeComposee());
    return true;
}
std::vector<SArbre*> gVisites;
bool NoteVisite(SArbre* n)
{
    gVisites.push_back(n);
    return false;
}
int gAppelsJette = 0;
bool JetteAuSecond(SArbre*)
{
    if (++gAppelsJette == 2) throw std::runtime_error("arrêt");
    return true;
}

TEST_F(Accord, DependantsCommunsPourChaqueConjointFocalise)
{
    auto* d = dynamic_cast<Coordonnant*>(Partage(Deux(), Feuille(110, 3, 4), 110));
    ASSERT_NE(d, nullptr);
    auto* v = dynamic_cast<Coordonnant*>(d->AttacheSansEtendre(Feuille(206, 4, 5), 47, &tas));
    ASSERT_NE(v, nullptr);
    gDeterminants.clear();
    gComposees.clear();
    EXPECT_TRUE(v->NoeudSatisfait(NoteBits));
    EXPECT_EQ(gDeterminants, (std::vector<bool>{true, true}));
    EXPECT_EQ(gComposees, (std::vector<bool>{true, true}));
}

TEST_F(Accord, RechercheSousFocusRendLeMemeFocus)
{
    Mot* m = MotDe(45, 0, 1);
    SArbre* a = new (&tas) SArbre(m, &tas);
    a->MetsCoocs(new (&tas) SCoocs(nullptr, &tas));
    Coordonnant* c = Coordination({a, Feuille(45, 2, 3), Feuille(45, 4, 5)}, {184, 155});
    c->Focalise(1);
    c->MetsMarques(0x44);
    const Mot* noyau = c->DonneNoyau();
    const SCoocs* coocs = c->DonneCoocs();
    gDeterminants.clear();
    EXPECT_TRUE(c->NoeudSatisfait(NoteBits));
    EXPECT_EQ(gDeterminants.size(), 3u);
    EXPECT_EQ(c->DonneIndiceCoordonne(), 1);
    EXPECT_EQ(c->DonneNoyau(), noyau);
    EXPECT_EQ(c->DonneMarques(), 0x44u);
    EXPECT_EQ(c->DonneCoocs(), coocs);
    EXPECT_TRUE(c->SatisfaitAvecTerDansSousArbre([](SArbre*, ValeurArbre) { return false; }, 0) == false);
    EXPECT_EQ(c->DonneIndiceCoordonne(), 1);
    EXPECT_EQ(c->DonneNoyau(), noyau);
    // Also when the predicate throws.
    gAppelsJette = 0;
    EXPECT_THROW(c->NoeudSatisfait(JetteAuSecond), std::runtime_error);
    EXPECT_EQ(c->DonneIndiceCoordonne(), 1);
    EXPECT_EQ(c->DonneNoyau(), noyau);
    EXPECT_EQ(c->DonneMarques(), 0x44u);
    EXPECT_EQ(c->DonneCoocs(), coocs);
}

TEST_F(Accord, AccesAuxConjointsSansFocus)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    Coordonnant* c = Coordination({a, b}, {155});
    EXPECT_EQ(c->DonneNiemeCoordonne(1), a);
    EXPECT_EQ(c->DonneNiemeCoordonne(2), b);
    EXPECT_EQ(c->DonneNiemeCoordonne(3), nullptr);
    EXPECT_EQ(c->DonneNiemeCoordonne(0), nullptr);
    EXPECT_EQ(c->DonneCoordonneSuivant(), a);
    c->Focalise(0);
    EXPECT_EQ(c->DonneCoordonneSuivant(), b);
    c->Relache();
}

struct Lien {
    SArbre* gouverneur;
    SArbre* dependant;
    int indice;  // the governor's focused conjunct (-1: none)
};
std::vector<Lien> gLiens;
void NoteLien(const typCadreNoeud*, SArbre* gouverneur, SArbre* dependant, uint8_t)
{
    auto* c = dynamic_cast<Coordonnant*>(gouverneur);
    gLiens.push_back({gouverneur, dependant, c != nullptr ? c->DonneIndiceCoordonne() : -1});
}

TEST_F(Accord, LiensDesConjointsEtDesFilsPartages)
{
    // "les grands chats et petits chiens": each conjunct has its adjective
    // (function 41), the determiner is shared (function 110).
    auto groupe = [this](int debut) {
        candidat.Reinitialise();
        candidat.categorie = 34;
        RegleBinaire r{};
        r.fonction = 41;
        return Feuille(45, debut + 1, debut + 2)
            ->CombineSelonRegle(Feuille(51, debut, debut + 1), &r, &tas, nullptr, 0, 0);
    };
    SArbre* a = groupe(1);
    SArbre* b = groupe(4);
    auto* c = dynamic_cast<Coordonnant*>(Partage(Coordination({a, b}, {155}), Feuille(110, 0, 1), 110));
    ASSERT_NE(c, nullptr);
    const typCadreNoeud cadre{nullptr, c, 0, 0};
    gLiens.clear();
    c->ParcourtLiensDeFonction(&cadre, 41, NoteLien, 1);
    ASSERT_EQ(gLiens.size(), 2u);
    // The coordination governs each adjective while focused on its conjunct.
    EXPECT_EQ(gLiens[0].gouverneur, c);
    EXPECT_EQ(gLiens[0].indice, 0);
    EXPECT_EQ(gLiens[0].dependant, a->DonneEntrees()[0].monFils);
    EXPECT_EQ(gLiens[1].indice, 1);
    EXPECT_EQ(gLiens[1].dependant, b->DonneEntrees()[0].monFils);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    // The shared determiner is governed by the coordination as a whole.
    gLiens.clear();
    c->ParcourtDependantsDeFonction(&cadre, 110, NoteLien, 1);
    ASSERT_EQ(gLiens.size(), 1u);
    EXPECT_EQ(gLiens[0].gouverneur, c);
    EXPECT_EQ(gLiens[0].indice, -1);
    EXPECT_EQ(gLiens[0].dependant->DonneCategorie(), 110);
}

ValeurArbre Profondeur(const typCadreNoeud* cadre, ValeurArbre valeur)
{
    ValeurArbre p = 1;
    for (const typCadreNoeud* c = cadre; c->monPrecedent != nullptr; c = c->monPrecedent) ++p;
    return p * 100 + valeur;
}
void* Fonction(const typCadreNoeud* cadre)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(cadre->maFonction));
}
bool EstAdjectif(SArbre* n)
{
    return n->DonneCategorie() == 51;
}

TEST_F(Accord, CadresEtEtenduesDansLesConjoints)
{
    candidat.Reinitialise();
    candidat.categorie = 34;
    RegleBinaire r{};
    r.fonction = 41;
    SArbre* grand = Feuille(51, 2, 3);
    SArbre* b = Feuille(45, 3, 4)->CombineSelonRegle(grand, &r, &tas, nullptr, 0, 0);
    Coordonnant* c = Coordination({Feuille(45, 0, 1), b}, {155});
    c->Focalise(0);
    const typCadreNoeud cadre{nullptr, c, 0, 0};
    // The adjective of the second conjunct is two frames below the root.
    EXPECT_EQ(c->AppliqueAuCadreDe(grand, &cadre, Profondeur, 7), 207);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c->ChercheCadreDe(grand, &cadre, Fonction)), 41u);
    EXPECT_EQ(c->AppliqueAuCadreDe(c, &cadre, Profondeur, 7), 107);
    EXPECT_EQ(c->DonneIndiceCoordonne(), 0);
    // Searched over tokens 2-3 only; focused on the first conjunct, the
    // other children then the focused one are searched.
    EXPECT_FALSE(c->ChercheSurEtendue(EstAdjectif, 2, 3));
    c->Relache();
    EXPECT_TRUE(c->ChercheSurEtendue(EstAdjectif, 2, 3));
    EXPECT_FALSE(c->ChercheSurEtendue(EstAdjectif, 0, 1));
    EXPECT_EQ(c->ChercheDescendantDeFonctionB(41), grand);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

TEST_F(Accord, EnsemblePrivatiseDansLaCaseDuConjoint)
{
    SArbre* a = Feuille(151, 0, 1);
    a->MetsCoocs(new (&tas) SCoocs(nullptr, &tas));
    SArbre* b = Feuille(151, 2, 3);
    b->MetsCoocs(new (&tas) SCoocs(nullptr, &tas));
    Coordonnant* c = Coordination({a, b}, {155});
    // A coordination made from c shares c's array until it writes it.
    auto* d = dynamic_cast<Coordonnant*>(c->DupliqueSurEtendue(&tas, nullptr, c));
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->PossedeCoocsCoordonnes());
    SCoocs* avant = c->DonneCoocsCoordonne(1);
    d->Focalise(1);
    d->PrivatiseCoocs(&tas);
    SCoocs* prive = d->DonneCoocs();
    d->Reecrit();
    d->Relache();
    EXPECT_TRUE(d->PossedeCoocsCoordonnes());
    EXPECT_NE(prive, avant);
    EXPECT_EQ(d->DonneCoocsCoordonne(1), prive);
    EXPECT_EQ(d->DonneCoocsCoordonne(0), c->DonneCoocsCoordonne(0));
    EXPECT_EQ(c->DonneCoocsCoordonne(1), avant);
}

TEST_F(Accord, ChaqueFilsSousFocus)
{
    gVisites.clear();
    auto* c = dynamic_cast<Coordonnant*>(Partage(Deux(), Feuille(110, 3, 4), 110));
    ASSERT_NE(c, nullptr);
    c->UnFilsSatisfaitSousFocus(NoteVisite);
    // Both conjuncts (the coordination focused), the coordinator and the
    // determiner.
    EXPECT_EQ(gVisites.size(), 4u);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

TEST_F(Accord, EntreeDeCombinaisonChercheeDansLeConjointQuiLaCouvre)
{
    SArbre* b = Feuille(45, 2, 3);
    Coordonnant* c = Coordination({Feuille(45, 0, 1), b}, {155});
    combi2::CombiAnalyse analyse;
    analyse.debut1 = 2;
    analyse.fin1 = 3;
    analyse.identifiant1 = static_cast<uint32_t>(b->DonneNoyau()->DonneNoLexie());
    SArbre* lu = nullptr;
    typDemandeCombinaison d;
    d.analyse = &analyse;
    d.noeudFils = &lu;
    EXPECT_TRUE(c->CorrespondAEntree(&d));
    // The children read were the second conjunct's.
    EXPECT_EQ(lu, b);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    analyse.debut1 = 4;
    analyse.fin1 = 5;
    EXPECT_FALSE(c->CorrespondAEntree(&d));
    // Without a result to fill every conjunct holds; the focus found is kept.
    c->Focalise(1);
    EXPECT_TRUE(c->ValideCombinaison(reinterpret_cast<ValeurArbre>(&d)));
    EXPECT_EQ(c->DonneIndiceCoordonne(), 1);
    c->Relache();
    EXPECT_TRUE(c->ValideCombinaison(reinterpret_cast<ValeurArbre>(&d)));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

// ---- Children and head positions ----

TEST_F(Accord, PremiereEntreeConjointSansFilsGauche)
{
    SArbre* chat = Feuille(45, 0, 1);
    SArbre* si = Feuille(40, 0, 0);
    candidat.Reinitialise();
    candidat.categorie = 34;
    RegleBinaire r{};
    r.fonction = 223;
    SArbre* introduit = chat->CombineSelonRegle(si, &r, &tas, nullptr, 0, 0);
    ASSERT_NE(introduit, nullptr);
    Coordonnant* c = Coordination({introduit, Feuille(45, 2, 3)}, {155});
    EXPECT_EQ(c->DonnePremierFilsGauche(nullptr), nullptr);
    EXPECT_EQ(c->DonneFilsGaucheDeRang(1), nullptr);
    // The introducer is asked of the current conjunct: the last one has
    // none; focused on the first, its own.
    EXPECT_EQ(c->DonneIntroducteur(), nullptr);
    c->Focalise(0);
    EXPECT_EQ(c->DonneIntroducteur(), si);
    c->Relache();
    Coordonnant* d = Coordination({Feuille(45, 2, 3), introduit}, {155});
    EXPECT_EQ(d->DonneIntroducteur(), si);
    // A shared left child is the first left child.
    SArbre* les = Feuille(110, 0, 1);
    auto* e =
        dynamic_cast<Coordonnant*>(Partage(Coordination({Feuille(45, 1, 2), Feuille(45, 3, 4)}, {155}), les, 110));
    ASSERT_NE(e, nullptr);
    bool marque = true;
    EXPECT_EQ(e->DonnePremierFilsGauche(&marque), les);
    EXPECT_FALSE(marque);
    EXPECT_EQ(e->DonneFilsGaucheDeRang(1), les);
    EXPECT_EQ(e->DonneFilsGaucheDeRang(2), nullptr);
}

TEST_F(Accord, PositionsDuNoyau)
{
    // "le chat et le chien": heads at 1 and 4.
    auto groupe = [this](int debut) {
        candidat.Reinitialise();
        candidat.categorie = 34;
        RegleBinaire r{};
        r.fonction = 110;
        return Feuille(45, debut + 1, debut + 2)
            ->CombineSelonRegle(Feuille(110, debut, debut + 1), &r, &tas, nullptr, 0, 0);
    };
    SArbre* a = groupe(0);
    SArbre* b = groupe(3);
    ASSERT_EQ(a->DonneDebut(), 0);
    Coordonnant* c = Coordination({a, b}, {155});
    EXPECT_EQ(c->DonneDebutNoyau(), 1);
    EXPECT_EQ(c->DonneFinNoyau(), 5);
    c->Focalise(0);
    EXPECT_EQ(c->DonneDebutNoyau(), 1);
    EXPECT_EQ(c->DonneFinNoyau(), 2);
    c->Relache();
    c->Focalise(1);
    EXPECT_EQ(c->DonneDebutNoyau(), 4);
    EXPECT_EQ(c->DonneFinNoyau(), 5);
    c->Relache();
    EXPECT_EQ(c->DonnePremierElement(), a);
    EXPECT_EQ(c->DonneDebutMotNoyau(), c->DonneDebut());
    EXPECT_EQ(c->DonneFinMotNoyau(), c->DonneFin());
}

TEST_F(Accord, PauseFinaleEtFilsDroits)
{
    Coordonnant* c = Deux();
    SArbre* virgule = Feuille(184, 3, 4);
    auto* d = dynamic_cast<Coordonnant*>(c->AttacheAvecFonction(virgule, 294, &tas));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->SansFilsDroit(false));
    EXPECT_TRUE(d->SansFilsDroit(true));
    EXPECT_TRUE(c->SansFilsDroit(false));
    EXPECT_TRUE(d->ADependantHorsCoordonnes(false));
    EXPECT_FALSE(d->ADependantHorsCoordonnes(true));
    EXPECT_FALSE(d->SansFilsSignificatif(false));
    EXPECT_TRUE(d->SansFilsSignificatif(true));
    bool marque = true;
    uint16_t fonction = 0;
    EXPECT_EQ(d->DonneDernierFilsDroitEtFonction(&marque, &fonction), virgule);
    EXPECT_EQ(fonction, 294);
    EXPECT_FALSE(marque);
    EXPECT_EQ(d->DonneFilsDroitDeRang(1), virgule);
    EXPECT_EQ(d->DonneFilsDroitDeRang(2), nullptr);
    EXPECT_EQ(c->DonneDernierFilsDroit(nullptr), nullptr);
    EXPECT_EQ(d->DonneFilsDeFonctionAvantCoordonnes(294, nullptr), nullptr);
}

bool EstNom(SArbre* n, SArbre*)
{
    return n->DonneCategorie() == 45;
}

TEST_F(Accord, FilsPartagesParFonctionEtBordDroit)
{
    Coordonnant* c = Deux();
    SArbre* virgule = Feuille(184, 3, 4);
    auto* d = dynamic_cast<Coordonnant*>(c->AttacheAvecFonction(virgule, 294, &tas));
    ASSERT_NE(d, nullptr);
    bool marque = true;
    bool sansEtendue = true;
    EXPECT_EQ(d->DonneFilsDeFonctionEtMarques(294, &marque, &sansEtendue), virgule);
    EXPECT_FALSE(marque);
    EXPECT_FALSE(sansEtendue);
    // An unmarked shared child is not "marked or by cooccurrence".
    EXPECT_EQ(d->DonneFilsDeFonctionMarque(294), nullptr);
    EXPECT_FALSE(d->EstFilsMarqueOuCooc(virgule));
    // No shared child of the function: the current conjunct answers.
    EXPECT_EQ(d->DonneFilsDeFonctionEtMarques(41, nullptr, nullptr), nullptr);
    // The right edge: the comma (category 184) is passed over with the flag,
    // and the last conjunct answers.
    EXPECT_FALSE(d->BordDroitSatisfaitAvecNoeud(EstNom, nullptr, false));
    EXPECT_TRUE(d->BordDroitSatisfaitAvecNoeud(EstNom, nullptr, true));
    EXPECT_EQ(d->NonAnalyseDernierCoordonne(), d->DonneDernierCoordonne()->NonAnalyseDansSousArbreBis());
}

TEST_F(Accord, AuxiliaireDUneEllipse)
{
    // Only a compound form's auxiliary child of category 206 on the known
    // lexeme 185 counts.
    SArbre* mange = Feuille(205, 1, 2);
    EXPECT_EQ(mange->DonneAuxiliaire206Lexie185(), nullptr);
    SArbre* compose = mange->AttacheSansEtendre(Feuille(207, 0, 1), 47, &tas);
    ASSERT_NE(compose, nullptr);
    ASSERT_TRUE(compose->EstFormeComposee());
    EXPECT_EQ(compose->DonneAuxiliaire206Lexie185(), nullptr);
    SArbre* avecAvoir = mange->AttacheSansEtendre(Feuille(206, 0, 1), 47, &tas);
    EXPECT_EQ(avecAvoir->DonneAuxiliaire206Lexie185(), nullptr);
    EXPECT_FALSE(EstMotFinEllipse(mange));
    EXPECT_FALSE(EstMotFinEllipse(nullptr));
}

// ---- Agreement ----

TEST_F(Accord, GenreDesGroupesCoordonnes)
{
    auto feuille = [this](int debut, uint16_t genre) {
        SArbre* f = Feuille(45, debut, debut + 1, genre);
        f->DonneNoyau()->ImposeGenreOctet(static_cast<uint8_t>(genre));
        return f;
    };
    struct Cas {
        std::vector<uint16_t> genres;
        std::vector<uint16_t> coordonnants;
        uint8_t attendu;
    };
    const Cas cas[] = {
        {{1, 2}, {155}, 1},
        {{2, 2}, {155}, 2},
        {{2, 3}, {155}, 3},
        // After a coordinator of category 167 only the last conjunct counts.
        {{1, 1, 2}, {184, 167}, 2},
        {{2, 2, 1}, {184, 167}, 1},
    };
    for (const Cas& k : cas) {
        std::vector<SArbre*> conjoints;
        for (size_t i = 0; i < k.genres.size(); ++i) conjoints.push_back(feuille(static_cast<int>(2 * i), k.genres[i]));
        Coordonnant* c = Coordination(conjoints, k.coordonnants);
        EXPECT_EQ(c->DonneGenreOctet(), k.attendu);
        EXPECT_EQ(c->DonneGenreFige(), k.attendu);
    }
    // Under focus, the focused conjunct's; with the flag, the whole's.
    Coordonnant* c = Coordination({feuille(0, 2), feuille(2, 1)}, {155});
    c->Focalise(0);
    EXPECT_EQ(c->DonneGenreOctet(), 2);
    EXPECT_EQ(c->DonneGenreOctet(true), 1);
    EXPECT_EQ(c->DonneIndiceCoordonne(), 0);
    c->Relache();
    EXPECT_EQ(c->DonneGenreDesCoordonnes(), 1);
}

TEST_F(Accord, PremierePersonneLEmporte)
{
    auto feuille = [this](int debut, uint16_t personne) {
        SArbre* f = Feuille(45, debut, debut + 1);
        f->DonneNoyau()->MetsPersonnesCourantes(personne);
        return f;
    };
    EXPECT_EQ(Coordination({feuille(0, 1), feuille(2, 4)}, {155})->DonnePersonnes(), 1);
    EXPECT_EQ(Coordination({feuille(0, 4), feuille(2, 2), feuille(4, 4)}, {184, 155})->DonnePersonnes(), 2);
    EXPECT_EQ(Coordination({feuille(0, 4), feuille(2, 4)}, {155})->DonnePersonnes(), 4);
    // A word that is not morphologically variable does not take part.
    SArbre* adverbe = Feuille(20, 0, 1);
    adverbe->DonneNoyau()->MetsPersonnesCourantes(1);
    EXPECT_EQ(Coordination({adverbe, feuille(2, 4)}, {155})->DonnePersonnes(), 4);
}

TEST_F(Accord, NombreCalculeUneFoisEtGarde)
{
    auto feuille = [this](int debut, uint16_t nombre) {
        SArbre* f = Feuille(45, debut, debut + 1);
        f->DonneNoyau()->ImposeNombreOctet(static_cast<uint8_t>(nombre));
        return f;
    };
    auto avecDeterminant = [&](uint16_t nombreDeterminant, uint16_t n0, uint16_t n1) {
        Coordonnant* c = Coordination({feuille(1, n0), feuille(3, n1)}, {155});
        return dynamic_cast<Coordonnant*>(Partage(c, feuille(0, nombreDeterminant), 110));
    };
    // A singular determiner decides whatever the conjuncts.
    Coordonnant* c = avecDeterminant(1, 2, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneNombreOctet(), 1);
    // A determiner of both numbers: a plural conjunct makes it plural.
    EXPECT_EQ(avecDeterminant(3, 1, 2)->DonneNombreOctet(), 2);
    EXPECT_EQ(avecDeterminant(3, 1, 3)->DonneNombreOctet(), 3);
    Coordonnant* d = avecDeterminant(3, 1, 1);
    EXPECT_EQ(d->DonneNombreOctet(), 1);
    // Asked again after a conjunct changed: the kept value.
    d->DonneNiemeCoordonne(2)->DonneNoyau()->ImposeNombreOctet(2);
    EXPECT_EQ(d->DonneNombreCalcule(), 1);
    EXPECT_EQ(d->DonneNombreOctet(), 1);
    EXPECT_EQ(d->DonneNombreFige(), 1);
    EXPECT_EQ(avecDeterminant(3, 1, 2)->DonneNombreOctet(), 2);
    // Without a determiner, several conjuncts are plural.
    EXPECT_EQ(Coordination({feuille(0, 1), feuille(2, 1)}, {155})->DonneNombreOctet(), 2);
    // After a coordinator of category 167 a single conjunct keeps its number.
    EXPECT_EQ(Coordination({feuille(0, 2), feuille(2, 1)}, {167})->DonneNombreOctet(), 1);
}

TEST_F(Accord, RequetesDuMotNoyauFaussesMemeFocalisees)
{
    SArbre* a = Feuille(45, 0, 1);
    Mot* m = a->DonneNoyau();
    m->MetsIndicateurs(0x40000, true);
    m->MetsEtatBit1(true);
    Coordonnant* c = Coordination({a, Feuille(45, 2, 3)}, {155});
    for (int focus = -1; focus <= 1; ++focus) {
        SCOPED_TRACE(focus);
        if (focus >= 0) c->Focalise(focus);
        EXPECT_FALSE(c->AEtatBit1());
        EXPECT_FALSE(c->AIndicateursC(0x40000));
        EXPECT_FALSE(c->ATrait(1));
        EXPECT_FALSE(c->ATraitSemantique(1));
        EXPECT_EQ(c->DonneCategorieLexie(), 0);
        EXPECT_FALSE(c->FormeCommenceParVoyelle());
        EXPECT_FALSE(c->AElementAssocie());
        EXPECT_FALSE(c->EstMotModifie());
        EXPECT_FALSE(c->AEtatBit0());
        EXPECT_FALSE(c->AEtatBit2());
        EXPECT_FALSE(c->AEtatBit4());
        EXPECT_FALSE(c->AEtatInitialBit4());
        EXPECT_FALSE(c->ADrapeauAnalyse1());
        EXPECT_FALSE(c->ADrapeauAnalyse2());
        EXPECT_FALSE(c->ADrapeauAnalyse5());
        EXPECT_FALSE(c->AVariante64());
        EXPECT_FALSE(c->AVariante4096());
        EXPECT_FALSE(c->AMajusculeInitiale());
        EXPECT_FALSE(c->VerifieFinAssociee());
        EXPECT_FALSE(c->AdmetNoyauSeul());
        EXPECT_EQ(c->DonneGenreInitial(), 0);
        EXPECT_EQ(c->DonneModesCourants(), 0);
        EXPECT_EQ(c->CompteDetections(false), 0);
        EXPECT_EQ(c->DonneNombreInitial(), 0);
        EXPECT_EQ(c->DonneNoLexie(), 0);
        EXPECT_EQ(c->DonnePersonnesCourantes(), 0);
        EXPECT_EQ(c->DonneTempsCourants(), 0);
        EXPECT_FALSE(c->AMarquePropre(~0ULL));
        c->Relache();
    }
    EXPECT_TRUE(a->AEtatBit1());
}

TEST_F(Accord, PremierEtDernierElement)
{
    Coordonnant* c = Deux();
    EXPECT_FALSE(c->EstPremierElement());
    EXPECT_FALSE(c->EstDernierElement());
    c->Focalise(0);
    EXPECT_TRUE(c->EstPremierElement());
    EXPECT_FALSE(c->EstDernierElement());
    c->Relache();
    auto* seul = Coordonnant::Construit(Feuille(45, 0, 1), Feuille(155, 1, 2), nullptr, &tas);
    EXPECT_FALSE(seul->EstPremierElement());
    EXPECT_FALSE(seul->EstDernierElement());
    seul->Focalise(0);
    EXPECT_TRUE(seul->EstPremierElement());
    EXPECT_TRUE(seul->EstDernierElement());
    seul->Relache();
}

TEST_F(Accord, SortesEtMarquesDesConjoints)
{
    Coordonnant* virgules = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {184});
    EXPECT_TRUE(virgules->EstCoordination());
    EXPECT_TRUE(virgules->EstCoordinationDeSorte1());
    EXPECT_FALSE(virgules->EstCoordinationDeSorte2());
    Coordonnant* ou = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {157});
    EXPECT_TRUE(ou->EstCoordinationDeSorte4());
    EXPECT_FALSE(ou->ADrapeauCoordination5());
    EXPECT_TRUE(Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {167})->ADrapeauCoordination5());
    SArbre* a = Feuille(45, 0, 1);
    a->MetsMarques(0x1);
    SArbre* b = Feuille(45, 2, 3);
    b->MetsMarques(0x2);
    b->MetsMarquesEtat(0x4);
    Coordonnant* c = Coordination({a, b}, {155});
    EXPECT_TRUE(c->AMarqueAuDebut(0x1));
    EXPECT_FALSE(c->AMarqueAuDebut(0x2));
    EXPECT_TRUE(c->AMarque(0x2));
    EXPECT_FALSE(c->AMarque(0x1));
    EXPECT_TRUE(c->AMarqueEtat(0x4));
    EXPECT_FALSE(Feuille(45, 0, 1)->EstCoordination());
}

TEST_F(Accord, MemeNoeud)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    SArbre* et = Feuille(155, 1, 2);
    auto construit = [&] {
        candidat.Reinitialise();
        candidat.categorie = 34;
        RegleBinaire r3{};
        r3.fonction = 3;
        RegleBinaire r2{};
        r2.fonction = 2;
        SArbre* n = a->CombineSelonRegle(et, &r3, &tas, nullptr, 0, 0);
        candidat.Reinitialise();
        candidat.categorie = 34;
        return dynamic_cast<Coordonnant*>(n->CombineSelonRegle(b, &r2, &tas, nullptr, 0, 0));
    };
    Coordonnant* x = construit();
    Coordonnant* y = construit();
    ASSERT_NE(x, y);
    EXPECT_TRUE(x->EstMemeNoeudQue(y));
    EXPECT_FALSE(x->EstMemeNoeudQue(a));
    // Marks of a conjunct differ: different nodes; bits 34 and 36 do not count.
    Coordonnant* z = construit();
    z->Focalise(1);
    z->MetsMarques(SArbre::kMarqueRefuse);
    z->Reecrit();
    z->Relache();
    EXPECT_TRUE(x->EstMemeNoeudQue(z));
    z->Focalise(1);
    z->MetsMarques(0x8);
    z->Reecrit();
    z->Relache();
    EXPECT_FALSE(x->EstMemeNoeudQue(z));
    EXPECT_FALSE(x->EstMemeNoeudQue(Coordination({a, Feuille(45, 2, 3)}, {155})));
}

// ---- Rules across conjuncts ----

bool RefuseCategorie99(SArbre*, const RegleBinaire*, SArbre* dependant)
{
    return dependant->DonneNoyau()->DonneCategorie() != 99;
}
// Sets the candidate weight to the weight of the dependant's head word.
bool PoidsDuDependant(SArbre*, const RegleBinaire*, SArbre* dependant)
{
    DonneCandidatCourant()->facteurPoids = dependant->DonneNoyau()->DonnePoids();
    return true;
}
bool PoidsDeLaTete(SArbre* tete, const RegleBinaire*, SArbre*)
{
    DonneCandidatCourant()->facteurPoids = tete->DonneNoyau()->DonnePoids();
    return true;
}

TEST_F(Accord, ConditionRefuseeParLeSecondConjoint)
{
    Coordonnant* c = Deux(45, 99);
    RegleBinaire r{};
    r.fonction = 52;
    r.condition = RefuseCategorie99;
    EXPECT_FALSE(c->AppelleCondition(&r, Feuille(151, 4, 5)));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_TRUE(Deux()->AppelleCondition(&r, Feuille(151, 4, 5)));
    // A conjunct rule asks the coordination once (its head word: the last
    // conjunct's).
    r.fonction = 2;
    EXPECT_FALSE(c->AppelleCondition(&r, Feuille(151, 4, 5)));
}

TEST_F(Accord, PoidsLePlusBasDesConjoints)
{
    auto deux = [this](uint8_t p0, uint8_t p1) {
        SArbre* a = Feuille(45, 0, 1);
        a->DonneNoyau()->MetsPoids(p0);
        SArbre* b = Feuille(45, 2, 3);
        b->DonneNoyau()->MetsPoids(p1);
        return Coordination({a, b}, {155});
    };
    RegleBinaire r{};
    r.fonction = 52;
    r.condition = PoidsDuDependant;
    candidat.Reinitialise();
    EXPECT_TRUE(deux(120, 90)->AppelleCondition(&r, Feuille(151, 4, 5)));
    EXPECT_EQ(candidat.facteurPoids, 90);
    candidat.Reinitialise();
    EXPECT_TRUE(deux(128, 128)->AppelleCondition(&r, Feuille(151, 4, 5)));
    EXPECT_EQ(candidat.facteurPoids, 128);
    // As head: each conjunct's candidate goes to its snapshot.
    r.condition = PoidsDeLaTete;
    candidat.Reinitialise();
    Coordonnant* c = deux(120, 90);
    EXPECT_TRUE(c->VerifieConditionRegle(&r, Feuille(51, 4, 5)));
    EXPECT_EQ(candidat.facteurPoids, 90);
    ASSERT_GE(candidat.DonneNbCandidatsSauves(), 2u);
    EXPECT_EQ(candidat.DonneCandidatSauve(0)->facteurPoids, 120);
    EXPECT_EQ(candidat.DonneCandidatSauve(1)->facteurPoids, 90);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

// The candidate states a head coordination's conjuncts found when the
// condition was asked of them, and the head words they were asked with;
// each conjunct then writes its own weight, marks and category, and a head
// word of category 99 refuses after its writes.
std::vector<EtatCandidat> gEtatsVus;
std::vector<const Mot*> gNoyauxVus;
bool EcritSelonLaTete(SArbre* tete, const RegleBinaire*, SArbre*)
{
    CandidatArbre* c = DonneCandidatCourant();
    gEtatsVus.push_back(*c);
    gNoyauxVus.push_back(tete->DonneNoyau());
    c->facteurPoids = tete->DonneNoyau()->DonnePoids();
    c->marquesAAjouter |= uint64_t{1} << gEtatsVus.size();
    c->marquesEtatARetirer = 0x40;
    c->categorie = static_cast<uint16_t>(500 + gEtatsVus.size());
    return tete->DonneNoyau()->DonneCategorie() != 99;
}

// Every conjunct of a head coordination is asked the condition from the
// candidate found on entry, the first as the others, whatever the conjunct
// before it wrote; each conjunct's state after the condition goes to its
// snapshot, and the candidate keeps the last conjunct's writes with the
// lowest weight. A refusal ends the walk at that conjunct, released.
TEST_F(Accord, ChaqueConjointPartDuCandidatDEntree)
{
    struct Cas {
        std::vector<uint16_t> categories;
        std::vector<uint8_t> poids;
        bool accepte;
        std::size_t vus;
    };
    const Cas cas[] = {
        {{45, 45}, {120, 90}, true, 2},           {{45, 45, 45}, {70, 110, 100}, true, 3},
        {{99, 45, 45}, {70, 110, 100}, false, 1}, {{45, 99, 45}, {70, 110, 100}, false, 2},
        {{45, 45, 99}, {128, 128, 40}, false, 3},
    };
    for (const Cas& k : cas) {
        std::vector<SArbre*> conjoints;
        for (std::size_t i = 0; i < k.categories.size(); ++i) {
            SArbre* f = Feuille(k.categories[i], static_cast<int>(2 * i), static_cast<int>(2 * i + 1));
            f->DonneNoyau()->MetsPoids(k.poids[i]);
            conjoints.push_back(f);
        }
        Coordonnant* c = Coordination(conjoints, std::vector<uint16_t>(conjoints.size() - 1, 155));
        RegleBinaire r{};
        r.fonction = 52;
        r.condition = EcritSelonLaTete;
        candidat.Reinitialise();
        candidat.AlloueCandidatsSauves(0);
        candidat.categorie = 34;
        candidat.categorieTete = 45;
        candidat.facteurPoids = 100;
        candidat.marquesARetirer = 0x8;
        candidat.drapeauxAnalyseur = 0x800;
        candidat.indicateursRegle = 0x2000;
        const EtatCandidat entree = candidat;
        gEtatsVus.clear();
        gNoyauxVus.clear();
        EXPECT_EQ(c->VerifieConditionRegle(&r, Feuille(51, 40, 41)), k.accepte);
        ASSERT_EQ(gEtatsVus.size(), k.vus);
        for (std::size_t i = 0; i < k.vus; ++i) {
            EXPECT_TRUE(MemesEtats(gEtatsVus[i], entree)) << "conjoint " << i;
            EXPECT_EQ(gNoyauxVus[i], conjoints[i]->DonneNoyau());
        }
        EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
        EXPECT_EQ(c->DonneNoyau(), conjoints[k.vus - 1]->DonneNoyau());
        ASSERT_GE(candidat.DonneNbCandidatsSauves(), k.categories.size());
        if (!k.accepte) continue;
        uint8_t minimum = 128;
        for (std::size_t i = 0; i < k.vus; ++i) {
            const EtatCandidat* s = candidat.DonneCandidatSauve(i);
            EXPECT_EQ(s->facteurPoids, k.poids[i]);
            EXPECT_EQ(s->marquesAAjouter, uint64_t{1} << (i + 1));
            EXPECT_EQ(s->categorie, 501 + i);
            EXPECT_EQ(s->marquesARetirer, 0x8u);
            EXPECT_EQ(s->marquesEtatARetirer, 0x40u);
            minimum = std::min(minimum, k.poids[i]);
        }
        EXPECT_EQ(candidat.facteurPoids, minimum);
        EXPECT_EQ(candidat.marquesAAjouter, uint64_t{1} << k.vus);
        EXPECT_EQ(candidat.categorie, 500 + k.vus);
    }
}

// A conjunct rule or a coordinating word's rule asks its condition once, of
// the coordination itself (its head word: the last conjunct's), no
// conjunct focused and no snapshot written.
TEST_F(Accord, RegleDeCoordinationDemandeeUneFois)
{
    for (uint16_t fonction : {uint16_t{2}, uint16_t{3}}) {
        for (uint16_t derniere : {uint16_t{45}, uint16_t{99}}) {
            Coordonnant* c = Deux(45, derniere);
            RegleBinaire r{};
            r.fonction = fonction;
            r.condition = EcritSelonLaTete;
            candidat.Reinitialise();
            candidat.AlloueCandidatsSauves(0);
            gEtatsVus.clear();
            gNoyauxVus.clear();
            EXPECT_EQ(c->VerifieConditionRegle(&r, Feuille(51, 40, 41)), derniere != 99);
            ASSERT_EQ(gEtatsVus.size(), 1u);
            EXPECT_EQ(gNoyauxVus[0], c->DonneNoyau());
            EXPECT_EQ(gNoyauxVus[0]->DonneCategorie(), derniere);
            EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
            EXPECT_EQ(candidat.DonneNbCandidatsSauves(), 0u);
        }
    }
}

// Whether every conjunct is a verb: asked conjunct by conjunct up to the
// first that is none, the coordination left released at that conjunct (the
// last one when all are verbs): its head word, set and current conjunct,
// no marks of its own, the conjuncts' marks as they were.
TEST_F(Accord, EstVerbeLaisseLaCoordinationAuDernierConjointDemande)
{
    struct Cas {
        std::vector<uint16_t> categories;
        bool verbe;
        int dernier;
    };
    const Cas cas[] = {
        {{151, 151}, true, 1},      {{151, 45}, false, 1},      {{45, 151}, false, 0},
        {{151, 45, 151}, false, 1}, {{151, 151, 151}, true, 2}, {{151, 151, 45}, false, 2},
    };
    for (const Cas& k : cas) {
        std::vector<SArbre*> conjoints;
        for (std::size_t i = 0; i < k.categories.size(); ++i) {
            SArbre* f = Feuille(k.categories[i], static_cast<int>(2 * i), static_cast<int>(2 * i + 1));
            f->MetsCoocs(new (&tas) SCoocs(nullptr, &tas));
            f->MetsMarques(uint64_t{0x100} << i);
            conjoints.push_back(f);
        }
        Coordonnant* c = Coordination(conjoints, std::vector<uint16_t>(conjoints.size() - 1, 155));
        std::vector<uint64_t> marques;
        for (int i = 0; i < c->DonneNbCoordonnes(); ++i) marques.push_back(c->DonneMarquesCoordonne(i));
        // Left elsewhere first: at the first conjunct.
        EXPECT_FALSE(c->AppelleCondition(
            [] {
                static RegleBinaire r{};
                r.fonction = 52;
                r.condition = [](SArbre*, const RegleBinaire*, SArbre*) { return false; };
                return &r;
            }(),
            Feuille(51, 40, 41)));
        ASSERT_EQ(c->DonneCoordonneCourant(), conjoints[0]);
        EXPECT_EQ(c->EstVerbe(), k.verbe);
        const auto d = static_cast<std::size_t>(k.dernier);
        EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
        EXPECT_EQ(c->DonneCoordonneCourant(), conjoints[d]);
        EXPECT_EQ(c->DonneNoyau(), conjoints[d]->DonneNoyau());
        EXPECT_EQ(c->DonneCoocs(), c->DonneCoocsCoordonne(k.dernier));
        EXPECT_NE(c->DonneCoocs(), nullptr);
        EXPECT_EQ(c->DonneMarques(), 0u);
        EXPECT_EQ(c->DonneMarquesEtat(), 0u);
        EXPECT_FALSE(c->EstFormeComposee());
        for (int i = 0; i < c->DonneNbCoordonnes(); ++i)
            EXPECT_EQ(c->DonneMarquesCoordonne(i), marques[static_cast<std::size_t>(i)]);
        for (std::size_t i = 0; i < conjoints.size(); ++i)
            EXPECT_EQ(conjoints[i]->DonneNoyau()->DonneCategorie(), k.categories[i]);
    }
}

// A dependant whose search finds an empty set in any set it is given.
class DependantCooc : public SArbre {
public:
    using SArbre::SArbre;
    SCoocs* ChercheCooccurrenceAvec(SArbre*, SCoocs* coocs, uint16_t, uint16_t, uint8_t, Tas* tas, uint8_t) override
    {
        ++appels;
        return coocs != nullptr ? new (tas) SCoocs(nullptr, tas) : nullptr;
    }
    int appels = 0;
};

TEST_F(Accord, SecondConjointSansEnsembleDeCooccurrences)
{
    SArbre* a = Feuille(151, 0, 1);
    a->MetsCoocs(new (&tas) SCoocs(nullptr, &tas));
    Coordonnant* c = Coordination({a, Feuille(151, 2, 3)}, {155});
    ASSERT_NE(c->DonneCoocsCoordonne(0), nullptr);
    ASSERT_EQ(c->DonneCoocsCoordonne(1), nullptr);
    auto* d = new (&tas) DependantCooc(MotDe(45, 3, 4), &tas);
    RegleBinaire r{};
    r.fonction = 52;
    EXPECT_EQ(c->AttacheParCooccurrenceSelonRegle(d, 2, &r, &tas, 0, 0), nullptr);
    EXPECT_EQ(d->appels, 1);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

// A dependant whose search answers each conjunct with a copy of the
// conjunct's own set, kept in the order of the questions in the test's
// list (the node lives in the pool, whose objects are never destroyed).
class DependantCoocParConjoint : public SArbre {
public:
    DependantCoocParConjoint(Mot* mot, Tas* tas, std::vector<SCoocs*>* donnes) : SArbre(mot, tas), mesDonnes(donnes) {}
    SCoocs* ChercheCooccurrenceAvec(SArbre*, SCoocs* coocs, uint16_t, uint16_t, uint8_t, Tas* tas, uint8_t) override
    {
        if (coocs == nullptr) return nullptr;
        mesDonnes->push_back(new (tas) SCoocs(*coocs, tas));
        return mesDonnes->back();
    }

private:
    std::vector<SCoocs*>* mesDonnes;
};

TEST_F(Accord, AttachementParCooccurrenceGardeLEnsembleDeChaqueConjoint)
{
    // One construction awaiting relation 2: every conjunct's set admits the
    // dependant, and the new coordination keeps the set found for each
    // conjunct, however many (few enough for the stack, or more).
    EntreeCooc entree;
    entree.MetsRelations((1u << 0) | (1u << 2));
    entree.MetsPoids(128);
    CoocDico dico(nullptr);
    dico.MetsEntrees(&entree);
    dico.MetsNbEntrees(1);
    for (int nb : {2, 3, 15, 16, 17, 21}) {
        std::vector<SArbre*> conjoints;
        for (int i = 0; i < nb; ++i) {
            conjoints.push_back(Feuille(45, 2 * i, 2 * i + 1));
            conjoints.back()->MetsCoocs(new (&tas) SCoocs(&dico, &tas));
        }
        Coordonnant* c = Coordination(conjoints, std::vector<uint16_t>(nb - 1, 155));
        std::vector<SCoocs*> donnes;
        auto* d = new (&tas) DependantCoocParConjoint(MotDe(45, 2 * nb, 2 * nb + 1), &tas, &donnes);
        RegleBinaire r{};
        r.fonction = 52;
        candidat.Reinitialise();
        Coordonnant* n = C(c->AttacheParCooccurrenceSelonRegle(d, 2, &r, &tas, 0, 0));
        ASSERT_NE(n, nullptr) << nb;
        ASSERT_EQ(donnes.size(), static_cast<size_t>(nb));
        for (int i = 0; i < nb; ++i) EXPECT_EQ(n->DonneCoocsCoordonne(i), donnes[i]) << nb << " " << i;
        EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
        // A relation kind of the conjuncts' sets, not a record of a dictionary.
        EXPECT_FALSE(n->AFilsParCooccurrenceDuDico()) << nb;
    }
}

TEST_F(Accord, RattachementsEtCooccurrencesSansReponse)
{
    Coordonnant* c = Deux();
    // No conjunct has a verbal right child: no re-attachment, nothing added.
    Liste liste;
    EXPECT_FALSE(c->RechercheRattachements(Feuille(45, 3, 4), nullptr, &tas, &liste));
    EXPECT_EQ(liste.Grandeur, 0);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    // No other node or set: no answer; an empty set answers for no conjunct.
    SArbre* verbe = Feuille(151, 4, 5);
    EXPECT_EQ(c->ChercheCooccurrenceAvec(nullptr, new (&tas) SCoocs(nullptr, &tas), 2, 45, 0, &tas, 0), nullptr);
    EXPECT_EQ(c->ChercheCooccurrenceAvec(verbe, nullptr, 2, 45, 0, &tas, 0), nullptr);
    EXPECT_EQ(c->ChercheCooccurrenceAvec(verbe, new (&tas) SCoocs(nullptr, &tas), 2, 45, 0, &tas, 0), nullptr);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

// The entry question of a search: the head words it was asked under, and
// its answer (none for the conjunct refused).
struct Questions {
    std::vector<const Mot*> noyaux;
    CoocDico* entree = nullptr;
    const Mot* refuse = nullptr;
};
CoocDico* Repond(SArbre*, SArbre*, Mot* noyau, uint16_t, void* donnee)
{
    auto* q = static_cast<Questions*>(donnee);
    q->noyaux.push_back(noyau);
    return noyau == q->refuse ? nullptr : q->entree;
}

TEST_F(Accord, CooccurrenceDeFilsParConjoint)
{
    Analyseur::InitialiseTables();
    Analyseur analyseur;
    ASSERT_TRUE(analyseur.PreparePhrase(nullptr, nullptr, IterListe(nullptr), 5));
    Analyseur::Courant courant(&analyseur);
    SArbre* a = Feuille(151, 0, 1);
    SArbre* b = Feuille(151, 2, 3);
    Coordonnant* c = Coordination({a, b}, {155});
    Questions q;
    q.entree = new (&tas) CoocDico(nullptr);
    RechercheCoocFils r;
    r.dependant = Feuille(45, 3, 4);
    r.entree = Repond;
    r.donnee = &q;
    r.fonction = 74;
    auto* n = dynamic_cast<Coordonnant*>(c->ChercheCooccurrenceDeFils(&r));
    ASSERT_NE(n, nullptr);
    // Asked for each conjunct, focused in turn.
    EXPECT_EQ(q.noyaux, (std::vector<const Mot*>{a->DonneNoyau(), b->DonneNoyau()}));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    // The new coordination owns one set per conjunct and is filed.
    EXPECT_TRUE(n->PossedeCoocsCoordonnes());
    EXPECT_NE(n->DonneCoocsCoordonne(0), nullptr);
    EXPECT_NE(n->DonneCoocsCoordonne(1), nullptr);
    EXPECT_EQ(n->DonneEntrees()[n->DonneNbFils() - 1].maFonction, 74);
    EXPECT_GT(n->DonneNumero(), 0);
    // The dependant came through a record of the dictionary.
    EXPECT_TRUE(n->DonneEntrees()[n->DonneNbFils() - 1].A(typFils::kParCooccurrence));
    EXPECT_TRUE(n->DonneEntrees()[n->DonneNbFils() - 1].A(typFils::kParCooccurrenceDuDico));
    // One conjunct without an entry: nothing is built.
    q.noyaux.clear();
    q.refuse = b->DonneNoyau();
    EXPECT_EQ(c->ChercheCooccurrenceDeFils(&r), nullptr);
    EXPECT_EQ(q.noyaux.size(), 2u);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    // Coded: a conjunct whose set does not await the relation refuses.
    EXPECT_EQ(c->ChercheCooccurrenceDeFilsCode(&r, 2), nullptr);
    analyseur.TerminePhrase();
}

class MotsDesConjoints : public BaseCoordination {
protected:
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override
    {
        InstalleTablesCooc(nullptr);
        OublieTableLexiesConnues();
    }
    LexieEssaiMot lexie{&tas, 45, {}, {}, 77};
};

TEST_F(MotsDesConjoints, UneDetectionParConjointAvecSaCopieDuContexte)
{
    std::vector<SArbre*> conjoints;
    for (int i = 0; i < 3; ++i)
        conjoints.push_back(new (&tas) SArbre(NouveauMot(tas, lexie, "mot", 0, 2 * i, 2 * i + 1), &tas));
    Coordonnant* c = Coordination(conjoints, {184, 155});
    typContexte contexte;
    contexte.AjouteTexte("Accord ");
    ASSERT_TRUE(contexte.AjouteMot(conjoints[0]->DonneNoyau(), 3));
    c->SignaleDetection(26, 0, 505, &contexte, 580, 1, 0);
    std::vector<const typDetection*> vues;
    for (SArbre* x : conjoints) {
        Liste* l = x->DonneNoyau()->DonneListe(1);
        ASSERT_EQ(l->Grandeur, 1);
        vues.push_back(static_cast<const typDetection*>(l->DonneDernier()));
    }
    for (const typDetection* d : vues) {
        EXPECT_EQ(std::strcmp(d->monMessage, "Accord \x07\x03"), 0);
        ASSERT_NE(d->mesReferences, nullptr);
        EXPECT_EQ(d->mesReferences->Grandeur, 1);
    }
    // Each word has its own copy.
    EXPECT_NE(vues[0]->monMessage, vues[1]->monMessage);
    EXPECT_NE(vues[1]->mesReferences, vues[2]->mesReferences);
    EXPECT_EQ(contexte.DonneTampon().DonneTaille(), 0);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

TEST_F(MotsDesConjoints, FormeDesConjointsJointe)
{
    auto feuille = [&](const char* forme, int debut) {
        return new (&tas) SArbre(NouveauMot(tas, lexie, forme, 0, debut, debut + 1), &tas);
    };
    Coordonnant* c = Coordination({feuille("rouge", 0), feuille("vert", 2), feuille("bleu", 4)}, {184, 155});
    EXPECT_EQ(c->DonneFormeJointe(), "rouge, vert, bleu");
    EXPECT_STREQ(c->DonneForme(), "rouge, vert, bleu");
}

}  // namespace
